// Decodes arbitrary reliable messages and value packages of a client session whose one object has
// calls with every parameter type. A bad record may throw the reader's error, nothing else.
#include <cstdint>
#include <vector>

#include "engine/runtime/runtime.h"
#include "engine/scene/object.h"
#include "engine/scene/world.h"
#include "engine/time/clock.h"
#include "net/objects/network_object.h"
#include "net/session/client.h"
#include "platform/log/log_sink.h"

using namespace MyFramework::Network;

namespace {

// The handlers do nothing, because the work under test is done before they run: each signature
// passed to Add gives the parameter types a record has to be decoded into. Together they cover
// single values, strings and vectors.
class EveryType : public NetworkObject {
public:
    const MethodTable& Calls() const override {
        // Built on the first call and then shared by every instance, so the returned reference
        // stays valid for the whole run.
        static const MethodTable table = MethodTableBuilder<EveryType>()
                                             .Add(0, &EveryType::Scalars, "Scalars", SendPermission::All)
                                             .Add(1, &EveryType::Arrays, "Arrays", SendPermission::ServerOnly, 2, true)
                                             .Add(2, &EveryType::Refused, "Refused", SendPermission::ClientOnly)
                                             .Build();
        return table;
    }
    void Scalars(std::uint8_t, std::int16_t, std::int32_t, float, const std::string&, bool) {}
    void Arrays(const std::vector<std::uint8_t>&, const std::vector<std::int16_t>&, const std::vector<std::int32_t>&,
                const std::vector<float>&, const std::vector<std::string>&) {}
    void Refused(const std::string&) {}
};

struct Target {
    Target() {
        platform::SetLogSink([](platform::LogLevel, std::string_view, std::string_view) {});
        auto& prefab = runtime.GetWorld().CreateObject("Template");
        prefab.AddComponent<EveryType>();
        prefab.SetActive(false);
        templateRef = engine::Ref<engine::Object>(&prefab);
    }
    engine::ManualClock clock;
    // Declared after clock because it is constructed from it; members are destroyed in reverse
    // order, so the clock outlives the runtime.
    engine::Runtime runtime{clock};
    engine::Ref<engine::Object> templateRef;
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static Target target;
    auto& world = target.runtime.GetWorld();
    // Holder and client are new for each input, so session state left by one input cannot change
    // how the next is read. Only the world and the template carry over.
    auto& holder = world.CreateObject("Session");
    auto& client = holder.AddComponent<Client>();
    NetworkObjectContainer container;
    container.objectPrefab = target.templateRef;
    // Both entries refer to the same template.
    client.networkObjects = {container, container};
    client.ConfigNetworkObjects();
    client.CreateFromTemplate(0, 1, 5);
    const std::span<const std::uint8_t> message(data, size);
    try {
        client.GetReliableData(message, 0, nullptr);
    } catch (const platform::ByteReadError&) {
    }
    // A block of its own, so a reader's error in the reliable pass does not skip this one. The
    // same client is used, with whatever the first pass changed.
    try {
        client.GetUnReliableData(message, 0, nullptr);
    } catch (const platform::ByteReadError&) {
    }
    // Must come before the next input, or sessions would pile up in the static target's world.
    world.DestroyImmediate(holder);
    world.FlushDestroyed();
    return 0;
}

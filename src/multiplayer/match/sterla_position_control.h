#pragma once
/// `SterlaPositionControl` ("dart position control"): a dart in flight in a match. The room
/// server makes one for every dart a creature launches: its dart flies there, hits there and is
/// removed there, and every client shows its copy moving with the launcher's look. The look
/// (scale, turn, the part's three colours and texture) travels once, as call 0 right after the
/// creation, remembered for later joiners; the position travels as two int16 offsets from the
/// room centre (wire_code.h), smoothed on the client.
///
/// `LaunchFromServer` is what a room server's dart controller does at a launch; the game installs
/// it as `DartController::launchOnServer`. Main thread, on both sides.

#include <cstdint>
#include <vector>

#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>

#include "creature/materials/material_cache.h"
#include "creature/model/material_collection_key.h"
#include "engine/scene/ref.h"
#include "net/objects/extrapolation.h"
#include "net/objects/network_object.h"

namespace vantrel {
class DartController;
class Strela;
}  // namespace vantrel

namespace vantrel::multiplayer {

class SterlaPositionControl : public MyFramework::Network::NetworkObject {
public:
    enum Call : std::uint8_t { kSendParametrs = 0 };
    /// The floats of call 0, and the values of a package.
    static constexpr std::size_t kParameterCount = 18;
    static constexpr std::size_t kValueCount = 2;
    /// A jump of more than 10 units (squared) between two packages is shown at once.
    static constexpr float kJumpSquared = 100.0f;
    /// The trigger circle of a flying dart.
    static constexpr float kRadius = 0.5f;

    /// The dart's transform (set in the template).
    engine::Ref<engine::Object> trans;
    MyFramework::Network::ExtrapolationVector2 position{kJumpSquared};
    /// The last position received (client) or sent (server).
    glm::vec3 pos{0.0f};
    MaterialCache materialCache;

    static const MyFramework::Network::MethodTable& Table();
    const MyFramework::Network::MethodTable& Calls() const override { return Table(); }

    void Initialize(MyFramework::Network::Net& session, std::int16_t objectId, std::int16_t ownerId,
                    std::uint8_t templateIndex) override;
    void SendToClient() override;
    void GetFromServer(bool lastData) override;
    void OnFrame() override;
    void OnDestroyed() override;

    /// Call 0: the dart's look. A list of another length is refused and logged.
    void SendParametrs(const std::vector<float>& fl);

    /// The 18 floats of call 0 for a dart of `scale` and `rotation` with the look `key`.
    static std::vector<float> Parameters(glm::vec3 scale, glm::quat rotation, const MaterialCollectionKey& key);
    /// The part material key of call 0's floats (18 of them).
    static MaterialCollectionKey KeyOf(const std::vector<float>& fl);
    /// The texture of element 17: rounded half to even, 0 for what is not a number or below 0.
    static std::int32_t TextureIndex(float value);

    /// Room server: `launcher` of `controller` fires. Makes the networked dart in the launching
    /// creature's session, puts it in flight with the launcher's damage and tells every client
    /// its look. Answers false (nothing made) when the creature has no session.
    static bool LaunchFromServer(DartController& controller, Strela& launcher);

private:
    bool OnServer() const;
};

}  // namespace vantrel::multiplayer

#pragma once
/// `DecorControl`: a piece of match decor (a rock, a rock set with crystals, or a single
/// crystal), a networked object owned by the room server. The server places and turns it and
/// sends it one float seed (call 0, `Gener`); from that seed every client builds the same shape
/// from the rock and crystal templates (decor_draws.h), so the shape itself never travels. Only
/// the sizes of the crystals on a rock are each client's own. Decor has no physics in a match:
/// the templates drop their colliders and the piece its body once built.
///
/// `StoneMultiplayer` ("stone, multiplayer") and `CristallMultiPlayer` ("crystal, multiplayer")
/// are the rock and crystal templates' components. Values from the server: position offset and
/// the rotation quaternion (w, x, y, z), 16-bit codes. Main thread.

#include <cstdint>
#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/ref.h"
#include "multiplayer/match/food_room_field.h"
#include "net/objects/extrapolation.h"
#include "net/objects/network_object.h"

namespace engine {
class Rigidbody2D;
}

namespace vantrel::multiplayer {

/// The rock template: its turnable inner part, its crystal places and the colliders it drops.
class StoneMultiplayer : public engine::Component {
public:
    engine::Ref<engine::Object> child;
    std::vector<engine::Ref<engine::Object>> cristallPlace;
    std::vector<engine::Ref<engine::Object>> colliders;

    void OnStart() override;
};

/// A crystal template and the colliders it drops.
class CristallMultiPlayer : public engine::Component {
public:
    std::vector<engine::Ref<engine::Object>> colliders;

    void OnStart() override;
};

class DecorControl : public MyFramework::Network::NetworkObject {
public:
    enum Call : std::uint8_t { kGener = 0 };
    /// x, y, rotation w, x, y, z.
    static constexpr std::size_t kValueCount = 6;
    /// Seconds after the build when the rotation smoothing starts afresh.
    static constexpr double kResetDelay = 0.1;

    engine::Ref<engine::Object> trans;
    engine::Ref<engine::Rigidbody2D> rig;
    /// The rock template (an inactive object with `StoneMultiplayer`).
    engine::Ref<engine::Object> rockPrefab;
    /// The crystal templates (inactive objects with `CristallMultiPlayer`).
    std::vector<engine::Ref<engine::Object>> cristallPrefab;
    MyFramework::Network::ExtrapolationVector2 position;
    MyFramework::Network::ExtrapolationQuaternion eulerAngles;
    /// Built by the first `Gener`.
    bool init2 = false;
    /// Server: the room this piece keeps within.
    RoomField field;

    static const MyFramework::Network::MethodTable& Table();
    const MyFramework::Network::MethodTable& Calls() const override { return Table(); }

    void Initialize(MyFramework::Network::Net& session, std::int16_t objectId, std::int16_t ownerId,
                    std::uint8_t templateIndex) override;
    void SendToClient() override;
    void GetFromServer(bool lastData) override;

    /// Call 0: builds the decor of `seed`; a second call only logs.
    void Gener(float seed);
    void Reset0() { eulerAngles.Reset(); }

    void OnCreated() override;
    void OnFrame() override;

private:
    engine::Object* Copy(const engine::Ref<engine::Object>& original, engine::Object& parent);
};

/// Fills the six decor values from a transform's world position (relative to `centre`) and
/// rotation; shared by both decor classes.
void WriteDecorValues(std::vector<std::int16_t>& values, const engine::Object& object, glm::vec2 centre);
/// Applies six decor values to the two smoothers (short packages are ignored).
void ReadDecorValues(const std::vector<std::int16_t>& values, bool lastData, MyFramework::Network::ExtrapolationVector2& position,
                     MyFramework::Network::ExtrapolationQuaternion& rotation);

}  // namespace vantrel::multiplayer

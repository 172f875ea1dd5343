#pragma once
/// MoveNet ("network move"): the locomotion of the players' creatures in a match. The room server
/// runs their physics; on the client this component only animates from the turn sign and the
/// strength that the server sends (`ApplyServerState`) and zooms the local player's camera. Its
/// input fields are what the room server's reader of the match fills from a client's packets; the
/// client leaves them alone. Main thread only.

#include "creature/parts/move_base.h"
#include "engine/scene/ref.h"
#include "framework/input/joy_parameters.h"

#include <glm/vec2.hpp>

#include <functional>

namespace vantrel {

class Specifications;

class MoveNet : public MoveBase {
public:
    /// The match scene's stick takes the local player's creature when it starts (the match
    /// scene sets this; none outside a match).
    static inline std::function<void(engine::Ref<engine::Object> creature)> giveStickCreature;

    /// The creature's network control.
    engine::Ref<engine::Component> controller;
    /// Tap-cursor target in world coordinates.
    glm::vec2 posCursor{0.0f};
    /// The tapped target object, or none.
    engine::Ref<engine::Object> cellTransfrom;
    /// The stick command.
    MyFramework::JoyParameters joyPar;
    /// The input is a tap cursor (true) or a stick (false).
    bool touchControl = false;
    /// The input asks to move.
    bool cashMove = false;
    /// The tapped target's statistics, if a creature.
    engine::Ref<Specifications> targetCreatureOnServer;
    /// The tapped target's network control, if food.
    engine::Ref<engine::Component> targetEdaOnServer;
    /// The creature swims here, on a room server, from the input fields above.
    bool serverSide = false;

    void OnEnable() override;
    void OnStart() override;
    void OnFrame() override;
    void OnPhysicsStep() override;

    /// This creature became the local player's: it heads up again.
    void BecomeLocalPlayer();

private:
    /// A room server's physics step: the command from the input fields, then the swim.
    void SwimOnServer();
};

}  // namespace vantrel

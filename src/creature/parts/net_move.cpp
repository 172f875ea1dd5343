/*
 * Runs a match creature in one of two ways, chosen by `serverSide`. On the server each physics
 * step turns the input fields into one command, steers with it and swims. On a client the frames
 * animate a visible creature, and the physics step only counts the local player's swimming time.
 */
#include "creature/parts/net_move.h"

#include "creature/combat/specifications.h"
#include "creature/model/achievements.h"
#include "engine/physics2d/rigidbody2d.h"
#include "framework/input/joy.h"

#include <glm/geometric.hpp>

namespace vantrel {

// Clears the old command and stops the body, so a creature that is enabled again does not drift on
// with its earlier motion.
void MoveNet::OnEnable() {
    if (!spec) spec = GetObject().GetComponent<Specifications>();
    moveForvard = false;
    joyPar = MyFramework::JoyParameters::ResetValue();
    if (engine::Rigidbody2D* body = Body()) {
        body->SetVelocity({0.0f, 0.0f});
        body->SetAngularVelocity(0.0f);
    }
    touchControl = false;
}

void MoveNet::OnStart() {
    if (!spec) spec = GetObject().GetComponent<Specifications>();
    if (!spec || !spec->isLocalPlayer) return;
    if (MyFramework::Joy::joy0 != nullptr) MyFramework::Joy::joy0->ResetAll(false);
    if (giveStickCreature) giveStickCreature(ObjectRef());
}

void MoveNet::OnFrame() {
    if (visible) {
        SpeedKoefConfig();
        Animation();
    }
    // Outside the visibility test, so the camera keeps following the stick even while the creature
    // is not shown.
    if (spec && spec->isLocalPlayer) CameraControl(MyFramework::Joy::joyParam);
}

void MoveNet::OnPhysicsStep() {
    if (serverSide) {
        SwimOnServer();
        return;
    }
    if (!spec || !spec->isLocalPlayer || !OwnerAlive() || !MyFramework::Joy::joyParam.move) return;
    Statistic::Plavec0(MyFramework::Joy::joyParam.koef, PhysicsStepSeconds());
}

void MoveNet::SwimOnServer() {
    if (!OwnerAlive()) return;
    MyFramework::JoyParameters command = joyPar;
    if (touchControl) {
        // The tapped object wins over the tapped point while it exists.
        glm::vec2 target = posCursor;
        if (engine::Object* followed = cellTransfrom.TryGet()) target = glm::vec2(followed->transform.Position());
        const glm::vec2 from{GetObject().transform.Position()};
        const glm::vec2 way = target - from;
        const float length = glm::length(way);
        // The distance is kept squared: from (10, 20) to a target at (13, 24) the length is 5, the
        // distance 25 and the direction (0.6, 0.8).
        command.distance = length * length;
        // On top of the target there is no direction to divide out, so the stick command's
        // direction stays in place.
        if (length > 1e-4f) {
            command.cos = way.x / length;
            command.sin = way.y / length;
        }
        command.move = cashMove;
    } else {
        command.move = joyPar.move && cashMove;
    }
    MoveControll(command);
    Swim();
}

void MoveNet::BecomeLocalPlayer() {
    cosMob = 0.0f;
    sinMob = 1.0f;
}

}  // namespace vantrel

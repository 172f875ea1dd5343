#pragma once
// A creature that swims, for the locomotion tests: a root with a dynamic 2D body (no drag, mass
// 1), its statistics and a locomotion component of the test's choice, in a runtime on the manual
// clock with a 2D physics world that the test steps itself. The catalogue's movement curves are
// set to round numbers so that expected speeds read plainly.

#include "creature/combat/specifications.h"
#include "creature/model/part_catalogue.h"
#include "creature/parts/move_base.h"
#include "engine/physics2d/physics2d_world.h"
#include "engine/physics2d/rigidbody2d.h"
#include "framework/core/layer_masks.h"
#include "framework/core/my_time.h"
#include "support/runtime_fixture.h"

namespace swimming_test {

/// The movement curves of the test catalogue.
inline constexpr float kSpeedMin = 1.0f, kSpeedMax = 10.0f, kRotationMin = 2.0f, kRotationMax = 20.0f, kRotationKoef0 = 0.25f;

inline void UseTestCurves() {
    vantrel::ChastiTela catalogue = vantrel::ChastiTela::FromTemplates();
    catalogue.speedMin = kSpeedMin;
    catalogue.speedMax = kSpeedMax;
    catalogue.rotationMin = kRotationMin;
    catalogue.rotationMax = kRotationMax;
    catalogue.rotationKoef0 = kRotationKoef0;
    vantrel::ChastiTela::SetCurrent(std::move(catalogue));
}

/// A command from the stick: direction (cos, sin), strength, moving, distance.
inline MyFramework::JoyParameters Command(float cos, float sin, float strength, float distance = 1.0f) {
    return MyFramework::JoyParameters(strength, sin, cos, true, distance);
}

inline void SetGameTime(float seconds) { MyFramework::MyTime::time = seconds; }

class SwimmingCreature : public engine_test::RuntimeFixture {
protected:
    SwimmingCreature() {
        UseTestCurves();
        SetGameTime(0.0f);
        MyFramework::MyTime::milliseconds = 100'000u;
        MyFramework::MyTime::deltaTime = 1.0f / 60.0f;
        vantrel::ControllPosition::playerScale = 1.0f;
        root.SetLayer(MyFramework::LayerMasks::kCreature);
        body.SetGravityScale(0.0f);
        body.SetLinearDrag(0.0f);
        body.SetAngularDrag(0.0f);
        spec.trans = root.SelfRef();
        spec.rig = engine::Ref<engine::Rigidbody2D>(&body);
    }

    /// Adds the locomotion `T` (`MoveBase` or a kind of it), linked both ways with the statistics.
    template <class T>
    T& AddMove() {
        T& move = root.AddComponent<T>();
        move.spec = engine::Ref<vantrel::Specifications>(&spec);
        spec.move = engine::Ref<vantrel::MoveBase>(&move);
        return move;
    }

    /// The heading as the body's turn about z, degrees (0 = up, 90 = left).
    void Turn(float degrees) { root.transform.SetLocalEulerAngles({0.0f, 0.0f, degrees}); }
    /// One physics step of the game.
    void Step() { physics.Step(vantrel::MoveBase::PhysicsStepSeconds()); }

    engine::Physics2DWorld physics{world()};
    engine::Object& root = world().CreateObject("Creature");
    engine::Rigidbody2D& body = root.AddComponent<engine::Rigidbody2D>();
    vantrel::Specifications& spec = root.AddComponent<vantrel::Specifications>();
};

}  // namespace swimming_test

/*
 * Checks a two-bone leg solver: CosTeor turns three side lengths into an angle, and IKFoot bends
 * thigh and shin so that the foot ends at a set share of the distance from hip to ground. That
 * share, koef, eases toward one value while the foot swings and toward a larger one after a
 * StepBegin event. When no triangle fits, the angle is NaN and the bones must keep their pose.
 */
#include "world/prototype/leg_ik.h"

#include "engine/physics3d/dynamics_world.h"
#include "engine/physics3d/terrain.h"
#include "engine/scene/object.h"
#include "support/runtime_fixture.h"

#include <glm/geometric.hpp>

#include <cmath>

namespace prototype_test {
namespace {

using vantrel::IKFoot;

TEST(LawOfCosines, AnglesInDegreesWithPiTakenAs22Over7) {
    // This gives 57.27 degrees per radian, so the equilateral triangle comes out at about 59.98
    // instead of 60.
    const float toDegrees = 7.0f * 180.0f / 22.0f;  // per radian
    EXPECT_NEAR(vantrel::CosTeor(1, 1, 1), std::acos(0.5f) * toDegrees, 1e-4f);
    // The angle lies opposite the third side, so 3, 4, 5 gives the right angle facing the 5.
    EXPECT_NEAR(vantrel::CosTeor(3, 4, 5), std::acos(0.0f) * toDegrees, 1e-4f);
    // The cosine would be (1 + 1 - 9) / 2 = -3.5, outside the range of acos.
    EXPECT_TRUE(std::isnan(vantrel::CosTeor(1, 1, 3)));  // no such triangle
}

/// A leg of two 0.5 unit bones over flat ground, its hip `hipHeight` above it.
class LegSolver : public engine_test::RuntimeFixture {
protected:
    void Build(float hipHeight) {
        physics = std::make_unique<engine::Physics3DWorld>(runtime);
        auto& ground = world().CreateObject("Ground");
        // The offset puts the hip, at x = z = 0, over the inside of the terrain instead of its
        // corner.
        ground.transform.SetPosition({-5, 0, -5});
        ground.AddComponent<engine::Terrain>().Resize(11);
        ground.AddComponent<engine::TerrainCollider>();
        leg = &world().CreateObject("Leg");
        leg->transform.SetPosition({0, hipHeight, 0});
        auto& hip = world().CreateObject("сontrol1", leg);
        thigh = &world().CreateObject("Thigh", leg);
        shin = &world().CreateObject("Shin", thigh);
        // The shin hangs 0.5 below the thigh and the foot lies 0.5 along -z from the shin, so the
        // rest pose is already bent and both bones measure 0.5.
        shin->transform.SetLocalPosition({0, -0.5f, 0});
        auto& knee = world().CreateObject("сontrol2", shin);
        foot = &world().CreateObject("Foot", shin);
        foot->transform.SetLocalPosition({0, 0, -0.5f});
        auto& ankle = world().CreateObject("сontrol3", foot);
        ik = &leg->AddComponent<IKFoot>();
        ik->bone1 = thigh->SelfRef();
        ik->bone2 = shin->SelfRef();
        ik->bone3 = foot->SelfRef();
        // The first letter of these three names is a Cyrillic one; typed with a Latin c they would
        // be different identifiers.
        ik->сontrol1 = hip.SelfRef();
        ik->сontrol2 = knee.SelfRef();
        ik->сontrol3 = ankle.SelfRef();
        Frames(1);
    }

    std::unique_ptr<engine::Physics3DWorld> physics;
    engine::Object *leg = nullptr, *thigh = nullptr, *shin = nullptr, *foot = nullptr;
    IKFoot* ik = nullptr;
};

TEST_F(LegSolver, TheFootReachesTheStretchedGroundDistanceAndStepsStretchTheLeg) {
    Build(0.8f);
    EXPECT_FLOAT_EQ(ik->dist12, 0.5f);
    EXPECT_FLOAT_EQ(ik->dist23, 0.5f);
    Frames(60);  // the stretch settles at 0.8 while the foot swings
    EXPECT_NEAR(ik->koef, IKFoot::kSwingStretch, 1e-3f);
    EXPECT_NEAR(glm::distance(foot->transform.Position(), leg->transform.Position()), 0.8f * 0.8f, 2e-3f);
    EXPECT_NEAR(foot->transform.Position().x, 0.0f, 1e-3f);  // straight below the hip
    ik->OnAnimationEvent({0.0f, "StepBegin"});
    EXPECT_TRUE(ik->GetStepProgress());
    // Sixty frames let the smoothed stretch reach 0.95, which moves the foot from 0.64 to 0.76
    // below the hip.
    Frames(60);
    EXPECT_NEAR(glm::distance(foot->transform.Position(), leg->transform.Position()), 0.8f * 0.95f, 2e-3f);
    ik->OnAnimationEvent({0.0f, "StepEnd"});
    EXPECT_FALSE(ik->GetStepProgress());
}

TEST_F(LegSolver, AGroundOutOfReachLeavesTheBonesAsTheyWere) {
    Build(3.0f);  // 0.8 x 3 is more than the leg's 1 unit
    // Set after the frame in Build, so that any write by the solver, NaN or not, would show in the
    // 15 degrees checked below.
    thigh->transform.SetLocalEulerAngles({0, 90, 15});
    Frames(5);
    EXPECT_TRUE(std::isnan(ik->ugl1));
    EXPECT_NEAR(thigh->transform.LocalEulerAngles().z, 15.0f, 1e-3f);
}

}  // namespace
}  // namespace prototype_test

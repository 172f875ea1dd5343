/*
 * Drives a 3D physics simulation through whole runtime frames and checks what game objects, bodies
 * and rays report afterwards. The frames come sixty a second and the simulation steps every 0.1 s,
 * so six frames make about one step, and most frame counts here follow from that. The fixture
 * helpers build a flat terrain and a ball. Each simulation registers with the runtime when it is
 * made and lets go when it is destroyed, so the tests also watch what the runtime and the bodies
 * say after it has gone.
 */
#include "engine/physics3d/dynamics_world.h"

#include "engine/physics3d/rigidbody3d.h"
#include "engine/physics3d/terrain.h"
#include "engine/scene/object.h"
#include "engine/scene/world.h"
#include "support/runtime_fixture.h"

namespace engine_test {
namespace {

using engine::Physics3DWorld;
using engine::Rigidbody3D;
using engine::Terrain;
using engine::TerrainCollider;

/// Counts the steps it is given, standing in for the 2D physics the runtime had before.
struct CountingPhysics : engine::PhysicsWorld {
    void Step(float) override { ++steps; }
    int steps = 0;
};

class DynamicsWorldTest : public RuntimeFixture {
protected:
    /// A flat ground of 9 x 9 samples, one unit apart, at height `height` from x, z = 0.
    engine::Object& Ground(float height) {
        auto& ground = world().CreateObject("Ground");
        auto& terrain = ground.AddComponent<Terrain>();
        terrain.Resize(9);
        for (float& h : terrain.heights) h = height;
        // Added last, when the terrain already has its size and heights.
        ground.AddComponent<TerrainCollider>();
        return ground;
    }
    engine::Object& Ball(glm::vec3 at) {
        auto& ball = world().CreateObject("Ball");
        ball.transform.SetPosition(at);
        auto& body = ball.AddComponent<Rigidbody3D>();
        // The radius is 0.5 and the position is the centre, so a ball at rest lies half a unit
        // above the ground.
        body.shape = engine::SphereBody{0.5f};
        return ball;
    }
};

TEST_F(DynamicsWorldTest, ABodyFallsOntoTheGroundAndRestsThereWhileTheLoopAlsoStepsTheOtherPhysics) {
    CountingPhysics other;
    // Set before the 3D simulation is made, which then has to keep stepping it. Being declared
    // first, it is also destroyed after the simulation.
    runtime.SetPhysicsWorld(&other);
    Physics3DWorld physics(runtime);
    Ground(1.0f);
    // The samples run from 0 to 8 on both axes, so (4, 4) is the middle of the ground, far from
    // its edges.
    engine::Object& ball = Ball({4, 5, 4});
    Frames(180);  // three seconds
    EXPECT_NEAR(ball.transform.Position().y, 1.5f, 0.05f);
    EXPECT_NEAR(ball.transform.Position().x, 4.0f, 1e-3f);
    EXPECT_NEAR(other.steps, 30, 1);  // ten steps a second, as before
    EXPECT_EQ(physics.MemberCount(), 2u);
}

TEST_F(DynamicsWorldTest, WhatGameCodeDoesToTheObjectMovesTheBodyAndAForceLastsItsStep) {
    Physics3DWorld physics(runtime);
    physics.SetGravity({0, 0, 0});
    engine::Object& ball = Ball({0, 0, 0});
    auto body = ball.GetComponent<Rigidbody3D>();
    // Without this the transform would lag behind the step, and the exact position checks below
    // would read a blend.
    body->interpolate = false;
    Frames(6);
    // The next step must start from here; a body that kept its own position would write x = 0
    // back.
    ball.transform.SetPosition({3, 0, 0});  // a teleport between steps
    Frames(6);
    EXPECT_NEAR(ball.transform.Position().x, 3.0f, 1e-4f);
    body->AddForce({10, 0, 0});  // 1 kg for one 0.1 s step: 1 unit a second
    Frames(6);
    EXPECT_NEAR(body->Velocity().x, 1.0f, 1e-3f);
    // A force that stayed on would add another 10 x 0.1 and bring the velocity to 2.
    Frames(6);
    EXPECT_NEAR(body->Velocity().x, 1.0f, 1e-3f);  // the force ended with its step
}

TEST_F(DynamicsWorldTest, AnInterpolatedBodyIsDrawnBetweenItsLastTwoSteps) {
    Physics3DWorld physics(runtime);
    physics.SetGravity({0, 0, 0});
    engine::Object& ball = Ball({0, 0, 0});
    auto body = ball.GetComponent<Rigidbody3D>();
    body->SetVelocity({6, 0, 0});
    std::vector<float> xs;
    for (int i = 0; i < 18; ++i) {
        Frames(1);
        xs.push_back(ball.transform.Position().x);
    }
    // Drawn one step behind: from the first step on, every frame shows it a little further.
    for (std::size_t i = 7; i < xs.size(); ++i) EXPECT_GT(xs[i], xs[i - 1]) << "frame " << i;
    // Index 11 is six frames before the last, index 17: 6 x 6 / 60 = 0.6.
    EXPECT_NEAR(xs.back() - xs[11], 0.6f, 0.05f);  // six frames at six units a second
}

TEST_F(DynamicsWorldTest, RaysFindTheGroundWithItsNormalAndCanPassThroughOneBody) {
    Physics3DWorld physics(runtime);
    engine::Object& ground = Ground(2.0f);
    engine::Object& ball = Ball({4, 4, 4});
    // No frame has run yet, so rays must find bodies that were only just added. The ball's top is
    // at 4.5, which gives 10 - 4.5 = 5.5.
    auto hit = physics.Raycast({4, 10, 4}, {0, -1, 0}, 20);
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit->object.TryGet(), &ball);
    EXPECT_NEAR(hit->distance, 5.5f, 1e-3f);
    // The last argument names the object to pass through. The direction is three units long, yet
    // the hit point must still lie on the ground at y = 2.
    hit = physics.Raycast({4, 10, 4}, {0, -3, 0}, 20, &ball);
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit->object.TryGet(), &ground);
    EXPECT_NEAR(hit->point.y, 2.0f, 1e-3f);
    EXPECT_NEAR(hit->normal.y, 1.0f, 1e-4f);
    // The ground is 8 units below the origin, just beyond 7.5.
    EXPECT_FALSE(physics.Raycast({4, 10, 4}, {0, -1, 0}, 7.5f, &ball));  // too short
    EXPECT_FALSE(physics.Raycast({4, 10, 4}, {0, 0, 0}, 20));            // no direction
}

TEST_F(DynamicsWorldTest, BadValuesAreRefusedAndMembersOutlivingTheSimulationTurnInert) {
    // Held by pointer so that it can be destroyed while the ball and its body live on.
    auto physics = std::make_unique<Physics3DWorld>(runtime);
    engine::Object& ball = Ball({0, 0, 0});
    auto body = ball.GetComponent<Rigidbody3D>();
    body->AddForce({std::nanf(""), 0, 0});
    body->SetVelocity({0, std::numeric_limits<float>::infinity(), 0});
    // One frame more than a step takes, so that a bad value would have reached the position.
    Frames(7);
    EXPECT_TRUE(std::isfinite(ball.transform.Position().y));
    EXPECT_TRUE(body->Simulated());
    physics.reset();
    EXPECT_FALSE(body->Simulated());
    EXPECT_EQ(runtime.GetPhysicsWorld(), nullptr);
    Frames(6);  // nothing steps, nothing breaks
}

TEST_F(DynamicsWorldTest, AHostGivesItsSceneASimulationForItsLife) {
    auto& host = world().CreateObject("Physics").AddComponent<engine::Physics3DHost>();
    ASSERT_NE(host.Simulation(), nullptr);
    EXPECT_EQ(Physics3DWorld::Of(world()), host.Simulation());
    EXPECT_EQ(runtime.GetPhysicsWorld(), host.Simulation());
    engine::Object& ball = Ball({0, 5, 0});
    Frames(60);
    EXPECT_LT(ball.transform.Position().y, 3.0f);
    // The host component dies with its object, so the reference to it must not be used from here
    // on.
    world().DestroyImmediate(host.GetObject());
    EXPECT_EQ(Physics3DWorld::Of(world()), nullptr);
    EXPECT_EQ(runtime.GetPhysicsWorld(), nullptr);
    EXPECT_FALSE(ball.GetComponent<Rigidbody3D>()->Simulated());
}

}  // namespace
}  // namespace engine_test

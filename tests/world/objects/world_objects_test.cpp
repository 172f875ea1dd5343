// The passive things of the planet's water: bubbles, nets, currents, pushers and rocks.
#include "engine/physics2d/area_effector2d.h"
#include "engine/physics2d/box_collider2d.h"
#include "engine/physics2d/circle_collider2d.h"
#include "engine/physics2d/physics2d_world.h"
#include "engine/physics2d/rigidbody2d.h"
#include "engine/render/particle_system.h"
#include "engine/render/sprite_renderer.h"
#include "framework/core/layer_masks.h"
#include "framework/core/platform_random.h"
#include "support/runtime_fixture.h"
#include "world/objects/bubble.h"
#include "world/objects/net.h"
#include "world/objects/pusher.h"
#include "world/objects/water_flow.h"
#include "world/spawn/object_pool.h"

namespace vantrel {
namespace {

// Shared ground for the bubble, net, current and pusher tests: one physics world on the fixture's
// runtime, one pool, and helpers that make a creature and read its drag. Most tests call the
// trigger handlers directly, so the result of an entry or exit can be checked without arranging a
// real overlap.
class WorldObjects : public engine_test::RuntimeFixture {
protected:
    // A fixed seed makes the random currents the same on each run. The checks on the lowest and
    // highest force depend on the numbers drawn, so an unseeded run could differ from the last.
    WorldObjects() { MyFramework::PlatformRandom::Seed(3); }

    /// A creature's body on the creature layer with its collider.
    engine::CircleCollider2D& Creature(float drag) {
        engine::Object& creature = world().CreateObject("Creature");
        creature.SetLayer(MyFramework::LayerMasks::kCreature);
        auto& body = creature.AddComponent<engine::Rigidbody2D>();
        // With gravity off, a body's speed changes only through what a test applies. The pusher
        // test compares velocities across steps and relies on this.
        body.SetGravityScale(0.0f);
        body.SetLinearDrag(drag);
        return creature.AddComponent<engine::CircleCollider2D>();
    }
    static float Drag(engine::Collider2D& collider) { return collider.AttachedRigidbody()->LinearDrag(); }

    // Members are built in order of declaration and after the base fixture, so runtime and world()
    // are ready for them, and both exist before a derived fixture's constructor body runs.
    engine::Physics2DWorld physics{runtime};
    PullObjects& pool = world().CreateObject("Pool").AddComponent<PullObjects>();
};

// --- Bubbles -----------------------------------------------------------------------------------------

class Bubbles : public WorldObjects {
protected:
    // Builds the bubble template and hands it to the pool. The burst effect is a child of the
    // template, so it belongs to the same hierarchy as the sprite and the collider.
    Bubbles() {
        engine::Object& prefab = world().CreateObject("Bubble");
        // The template stays inactive so that it doesn't act as a live bubble beside the ones
        // taken from the pool.
        prefab.SetActive(false);
        auto& bubble = prefab.AddComponent<BubbleGameTrigger>();
        bubble.spriteRenderer = engine::Ref<engine::SpriteRenderer>(&prefab.AddComponent<engine::SpriteRenderer>());
        auto& circle = prefab.AddComponent<engine::CircleCollider2D>();
        circle.SetTrigger(true);
        bubble.col = engine::Ref<engine::Collider2D>(&circle);
        engine::Object& burst = world().CreateObject("Burst", &prefab);
        bubble.part = burst.SelfRef();
        pool.prefab = prefab.SelfRef();
    }
    BubbleGameTrigger& Spawn() {
        auto bubble = pool.Get()->GetComponent<BubbleGameTrigger>();
        bubble->ResetObject();  // what the update queue does when the spawner queues it
        return *bubble;
    }
    // Kept apart from the bubbles, with no drag. It only serves as the argument of the touch
    // handler; no physics step is run in these tests.
    engine::CircleCollider2D& toucher = Creature(0.0f);
};

TEST_F(Bubbles, ATouchBurstsTheBubbleWhichGoesBackOnceASecondLaterHoweverOftenItIsTouched) {
    BubbleGameTrigger& bubble = Spawn();
    EXPECT_FALSE(bubble.part->ActiveSelf());
    EXPECT_TRUE(bubble.spriteRenderer->Enabled());
    bubble.OnTriggerEnter2D(toucher);
    EXPECT_TRUE(bubble.part->ActiveSelf());
    EXPECT_FALSE(bubble.spriteRenderer->Enabled());
    // At 60 frames a second the first touch is due to return the bubble at frame 60. The second
    // touch comes at frame 30 and must not start the second again, or the return would slip to
    // frame 90.
    Frames(30);
    bubble.OnTriggerEnter2D(toucher);  // touched again while it bursts
    Frames(20);
    EXPECT_TRUE(bubble.GetObject().ActiveSelf()) << "not yet a second";
    // Now 65 frames after the first touch: past its second, but well before the 90 that a
    // restarted wait would need.
    Frames(15);
    EXPECT_FALSE(bubble.GetObject().ActiveSelf());
    // The count is what is out of the pool and FreeCount what waits in it, so one return moves a
    // single bubble from the first to the second.
    EXPECT_EQ(pool.count, 0);
    EXPECT_EQ(pool.FreeCount(), 1);
    // Runs on to frame 125, beyond frame 90, where a return started by the second touch would fall
    // due and could put the same bubble into the pool twice.
    Frames(60);
    EXPECT_EQ(pool.FreeCount(), 1) << "no second return";
}

TEST_F(Bubbles, ABubbleSpawnedAgainBeforeItsReturnStaysAndShowsWhole) {
    BubbleGameTrigger& bubble = Spawn();
    bubble.OnTriggerEnter2D(toucher);
    // Halfway to the return. The reset that follows has to cancel the pending one, because the 60
    // frames after it reach frame 90 and would otherwise take away a bubble that is in use again.
    Frames(30);
    bubble.ResetObject();  // spawned again, as a fresh bubble
    EXPECT_FALSE(bubble.part->ActiveSelf());
    EXPECT_TRUE(bubble.spriteRenderer->Enabled());
    Frames(60);
    EXPECT_TRUE(bubble.GetObject().ActiveSelf());
    EXPECT_EQ(pool.count, 1);
    bubble.Invisible();
    EXPECT_FALSE(bubble.col->Enabled());
    bubble.Visible();
    EXPECT_TRUE(bubble.col->Enabled());
}

// --- Nets ----------------------------------------------------------------------------------------------

class Nets : public WorldObjects {
protected:
    // Each call makes a separate net with its own trigger box. The box size matters only where the
    // physics finds the overlap itself, so that test sets it.
    SendControl& Net() {
        engine::Object& object = world().CreateObject("Net");
        auto& net = object.AddComponent<SendControl>();
        auto& box = object.AddComponent<engine::BoxCollider2D>();
        box.SetTrigger(true);
        net.col = engine::Ref<engine::Collider2D>(&box);
        return net;
    }
};

TEST_F(Nets, ACreatureInTwoNetsIsSlowedTwiceAndLeavesWithTheDragItHad) {
    engine::CircleCollider2D& creature = Creature(0.8f);
    SendControl& first = Net();
    SendControl& second = Net();
    first.OnTriggerEnter2D(creature);
    EXPECT_FLOAT_EQ(Drag(creature), 1.6f);
    second.OnTriggerEnter2D(creature);
    EXPECT_FLOAT_EQ(Drag(creature), 3.2f);
    // The creature leaves in the order it entered, which is the harder case. If each net put back
    // the drag it had found, the first would restore 0.8 and the second then 1.6; ending at 0.8
    // needs each net to undo just its own doubling.
    first.OnTriggerExit2D(creature);
    second.OnTriggerExit2D(creature);
    EXPECT_FLOAT_EQ(Drag(creature), 0.8f);

    engine::CircleCollider2D& food = Creature(0.8f);
    food.GetObject().SetLayer(MyFramework::LayerMasks::kGrass);
    first.OnTriggerEnter2D(food);
    EXPECT_FLOAT_EQ(Drag(food), 0.8f) << "only creatures are caught";
}

TEST_F(Nets, ANetThatGoesAwayGivesTheDragBackToWhatIsStillInside) {
    using Leave = void (*)(SendControl&);
    // One way for a net to stop holding what is inside it. The lambdas capture nothing, so they
    // convert to plain function pointers.
    struct Case {
        const char* how;
        Leave leave;
    };
    const Case cases[] = {
        {"switched off", [](SendControl& net) { net.SetEnabled(false); }},
        {"culled", [](SendControl& net) { net.PositionFar(); }},
        {"spawned again", [](SendControl& net) { net.ResetObject(); }},
        {"out of sight", [](SendControl& net) { net.Invisible(); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.how);
        // A fresh creature and net for each case, so that no drag or list of caught bodies carries
        // over from the case before.
        engine::CircleCollider2D& creature = Creature(1.0f);
        SendControl& net = Net();
        net.OnTriggerEnter2D(creature);
        ASSERT_FLOAT_EQ(Drag(creature), 2.0f);
        c.leave(net);
        EXPECT_FLOAT_EQ(Drag(creature), 1.0f);
        EXPECT_EQ(net.Inside(), 0u);
        // The net has already let the creature go, so a late exit must find nothing to undo. A
        // second halving would leave 0.5 instead of 1.0.
        net.OnTriggerExit2D(creature);  // the exit the physics reports afterwards
        EXPECT_FLOAT_EQ(Drag(creature), 1.0f);
    }
}

TEST_F(Nets, ACreatureSwimmingThroughARealNetIsSlowedInsideOnly) {
    engine::CircleCollider2D& creature = Creature(0.5f);
    creature.SetRadius(0.5f);
    SendControl& net = Net();
    // The box reaches 2 units each way from the origin and the creature's radius is 0.5, so at x =
    // 10 and x = -10 they are far apart and at the origin they overlap.
    dynamic_cast<engine::BoxCollider2D&>(*net.col).SetSize({4.0f, 4.0f});
    creature.GetObject().transform.SetPosition({10.0f, 0.0f, 0.0f});
    // The move alone reports nothing: entry and exit come from the step, so each new position
    // needs one before the drag is read.
    physics.Step(0.1f);
    EXPECT_FLOAT_EQ(Drag(creature), 0.5f);
    creature.GetObject().transform.SetPosition({0.0f, 0.0f, 0.0f});
    physics.Step(0.1f);
    EXPECT_FLOAT_EQ(Drag(creature), 1.0f);
    creature.GetObject().transform.SetPosition({-10.0f, 0.0f, 0.0f});
    physics.Step(0.1f);
    EXPECT_FLOAT_EQ(Drag(creature), 0.5f);
}

// --- Currents ------------------------------------------------------------------------------------------

TEST_F(WorldObjects, EveryNewCurrentTakesADirectionSizeAndStrengthWithinItsRanges) {
    engine::Object& object = world().CreateObject("Flow");
    auto& flow = object.AddComponent<FlowControl>();
    auto& box = object.AddComponent<engine::BoxCollider2D>();
    box.SetTrigger(true);
    auto& push = object.AddComponent<engine::AreaEffector2D>();
    engine::Object& streakObject = world().CreateObject("Streaks", &object);
    auto& streaks = streakObject.AddComponent<engine::ParticleSystem>();
    flow.col = engine::Ref<engine::BoxCollider2D>(&box);
    flow.area = engine::Ref<engine::AreaEffector2D>(&push);
    flow.mainP = engine::Ref<engine::ParticleSystem>(&streaks);
    flow.lifeTime = 0.25f;
    // Starting values outside the range of 2 to 6, so the first draw replaces both.
    float lowestForce = 1e9f, highestForce = 0.0f;
    for (int i = 0; i < 200; ++i) {
        flow.ResetObject();
        ASSERT_GE(flow.force, 2.0f);
        ASSERT_LE(flow.force, 6.0f);
        ASSERT_GE(flow.length, 10.0f);
        ASSERT_LE(flow.length, 70.0f);
        ASSERT_GE(flow.windth, 4.0f);
        ASSERT_LE(flow.windth, 10.0f);
        lowestForce = std::min(lowestForce, flow.force);
        highestForce = std::max(highestForce, flow.force);
        ASSERT_EQ(push.ForceMagnitude(), flow.force);
        ASSERT_EQ(box.Size(), glm::vec2(flow.length, flow.windth));
        // The angle is read back from the transform and may carry rounding, hence a tolerance here
        // and exact equality for the values that are passed on as they are.
        ASSERT_NEAR(object.transform.LocalEulerAngles().z, flow.rotation, 1e-2f);
        ASSERT_EQ(streaks.simulation.settings.startRotation, flow.rotation) << "streaks lie along the current";
    }
    // Staying within the range would also hold for a constant force. Values near both ends show
    // that the draws spread over it.
    EXPECT_LT(lowestForce, 2.5f);
    EXPECT_GT(highestForce, 5.5f);
    // The streaks start at the upstream end, already flowing, living as long as a crossing takes.
    EXPECT_FLOAT_EQ(streakObject.transform.LocalPosition().x, -flow.length / 2.0f);
    // No frame is run in this test, so these particles must have been made by the reset itself.
    EXPECT_GT(streaks.ParticleCount(), 0u);
    // The lifetime grows with the length: a current 40 long gets 0.25 x 40 = 10.
    EXPECT_FLOAT_EQ(streaks.simulation.settings.lifetime.x, 0.25f * flow.length);
    EXPECT_FLOAT_EQ(streaks.simulation.settings.shapeRadius, 0.75f * flow.windth);

    flow.Invisible();
    EXPECT_FALSE(box.Enabled());
    EXPECT_FALSE(push.Enabled());
    flow.Visible();
    EXPECT_TRUE(box.Enabled());
    EXPECT_TRUE(push.Enabled());
}

// --- Pushers -------------------------------------------------------------------------------------------

TEST_F(WorldObjects, APusherPushesSolidCollidersInsideItAndNotTriggers) {
    engine::Object& object = world().CreateObject("Pusher");
    auto& pusher = object.AddComponent<Tolk>();
    pusher.f = {1.0f, 0.0f};
    pusher.k = 3.0f;
    Frames(1);  // starts it: the push becomes f x k
    EXPECT_EQ(pusher.f, glm::vec2(3.0f, 0.0f));
    engine::CircleCollider2D& solid = Creature(0.0f);
    // Same body and layer as the other creature; the trigger flag set next is the one difference
    // the pusher can go by.
    engine::CircleCollider2D& zone = Creature(0.0f);
    zone.SetTrigger(true);
    pusher.OnTriggerEnter2D(solid);
    pusher.OnTriggerEnter2D(zone);
    // The pusher acts in its physics step and the world then turns that into velocity, so the two
    // calls must come in this order.
    pusher.OnPhysicsStep();
    physics.Step(0.1f);
    EXPECT_GT(solid.AttachedRigidbody()->Velocity().x, 0.0f);
    EXPECT_EQ(zone.AttachedRigidbody()->Velocity().x, 0.0f);
    // Without drag or gravity the body keeps this speed unless it is pushed again, so an unchanged
    // value after the exit proves the push has ended.
    const float after = solid.AttachedRigidbody()->Velocity().x;
    pusher.OnTriggerExit2D(solid);
    pusher.OnPhysicsStep();
    physics.Step(0.1f);
    EXPECT_FLOAT_EQ(solid.AttachedRigidbody()->Velocity().x, after) << "not pushed once it left";
}

}  // namespace
}  // namespace vantrel

/*
 * Checks the life of pooled food: spawned from a prefab, claimed by a mouth, faded out, handed
 * back and used again. Prefab sets up one kind of food and points the pool at it, so it has to be
 * called before Spawn, which takes an object out and runs the frame that starts it. From there the
 * tests call the food's own methods and watch its active flag, its material and pool.count, the
 * number of objects handed out.
 */
#include "world/food/food.h"

#include "engine/physics2d/circle_collider2d.h"
#include "engine/physics2d/physics2d_world.h"
#include "engine/physics2d/rigidbody2d.h"
#include "engine/render/material.h"
#include "engine/render/mesh_renderer.h"
#include "support/runtime_fixture.h"
#include "world/spawn/object_pool.h"

#include <glm/geometric.hpp>

namespace vantrel {
namespace {

class FoodTest : public engine_test::RuntimeFixture {
protected:
    /// A pooled food prefab with a body, a circle and a translucent renderer; meat when asked.
    template <class Food>
    engine::Object& Prefab() {
        engine::Object& food = world().CreateObject("Food");
        // Kept inactive so that the prefab itself does not start and act as food.
        food.SetActive(false);
        auto& renderer = food.AddComponent<engine::MeshRenderer>();
        renderer.material = std::make_shared<engine::Material>(nullptr);
        renderer.material->SetColour("_Color", {1, 0.2f, 0.2f, 1});
        auto& body = food.AddComponent<engine::Rigidbody2D>();
        auto& circle = food.AddComponent<engine::CircleCollider2D>();
        auto& eda = food.AddComponent<Food>();
        eda.trans = food.SelfRef();
        eda.rig = engine::Ref<engine::Rigidbody2D>(&body);
        eda.col = engine::Ref<engine::CircleCollider2D>(&circle);
        eda.r = engine::Ref<engine::RendererComponent>(&renderer);
        eda.massKoef = 2;
        pool.prefab = food.SelfRef();
        return food;
    }
    Eda& Spawn(float scale = 1) {
        engine::Object& food = *pool.Get();
        // Scale is set before the food starts, because its mass is worked out from it: 0.3 x 2 =
        // 0.6 in the claim test.
        food.transform.SetLocalScale(glm::vec3(scale));
        food.SetActive(true);
        Frames(1);  // starts it
        return *food.GetComponent<Eda>();
    }
    static float Alpha(const Eda& food) { return food.r->material->GetVector("_Color")->a; }

    engine::Physics2DWorld physics{runtime};
    PullObjects& pool = world().CreateObject("Pool").AddComponent<PullObjects>();
};

TEST_F(FoodTest, EatenFoodFadesWhenSeenGoesStraightBackWhenNotAndMatchFoodIsLeftToTheServer) {
    Prefab<Trava>();
    struct Case {
        const char* what;
        bool visible;
        bool multiplayer;
        int framesToPool;  // -1: never
    };
    // Visible food loses 3.5 alpha a second: gone after about 0.29 s (18 frames of 1/60 s).
    const Case cases[] = {{"seen", true, false, 20}, {"unseen", false, false, 0}, {"match", true, true, -1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Eda& food = Spawn();
        if (!c.visible) food.Invisible();
        food.multiplayer = c.multiplayer;
        food.Use();
        food.Delete();
        // Unseen food is back in the pool before Delete returns, so no frame is run for it.
        if (c.framesToPool == 0) {
            EXPECT_FALSE(food.GetObject().ActiveSelf());
            EXPECT_EQ(pool.count, 0);
            continue;
        }
        // 12 frames are 0.2 s, which takes off 0.7 of the alpha, so the food is still there but
        // already shrinking.
        Frames(12);
        EXPECT_TRUE(food.GetObject().ActiveSelf());
        if (c.framesToPool < 0) {
            // With the 12 before, this makes 0.7 s, more than twice a full fade.
            Frames(30);
            EXPECT_TRUE(food.GetObject().ActiveSelf());
            // Nothing else returns match food here, so the test does it.
            pool.Put(food.GetObject());
            continue;
        }
        EXPECT_LT(food.GetObject().transform.LocalScale().x, 0.8f);
        Frames(c.framesToPool - 12);
        EXPECT_FALSE(food.GetObject().ActiveSelf());
        EXPECT_EQ(pool.count, 0);
    }
}

TEST_F(FoodTest, ClaimedFoodNeitherCollidesNorMovesAndAResetGivesItBack) {
    Prefab<Trava>();
    Eda& food = Spawn(0.3f);
    EXPECT_FLOAT_EQ(food.rig->Mass(), 0.3f * 2);  // scale x massKoef
    food.Use();
    EXPECT_TRUE(food.use);
    EXPECT_FALSE(food.rig->Simulated());
    EXPECT_FALSE(food.col->Enabled());
    food.Invisible();
    food.Visible();  // coming into view does not wake food that a mouth holds
    EXPECT_FALSE(food.rig->Simulated());
    food.ResetObject();
    EXPECT_FALSE(food.use);
    EXPECT_TRUE(food.rig->Simulated());
    EXPECT_TRUE(food.col->Enabled());
}

TEST_F(FoodTest, ReusedMeatHasThePooledLookAndFadesInAgainFromTransparent) {
    engine::Object& prefab = Prefab<Myaso>();
    // Kept to check at the end that the spawned meat fades a material of its own and not the one
    // it shares with the prefab.
    auto pooledLook = prefab.GetComponent<engine::MeshRenderer>()->material;
    Eda& meat = Spawn();
    Frames(30);
    EXPECT_FLOAT_EQ(Alpha(meat), 1.0f);
    meat.Delete();
    Frames(30);
    ASSERT_FALSE(meat.GetObject().ActiveSelf());

    engine::Object& again = *pool.Get();
    EXPECT_EQ(&again, &meat.GetObject());
    again.SetActive(true);
    meat.ResetObject();  // what the spawner's queue does when it takes the food
    EXPECT_EQ(Alpha(meat), 0.0f);
    Frames(6);
    EXPECT_GT(Alpha(meat), 0.2f);
    EXPECT_LT(Alpha(meat), 0.5f);
    // The pooled material itself was never touched.
    EXPECT_FLOAT_EQ(pooledLook->GetVector("_Color")->a, 1.0f);
}

TEST_F(FoodTest, FoodCulledWhileFadingComesBackWholeAndIsHandedBackOnce) {
    Prefab<Trava>();
    Eda& food = Spawn(0.3f);
    food.Delete();
    Frames(6);  // part way through the fade
    // Hands the food back at once, in the middle of its fade. The frame after it gives a leftover
    // fade the chance to run on pooled food.
    food.PositionFar();
    ASSERT_EQ(pool.count, 0);
    Frames(1);
    engine::Object& again = *pool.Get();
    ASSERT_EQ(&again, &food.GetObject());
    again.transform.SetLocalScale(glm::vec3(0.3f));
    food.ResetObject();
    // 40 frames are 0.67 s, longer than a whole fade, so an old one still running would have ended
    // by now.
    Frames(40);
    EXPECT_TRUE(again.ActiveSelf()) << "the old fade does not hand it back";
    EXPECT_FLOAT_EQ(again.transform.LocalScale().x, 0.3f);
    // A second return to the pool would bring this down to 0.
    EXPECT_EQ(pool.count, 1);
    EXPECT_FLOAT_EQ(Alpha(food), 1.0f) << "the pooled look is back";
}

TEST_F(FoodTest, AVirusSwimsAlongItsHeadingOnlyWhileSeen) {
    Prefab<VirusControl>();
    auto& virus = dynamic_cast<VirusControl&>(Spawn());
    virus.force = 4.0f;
    // Without gravity, the velocity below comes from the virus's own push alone.
    virus.rig->SetGravityScale(0.0f);
    virus.ResetObject();
    EXPECT_NEAR(virus.GetObject().transform.LocalEulerAngles().y, 180.0f, 1e-3f);
    const glm::vec3 up = virus.GetObject().transform.Rotation() * glm::vec3(0, 1, 0);
    Frames(12);  // two physics steps at 10 a second
    const glm::vec2 v = virus.rig->Velocity();
    // Stops the test on a zero velocity, which cannot be normalised.
    ASSERT_GT(glm::length(v), 0.0f);
    EXPECT_NEAR(glm::dot(glm::normalize(v), glm::normalize(glm::vec2(up))), 1.0f, 1e-3f);

    virus.Invisible();
    EXPECT_FALSE(virus.Enabled());
    // Cleared so that speed found later can only come from a new push.
    virus.rig->SetVelocity({0, 0});
    virus.rig->SetSimulated(true);  // even awake, it does not push while out of sight
    Frames(12);
    EXPECT_EQ(virus.rig->Velocity(), glm::vec2(0.0f));
    virus.Visible();
    EXPECT_TRUE(virus.Enabled());
    Frames(12);
    EXPECT_GT(glm::length(virus.rig->Velocity()), 0.0f);
}

TEST_F(FoodTest, DestroyedFoodLeavesAMouthsListAndTheRestStays) {
    Prefab<Trava>();
    MyFramework::MyFastCollection<engine::Ref<Eda>> inReach;
    Eda& kept = Spawn();
    Eda& gone = Spawn();
    // The food to be destroyed goes in first, so the survivor has to move down to index 0.
    inReach.Add(engine::Ref<Eda>(&gone));
    inReach.Add(engine::Ref<Eda>(&kept));
    world().Destroy(gone.GetObject());
    // Destroy takes effect with the frame, and only then is the list's reference null for
    // FastRemoveNullsEda to drop.
    Frames(1);
    FastRemoveNullsEda(inReach);
    ASSERT_EQ(inReach.count, 1);
    EXPECT_EQ(inReach[0].TryGet(), &kept);
}

}  // namespace
}  // namespace vantrel

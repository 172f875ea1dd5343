/*
 * Checks how a pond is kept stocked around the player from object pools. The filler scatters its
 * full stocks when it starts, then adds missing objects one at a time at a fixed interval. A
 * sudden jump of the player sends the old objects back to their pools and scatters them around the
 * new place, while steady swimming leaves them where they are. The tests count objects through the
 * pools and measure their distances from the player.
 */
#include "world/pond/pond_filler.h"

#include "creature/parts/controll_position.h"
#include "engine/physics2d/physics2d_world.h"
#include "framework/core/ochered.h"
#include "support/runtime_fixture.h"
#include "world/spawn/object_pool.h"

#include <glm/geometric.hpp>

namespace vantrel {
namespace {

/// A pond with two pools of plain pooled objects and a player off the origin.
class PondFillerTest : public engine_test::RuntimeFixture {
protected:
    PondFillerTest() {
        world().CreateObject("Main Camera").AddComponent<MyFramework::Ochered>();
        player = &world().CreateObject("Monstr");
        player->transform.SetLocalPosition({40, -10, 0});
        grass = &Pool("Grass");
        meat = &Pool("Meat");
    }

    PullObjects& Pool(const char* name) {
        engine::Object& prefab = world().CreateObject(name);
        prefab.SetActive(false);
        // This component is also the mark by which OutInThePond recognises a pooled object, so a
        // pool without it would go uncounted.
        prefab.AddComponent<ControllPosition>();
        PullObjects& pool = world().CreateObject(std::string(name) + "Pool").AddComponent<PullObjects>();
        pool.prefab = prefab.SelfRef();
        return pool;
    }

    /// The pooled objects out in the pond.
    std::vector<engine::Object*> OutInThePond() {
        std::vector<engine::Object*> out;
        // Searches whole hierarchies, so it doesn't matter where a pool parents its copies. The
        // inactive templates and returned objects are left out by the activity test.
        for (engine::Object* root : world().Roots())
            for (auto& pooled : root->GetComponentsInChildren<ControllPosition>())
                if (pooled->GetObject().ActiveInHierarchy()) out.push_back(&pooled->GetObject());
        return out;
    }

    PondFiller& Filler() {
        auto& filler = world().CreateObject("Resp").AddComponent<PondFiller>();
        filler.player = player->SelfRef();
        // The second value is the full stock, 12 of grass and 3 of meat, which the tests expect to
        // see in the pools' counts.
        filler.stocks = {{engine::Ref<PullObjects>(grass), 12, 1.0f, 1.0f, true},
                         {engine::Ref<PullObjects>(meat), 3, 0.8f, 1.0f, true}};
        return filler;
    }

    engine::Physics2DWorld physics{runtime};
    engine::Object* player = nullptr;
    PullObjects* grass = nullptr;
    PullObjects* meat = nullptr;
};

TEST_F(PondFillerTest, ThePondOpensStockedAroundTheCreature) {
    Filler();
    Frames(1);
    EXPECT_EQ(grass->count, 12);
    EXPECT_EQ(meat->count, 3);
    int near = 0;
    for (engine::Object* placed : OutInThePond()) {
        const engine::Object& object = *placed;
        const float distance = glm::distance(glm::vec2(object.transform.Position()), glm::vec2(player->transform.Position()));
        EXPECT_GE(distance, PondFiller::kScatterNear - 1e-3f);
        EXPECT_LE(distance, PondFiller::kScatterFar + 1e-3f);
        EXPECT_FLOAT_EQ(object.transform.Position().z, 1.0f);
        ++near;
    }
    // 12 + 3. Without this the distance checks would also pass on an empty pond.
    EXPECT_EQ(near, 15);
}

TEST_F(PondFillerTest, WhatWasEatenComesBackOneAtATime) {
    PondFiller& filler = Filler();
    Frames(1);
    std::vector<engine::Object*> taken;
    for (engine::Object* object : OutInThePond())
        if (object->Name().starts_with("Grass") && taken.size() < 3) taken.push_back(object);
    ASSERT_EQ(taken.size(), 3u);
    // Putting three back by hand stands for being eaten: 12 - 3 leaves 9 out.
    for (engine::Object* object : taken) grass->Put(*object);
    EXPECT_EQ(grass->count, 9);
    // One interval in frames at 60 a second, with two frames to spare, so exactly one top-up has
    // come.
    Frames(int(filler.interval * 60.0f) + 2);
    EXPECT_EQ(grass->count, 10) << "one more each top-up";
    // Two more top-ups fill the stock from 10 to 12; the third interval shows that it stops there.
    Frames(int(filler.interval * 60.0f) * 3);
    EXPECT_EQ(grass->count, 12);
    EXPECT_EQ(meat->count, 3) << "a full stock takes nothing";
}

TEST_F(PondFillerTest, ACreatureThatComesBackFarAwayFindsThePondStockedAroundItAgain) {
    Filler();
    Frames(2);
    const glm::vec2 before(player->transform.Position());
    // A jump of about 81 units within a single frame, the square root of 60 x 60 + 55 x 55.
    player->transform.SetLocalPosition({before.x + 60.0f, before.y - 55.0f, 0.0f});  // a respawn
    Frames(2);
    EXPECT_EQ(grass->FreeCount() + grass->count, 12) << "scattered from what went back, without new copies";
    const glm::vec2 now(player->transform.Position());
    EXPECT_EQ(grass->count, 12);
    EXPECT_EQ(meat->count, 3);
    for (engine::Object* object : OutInThePond())
        EXPECT_LE(glm::distance(glm::vec2(object->transform.Position()), now), PondFiller::kScatterFar + 0.01f)
            << "nothing left behind where it died, everything around where it is";
}

TEST_F(PondFillerTest, SwimmingAwayLeavesThePondToTheCulling) {
    Filler();
    Frames(2);
    const glm::vec2 start(player->transform.Position());
    // Sixty units in all, but two at a time, so no single frame shows a jump like that of a
    // respawn.
    for (int step = 1; step <= 30; ++step) {
        player->transform.SetLocalPosition({start.x + 2.0f * float(step), start.y, 0.0f});
        Frames(1);
    }
    int behind = 0;
    for (engine::Object* object : OutInThePond())
        if (glm::distance(glm::vec2(object->transform.Position()), start) <= PondFiller::kScatterFar + 0.01f) ++behind;
    EXPECT_GT(behind, 0) << "an ordinary swim sends nothing back at once";
}

}  // namespace
}  // namespace vantrel

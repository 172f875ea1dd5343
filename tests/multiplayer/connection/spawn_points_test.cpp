/*
 * Checks where a room places newcomers: points drawn in the field and points kept clear of
 * colliders. The fixture builds one Server with a known centre and size, and the tests add walls
 * before asking for positions. The random source is shared by all draws, so a test seeds it just
 * before drawing, and seeding again with the same number replays the same points.
 */
#include <gtest/gtest.h>

#include "engine/physics2d/box_collider2d.h"
#include "engine/physics2d/physics2d_world.h"
#include "framework/core/platform_random.h"
#include "multiplayer/lobby/room_records.h"
#include "net/session/server.h"
#include "support/runtime_fixture.h"

namespace vantrel::multiplayer {
namespace {

using MyFramework::PlatformRandom;

// A room of half side 20 around (500, -300, 4), with colliders put where a test wants them.
class SpawnPoints : public engine_test::RuntimeFixture {
protected:
    SpawnPoints() : room(world().CreateObject("Room").AddComponent<MyFramework::Network::Server>()) {
        // With a half side of 20 the field spans x 480 to 520 and y -320 to -280.
        room.centrGame = {500.0f, -300.0f, 4.0f};
        room.roomSize = 20.0f;
    }
    void Wall(glm::vec2 centre, glm::vec2 size) {
        engine::Object& object = world().CreateObject("Wall");
        object.transform.SetPosition({centre.x, centre.y, 0.0f});
        object.AddComponent<engine::BoxCollider2D>().SetSize(size);
    }

    // Declared before room, so the physics world exists by the time the constructor adds the
    // Server component.
    engine::Physics2DWorld physics{runtime};
    MyFramework::Network::Server& room;
};

TEST_F(SpawnPoints, SimplePointsFillTheMiddleOfTheFieldAroundItsCentre) {
    PlatformRandom::Seed(7);
    // The limits start crossed over, so the first point replaces both.
    glm::vec2 low{1e9f}, high{-1e9f};
    for (int i = 0; i < 2000; ++i) {
        const glm::vec3 p = NetworkConstants::GetSimplePosition(room);
        ASSERT_EQ(p.z, 4.0f);
        low = glm::min(low, glm::vec2(p));
        high = glm::max(high, glm::vec2(p));
    }
    // 0.85 of the half side 20 is 17 on each side of the centre.
    EXPECT_GE(low.x, 483.0f);
    EXPECT_LE(high.x, 517.0f);
    EXPECT_GE(low.y, -317.0f);
    EXPECT_LE(high.y, -283.0f);
    EXPECT_LT(low.x, 484.0f) << "the whole band is used";
    EXPECT_GT(high.y, -284.0f);
}

TEST_F(SpawnPoints, APointIsKeptClearOfWhatIsThere) {
    Wall({490.0f, -300.0f}, {20.0f, 60.0f});  // covers every x below 500 of the field
    EXPECT_TRUE(room.Okrest({495.0f, -300.0f, 0.0f}, 1.0f));
    // A circle of radius 1 at x 505 reaches down to 504, while the wall ends at 490 + 10 = 500.
    EXPECT_FALSE(room.Okrest({505.0f, -300.0f, 0.0f}, 1.0f));
    PlatformRandom::Seed(11);
    for (int i = 0; i < 50; ++i) {
        const glm::vec3 p = NetworkConstants::GetPosition(room);
        EXPECT_GT(p.x, 502.0f) << "two units clear of the wall";
    }
}

TEST_F(SpawnPoints, InAFullFieldTheTenthPlaceIsTaken) {
    // This wall reaches 30 units from the centre each way, past the field's 20, so no draw can be
    // clear.
    Wall({500.0f, -300.0f}, {60.0f, 60.0f});
    PlatformRandom::Seed(3);
    glm::vec3 tenth{};
    for (int i = 0; i < NetworkConstants::kSpawnTries; ++i) tenth = NetworkConstants::GetSimplePosition(room);
    const glm::vec3 eleventh = NetworkConstants::GetSimplePosition(room);
    // Replaying the seed lets the search walk through the same points as the loop above. It must
    // give up with the last try, neither drawing once more nor returning an earlier point.
    PlatformRandom::Seed(3);
    const glm::vec3 found = NetworkConstants::FindPosition(room, 0.5f);
    EXPECT_EQ(found, tenth);
    EXPECT_NE(found, eleventh);
}

}  // namespace
}  // namespace vantrel::multiplayer

/*
 * Checks the square in which food may appear: its outer limit, the smaller area that spawn points
 * come from, and the search for a point clear of colliders. A static rock covers first part of the
 * field and then the whole of it, so the search is tested with and without free space.
 */
#include "multiplayer/match/food_room_field.h"

#include <cmath>
#include <limits>

#include <gtest/gtest.h>

#include "engine/physics2d/circle_collider2d.h"
#include "engine/physics2d/physics2d_world.h"
#include "engine/physics2d/rigidbody2d.h"
#include "framework/core/platform_random.h"
#include "support/runtime_fixture.h"

namespace vantrel::multiplayer {
namespace {

// The physics world is attached to the fixture's runtime, which exists first because the base
// class is built before this member.
class RoomFieldTest : public engine_test::RuntimeFixture {
protected:
    engine::Physics2DWorld physics{runtime};
};

TEST_F(RoomFieldTest, SpawnPointsFallInTheMiddleOfTheSquareAndAvoidColliders) {
    // A fixed seed makes the random points below repeat on each run.
    MyFramework::PlatformRandom::Seed(7);
    RoomField field;
    field.centre = {1000, -500};
    field.roomSize = 40;
    // The limit is roomSize plus 0.5 from the centre, itself included: 1040.5 is still inside and
    // 1040.6 is not. Spawn points keep to 34, which is 0.85 * 40.
    EXPECT_FALSE(field.Outside({1040.5f, -540.5f}));
    EXPECT_TRUE(field.Outside({1040.6f, -500}));
    EXPECT_TRUE(field.Outside({1000, -459.4f}));
    for (int i = 0; i < 200; ++i) {
        const glm::vec2 p = field.SimplePosition();
        EXPECT_LE(std::abs(p.x - 1000), 34.0f);
        EXPECT_LE(std::abs(p.y + 500), 34.0f);
    }

    // A rock on the right half: free points land left of it.
    engine::Object& rock = world().CreateObject("Rock");
    rock.transform.SetPosition({1020, -500, 0});
    rock.AddComponent<engine::Rigidbody2D>().SetBodyType(engine::BodyType2D::Static);
    rock.AddComponent<engine::CircleCollider2D>().SetRadius(17);
    // A frame runs after the rock changes and before the physics world is queried.
    Frames(1);
    int clear = 0;
    for (int i = 0; i < 50; ++i) {
        const glm::vec2 p = field.FreePosition(world(), 2.0f);
        // The rock's radius of 17 and the clearance of 2 add up to the distance of 19.
        if (glm::length(p - glm::vec2(1020, -500)) > 19.0f) ++clear;
    }
    EXPECT_GE(clear, 49) << "one in 2^10 may be the tenth, occupied candidate";

    // A field covered whole still answers a point of the square.
    rock.GetComponent<engine::CircleCollider2D>()->SetRadius(200);
    Frames(1);
    const glm::vec2 crowded = field.FreePosition(world());
    EXPECT_FALSE(field.Outside(crowded));
}

}  // namespace
}  // namespace vantrel::multiplayer

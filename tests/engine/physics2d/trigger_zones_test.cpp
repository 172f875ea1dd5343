/*
 * Checks that pieces attached to Box2D bodies can be found by box query. The tests add shapes to
 * the zones, move a body or remove a piece, and compare the ids found with the ids expected. After
 * a body moves, Refresh is called before the next query.
 */
#include "engine/physics2d/trigger_zones.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

namespace {

using engine::ColliderId;
using engine::TriggerZones;
using engine::ZonePiece;

// Box2D bodies to carry the pieces: a world of their own, never stepped.
class Zones : public testing::Test {
public:
    b2Body& BodyAt(b2Vec2 at) {
        b2BodyDef def;
        def.type = b2_dynamicBody;
        def.position = at;
        return *world.CreateBody(&def);
    }
    static b2CircleShape Circle(float radius) {
        b2CircleShape circle;
        circle.m_radius = radius;
        return circle;
    }
    // BoundsMeet filters what Query visits, so only pieces whose own bounds meet the box count.
    // Sorting makes the result independent of the visiting order.
    std::vector<ColliderId> Found(b2Vec2 lower, b2Vec2 upper) const {
        std::vector<ColliderId> found;
        zones.Query(b2AABB{lower, upper}, [&](const ZonePiece& piece) {
            if (TriggerZones::BoundsMeet(piece, b2AABB{lower, upper})) found.push_back(piece.id);
            return true;
        });
        std::sort(found.begin(), found.end());
        return found;
    }

    // Declared before zones on purpose: members are destroyed in reverse order, so the bodies
    // outlive the zones that were given them.
    b2World world{b2Vec2(0.0f, 0.0f)};
    TriggerZones zones;
};

TEST_F(Zones, APieceIsFoundWhereItsBodyGoesOnceRefreshedAndNoLongerOnceRemoved) {
    b2Body& body = BodyAt({0, 0});
    ZonePiece* piece = zones.Add(7, 9, body, Circle(0.5f));
    EXPECT_EQ(Found({-0.1f, -0.1f}, {0.1f, 0.1f}), std::vector<ColliderId>{7});

    // Far beyond the box the tree keeps for it.
    body.SetTransform({40, 0}, 0);
    zones.Refresh();
    EXPECT_TRUE(Found({-0.1f, -0.1f}, {0.1f, 0.1f}).empty());
    EXPECT_EQ(Found({39.9f, -0.1f}, {40.1f, 0.1f}), std::vector<ColliderId>{7});
    EXPECT_NEAR(piece->bounds.lowerBound.x, 39.5f, 1e-5f);

    zones.Remove(piece);
    EXPECT_TRUE(zones.Pieces().empty());
    EXPECT_TRUE(Found({39.9f, -0.1f}, {40.1f, 0.1f}).empty());
}

TEST_F(Zones, RemovingOnePieceKeepsTheOthersAndTheirPlaces) {
    b2Body& body = BodyAt({0, 0});
    std::vector<ZonePiece*> pieces;
    for (ColliderId id = 1; id <= 4; ++id) {
        b2PolygonShape box;
        box.SetAsBox(0.5f, 0.5f, b2Vec2(3.0f * float(id), 0.0f), 0.0f);
        pieces.push_back(zones.Add(id, 0, body, box));
    }
    zones.Remove(pieces[1]);
    ASSERT_EQ(zones.Pieces().size(), 3u);
    // A piece stores its own position in the list, so a removal has to keep the stored numbers in
    // step.
    for (std::size_t i = 0; i < zones.Pieces().size(); ++i) EXPECT_EQ(zones.Pieces()[i]->index, i);
    // The fourth box ends at x = 12.5, inside the query, so id 2 is absent only because it was
    // removed.
    EXPECT_EQ(Found({0, -1}, {13, 1}), (std::vector<ColliderId>{1, 3, 4}));
    EXPECT_FALSE(pieces[0]->round);
}

}  // namespace

/*
 * Exercises the two jobs of CreatureColliders: replacing a creature's solid circles with boxes
 * under a composite, and folding overlapping trigger zones into one another. The tests hang
 * circles and zones under one creature, set the menu or multiplayer flags before the first frame,
 * then either advance frames or call OptimizeColliders directly. The component's two lists are the
 * shared state: Zone adds to both, and a merge takes the absorbed zone out of both.
 */
#include "creature/parts/collider_conversion.h"

#include "creature/parts/move_base.h"
#include "engine/physics2d/box_collider2d.h"
#include "engine/physics2d/circle_collider2d.h"
#include "engine/physics2d/rigidbody2d.h"
#include "support/runtime_fixture.h"

namespace vantrel {
namespace {

class Colliders : public engine_test::RuntimeFixture {
protected:
    // The member initialisers below run before this body, so the creature and its
    // CreatureColliders already exist when the rigidbody is added.
    Colliders() { creature.AddComponent<engine::Rigidbody2D>(); }

    engine::CircleCollider2D& Circle(const char* name, glm::vec2 offset, float radius, bool trigger) {
        auto& circle = world().CreateObject(name, &creature).AddComponent<engine::CircleCollider2D>();
        circle.SetOffset(offset);
        circle.SetRadius(radius);
        circle.SetTrigger(trigger);
        return circle;
    }

    /// A jaw zone of radius r at (x, y), as a jaw adds it when it starts.
    ChelColEnter1& Zone(glm::vec2 at, float r) {
        engine::Object& object = world().CreateObject("Zone", &creature);
        object.transform.SetLocalPosition({at, 0.0f});
        auto& circle = object.AddComponent<engine::CircleCollider2D>();
        circle.SetTrigger(true);
        circle.SetRadius(r);
        auto& relay = object.AddComponent<ChelColEnter1>();
        // The relay repeats the circle's radius and centre in its own fields, so a merge has to
        // change relay and circle together; the tests compare both.
        relay.enter1Collieder = engine::Ref<engine::CircleCollider2D>(&circle);
        relay.R = r;
        relay.position = {at, 0.0f};
        colliders.controllerColliders.emplace_back(&circle);
        colliders.collidersToOptimize.emplace_back(&relay);
        return relay;
    }

    /// Far-apart zones that merge with nothing, to reach the count at which merging starts.
    void FarZones(int count) {
        // The first zone sits at x = 100 and each next one 100 further, which leaves the origin
        // free for the zones under test.
        for (int i = 0; i < count; ++i) Zone({100.0f * float(i + 1), 0.0f}, 0.5f);
    }

    engine::Object& creature = world().CreateObject("Creature");
    CreatureColliders& colliders = creature.AddComponent<CreatureColliders>();
};

TEST_F(Colliders, SolidCirclesBecomeBoxesAtTheirOffsetAndTriggersStay) {
    Circle("Segment", {0.3f, -0.2f}, 0.25f, false);
    engine::CircleCollider2D& reach = Circle("Reach", {0.0f, 0.5f}, 0.4f, true);
    auto& move = creature.AddComponent<MoveBase>();
    colliders.menu = true;
    Frames(1);
    ASSERT_TRUE(colliders.compositeCollider2D);
    auto boxes = creature.GetComponentsInChildren<engine::BoxCollider2D>();
    ASSERT_EQ(boxes.size(), 1u);
    // A box side is the circle's diameter: radius 0.25 gives 0.5 by 0.5, while the offset is
    // carried over unchanged.
    EXPECT_EQ(boxes[0]->Size(), glm::vec2(0.5f, 0.5f));
    EXPECT_EQ(boxes[0]->Offset(), glm::vec2(0.3f, -0.2f));
    EXPECT_TRUE(boxes[0]->UsedByComposite());
    // The triggers left are what the creature's locomotion switches with its visibility.
    ASSERT_EQ(move.cols.size(), 1u);
    EXPECT_EQ(move.cols[0].TryGet(), &reach);
    EXPECT_TRUE(colliders.needConvertColliders);
    Frames(1);  // the second frame makes the outline and ends the conversion
    EXPECT_FALSE(colliders.needConvertColliders);
    // The solid circle is gone by now, so the single circle left is the trigger.
    EXPECT_EQ(creature.GetComponentsInChildren<engine::CircleCollider2D>().size(), 1u);
}

TEST_F(Colliders, ASingleGameCreatureIsNeitherConvertedNorMerged) {
    Circle("Segment", {0.0f, 0.0f}, 0.25f, false);
    FarZones(9);
    Zone({0.0f, 0.0f}, 1.0f);
    Frames(4);
    EXPECT_FALSE(colliders.compositeCollider2D);
    EXPECT_EQ(colliders.collidersToOptimize.size(), 10u);
}

TEST_F(Colliders, AMenuCreatureIsConvertedButNeverMerged) {
    colliders.menu = true;
    FarZones(8);
    Zone({0.0f, 0.0f}, 1.0f);
    // Together with the eight far zones this makes ten, two of them coincident: the same set that
    // loses one zone in a match creature.
    Zone({0.0f, 0.0f}, 1.0f);
    Frames(4);
    EXPECT_TRUE(colliders.compositeCollider2D);
    EXPECT_EQ(colliders.collidersToOptimize.size(), 10u);
}

TEST_F(Colliders, AMatchCreatureMergesOnceOnItsThirdFrame) {
    colliders.multiplayer = true;
    FarZones(8);
    Zone({0.0f, 0.0f}, 1.0f);
    Zone({0.0f, 0.0f}, 1.0f);
    Frames(2);
    // Two frames leave the set whole; the drop to nine shows only after the third, and in both
    // lists.
    EXPECT_EQ(colliders.collidersToOptimize.size(), 10u);
    Frames(1);
    EXPECT_EQ(colliders.collidersToOptimize.size(), 9u);
    EXPECT_EQ(colliders.controllerColliders.size(), 9u);
    Frames(12);
    // Fifteen frames have run in all, yet the counter reads 10, so it does not keep counting every
    // frame.
    EXPECT_EQ(colliders.frame, 10);
}

TEST_F(Colliders, NineZonesAreKeptEvenWhenTheyOverlap) {
    FarZones(7);
    Zone({0.0f, 0.0f}, 1.0f);
    Zone({0.0f, 0.0f}, 1.0f);
    // The direct call needs neither a flag nor a frame. Seven far zones and two coincident ones
    // make nine, one short of the ten at which the other tests see a merge.
    colliders.OptimizeColliders();
    EXPECT_EQ(colliders.collidersToOptimize.size(), 9u);
}

TEST_F(Colliders, TwoEqualZonesMergeWhenTheGrownZoneStaysWithinAThirdMore) {
    struct Case {
        float apart;
        bool merge;
        float radius;
    };
    // To cover an equal zone, the kept radius must grow to distance plus radius. At 0.3 apart that
    // is 1.3, inside the limit of 1.333; at 0.4 it would be 1.4, so both zones stay as they were;
    // at 0 no growth is needed.
    for (Case c : {Case{0.0f, true, 1.0f}, Case{0.3f, true, 1.3f}, Case{0.4f, false, 1.0f}}) {
        SCOPED_TRACE(c.apart);
        // The zone objects of the previous case remain in the world, but only listed zones count,
        // so emptying both lists gives each case exactly ten.
        colliders.collidersToOptimize.clear();
        colliders.controllerColliders.clear();
        FarZones(8);
        ChelColEnter1& first = Zone({0.0f, 0.0f}, 1.0f);
        ChelColEnter1& second = Zone({c.apart, 0.0f}, 1.0f);
        colliders.OptimizeColliders();
        EXPECT_EQ(colliders.collidersToOptimize.size(), c.merge ? 9u : 10u);
        // The later zone is served first and absorbs the earlier one.
        ChelColEnter1& kept = c.merge ? second : first;
        EXPECT_NEAR(kept.R, c.radius, 1e-5f);
        EXPECT_NEAR(kept.enter1Collieder->Radius(), c.radius, 1e-5f);
        EXPECT_EQ(second.countenter2ColliederFromOptimize, c.merge ? 1 : 0);
    }
}

TEST_F(Colliders, AZoneNeverAbsorbsALargerOne) {
    FarZones(8);
    ChelColEnter1& big = Zone({0.0f, 0.0f}, 1.0f);
    // Added last, so its turn comes first, yet the larger zone must survive. Its far edge lies 0.1
    // + 0.5 = 0.6 from the big centre, well within radius 1.
    ChelColEnter1& small = Zone({0.1f, 0.0f}, 0.5f);
    colliders.OptimizeColliders();
    ASSERT_EQ(colliders.collidersToOptimize.size(), 9u);
    EXPECT_EQ(colliders.collidersToOptimize.back().TryGet(), &big);
    ASSERT_EQ(big.enter2ColliederFromOptimize.size(), 1u);
    EXPECT_EQ(big.enter2ColliederFromOptimize[0].TryGet(), &small);
    EXPECT_FLOAT_EQ(big.R, 1.0f);  // it lay inside: no growth
}

TEST_F(Colliders, OnlyMatchCreaturesSwitchTheirJawZones) {
    engine::CircleCollider2D& zone = *Zone({0.0f, 0.0f}, 1.0f).enter1Collieder;
    // With no match flag set the call changes nothing; further down, multiplayerBot alone is
    // enough to make it work in both directions.
    colliders.ControllerCollidersActive(false);
    EXPECT_TRUE(zone.Enabled());
    colliders.multiplayerBot = true;
    colliders.ControllerCollidersActive(false);
    EXPECT_FALSE(zone.Enabled());
    colliders.ControllerCollidersActive(true);
    EXPECT_TRUE(zone.Enabled());
}

}  // namespace
}  // namespace vantrel

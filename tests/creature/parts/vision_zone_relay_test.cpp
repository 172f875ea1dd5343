/*
 * Checks the link between a trigger circle in the physics world and a creature's vision. The relay
 * on the zone counts the solid bodies inside it in its enter field and passes them on to the
 * vision, leaving out the creature's own circles, and it also switches the jaw colliders of match
 * creatures. Bodies are placed or moved through their transforms, and a Step must follow before
 * the change shows in the counts.
 */
#include "creature/parts/vision_zone_relay.h"

#include "creature/parts/eye_fixture.h"
#include "engine/physics2d/circle_collider2d.h"
#include "engine/physics2d/rigidbody2d.h"
#include "engine/scene/world.h"

namespace eyes_test {
namespace {

class VisionZone : public EyeScene {
protected:
    /// A creature with a body, a solid circle of its own and a vision zone of radius 3.
    Creature Seeing(glm::vec2 at) {
        Creature creature = MakeCreature(at);
        // A kinematic body is not moved by gravity or contacts, so positions change only when a
        // test sets them.
        creature.root->AddComponent<engine::Rigidbody2D>().SetBodyType(engine::BodyType2D::Kinematic);
        creature.root->AddComponent<engine::CircleCollider2D>().SetRadius(0.5f);
        engine::Object& zone = world().CreateObject("Vision", creature.root);
        auto& circle = zone.AddComponent<engine::CircleCollider2D>();
        circle.SetTrigger(true);
        circle.SetRadius(3.0f);
        relay = &zone.AddComponent<GlazaSled>();
        relay->specification = engine::Ref<Specifications>(creature.spec);
        relay->gl0 = engine::Ref<Glaz0>(creature.vision);
        // With the zone set as objSled, the vision can switch it off, and a test can reach it the
        // same way.
        creature.vision->objSled = zone.SelfRef();
        return creature;
    }

    /// A solid (or trigger) circle of radius 0.3 on `layer`, with a body of its own or without.
    engine::Object& Body(const char* name, int layer, glm::vec2 at, bool trigger = false, bool rigidbody = true) {
        engine::Object& thing = Thing(name, layer, at);
        if (rigidbody) thing.AddComponent<engine::Rigidbody2D>().SetBodyType(engine::BodyType2D::Kinematic);
        auto& circle = thing.AddComponent<engine::CircleCollider2D>();
        circle.SetRadius(0.3f);
        circle.SetTrigger(trigger);
        return thing;
    }

    // Seven frames at 60 a second are about 0.117 s; six would land right on the step length,
    // where rounding could miss it.
    void Step() { Frames(7); }  // at least one physics step of 0.1 s

    engine::Physics2DWorld physics{runtime};
    GlazaSled* relay = nullptr;
};

TEST_F(VisionZone, SolidBodiesInTheZoneReachTheVisionTriggersDoNot) {
    Creature mob = Seeing({0, 0});
    engine::Object& grass = Body("Grass", 10, {2, 0}, false, false);  // food lies still, with no body
    engine::Object& meat = Body("Meat", 11, {0, -2});
    // This trigger lies inside the zone and the far grass outside its radius of 3, so neither may
    // be counted.
    Body("Jaw zone", 13, {-2, 0}, true);
    Body("Far grass", 10, {9, 0});
    Step();
    // The fixture leaves the zone's layer alone, so the relay must have set it.
    EXPECT_EQ(relay->GetObject().Layer(), GlazaSled::kVisionLayer);
    EXPECT_EQ(relay->enter, 2);
    EXPECT_EQ(mob.vision->gameObj.count, 2);
    EXPECT_EQ(mob.vision->GetObject(10, false).TryGet(), &grass);
    EXPECT_EQ(mob.vision->GetObject(11, false).TryGet(), &meat);

    // Moving the meat out of reach is reported as leaving at the next physics step, and the count
    // goes from 2 to 1.
    meat.transform.SetPosition({0, -8, 0});
    Step();
    EXPECT_EQ(relay->enter, 1);
    EXPECT_FALSE(mob.vision->GetObject(11, false));
}

TEST_F(VisionZone, AnotherCreatureCountsItsOwnBodiesDoNotAndADeadCreatureSeesNothing) {
    Creature mob = Seeing({0, 0});
    Creature other = MakeCreature({2.5f, 0});
    other.root->AddComponent<engine::Rigidbody2D>().SetBodyType(engine::BodyType2D::Kinematic);
    other.root->AddComponent<engine::CircleCollider2D>().SetRadius(0.5f);
    engine::Object& limb = Body("Limb", 9, {0.5f, 0.5f}, false, false);
    limb.SetParent(mob.root, false);  // a part's circle, moved under the creature with no body of its own
    Step();
    EXPECT_EQ(relay->enter, 1) << "only the other creature counts";
    EXPECT_EQ(mob.vision->gameObj.count, 1) << "the creature's own circles are not seen";
    EXPECT_EQ(mob.vision->GetObject(8, false).TryGet(), other.root);

    // The list is cleared before the creature dies, so an entry found later could only come from
    // the relay telling a dead creature's vision.
    mob.vision->Dis();
    mob.spec->hp = 0.0f;
    // Going out and coming back makes the physics report a fresh entry: the count goes from 1 to 0
    // and back to 1.
    other.root->transform.SetPosition({9, 0, 0});
    Step();
    other.root->transform.SetPosition({2.5f, 0, 0});
    Step();
    EXPECT_EQ(relay->enter, 1) << "still counted";
    EXPECT_EQ(mob.vision->gameObj.count, 0) << "but a dead creature's vision is not told";
}

TEST_F(VisionZone, AMatchCreaturesJawZonesAreOnOnlyWhileSomethingIsInView) {
    struct Case {
        bool match;
        bool bot;
        bool onWhileEmpty;
    };
    // Either flag alone makes the jaw zone depend on the view; with neither set it stays on even
    // when nothing is there.
    for (Case c : {Case{true, false, false}, Case{false, true, false}, Case{false, false, true}}) {
        Creature mob = Seeing({0, 0});
        mob.spec->multiplayer = c.match;
        mob.spec->multiplayerBot = c.bot;
        auto& jaw = mob.root->AddComponent<engine::CircleCollider2D>();
        jaw.SetTrigger(true);
        // The relay reaches the jaw through this list. The collider starts enabled, so the first
        // Step has to switch it off for a match creature with nothing in view.
        mob.spec->controllerColliders.emplace_back(&jaw);
        Step();
        EXPECT_EQ(jaw.Enabled(), c.onWhileEmpty) << c.match << c.bot;
        engine::Object& food = Body("Food", 10, {1, 1});
        Step();
        EXPECT_TRUE(jaw.Enabled()) << c.match << c.bot;
        // The food is destroyed inside the zone and not moved out, so the count must also fall
        // when a body disappears.
        world().Destroy(food);
        Step();
        EXPECT_EQ(relay->enter, 0);
        EXPECT_EQ(jaw.Enabled(), c.onWhileEmpty) << c.match << c.bot;
        // The next case puts its creature on the same spot, where this one would be counted as
        // another creature in view.
        world().Destroy(*mob.root);
        Step();
    }
}

TEST_F(VisionZone, SwitchingTheZoneOffMakesTheVisionForget) {
    Creature mob = Seeing({0, 0});
    Body("Grass", 10, {1, 0});
    Step();
    ASSERT_EQ(mob.vision->gameObj.count, 1);
    mob.vision->sdvig0 = {1, 0, 0};
    // No Step follows: the list, the gaze and the count are reset within this call, so counting
    // starts from zero when the zone comes back on.
    mob.vision->objSled->SetActive(false);
    EXPECT_EQ(mob.vision->gameObj.count, 0);
    EXPECT_FALSE(mob.vision->sled);
    EXPECT_EQ(mob.vision->sdvig0, glm::vec3(0.0f));
    EXPECT_EQ(relay->enter, 0);
}

}  // namespace
}  // namespace eyes_test

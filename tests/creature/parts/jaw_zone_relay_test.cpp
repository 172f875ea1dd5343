/*
 * Checks how the outer and inner trigger zones of a jaw turn contacts into a prey target, a
 * claimed piece of food and a count of what is in reach. The tests pass colliders straight to the
 * relays' enter and exit handlers, so no body has to be moved into a zone. The outer relay keeps
 * the count and the inner circle is switched by it, while the jaw that both relays point to holds
 * the target and the food. A frame is run between a contact and the reading of the inner circle.
 */
#include "creature/parts/jaw_zone_relay.h"

#include "creature/combat/specifications.h"
#include "creature/parts/jaw_inner_zone_relay.h"
#include "creature/parts/mouth_biting.h"
#include "engine/physics2d/circle_collider2d.h"
#include "engine/physics2d/physics2d_world.h"
#include "engine/physics2d/rigidbody2d.h"
#include "framework/core/layer_masks.h"
#include "support/runtime_fixture.h"
#include "world/food/food.h"

namespace vantrel {
namespace {

using MyFramework::LayerMasks;

/// A jaw's two zones with their relays on a mob, and bodies to hand them as contacts.
class JawZones : public engine_test::RuntimeFixture {
protected:
    // The references between jaw, relays and circles are wired before the single frame at the end,
    // so that frame already runs on a complete jaw. The owner gets no collider here; Body adds one
    // when a test asks for it.
    JawZones() {
        owner = &Creature(-1);
        engine::Object& part = world().CreateObject("Jaw", &owner->GetObject());
        jaw = &part.AddComponent<Chelust2>();
        jaw->parentSpecification = engine::Ref<Specifications>(owner);
        engine::Object& reach = world().CreateObject("ReachZone", &part);
        reach.AddComponent<engine::CircleCollider2D>().SetTrigger(true);
        outer = &reach.AddComponent<ChelColEnter1>();
        outer->rot = engine::Ref<RotActive>(jaw);
        engine::Object& bite = world().CreateObject("BiteZone", &part);
        auto& innerCircle = bite.AddComponent<engine::CircleCollider2D>();
        innerCircle.SetTrigger(true);
        outer->enter2Collieder = engine::Ref<engine::Collider2D>(&innerCircle);
        inner = &bite.AddComponent<ChelColEnter2>();
        inner->rot = engine::Ref<RotActive>(jaw);
        Frames(1);
    }
    // Team -1 stands for no team, so two such creatures can be prey to each other. Health is set
    // above zero because a dead creature is no prey.
    Specifications& Creature(std::int16_t team) {
        engine::Object& root = world().CreateObject("Creature");
        root.SetLayer(LayerMasks::kCreature);
        root.AddComponent<engine::Rigidbody2D>();
        auto& spec = root.AddComponent<Specifications>();
        spec.team = team;
        spec.maxHp = spec.hp = 10;
        return spec;
    }
    // Reuses the circle already on the root, so repeated calls for one creature hand over the same
    // contact. PartOf differs: it makes a new part on each call.
    static engine::Collider2D& Body(Specifications& creature) {
        if (auto body = creature.GetObject().GetComponent<engine::CircleCollider2D>()) return *body;
        return creature.GetObject().AddComponent<engine::CircleCollider2D>();
    }
    /// A part collider of `creature` (layer 9, a child of its root).
    engine::Collider2D& PartOf(Specifications& creature) {
        engine::Object& part = world().CreateObject("Spike", &creature.GetObject());
        part.SetLayer(LayerMasks::kPartCreature);
        return part.AddComponent<engine::CircleCollider2D>();
    }

    // Member initialisers run before the constructor body, so the physics world exists before the
    // first collider is created.
    engine::Physics2DWorld physics{runtime};
    Specifications* owner = nullptr;
    Chelust2* jaw = nullptr;
    ChelColEnter1* outer = nullptr;
    ChelColEnter2* inner = nullptr;
};

TEST_F(JawZones, PreyComingThroughEitherZoneBecomesTheTargetAndItsPartsCountAsIt) {
    EXPECT_EQ(outer->GetObject().Layer(), LayerMasks::kJawZone);
    EXPECT_FALSE(outer->enter2Collieder->Enabled());  // nothing in reach: the inner circle rests
    Specifications& prey = Creature(-1);
    // The contact is a child part, yet the jaw must end up with the root object of the prey as its
    // target.
    outer->OnTriggerEnter2D(PartOf(prey));
    EXPECT_EQ(outer->entered, 1);
    EXPECT_TRUE(jaw->enter1);
    EXPECT_EQ(jaw->celObject.TryGet(), &prey.GetObject());
    Frames(1);
    EXPECT_TRUE(outer->enter2Collieder->Enabled());

    inner->OnTriggerEnter2D(Body(prey));
    EXPECT_TRUE(jaw->enter2);
    EXPECT_EQ(jaw->targetSpecifications.TryGet(), &prey);

    // This is a new part that never entered, and still the count falls from 1 to 0: the exit need
    // not come from the collider that came in.
    outer->OnTriggerExit2D(PartOf(prey));
    EXPECT_EQ(outer->entered, 0);
    Frames(1);
    EXPECT_FALSE(outer->enter2Collieder->Enabled());
}

TEST_F(JawZones, TheOwnersOwnBodyTeammatesAndOtherThingsAreNotCounted) {
    // The owner was built with team -1, so the team is set before any contact; otherwise the mate
    // of team 3 would count as prey.
    owner->team = 3;
    outer->OnTriggerEnter2D(Body(*owner));
    outer->OnTriggerEnter2D(PartOf(*owner));
    Specifications& mate = Creature(3);
    outer->OnTriggerEnter2D(Body(mate));  // counted inside, never a target
    // The rock has no Specifications and no creature layer. The total stays at 1: owner's body 0,
    // owner's part 0, mate 1, rock 0.
    engine::Object& rock = world().CreateObject("Rock");
    outer->OnTriggerEnter2D(rock.AddComponent<engine::CircleCollider2D>());
    EXPECT_EQ(outer->entered, 1);
    EXPECT_FALSE(jaw->enter1);
    EXPECT_EQ(jaw->enterCr1.count, 0);

    // This object does wear the creature layer, but its collider is a trigger, and the count must
    // stay at 1.
    engine::Object& trigger = world().CreateObject("Vision");
    trigger.SetLayer(LayerMasks::kCreature);
    auto& zone = trigger.AddComponent<engine::CircleCollider2D>();
    zone.SetTrigger(true);
    outer->OnTriggerEnter2D(zone);
    EXPECT_EQ(outer->entered, 1);
}

TEST_F(JawZones, MeatGoesToTheJawAndToItsStackedCopiesAndGrassToNeither) {
    engine::Object& copyPart = world().CreateObject("Copy", &owner->GetObject());
    auto& copy = copyPart.AddComponent<Chelust2>();
    copy.parentSpecification = engine::Ref<Specifications>(owner);
    // The relays know only the first jaw; the copy is reached through this list, so it has to be
    // filled before the contacts start.
    jaw->dependentParts.push_back(engine::Ref<PartOfBody>(&copy));
    Frames(1);
    Specifications& prey = Creature(-1);
    outer->OnTriggerEnter2D(Body(prey));
    EXPECT_TRUE(copy.enter1);  // the copy hears the prey too

    engine::Object& meat = world().CreateObject("Meat");
    meat.SetLayer(LayerMasks::kMeat);
    auto& meatCircle = meat.AddComponent<engine::CircleCollider2D>();
    auto& food = meat.AddComponent<Myaso>();
    food.meat = true;
    outer->OnTriggerEnter2D(meatCircle);
    EXPECT_EQ(jaw->eda.TryGet(), &food);  // the first mouth claims it, the copy passes it by
    EXPECT_EQ(copy.enterEda.count, 0);
    EXPECT_FALSE(copy.eat);

    // Grass leaves both numbers alone: the jaw's food count stays at the 1 from the meat, and the
    // zone's count stays at 2.
    engine::Object& grass = world().CreateObject("Grass");
    grass.SetLayer(LayerMasks::kGrass);
    auto& grassCircle = grass.AddComponent<engine::CircleCollider2D>();
    grass.AddComponent<Trava>();
    outer->OnTriggerEnter2D(grassCircle);
    EXPECT_EQ(jaw->enterEda.count, 1);
    EXPECT_EQ(outer->entered, 2);  // the prey and the meat
}

}  // namespace
}  // namespace vantrel

/*
 * Checks a spike whose collider is open only during a strike. The spike registers with its owner's
 * ShipController, Strike(true) opens the collider and starts a new round of hits, and EndAction or
 * Invisible closes it. Some tests call ShipEnter directly to choose the touching collider, while
 * one leaves the touch to the physics.
 */
#include "creature/parts/spike.h"

#include "creature/parts/spike_controller.h"
#include "weapon_world.h"

namespace vantrel::weapons_test {
namespace {

class Spikes : public WeaponWorld {
protected:
    Spikes() : owner(Creature({0, 0}, 1.0f, "Owner")) {
        auto& controller = owner.GetObject().AddComponent<ShipController>();
        controller.spec = engine::Ref<Specifications>(&owner);
        owner.shipController = engine::Ref<AbilityController>(&controller);
        spikes = &controller;
        spike = &Part<Ship>(owner, 5.0f, [&](Ship& part) {
            auto& circle = PartCircle(owner, {1.2f, 0}, 0.4f);
            circle.SetTrigger(true);
            circle.GetObject().AddComponent<ShipCollider>().ship = engine::Ref<Ship>(&part);
            part.col = engine::Ref<engine::CircleCollider2D>(&circle);
        });
        // The first frame registers the spike and retracts it, so the tests start from a resting
        // spike.
        Run(1);
    }

    Specifications& owner;
    ShipController* spikes = nullptr;
    Ship* spike = nullptr;
};

TEST_F(Spikes, ASpikeRestsRetractedAndItsStrikeOpensItsColliderUntilTheStrikeEnds) {
    EXPECT_EQ(spikes->ships.size(), 1u);
    EXPECT_TRUE(spikes->enable);
    EXPECT_FALSE(spike->col->Enabled());
    spike->Strike(true);
    EXPECT_TRUE(spike->col->Enabled());
    spike->EndAction();
    EXPECT_FALSE(spike->col->Enabled());
    spike->Strike(true);
    spike->Invisible();
    EXPECT_FALSE(spike->col->Enabled()) << "an unseen creature strikes no one";
}

TEST_F(Spikes, EachCreatureIsHitOncePerStrikeHoweverManyOfItsCollidersTouch) {
    // The spike's circle reaches from x = 0.8 to 1.6, so a victim centred at 1.6 overlaps it.
    Specifications& victim = Creature({1.6f, 0}, 1.0f, "Victim");
    engine::Collider2D& part = PartCircle(victim, {0.3f, 0.2f});
    engine::Collider2D& body = *victim.GetObject().GetComponent<engine::CircleCollider2D>();
    spike->Strike(true);
    spike->ShipEnter(body);
    spike->ShipEnter(part);
    spike->ShipEnter(body);
    EXPECT_FLOAT_EQ(victim.hp, kHealth - 5.0f);
    // A new Strike is enough to allow another hit, with no EndAction between: 5 from the first
    // strike and 5 from this one make 10.
    spike->Strike(true);
    spike->ShipEnter(part);
    EXPECT_FLOAT_EQ(victim.hp, kHealth - 10.0f) << "the next strike hits again";
}

TEST_F(Spikes, ThePhysicsReportsATouchDuringAStrike) {
    Specifications& victim = Creature({1.6f, 0}, 1.0f, "Victim");
    // These frames include physics steps with the two circles overlapping, so the closed collider
    // is what protects the victim.
    Run(12);
    EXPECT_FLOAT_EQ(victim.hp, kHealth) << "a resting spike hurts no one";
    spike->Strike(true);
    Run(12);
    EXPECT_FLOAT_EQ(victim.hp, kHealth - 5.0f);
}

TEST_F(Spikes, OwnLooseAndMatchTouchesAreIgnored) {
    struct Case {
        const char* what;
        int layer;
        bool match;
    };
    for (Case c :
         {Case{"meat", 11, false}, Case{"grass", 10, false}, Case{"a loose thing", 0, false}, Case{"in a match", 8, true}}) {
        // The victim stands far out of reach, so the direct ShipEnter call is its only touch.
        Specifications& victim = Creature({0, 40}, 1.0f, "Victim");
        victim.GetObject().SetLayer(c.layer);
        owner.multiplayer = c.match;
        spike->Strike(true);
        spike->ShipEnter(*victim.GetObject().GetComponent<engine::CircleCollider2D>());
        EXPECT_FLOAT_EQ(victim.hp, kHealth) << c.what;
    }
    // The match flag is cleared so that the owner's collider is refused for being its own.
    owner.multiplayer = false;
    spike->ShipEnter(*owner.GetObject().GetComponent<engine::CircleCollider2D>());
    EXPECT_FLOAT_EQ(owner.hp, kHealth);
}

}  // namespace
}  // namespace vantrel::weapons_test

/*
 * Checks the discharge organ, which hits each creature within a radius once, throws it away from
 * the owner and skips the owner itself. Tests call Damage with a radius and a buffer for the
 * colliders found, or go through the controller's On, where the owner's scale widens the reach.
 * Ability::tempTargets is a static scratch list shared between strikes, so it has to be empty
 * again after each one.
 */
#include "creature/parts/discharge.h"

#include "creature/parts/discharge_controller.h"
#include "weapon_world.h"

namespace vantrel::weapons_test {
namespace {

class Discharges : public WeaponWorld {
protected:
    Discharges() : owner(Creature({0, 0}, 1.0f, "Owner")) {
        auto& controller = owner.GetObject().AddComponent<ElectricalDischargeController>();
        controller.spec = engine::Ref<Specifications>(&owner);
        owner.electricalDischargeController = engine::Ref<AbilityController>(&controller);
        discharge = &controller;
        organ = &Part<Razriad>(owner, 4.0f, [](Razriad& part) { part.changeMaterial.childParams.resize(1); });
        // Gives the owner a second collider close by, so skipping its body alone would not be
        // enough.
        PartCircle(owner, {0.6f, 0});
        Run(1);
    }

    Specifications& owner;
    ElectricalDischargeController* discharge = nullptr;
    Razriad* organ = nullptr;
};

TEST_F(Discharges, EveryCreatureInTheRadiusIsHitOnceAndThrownAwayWhateverTouchesIt) {
    Specifications& near = Creature({1.4f, 0}, 1.0f, "Near");
    PartCircle(near, {0.4f, 0.2f});
    PartCircle(near, {0.4f, -0.2f});
    Specifications& far = Creature({0, 5}, 1.0f, "Far");
    EXPECT_TRUE(organ->otherForce);
    EXPECT_EQ(discharge->razriads.size(), 1u);
    organ->Damage(1.65f, ElectricalDischargeController::results);
    EXPECT_FLOAT_EQ(near.hp, kHealth - 4.0f) << "body and two parts in reach: one hit";
    EXPECT_FLOAT_EQ(far.hp, kHealth);
    EXPECT_FLOAT_EQ(owner.hp, kHealth) << "the owner's own body and parts are skipped";
    EXPECT_TRUE(Ability::tempTargets.empty());
    Run(6);
    EXPECT_GT(Velocity(near).x, 0.0f);
}

TEST_F(Discharges, AFullBufferSeesNoMoreAndTheScratchListIsLeftEmpty) {
    Specifications& first = Creature({1.2f, 0.3f}, 0.3f, "First");
    Specifications& second = Creature({1.2f, -0.3f}, 0.3f, "Second");
    // With room for one collider, one of the two creatures is hit. Which one depends on the order
    // of the query, so the test adds up the hits instead of naming the victim.
    std::array<engine::Ref<engine::Collider2D>, 1> tiny;
    organ->Damage(1.65f, tiny);
    EXPECT_EQ(int(first.hp < kHealth) + int(second.hp < kHealth), 1);
    EXPECT_TRUE(Ability::tempTargets.empty());
}

TEST_F(Discharges, TheActivationReachesFurtherForALargerCreature) {
    Specifications& victim = Creature({3.0f, 0}, 1.0f, "Victim");
    // Puts the clock 9 past the last activation, so a miss comes from the reach and not from the
    // time since the last use.
    MyFramework::MyTime::time = discharge->lastTimeActiv + 9.0f;
    discharge->On();
    EXPECT_FLOAT_EQ(victim.hp, kHealth) << "out of reach at size 1";
    owner.GetObject().transform.SetLocalScale(glm::vec3(2.0f));
    MyFramework::MyTime::time = discharge->lastTimeActiv + 9.0f;
    discharge->On();
    EXPECT_FLOAT_EQ(victim.hp, kHealth - 4.0f);
}

}  // namespace
}  // namespace vantrel::weapons_test

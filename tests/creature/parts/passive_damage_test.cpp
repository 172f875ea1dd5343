/*
 * Runs passive-damage organs in a stepped world and checks whom they hurt, when they switch
 * themselves off and how their particle effect is set up. A creature that touches the trigger
 * circle lands in the organ's mobs list and loses health while the organ is enabled; an empty list
 * disables the organ again. The tests either let the physics fill that list or call EnterCr by
 * hand.
 */
#include "creature/parts/passive_damage.h"

#include "creature/materials/creature_animation_particles.h"
#include "engine/render/particle_system.h"
#include "weapon_world.h"

namespace vantrel::weapons_test {
namespace {

class PassiveZone : public WeaponWorld {
protected:
    /// A particle template with a self-stopping controller, as a one-shot effect would have.
    engine::Object& SparksTemplate() {
        engine::Object& sparks = world().CreateObject("Sparks");
        // The template is inactive, so what plays in a test is the effect an organ holds in
        // nowParticle.
        sparks.SetActive(false);
        auto& system = sparks.AddComponent<engine::ParticleSystem>();
        system.simulation.settings.emissionRate = 8.0f;
        sparks.AddComponent<ShortParticleController>().part = engine::Ref<engine::ParticleSystem>(&system);
        return sparks;
    }

    /// A passive organ on `owner` with its solid circle and a zone of `radius` around the owner.
    PassiveDamage& Organ(Specifications& owner, float damage, float radius, engine::Object* sparks = nullptr,
                         int mergedCopies = 0) {
        return Part<PassiveDamage>(owner, damage, [&](PassiveDamage& organ) {
            // Only the size of childParams matters here: it stands for the copies merged into this
            // organ, which multiply the effect's emission.
            organ.changeMaterial.childParams.resize(std::size_t(mergedCopies));
            if (sparks) organ.part = sparks->SelfRef();
            organ.col = engine::Ref<engine::CircleCollider2D>(&PartCircle(owner, {0, 0}, 0.2f));
            auto& zone = PartCircle(owner, {0, 0}, radius);
            zone.SetTrigger(true);
            organ.trigger = engine::Ref<engine::CircleCollider2D>(&zone);
            // The relay sits on the trigger's object and points back to the organ, which links a
            // touch of the zone to the organ's list.
            zone.GetObject().AddComponent<RazrPassTrig>().passiveDam = engine::Ref<PassiveDamage>(&organ);
        });
    }
};

TEST_F(PassiveZone, ACreatureInTheZoneLosesTheRateEverySecondWithoutBeingPushed) {
    Specifications& owner = Creature({0, 0});
    PassiveDamage& organ = Organ(owner, 10.0f, 2.0f);
    Specifications& victim = Creature({1.5f, 0});
    RunSeconds(2.0f);
    // The zone sees the victim after the first physics step, a tenth of a second in.
    EXPECT_NEAR(kHealth - victim.hp, 2.0f * 10.0f, 1.5f);
    // At a rate of 10, two seconds take at most 20, and the late start brings that down to about
    // 19. The bound leaves half a point above 20, so damage counted twice would fail here.
    EXPECT_GT(victim.hp, kHealth - 20.5f);
    EXPECT_TRUE(organ.Enabled());
    EXPECT_FLOAT_EQ(owner.hp, kHealth);
}

TEST_F(PassiveZone, TheOwnerInItsOwnZoneIsDroppedAndNeverHurt) {
    Specifications& owner = Creature({0, 0});
    PassiveDamage& organ = Organ(owner, 10.0f, 2.0f);
    Run(1);
    // Handing in the owner's own collider still enables the organ. The owner is sorted out in the
    // frames that follow, which empties the list and disables the organ.
    organ.EnterCr(*owner.GetObject().GetComponent<engine::CircleCollider2D>());
    EXPECT_TRUE(organ.Enabled());
    Run(30);
    EXPECT_FLOAT_EQ(owner.hp, kHealth);
    EXPECT_EQ(organ.mobs.count, 0);
    EXPECT_FALSE(organ.Enabled()) << "an empty zone costs nothing a frame";
}

TEST_F(PassiveZone, AZoneLeftByItsLastCreatureSwitchesOffAndForgetsTheDead) {
    Specifications& owner = Creature({0, 0});
    PassiveDamage& organ = Organ(owner, 10.0f, 2.0f);
    Specifications& victim = Creature({1.5f, 0});
    Run(12);
    ASSERT_EQ(organ.mobs.count, 1);
    // Health is set to zero while the victim stays inside the zone, so the entry has to go because
    // the creature is dead and not because it left.
    victim.hp = 0;
    Run(1);
    EXPECT_EQ(organ.mobs.count, 0);
    EXPECT_FALSE(organ.Enabled());
}

TEST_F(PassiveZone, AMatchPlayerRegistersOnlyUpToTheClientCapAndABotAll) {
    // The cap is below the three organs made for each owner, so a player registers two of them and
    // a bot all three.
    PassiveDamage::maxCountActiveOnClient = 2;
    struct Case {
        bool bot;
        std::size_t registered;
    };
    for (Case c : {Case{false, 2}, Case{true, 3}}) {
        Specifications& owner = Creature({0, 0});
        owner.multiplayer = true;
        owner.multiplayerBot = c.bot;
        engine::Object& sparks = SparksTemplate();
        std::vector<PassiveDamage*> organs;
        organs.reserve(3);
        for (int i = 0; i < 3; ++i) organs.push_back(&Organ(owner, 1.0f, 1.0f, &sparks));
        Run(1);
        EXPECT_EQ(owner.passiveDamageActive.size(), c.registered) << (c.bot ? "bot" : "player");
        // An organ that was not registered gets no effect either: for the player, organs 0 and 1
        // have one and organ 2 has none.
        for (std::size_t i = 0; i < organs.size(); ++i) EXPECT_EQ(bool(organs[i]->nowParticle), i < c.registered);
    }
}

TEST_F(PassiveZone, TheEffectRunsAtHalfSpeedForEveryCopyAndOutlivesItsOneShotTimer) {
    Specifications& owner = Creature({0, 0});
    engine::Object& sparks = SparksTemplate();
    PassiveDamage& organ = Organ(owner, 1.0f, 1.0f, &sparks, 2);
    Run(1);
    ASSERT_TRUE(organ.nowParticle);
    EXPECT_EQ(organ.particle, organ.nowParticle);
    EXPECT_EQ(organ.nowParticle->Parent(), &organ.GetObject());
    EXPECT_EQ(organ.nowParticle->transform.LocalScale(), glm::vec3(PassiveDamage::kParticleScale));
    auto system = organ.nowParticle->GetComponent<engine::ParticleSystem>();
    // The template's rate of 8 is multiplied by the organ itself plus its two merged copies: 8 * 3
    // = 24.
    EXPECT_FLOAT_EQ(system->simulation.settings.emissionRate, 24.0f);
    EXPECT_FLOAT_EQ(system->simulation.settings.simulationSpeed, 0.5f);
    // The one-shot controller must be gone from the effect, or it would stop it; the three seconds
    // below check that the effect lives on.
    EXPECT_FALSE(organ.nowParticle->GetComponent<ShortParticleController>());
    engine::Ref<engine::Object> first = organ.nowParticle;
    organ.SetParticle(1);
    EXPECT_EQ(organ.nowParticle, first) << "a second effect is never made";
    RunSeconds(3.0f);
    EXPECT_TRUE(first);

    organ.SetParticleEmission(false);
    EXPECT_FALSE(system->simulation.settings.emissionEnabled);
    organ.SetParticleEmission(true);
    EXPECT_TRUE(system->simulation.settings.emissionEnabled);
}

TEST_F(PassiveZone, OffScreenOrSwitchedOffTheOrganIsHiddenAndHurtsNoOne) {
    Specifications& owner = Creature({0, 0});
    engine::Object& sparks = SparksTemplate();
    PassiveDamage& organ = Organ(owner, 10.0f, 2.0f, &sparks);
    Specifications& victim = Creature({1.5f, 0});
    Run(12);
    organ.Invisible();
    EXPECT_FALSE(organ.Enabled());
    EXPECT_FALSE(organ.col->Enabled());
    EXPECT_FALSE(organ.particle->ActiveSelf());
    // The victim has already lost health in the first twelve frames, so the comparison starts from
    // here and not from full health.
    const float hp = victim.hp;
    Run(30);
    EXPECT_FLOAT_EQ(victim.hp, hp);
    organ.Visible();
    EXPECT_TRUE(organ.col->Enabled());
    EXPECT_TRUE(organ.particle->ActiveSelf());

    // Off is lasting: the Visible call after it must not bring the solid circle back, and the
    // trigger is gone altogether.
    organ.Off();
    organ.Visible();
    Run(2);
    EXPECT_FALSE(organ.col->Enabled());
    EXPECT_FALSE(organ.trigger);
    EXPECT_FALSE(organ.Enabled());
}

}  // namespace
}  // namespace vantrel::weapons_test

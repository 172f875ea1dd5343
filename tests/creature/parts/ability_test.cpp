/*
 * Checks what a single hit does, using a spike as the sample part. Damage is worked out from the
 * part's record during set-up, which is why a world run comes before the first hit. A hit then
 * asks about teams and life, takes health and pushes the target. PushOf isolates that push for the
 * knock-back tests.
 */
#include "creature/parts/ability.h"

#include "creature/parts/spike.h"
#include "weapon_world.h"

#include <glm/geometric.hpp>

namespace vantrel::weapons_test {
namespace {

using Mirror = ChastParameters::Mirror;

class AbilityHit : public WeaponWorld {
protected:
    /// The push a hit gives `target`: its velocity one physics step later.
    glm::vec2 PushOf(Ability& part, Specifications& target, std::int32_t copies) {
        // Clearing the velocity first makes the result the push of this hit alone, without what
        // earlier hits or contacts left behind.
        target.rig->SetVelocity({0, 0});
        part.Damage(target, copies);
        Run(6);
        return Velocity(target);
    }
};

TEST_F(AbilityHit, ThePartValueIsSummedOverMergedCopiesAndHalvedForAMirroredPair) {
    struct Case {
        Mirror mirror;
        int mergedCopies;
        float damage;
    };
    // A base value of 10 with two merged copies gives 10 * 3 = 30. Only Mirror::Mirror halves,
    // because that value marks a pair, while a part marked left or right stands alone and keeps
    // the full 10.
    for (Case c : {Case{Mirror::Left, 0, 10.0f}, Case{Mirror::Mirror, 0, 5.0f}, Case{Mirror::Left, 2, 30.0f},
                   Case{Mirror::Rigth, 0, 10.0f}}) {
        Specifications& owner = Creature({0, 0});
        Ship& spike = Part<Ship>(owner, 0, [&](Ship& part) {
            // With this off, the set-up computes the damage from velichina0 and replaces the 0
            // passed to Part.
            part.changeMaterial.skipDamageCulc = false;
            part.changeMaterial.velichina0 = 10.0f;
            part.changeMaterial.hasMirror = c.mirror;
            part.changeMaterial.childParams.resize(std::size_t(c.mergedCopies));
        });
        Run(1);
        EXPECT_FLOAT_EQ(spike.damage, c.damage) << "mirror " << int(c.mirror) << ", merged " << c.mergedCopies;
    }
}

TEST_F(AbilityHit, TeamsSpareTheirOwnAndTeamMinusOneHurtsEveryone) {
    struct Case {
        std::int16_t attacker, target;
        bool hurt;
    };
    // Equal teams spare each other except for -1, which has no allies: two creatures of team -1 do
    // hurt one another.
    for (Case c : {Case{-1, -1, true}, Case{1, 1, false}, Case{1, 2, true}, Case{-1, 1, true}, Case{1, -1, true}}) {
        // New creatures are made for each case because health lost in one would spoil the
        // comparison with kHealth in the next.
        Specifications& owner = Creature({0, 0});
        Specifications& target = Creature({3, 0});
        owner.team = c.attacker;
        target.team = c.target;
        Ship& spike = Part<Ship>(owner, 7.0f);
        Run(1);
        spike.Damage(target, 1);
        EXPECT_EQ(target.hp < kHealth, c.hurt) << c.attacker << " against " << c.target;
    }
}

TEST_F(AbilityHit, ADeadTargetTakesNeitherDamageNorPush) {
    Specifications& owner = Creature({0, 0});
    Specifications& target = Creature({3, 0});
    Ship& spike = Part<Ship>(owner, 7.0f);
    Run(1);
    target.hp = 0;
    EXPECT_EQ(PushOf(spike, target, 1), glm::vec2(0.0f));
    EXPECT_EQ(target.hp, 0.0f);
}

TEST_F(AbilityHit, KnockBackGrowsWithTheTargetsSizeAndTheCopiesUpToSeven) {
    Specifications& owner = Creature({0, 0});
    Ship& spike = Part<Ship>(owner, 1.0f);
    Run(1);
    Specifications& unit = Creature({3, 0});
    // The push for size 1 and one copy is the unit that the later factors are measured against.
    const glm::vec2 one = PushOf(spike, unit, 1);
    ASSERT_GT(one.x, 0.0f) << "pushed away along the part's outward axis";
    EXPECT_NEAR(one.y, 0.0f, 1e-3f);
    struct Case {
        float size;
        std::int32_t copies;
        float factor;
    };
    float row = 0;
    // Copies multiply the push up to 7, so 12 copies push no harder than 7. Size 2 with one copy
    // doubles it.
    for (Case c : {Case{1, 3, 3}, Case{1, 7, 7}, Case{1, 12, 7}, Case{2, 1, 2}}) {
        Specifications& target = Creature({3, row += 10.0f}, c.size);  // apart, so they never touch
        // Equal mass keeps the physics out of the ratio, so a difference in speed comes from the
        // knock-back rule alone.
        target.rig->SetMass(unit.rig->Mass());
        const glm::vec2 push = PushOf(spike, target, c.copies);
        EXPECT_NEAR(push.x / one.x, c.factor, 1e-3f) << "size " << c.size << ", copies " << c.copies;
    }
}

TEST_F(AbilityHit, AwayFromTheCentrePushesOutwardsAndATargetOnTheCentreIsHurtButNotThrown) {
    Specifications& owner = Creature({0, 0});
    // With otherForce the push runs from the centre towards the target instead of along the part's
    // own axis.
    Ship& spike = Part<Ship>(owner, 2.0f, [](Ship& part) { part.otherForce = true; });
    Run(1);
    Specifications& above = Creature({0, 4});
    const glm::vec2 push = PushOf(spike, above, 1);
    EXPECT_GT(push.y, 0.0f);
    EXPECT_NEAR(push.x, 0.0f, 1e-3f);

    // The direction from the centre has zero length here and normalising it would give NaN, which
    // would then spread into the body's velocity. The push is dropped while the damage of 2 still
    // counts.
    Specifications& onTop = Creature({0, 0});
    const glm::vec2 none = PushOf(spike, onTop, 1);
    EXPECT_FALSE(std::isnan(none.x) || std::isnan(none.y));
    EXPECT_EQ(none, glm::vec2(0.0f));
    EXPECT_FLOAT_EQ(onTop.hp, kHealth - 2.0f);
}

TEST_F(AbilityHit, ADecorationCreaturesPartLosesItsBehaviourAfterItsSetUp) {
    Specifications& owner = Creature({0, 0});
    Ship& spike = Part<Ship>(owner, 0, [](Ship& part) {
        part.changeMaterial.decorBot = true;
        part.changeMaterial.skipDamageCulc = false;
        part.changeMaterial.velichina0 = 4.0f;
    });
    // The reference is taken before the run because the component is gone afterwards. It then
    // tests false, while the plain C++ reference must no longer be used.
    engine::Ref<Ship> ref(&spike);
    Run(1);
    EXPECT_FALSE(ref);
}

}  // namespace
}  // namespace vantrel::weapons_test

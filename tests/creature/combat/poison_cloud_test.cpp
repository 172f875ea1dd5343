/*
 * Runs poison emitters (`Yad2`) that drop clouds (`Yad3`), and checks how long the clouds last and
 * whom they hurt. A cloud enters the creatures it touches in its emitter's `mobs` list, and the
 * damage is counted per emitter, not per cloud. Each test starts an emitter through the fixture,
 * lets simulated time pass, and then compares health, cloud counts or list entries. Victims stand
 * at (0, 20), away from the owner at the origin.
 */
#include "creature/combat/poison_cloud.h"

#include "creature/parts/net_move.h"
#include "creature/parts/weapon_world.h"
#include "engine/render/particle_system.h"

namespace vantrel::weapons_test {
namespace {

class Poison : public WeaponWorld {
protected:
    Poison() : owner(Creature({0, 0}, 1.0f, "Owner")) {}

    /// An emitter template with its cloud template, as the creature template carries them.
    engine::Object& EmitterTemplate(float timeOff) {
        engine::Object& emitter = world().CreateObject("Emitter");
        // The template stays inactive so that it never runs itself. Its copy starts inactive too,
        // which gives `Emitter` time to fill in the fields.
        emitter.SetActive(false);
        auto& mist = emitter.AddComponent<engine::ParticleSystem>();
        mist.simulation.settings.looping = false;
        mist.simulation.settings.duration = timeOff;
        mist.simulation.settings.lifetime = {0.5f, 0.5f};
        auto& behaviour = emitter.AddComponent<Yad2>();
        behaviour.part = engine::Ref<engine::ParticleSystem>(&mist);
        behaviour.timeOff = timeOff;
        engine::Object& cloud = world().CreateObject("Cloud", &emitter);
        cloud.SetActive(false);
        cloud.AddComponent<Yad3>();
        behaviour.cloud = cloud.SelfRef();
        return emitter;
    }

    /// A running emitter of `damage` a second at `at`, owned by `owner`.
    Yad2& Emitter(float damage, glm::vec2 at, float timeOff = 3.0f) {
        engine::Object& emitter = world().Instantiate(EmitterTemplate(timeOff));
        emitter.transform.SetPosition({at, 0});
        auto& behaviour = *emitter.GetComponent<Yad2>();
        behaviour.damage = damage;
        behaviour.spec = engine::Ref<Specifications>(&owner);
        behaviour.trans = emitter.SelfRef();
        // Switched on last: the emitter must already know its damage, owner and object when it
        // starts to run.
        emitter.SetActive(true);
        return behaviour;
    }

    // Looks at root objects only. The cloud template is a child of its emitter and is therefore
    // not counted, while dropped clouds are roots of their own.
    std::vector<engine::Ref<Yad3>> Clouds() {
        std::vector<engine::Ref<Yad3>> clouds;
        for (engine::Object* root : world().Roots())
            if (auto cloud = root->GetComponent<Yad3>(); cloud && root->ActiveSelf()) clouds.push_back(cloud);
        return clouds;
    }

    Specifications& owner;
};

TEST_F(Poison, AnEmitterDropsACloudASecondWhileItRunsAndEachCloudLastsFiveSeconds) {
    Emitter(1.0f, {0, 20}, 3.0f);
    std::vector<std::size_t> counts;
    for (int second = 0; second < 10; ++second) {
        RunSeconds(0.5f);
        counts.push_back(Clouds().size());
        RunSeconds(0.5f);
    }
    // Counted half a second into each second: clouds at 0, 1, 2 and 3 s; the last goes at 8 s.
    EXPECT_EQ(counts, (std::vector<std::size_t>{1, 2, 3, 4, 4, 3, 2, 1, 0, 0}));
}

TEST_F(Poison, OverlappingCloudsOfOneEmitterHurtOnceAndTwoGlandsHurtTwice) {
    Specifications& victim = Creature({0, 20}, 1.0f, "Victim");
    victim.rig->SetVelocity({0.05f, 0});  // it keeps swimming, slowly, inside the clouds
    Yad2& first = Emitter(10.0f, {0, 20}, 3.0f);
    // Long enough for the clouds of 0 s and 1 s, and short of the third at 2 s.
    RunSeconds(1.5f);
    ASSERT_EQ(Clouds().size(), 2u);
    EXPECT_EQ(first.mobs.count, 2) << "one entry per cloud entered";
    float before = victim.hp;
    RunSeconds(0.4f);
    // 0.4 s at ten a second is 4; counting each cloud would give 8.
    EXPECT_NEAR(before - victim.hp, 4.0f, 0.2f) << "ten a second, though two clouds hold it";
    EXPECT_TRUE(Ability::tempTargets.empty());

    Emitter(10.0f, {0, 20}, 3.0f);
    // Lets the second emitter's first cloud catch the victim before the measurement starts; then
    // 0.4 s at twenty a second is 8.
    RunSeconds(0.3f);
    before = victim.hp;
    RunSeconds(0.4f);
    EXPECT_NEAR(before - victim.hp, 8.0f, 0.3f) << "two glands hurt twice as hard";
}

TEST_F(Poison, APoisonedCreatureIsMarkedSlowed) {
    Specifications& victim = Creature({0, 20}, 1.0f, "Victim");
    auto& locomotion = victim.GetObject().AddComponent<MoveNet>();
    victim.move = engine::Ref<MoveBase>(&locomotion);
    victim.rig->SetVelocity({0.05f, 0});
    Emitter(10.0f, {0, 20});
    RunSeconds(0.5f);
    // The clock is set by hand and a single step follows, so the stamp can be compared exactly.
    MyFramework::MyTime::milliseconds = 12345u;
    Run(1);
    EXPECT_EQ(locomotion.timeLastDecreaseSpeed, 12345u);
}

TEST_F(Poison, TheOwnerSwimsThroughItsOwnCloudsUnharmed) {
    Yad2& emitter = Emitter(10.0f, {0, 0});
    RunSeconds(1.0f);
    EXPECT_EQ(emitter.mobs.count, 0);
    EXPECT_FLOAT_EQ(owner.hp, kHealth);
}

TEST_F(Poison, ACloudThatGoesTakesItsVictimsOutOfTheEmittersList) {
    Specifications& victim = Creature({0, 20}, 1.0f, "Victim");
    // A running time of 0 leaves a single cloud, so destroying it removes the victim's only entry.
    Yad2& emitter = Emitter(10.0f, {0, 20}, 0.0f);
    RunSeconds(0.5f);
    ASSERT_EQ(emitter.mobs.count, 1);
    auto clouds = Clouds();
    ASSERT_EQ(clouds.size(), 1u);
    // Destroyed at once, with no step before the count is read: the cloud itself has to take its
    // victims out as it goes.
    world().DestroyImmediate(clouds[0]->GetObject());
    EXPECT_EQ(emitter.mobs.count, 0);
    const float hp = victim.hp;
    Run(10);
    EXPECT_FLOAT_EQ(victim.hp, hp);
}

TEST_F(Poison, AnEmitterWhoseOwnerDiedStopsDroppingAndEmitting) {
    Yad2& emitter = Emitter(10.0f, {0, 20}, 5.0f);
    RunSeconds(1.5f);
    owner.hp = 0;
    RunSeconds(1.0f);
    // Clouds fell at 0 s and 1 s; a living owner would have had a third at 2 s.
    EXPECT_EQ(Clouds().size(), 2u);
    EXPECT_FALSE(emitter.part->simulation.Emitting());
}

}  // namespace
}  // namespace vantrel::weapons_test

/*
 * Checks the accelerators that push a swimming creature at the end of a stroke. Jets register with
 * the creature's movement component during the first frame, and the last one becomes the main jet.
 * EndAction then shows a burst and, for the main jet, pushes the body with the speed the movement
 * component has worked out.
 */
#include "creature/parts/accelerator.h"

#include "support/swimming_creature.h"
#include "ui/settings/settings.h"

namespace vantrel {
namespace {

class Accelerators : public swimming_test::SwimmingCreature {
protected:
    Accelerators() {
        Settings::partOn = true;
        move.SetMassKoef(1.0f);
        move.koefSpeed = 1.0f;
    }

    uskoritel& AddJet(float value, ChastParameters::Mirror mirror = ChastParameters::Mirror::Left) {
        engine::Object& object = world().CreateObject("Jet", &root);
        uskoritel& jet = object.AddComponent<uskoritel>();
        jet.changeMaterial.velichina0 = value;
        jet.changeMaterial.level = 1;
        jet.changeMaterial.hasMirror = mirror;
        auto& burst = world().CreateObject("Burst", &object).AddComponent<engine::ParticleSystem>();
        // Steady emission is off, so particles can come only from a burst, and the limit of 12
        // makes a full burst easy to count.
        burst.simulation.settings.emissionEnabled = false;
        burst.simulation.settings.maxParticles = 12;
        jet.part = engine::Ref<engine::ParticleSystem>(&burst);
        return jet;
    }

    // The initialiser runs before the constructor's body, so the body can already use the
    // component.
    MoveBase& move = AddMove<MoveBase>();
};

TEST_F(Accelerators, OnlyTheLastStartedPushesAndEveryOneBursts) {
    uskoritel& first = AddJet(1.0f);
    uskoritel& second = AddJet(2.0f, ChastParameters::Mirror::Mirror);
    uskoritel& last = AddJet(2.0f, ChastParameters::Mirror::Mirror);
    Frames(1);
    // The mirrored jets count half: 1 + 2 / 2 + 2 / 2 = 3.
    EXPECT_FLOAT_EQ(move.maxSpeedUsk, 3.0f);
    ASSERT_EQ(move.usk.size(), 3u);
    EXPECT_EQ(move.mainUskoritel.TryGet(), &last);
    // Works out totalSpeedUsk from the registered jets, so it has to come after the frame in which
    // they register.
    move.SpeedKoefConfig();
    ASSERT_GT(move.totalSpeedUsk, 0.0f);

    for (uskoritel* jet : {&first, &second}) {
        // Both jets burst, yet the body stays still. If they pushed as well, several jets would
        // add up their thrust.
        jet->EndAction();
        Step();
        EXPECT_NEAR(glm::length(body.Velocity()), 0.0f, 1e-6f) << "only the main accelerator pushes";
        EXPECT_EQ(jet->part->ParticleCount(), 12u);
    }
    last.EndAction();
    Step();
    EXPECT_NEAR(body.Velocity().y, move.totalSpeedUsk * 0.1f, 1e-4f) << "a push along the body's up axis";
    EXPECT_EQ(last.part->ParticleCount(), 12u);
}

TEST_F(Accelerators, ADeadCreatureOrAMatchCreatureIsNotPushed) {
    uskoritel& jet = AddJet(1.0f);
    Frames(1);
    move.SpeedKoefConfig();
    spec.hp = 0.0f;
    jet.EndAction();
    // Life is checked before the burst, so a dead creature shows no particles. The match check
    // stops just the push.
    EXPECT_EQ(jet.part->ParticleCount(), 0u) << "a dead creature's stroke does nothing";
    spec.hp = 1.0f;
    spec.multiplayer = true;  // the room server moves match creatures
    jet.EndAction();
    Step();
    EXPECT_NEAR(glm::length(body.Velocity()), 0.0f, 1e-6f);
    EXPECT_EQ(jet.part->ParticleCount(), 12u) << "the burst still shows";
}

TEST_F(Accelerators, OffScreenTheBurstIsHidden) {
    uskoritel& jet = AddJet(1.0f);
    Frames(1);
    ASSERT_TRUE(jet.particleStatus);
    // The call goes to the movement component, which passes it on to its jets, so this also checks
    // that the jet was registered.
    move.Invisible();
    EXPECT_FALSE(jet.particleStatus);
    EXPECT_FALSE(jet.part->GetObject().ActiveSelf());
    move.Visible();
    EXPECT_TRUE(jet.particleStatus);
    EXPECT_TRUE(jet.part->GetObject().ActiveSelf());
}

}  // namespace
}  // namespace vantrel

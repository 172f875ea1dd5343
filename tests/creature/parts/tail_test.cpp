/*
 * Checks how tails feed a creature's locomotion and how their particle trails are switched. On
 * starting, a tail adds its speed to the MoveBase's maxSpeedDob and joins its hvost list; from
 * then on MoveControll sets the tail's animation speed and, through the same value, the trail's
 * emission. Whether an effect shows depends on the static particle setting and, for the jet, also
 * on the creature being in view.
 */
#include "creature/parts/tail.h"

#include "creature/materials/creature_animation_controller.h"
#include "creature/parts/accelerator.h"
#include "creature/parts/mover_part.h"
#include "creature/scene/creature_assembly.h"
#include "support/swimming_creature.h"
#include "ui/settings/settings.h"

namespace vantrel {
namespace {

class Tails : public swimming_test::SwimmingCreature {
protected:
    // The setting is static and one test switches it off, so each test starts by switching it on.
    Tails() { Settings::partOn = true; }

    /// A tail of part value `value` hanging on the body bone `bone`, with a trail.
    Hvost& AddTail(const char* bone, float value, ChastParameters::Mirror mirror = ChastParameters::Mirror::Left) {
        // An existing bone is reused and a missing one is created under the root, so two tails
        // given the same name hang on one bone.
        engine::Ref<engine::Object> holder = root.Find(bone);
        engine::Object& parent = holder ? *holder : world().CreateObject(bone, &root);
        engine::Object& object = world().CreateObject("Tail", &parent);
        Hvost& tail = object.AddComponent<Hvost>();
        tail.changeMaterial.velichina0 = value;
        tail.changeMaterial.level = 1;
        tail.changeMaterial.hasMirror = mirror;
        auto& trail = world().CreateObject("Trail", &object).AddComponent<engine::ParticleSystem>();
        // Emission starts off, so a trail found emitting later was switched on by the tail.
        trail.simulation.settings.emissionEnabled = false;
        tail.part = engine::Ref<engine::ParticleSystem>(&trail);
        return tail;
    }

    // As a member this is built before any test body runs, so the locomotion is there when the
    // tails start.
    MoveBase& move = AddMove<MoveBase>();
};

TEST_F(Tails, AMirroredPairAddsHalfEach) {
    Hvost& left = AddTail("Bone4", 4.0f, ChastParameters::Mirror::Mirror);
    Hvost& right = AddTail("Bone4", 4.0f, ChastParameters::Mirror::Mirror);
    Hvost& single = AddTail("Bone0", 3.0f);
    Frames(1);
    EXPECT_FLOAT_EQ(left.speed, 2.0f);
    EXPECT_FLOAT_EQ(right.speed, 2.0f);
    EXPECT_FLOAT_EQ(single.speed, 3.0f);
    // Each half of the mirrored pair adds 4 / 2 = 2 and the unpaired tail its full 3: 2 + 2 + 3 =
    // 7.
    EXPECT_FLOAT_EQ(move.maxSpeedDob, 7.0f);
    ASSERT_EQ(move.hvost.size(), 3u);
    EXPECT_EQ(move.hvost[0].TryGet(), &left);
}

TEST_F(Tails, ATailOnTheMiddleOfTheBodyHasNoTrail) {
    for (const char* bone : {"Bone1", "Bone2", "Bone3"}) {
        SCOPED_TRACE(bone);
        Hvost& tail = AddTail(bone, 1.0f);
        // A separate reference to the trail object is kept because it turns empty when the object
        // is destroyed, which is what the check below reads.
        engine::Ref<engine::Object> trail = tail.part->ObjectRef();
        Frames(2);
        EXPECT_FALSE(trail) << "the trail object is removed";
        EXPECT_FALSE(tail.initPart);
        // Calling SetEmis without a trail must do nothing, and koefPart staying at 0 shows that it
        // returned before storing the value.
        tail.SetEmis(1.0f);
        EXPECT_EQ(tail.koefPart, 0.0f) << "SetEmis has nothing to act on";
    }
    Hvost& end = AddTail("Bone4", 1.0f);
    Frames(1);
    ASSERT_TRUE(end.part);
    EXPECT_TRUE(end.initPart);
    EXPECT_TRUE(end.particleStatus);
    EXPECT_FLOAT_EQ(end.part->simulation.settings.startColour.a, Hvost::kTrailAlpha);
}

TEST_F(Tails, TheTrailEmitsAboveAThousandthOfAParticleASecond) {
    Hvost& tail = AddTail("Bone4", 1.0f);
    Frames(1);
    const engine::ParticleSettings& trail = tail.part->simulation.settings;
    struct Case {
        float koef;
        bool on;
    };
    // The limit itself counts as off: 0.001 does not emit and 0.002 does. The rate and koefPart
    // are stored in both cases, so only the emission switch depends on the limit.
    for (const Case c : {Case{0.002f, true}, Case{0.0005f, false}, Case{0.001f, false}, Case{1.5f, true}}) {
        SCOPED_TRACE(c.koef);
        tail.SetEmis(c.koef);
        EXPECT_EQ(trail.emissionEnabled, c.on);
        EXPECT_FLOAT_EQ(trail.emissionRate, c.koef);
        EXPECT_FLOAT_EQ(tail.koefPart, c.koef);
    }
}

TEST_F(Tails, LocomotionWagsTheTailsWithTheSpeedAndSizesTheTrails) {
    Hvost& tail = AddTail("Bone4", 2.0f);
    auto& wave = tail.GetObject().AddComponent<AnimationController>();
    tail.SetAnimationController(engine::Ref<AnimationController>(&wave));
    Frames(1);
    move.SetMassKoef(1.5f);
    move.koefSpeed = 1.0f;
    spec.isMonstr = true;
    spec.level = 50;
    MyFramework::MyTime::deltaTime = 1.0f;  // the easing arrives at once
    move.MoveControll(swimming_test::Command(0.0f, 1.0f, 1.0f));
    // totalSpeed = speedMin + 2 = 3; the fast swim doubles the tail factor to 2.
    const float expected = 3.0f * 2.0f / swimming_test::kSpeedMax;
    // One value drives both the wave and the trail: the total speed of 3, doubled for the fast
    // swim, as a share of the top swimming speed.
    EXPECT_FLOAT_EQ(wave.Speed(), expected);
    EXPECT_FLOAT_EQ(tail.koefPart, expected);
    EXPECT_EQ(tail.part->simulation.settings.size3D, glm::vec3(3.0f, 1.5f, 1.5f));
    EXPECT_FALSE(move.needInitHvosts);
}

TEST_F(Tails, TheParticleSettingHidesEveryEffectAndShowsOnlyThoseAllowed) {
    Hvost& tail = AddTail("Bone4", 1.0f);
    engine::Object& jetObject = world().CreateObject("Jet", &root);
    auto& jet = jetObject.AddComponent<uskoritel>();
    auto& burst = world().CreateObject("Burst", &jetObject).AddComponent<engine::ParticleSystem>();
    jet.part = engine::Ref<engine::ParticleSystem>(&burst);
    Frames(1);
    ASSERT_TRUE(tail.part->GetObject().ActiveSelf());
    ASSERT_TRUE(burst.GetObject().ActiveSelf());

    Settings::partOn = false;  // as the settings screen applies it
    // The call switches the effects that exist now, while the flag set above is what later
    // visibility changes go by; both are needed for the setting to hold.
    SwitchMoverParticles(world(), false);
    EXPECT_FALSE(tail.part->GetObject().ActiveSelf());
    EXPECT_FALSE(burst.GetObject().ActiveSelf());

    move.Invisible();  // the creature goes off screen while particles are off
    move.Visible();
    EXPECT_FALSE(burst.GetObject().ActiveSelf()) << "coming into view keeps the setting";
    // The setting comes back on while the creature is out of view. The tail's trail returns at
    // once, but the jet's burst has to wait for Visible.
    move.Invisible();
    Settings::partOn = true;
    SwitchMoverParticles(world(), true);
    EXPECT_TRUE(tail.part->GetObject().ActiveSelf());
    EXPECT_FALSE(burst.GetObject().ActiveSelf()) << "off screen: not allowed to show";
    move.Visible();
    EXPECT_TRUE(burst.GetObject().ActiveSelf());
}

TEST_F(Tails, ATailAddsNothingWithoutLocomotionOrOnADecorationCreature) {
    // There is no MoveBase above this tail, so it has nothing to add its speed to and leaves speed
    // at 0 despite a part value of 5.
    engine::Object& editorCreature = world().CreateObject("Editor creature");
    Hvost& shown = world().CreateObject("Tail", &editorCreature).AddComponent<Hvost>();
    shown.changeMaterial.velichina0 = 5.0f;

    engine::Object& decoration = world().CreateObject("Background creature");
    // The flag is set before the first frame, in time for the tail's start.
    decoration.AddComponent<CreateCreature>().bodyRecord.decorBot = true;
    MoveBase& background = decoration.AddComponent<MoveBase>();
    // Held as a Ref and not a plain reference, because the component removes itself and the test
    // must be able to see that.
    engine::Ref<Hvost> decor = world().CreateObject("Tail", &decoration).AddComponent<Hvost>();
    decor->changeMaterial.velichina0 = 5.0f;
    Frames(2);
    EXPECT_EQ(shown.speed, 0.0f);
    EXPECT_FALSE(shown.initPart);
    EXPECT_FALSE(decor) << "a decoration creature's tail removes its behaviour";
    // This creature does have locomotion, so the zero shows that the tail held its speed back.
    EXPECT_EQ(background.maxSpeedDob, 0.0f);
    EXPECT_TRUE(background.hvost.empty());
}

}  // namespace
}  // namespace vantrel

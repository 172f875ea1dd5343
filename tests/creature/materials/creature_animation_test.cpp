/*
 * Runs the components that animate a creature and checks the state they leave behind: playback
 * speed and visibility, the animator-driven body, the jaw's bite events, the blinking eye,
 * one-shot effects and two generated sounds. The controller tests mostly share one object with a
 * one-second clip, while the jaw, eye and effects are built through the content functions. Time
 * passes through Frames, 60 to the second, so whatever depends on start-up or a timer is checked
 * after enough frames have run.
 */
#include "content/creature/body_skins.h"
#include "content/creature/parts/creature_effects.h"
#include "content/creature/parts/part_animation.h"
#include "content/creature/parts/part_model.h"
#include "creature/materials/creature_animation_action.h"
#include "creature/materials/creature_animation_blinking.h"
#include "creature/materials/creature_animation_controller.h"
#include "creature/materials/creature_animation_particles.h"
#include "creature/materials/creature_animation_sounds.h"
#include "creature/materials/creature_animation_states.h"
#include "creature/parts/part_of_body.h"
#include "engine/animation/animation.h"
#include "engine/render/renderer_component.h"
#include "support/runtime_fixture.h"

namespace vantrel {
namespace {

std::shared_ptr<engine::AnimationClip> Sway() {
    auto clip = std::make_shared<engine::AnimationClip>();
    clip->name = "Sway";
    clip->length = 1.0f;
    engine::CurveBinding binding;
    binding.property = engine::AnimatedProperty::PositionX;
    binding.curve = engine::Curve({{0.0f, 0.0f}, {1.0f, 1.0f}}, engine::Curve::Shape::Linear);
    clip->AddCurve(binding);
    return clip;
}

// The members are initialised in the order declared, before the constructor body runs: first the
// object, then the two components added to it. `part` has to stay above the other two, which are
// made from it.
class Controller : public engine_test::RuntimeFixture {
protected:
    Controller() {
        animation.AddClip(Sway());
        animation.defaultClip = "Sway";
        controller.animation = engine::Ref<engine::Animation>(&animation);
    }
    engine::Object& part = world().CreateObject("Part");
    engine::Animation& animation = part.AddComponent<engine::Animation>();
    AnimationController& controller = part.AddComponent<AnimationController>();
};

TEST_F(Controller, ASpeedGivenBeforeStartPlaysOnceStarted) {
    controller.AnimationSpeed(1.5f);
    Frames(3);  // start, then the first switch a frame late
    EXPECT_TRUE(animation.Enabled());
    EXPECT_FLOAT_EQ(animation.Speed(), 1.5f);
    EXPECT_FLOAT_EQ(controller.Speed(), 1.5f);
}

TEST_F(Controller, AControllerNeverGivenASpeedIsStoppedAfterStart) {
    Frames(3);
    EXPECT_FALSE(animation.Enabled());
}

TEST_F(Controller, ASpeedBelowTheMinimumStopsAndALaterSpeedRestarts) {
    controller.AnimationSpeed(1.0f);
    Frames(3);
    // Small but not zero, so the stop comes from a threshold and not from a test for zero. The
    // stop and the restart both take effect within the call, with no frame run in between.
    controller.AnimationSpeed(0.0005f);
    EXPECT_FALSE(animation.Enabled());
    controller.AnimationSpeed(1.0f);
    EXPECT_TRUE(animation.Enabled());
}

TEST_F(Controller, ASpeedAskedForWhileHiddenWaitsUntilSeen) {
    controller.AnimationSpeed(1.0f);
    Frames(3);
    controller.Invisible();
    EXPECT_FALSE(animation.Enabled());
    // While hidden, the new speed is just remembered: the clip keeps 1.0 until Visible applies 2.5
    // and switches the animation back on.
    controller.AnimationSpeed(2.5f);
    EXPECT_FALSE(animation.Enabled());
    EXPECT_FLOAT_EQ(animation.Speed(), 1.0f);
    controller.Visible();
    EXPECT_TRUE(animation.Enabled());
    EXPECT_FLOAT_EQ(animation.Speed(), 2.5f);
}

TEST_F(Controller, WithoutAnyAnimationEveryOperationDoesNothing) {
    // Clearing the reference before the first frame makes start-up run without an animation too,
    // not just the calls below.
    controller.animation = {};
    controller.AnimationSpeed(1.0f);
    controller.AnimationTime(0.5f);
    Frames(2);
    controller.SetAnimatorState("telo2");
    controller.Invisible();
    controller.Visible();
    EXPECT_FLOAT_EQ(controller.GetAnimationTime(), 0.0f);
}

TEST_F(Controller, AnAnimatorStateSetBeforeSetUpPlaysWhenFirstSwitchedOnAndTurnsFollowTheParameter) {
    engine::Object& body = world().CreateObject("Creature");
    // The hierarchy mirrors the paths passed to AddBodyAnimation: Bone0 under the body, Bone1
    // under Bone0.
    engine::Object& bone = world().CreateObject("Bone1", &world().CreateObject("Bone0", &body));
    Animator& animator = content::AddBodyAnimation(body, {"Bone0", "Bone0/Bone1"});
    auto& controller = body.AddComponent<AnimationController>();
    controller.animator = engine::Ref<Animator>(&animator);
    // The name is held until the controller first switches the animator on, so CurrentState stays
    // empty until frames have run.
    controller.SetAnimatorState("telo3");
    EXPECT_EQ(animator.CurrentState(), "");
    controller.AnimationSpeed(1.0f);
    Frames(2);
    EXPECT_EQ(animator.CurrentState(), "telo3");
    Frames(20);
    EXPECT_NE(bone.transform.LocalEulerAngles().z, 0.0f);  // the body bends as it swims
    animator.SetInteger("Rotation", 1);
    EXPECT_EQ(animator.CurrentState(), "Rotation");
    // Back at 0, the animator returns to the state it turned from.
    animator.SetInteger("Rotation", 0);
    EXPECT_EQ(animator.CurrentState(), "telo3");
    EXPECT_FALSE(animator.Play("telo9"));
}

/// Counts the actions that a part's clip asks for.
class Biter : public engine::Component, public IAnimationAction {
public:
    void StartAction() override {
        ++bites;
        if (half) openAt = Signed(half->transform.LocalEulerAngles().z);
    }
    void EndAction() override {
        ++ends;
        if (half) shutAt = Signed(half->transform.LocalEulerAngles().z);
    }
    void SetAnimationController(engine::Ref<AnimationController> controller) override { given = controller; }
    int bites = 0, ends = 0;
    engine::Ref<AnimationController> given;
    /// One half of the jaw, and its angle when each event came.
    engine::Ref<engine::Object> half;
    // A `shutAt` left at -1 lies outside the 0.5 degree tolerance around 0, so an event that did
    // not come cannot pass for a shut jaw.
    float openAt = -1, shutAt = -1;

private:
    // Folds 0 to 360 degrees into -180 to 180. A half that ends a hair below zero may read as
    // 359.8; as -0.2 it can be compared with 0.
    static float Signed(float degrees) { return degrees > 180.0f ? degrees - 360.0f : degrees; }
};

TEST_F(Controller, AJawsBiteClipFiresItsEventsWithoutAWindowWideOpenAndShut) {
    content::PartModel model = content::BuildPartModel(TypeDetal::Челюсть, 1);
    engine::Object& jaw = content::SpawnPartModel(world(), model);
    Biter& biter = jaw.AddComponent<Biter>();
    biter.half = jaw.Find(content::PiecePath(model, "JawLeft"));
    content::AddPartAnimation(jaw, model);
    // The Biter must have been given the controller by now, because the test sets the speed
    // through it; a controller without a speed stays stopped.
    ASSERT_TRUE(biter.given);
    biter.given->AnimationSpeed(1.0f);
    Frames(60);  // a second: one bite of 0.8 s and the start of the next
    EXPECT_EQ(biter.bites, 1);
    EXPECT_EQ(biter.ends, 1);
    EXPECT_NEAR(biter.openAt, model.jawOpenDegrees, 0.5f);  // the mouth is told it is open when it is
    EXPECT_NEAR(biter.shutAt, 0.0f, 0.5f);
    // With 0.8 s between openings, the first falls at 0.35 s, so three of them lie within the 2 s
    // run in total.
    Frames(60);
    EXPECT_EQ(biter.bites, 3);  // opened again at 1.15 s and 1.95 s
}

class Eye : public engine_test::RuntimeFixture {
protected:
    // The part hangs under a holder because the colour test puts a PartOfBody there, two levels
    // above the Blinking. That component is reached as the parent of the upper lid.
    Eye() {
        model = content::BuildPartModel(TypeDetal::Глаз, 0);
        root = &content::SpawnPartModel(world(), model, &world().CreateObject("Holder"));
        content::AddPartAnimation(*root, model);
        lid = root->Find(content::PiecePath(model, "LidUp"));
        blinking = lid->Parent()->GetComponent<Blinking>();
    }
    float LidAngle() const { return lid->transform.LocalEulerAngles().x; }

    content::PartModel model;
    engine::Object* root = nullptr;
    engine::Ref<engine::Object> lid;
    engine::Ref<Blinking> blinking;
};

TEST_F(Eye, ASeenEyeBlinksNineToTenSecondsLaterAndOpensAtOnceWhenHidden) {
    ASSERT_TRUE(blinking);
    blinking->Visible();
    // 534 frames are 8.9 s, just short of the earliest blink. The 86 that follow make 620, about
    // 10.3 s, which is past the latest start.
    Frames(60 * 9 - 6);
    EXPECT_FLOAT_EQ(blinking->ugl1.x, 0.0f);
    Frames(60 + 6 + 20);  // by 10.3 s the lids are on their way shut
    EXPECT_LT(blinking->ugl1.x, -20.0f);
    EXPECT_GT(blinking->ugl2.x, -170.0f);
    // The lids rest at 0 and -180 degrees. Hiding puts both back within the call, and the check on
    // the lid's transform shows that the piece itself moved too, not just the stored angles.
    blinking->Invisible();
    EXPECT_FLOAT_EQ(blinking->ugl1.x, 0.0f);
    EXPECT_FLOAT_EQ(blinking->ugl2.x, -180.0f);
    // 0 and 360 degrees are the same pose; the remainder folds both to 0.
    EXPECT_NEAR(std::fmod(LidAngle() + 360.0f, 360.0f), 0.0f, 1e-3f);
    Frames(120);
    EXPECT_FLOAT_EQ(blinking->ugl1.x, 0.0f);  // hidden: no blink
}

TEST_F(Eye, TheLidColourPaintsTheLidsOnlyAndGrowsAPartRecordWithFewerThanFourKeys) {
    content::InstallCreatureLook(true);
    auto& part = root->Parent()->AddComponent<PartOfBody>();
    // The lid colour is stored at index 3, so with a single key SetColor has to grow the list to
    // four.
    part.changeMaterial.materialsKey.resize(1);
    auto materialOf = [&](std::string_view piece) {
        return root->Find(content::PiecePath(model, piece))->GetComponent<engine::RendererComponent>()->material;
    };
    // Taken before painting, so that the checks can tell a replaced material from an untouched
    // one; `materialOf` looks the piece up anew at each call.
    auto eyeball = materialOf("Eyeball"), pupil = materialOf("Pupil");
    MaterialCache cache;
    // The blinking sits on the eyeball: its parent is the part's root, its grandparent the holder.
    blinking->SetColor({0.2f, 0.4f, 0.6f, 1.0f}, cache, false);
    EXPECT_NE(materialOf("LidUp"), eyeball);
    EXPECT_EQ(materialOf("LidUp"), materialOf("LidDown"));
    EXPECT_EQ(materialOf("Eyeball"), eyeball) << "the white of the eye stays white";
    EXPECT_EQ(materialOf("Pupil"), pupil);
    ASSERT_EQ(part.changeMaterial.materialsKey.size(), 4u);
    EXPECT_EQ(part.changeMaterial.materialsKey[3].mainColor, glm::vec4(0.2f, 0.4f, 0.6f, 1.0f));
    EXPECT_FLOAT_EQ(part.changeMaterial.materialsKey[3].scale, 1.0f);
}

TEST_F(Controller, AOneShotEffectStoppedEarlyGoesAtTheEndOfItsEmissionTime) {
    engine::Object& blood = content::BuildBloodEffect(world());
    // The handle turns false once the object is destroyed, so it can still be tested when the
    // plain reference may no longer be used.
    engine::Ref<engine::Object> handle = blood.SelfRef();
    auto effect = blood.GetComponent<BloodContrl>();
    effect->SetColor({0.1f, 0.9f, 0.2f, 0.3f});
    // The given alpha of 0.3 is not used: the particles start opaque.
    EXPECT_EQ(effect->part->simulation.settings.startColour, glm::vec4(0.1f, 0.9f, 0.2f, 1.0f));
    Frames(2);
    effect->ForceStop();
    // The count is worked out while the effect still exists, before any of these frames run. The
    // cast rounds down, and the two extra frames cover the remainder.
    Frames(int(effect->timeOff * 60.0f) + 2);
    EXPECT_FALSE(handle);
}

TEST_F(Controller, AOneShotEffectLetsItsParticlesFadeBeforeItGoes) {
    engine::Ref<engine::Object> handle = content::BuildBubbleEffect(world()).SelfRef();
    Frames(60);  // past the emission time: stopped, particles still rising
    EXPECT_TRUE(handle);
    Frames(60 * 4);
    EXPECT_FALSE(handle);
}

TEST_F(Controller, AnEffectSwitchedOffBeforeItsEndGoesWhenSwitchedOnAgain) {
    engine::Object& bubbles = content::BuildBubbleEffect(world());
    engine::Ref<engine::Object> handle = bubbles.SelfRef();
    Frames(2);
    // An inactive effect stays in the world. Once switched on again it is gone within a frame and
    // does not take up its bubbles where it left off.
    bubbles.SetActive(false);
    Frames(2);
    EXPECT_TRUE(handle);
    bubbles.SetActive(true);
    Frames(1);
    EXPECT_FALSE(handle);
}

TEST(CreatureSounds, TheEatingAndHurtSoundsAreSoftAndShort) {
    for (auto clip : {content::EatSound(1), content::DamageSound(1)}) {
        SCOPED_TRACE(clip->name);
        EXPECT_GT(clip->Seconds(), 0.1);
        EXPECT_LT(clip->Seconds(), 0.6);
        // Held as int because the absolute value of the lowest 16-bit sample, 32768, does not fit
        // in 16 bits.
        int peak = 0;
        for (std::int16_t sample : clip->samples) peak = std::max(peak, std::abs(int(sample)));
        EXPECT_GT(peak, 3000);
        EXPECT_LT(peak, 26000);  // well below full scale
        EXPECT_LT(std::abs(int(clip->samples.back())), 300);  // fades out, no click
    }
}

}  // namespace
}  // namespace vantrel

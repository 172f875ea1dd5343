/*
 * Checks how an Animator turns states and parameters into playback on an Animation. The fixture
 * builds a leg whose two clips each hold x at a fixed value, so the leg's x depends on the blend
 * alone and not on the clip time. The tests set parameters or ask for states, step the Animation
 * by hand with Advance, and read the position to see how far a fade has come.
 */
#include "creature/materials/creature_animation_states.h"

#include "engine/scene/object.h"
#include "support/runtime_fixture.h"

namespace vantrel {
namespace {

// Both keys carry the same x, so any time from 0 to `length` samples to x. The empty path aims the
// curve at the object that holds the Animation, which is where the tests read it.
std::shared_ptr<engine::AnimationClip> Hold(const char* name, float x, float length) {
    auto clip = std::make_shared<engine::AnimationClip>();
    clip->name = name;
    clip->length = length;
    clip->AddCurve(
        {"", engine::AnimatedProperty::PositionX, "", engine::Curve({{0.0f, x}, {length, x}}, engine::Curve::Shape::Linear)});
    return clip;
}

class AnimatorStates : public engine_test::RuntimeFixture {
protected:
    /// A leg with the states "Stop" (x = 0, 1 s) and "Move" (x = 8, 2 s); "Move" false goes back
    /// to "Stop" over a quarter of its length.
    Animator& Leg() {
        auto& leg = world().CreateObject("Leg");
        auto& animation = leg.AddComponent<engine::Animation>();
        animation.AddClip(Hold("stop", 0, 1));
        animation.AddClip(Hold("move", 8, 2));
        auto& animator = leg.AddComponent<Animator>();
        animator.animation = engine::Ref<engine::Animation>(&animation);
        animator.states = {{"Stop", "stop"}, {"Move", "move"}};
        animator.transitions = {{"Move", "Move", 0, "Stop", 0.25f}};
        return animator;
    }
};

TEST_F(AnimatorStates, FloatsAndBoolsAreKeptAndABoolTakesItsTransitionOnlyWhenItChanges) {
    Animator& animator = Leg();
    EXPECT_EQ(animator.GetFloat("JoySin"), 0.0f);
    EXPECT_FALSE(animator.GetBool("Move"));
    animator.SetFloat("JoySin", 0.5f);
    EXPECT_EQ(animator.GetFloat("JoySin"), 0.5f);
    // The second argument is a share of the state's length, not seconds: 0.5 x 2 s puts the clip
    // at 1 s.
    ASSERT_TRUE(animator.Play("Move", 0.5f));
    EXPECT_FLOAT_EQ(animator.animation->Time(), 1.0f);
    EXPECT_EQ(animator.StateLength("Move"), 2.0f);
    EXPECT_EQ(animator.StateLength("Swim"), 0.0f);

    animator.SetBool("Move", true);  // no transition on true
    EXPECT_EQ(animator.CurrentState(), "Move");
    animator.SetBool("Move", false);  // cross-fades back over 0.25 x 1 s
    EXPECT_EQ(animator.CurrentState(), "Stop");
    EXPECT_TRUE(animator.animation->Fading());
    // Half of the 0.25 s fade, so x is midway between 8 and 0.
    animator.animation->Advance(0.125f);
    EXPECT_NEAR(animator.GetObject().transform.LocalPosition().x, 4.0f, 1e-4f);
    // Play changes the state but not the parameter, which is still false, so the next SetBool has
    // no change to act on.
    animator.Play("Move");
    animator.SetBool("Move", false);  // unchanged: stays
    EXPECT_EQ(animator.CurrentState(), "Move");
}

TEST_F(AnimatorStates, ACrossFadeStartsTheStateAtItsShareAndLastsAShareOfItsLength) {
    Animator& animator = Leg();
    animator.Play("Stop");
    animator.SetSpeed(2.0f);
    ASSERT_TRUE(animator.CrossFade("Move", 0.5f, 0.25f));  // 1 s of fade, from 0.5 s in
    EXPECT_EQ(animator.CurrentState(), "Move");
    EXPECT_FLOAT_EQ(animator.animation->Time(), 0.5f);
    EXPECT_FLOAT_EQ(animator.animation->Speed(), 2.0f);
    // If the fade ran at the clip's speed of 2, it would be over here and x would be 8.
    animator.animation->Advance(0.5f);  // game seconds: half the fade
    EXPECT_NEAR(animator.GetObject().transform.LocalPosition().x, 4.0f, 1e-4f);
    EXPECT_FALSE(animator.CrossFade("Swim", 0.5f, 0.0f));
    EXPECT_EQ(animator.CurrentState(), "Move");
}

}  // namespace
}  // namespace vantrel

/*
 * Turns requests for speed, time and visibility into switching the clip animation or the animator
 * on and off. `AnimationSpeed` is the centre: it calls `SetAnimationActive` only when the speed
 * crosses `minSpeed`, while `Invisible` switches off without changing `speed`, so `Visible` can
 * resume it. Before `Init` has run the values are only recorded, and `Init` then replays them.
 */
#include "creature/materials/creature_animation_controller.h"

#include "engine/scene/object.h"

namespace vantrel {

void AnimationController::OnStart() { Init(); }

void AnimationController::Init() {
    if (init) return;
    init = true;
    if (animation && !stateReady) {
        animation->Play();
        stateReady = true;
        initAnim = false;
    }
    if (animation) {
        engine::Object* top = &GetObject();
        while (top->Parent()) top = top->Parent();
        root = top->SelfRef();
    }
    const float rememberedSpeed = speed, rememberedTime = time;
    const bool rememberedVisible = visible;
    // Any speed above `minSpeed` would do: `AnimationSpeed(0)` must see a change from playing to
    // stopped, or it would not switch the animation off.
    speed = speedVisible = 2;
    time = -1;
    visible = true;
    AnimationSpeed(0);
    visible = rememberedVisible;
    if (rememberedSpeed > minSpeed) AnimationSpeed(rememberedSpeed);
    speed = speedVisible = rememberedSpeed;
    // The default of -1 means no time was given, while a given 0 passes the test.
    if (rememberedTime > -minSpeed) AnimationTime(rememberedTime);
}

void AnimationController::AnimationSpeed(float v) {
    if (!visible) {
        speedVisible = v;
        return;
    }
    if (v == speed) return;
    if (init) {
        if (v > minSpeed) {
            if (animation) {
                animation->SetSpeed(v);
            } else if (animator) {
                animator->SetSpeed(v);
            }
            // From 1 to 2 only the rate changes; from 0 to 2 the animation is also switched on.
            if (speed < minSpeed) SetAnimationActive(true);
            speed = v;
            return;
        }
        if (speed > minSpeed) SetAnimationActive(false);
    }
    speed = v;
}

void AnimationController::AnimationTime(float t) {
    if (!animation) return;
    time = t;
    if (init) animation->SetTime(t);
}

float AnimationController::GetAnimationTime() const { return init && animation ? animation->Time() : 0.0f; }

void AnimationController::SetAnimatorState(const std::string& str) {
    animatorStatePlay = str;
    if (init && animator && animator->Enabled()) {
        animator->Play(str);
        initAnimator = true;
    } else {
        // Cleared so that the next `SetAnimationActive(true)` of an animator plays the remembered
        // state.
        initAnimator = false;
    }
}

void AnimationController::EnableClip(bool b) {
    if (animation) animation->SetEnabled(b);
}

engine::Task AnimationController::SwitchNextFrame(bool b) {
    co_await engine::NextFrame();
    EnableClip(b);
    setAnim = {};
    // Later calls of `SetAnimationActive` now switch at once instead of waiting a frame.
    initAnim = true;
}

void AnimationController::SetAnimationActive(bool b) {
    if (animation) {
        if (initAnim) {
            EnableClip(b);
            return;
        }
        // The first switch waits a frame, so it never lands on a tree that is still being activated.
        if (root && root->ActiveInHierarchy()) {
            // Only the latest request survives: in `Init` a stop followed by a start leaves just
            // the start.
            setAnim.Stop();
            setAnim = StartTask(SwitchNextFrame(b));
        }
        return;
    }
    if (!animator) return;
    animator->SetEnabled(b);
    if (b && !initAnimator) {
        animator->Play(animatorStatePlay);
        initAnimator = true;
    }
}

void AnimationController::Invisible() {
    if (init) SetAnimationActive(false);
    visible = false;
    speedVisible = speed;
}

void AnimationController::Visible() {
    visible = true;
    if (!init) return;
    if (speed != speedVisible) {
        // `Invisible` switched the animation off, and `AnimationSpeed` going from 1 to 2 would
        // only set the rate, so it is switched on here first.
        if (speed > minSpeed && speedVisible > minSpeed) SetAnimationActive(true);
        AnimationSpeed(speedVisible);
    } else if (speed > minSpeed) {
        SetAnimationActive(true);
    }
}

void AnimationController::OnEnable() {
    if (!visible || !init) return;
    speedVisible = speed;
    Visible();
}

}  // namespace vantrel

#pragma once
/// AnimationController: the one speed control of an animated part or creature body, over either
/// a clip animation (`animation`, which wins when both are set) or a state machine (`animator`).
/// Speeds above `minSpeed` play, below it stop. While the creature is off screen the animation
/// is switched off, and a speed asked for meanwhile waits in `speedVisible` until it is seen
/// again, so hidden creatures cost no animation time. A speed or time given before the
/// controller starts takes effect when it starts; one never given a speed starts stopped.
/// Main thread only.

#include "creature/materials/creature_animation_states.h"
#include "creature/parts/visible_control.h"
#include "engine/animation/animation.h"
#include "engine/scene/component.h"
#include "engine/scene/ref.h"

#include <string>

namespace vantrel {

class AnimationController : public engine::Component, public IVisibleControl {
public:
    static constexpr float minSpeed = 0.001f;

    engine::Ref<Animator> animator;
    engine::Ref<engine::Animation> animation;
    /// The animator state to play when the animator is (re)started.
    std::string animatorStatePlay;

    /// Set-up once; runs when the component starts.
    void Init();
    void AnimationSpeed(float v);
    /// Clip animation only: a start time, applied now once set up.
    void AnimationTime(float t);
    float GetAnimationTime() const;
    void SetAnimatorState(const std::string& str);
    void SetAnimationActive(bool b);

    void Visible() override;
    void Invisible() override;
    void OnStart() override;
    void OnEnable() override;

    float Speed() const { return speed; }
    float SpeedVisible() const { return speedVisible; }
    bool IsInitialised() const { return init; }

private:
    engine::Task SwitchNextFrame(bool b);
    void EnableClip(bool b);

    bool initAnimator = false;
    bool stateReady = false;
    float speed = -1;
    float speedVisible = -1;
    float time = -1;
    engine::Ref<engine::Object> root;
    bool init = false;
    engine::TaskHandle setAnim;
    bool initAnim = false;
    bool visible = true;
};

}  // namespace vantrel

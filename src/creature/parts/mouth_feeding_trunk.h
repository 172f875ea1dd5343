#pragma once
/// Hobotok ("trunk"): the feeding trunk. It adds its value to its owner's health when the
/// creature starts (single game), and sucks food in: held food shrinks while it is pulled to the
/// tip and is eaten once it is small. In a match the room server sucks it in the same way, counting
/// the shrink on its own (the food's size there is what its players are sent). `Hobotok3` also
/// pulses its sucker, fast while it feeds. Main thread only.

#include "creature/parts/animation_action.h"
#include "creature/parts/mouth.h"

#include <glm/vec3.hpp>

namespace vantrel {

class AnimationController;

class Hobotok : public Rot {
public:
    /// Scale lost per second, on x and y, by food being sucked in.
    static constexpr float kShrinkPerSecond = 0.2f;
    /// Food smaller than this (scale x) is swallowed.
    static constexpr float kSwallowScale = 0.07f;

    /// The held food's scale after the last shrink, and that shrink.
    glm::vec3 sc{1.0f};
    float um = 0;

    void SetEda(Eda& food) override;
    void UpdateEda() override;

protected:
    void RotBonus() override;
    bool FeedsOnRoomServer() const override { return true; }
};

/// Hobotok3 ("trunk 3"): a feeding trunk whose sucker pulses, quickly while there is food in it.
class Hobotok3 : public Hobotok, public IAnimationAction {
public:
    /// Pulse speeds while feeding and while idle.
    static constexpr float kFeedingSpeed = 5.0f;
    static constexpr float kIdleSpeed = 1.0f;

    engine::Ref<AnimationController> animationController;

    void SetAnimationController(engine::Ref<AnimationController> controller) override;
    void StartAction() override {}
    void EndAction() override {}

protected:
    void YesEda() override;
    void NoEda() override;
    void DisObjects() override;

private:
    void AnimationSpeed(float speed);
};

}  // namespace vantrel

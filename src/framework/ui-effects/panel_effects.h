#pragma once
/// UIEffect: the show and hide animations of UI panels. A panel slides in from a short distance,
/// or unfolds along one axis and then the other, and leaves the same way in reverse. The base
/// holds the sequence (animate out, run the caller's action, animate in); a variant only says
/// what the hidden pose is and how to move between the poses. A scene's buttons call `View`,
/// `Hide` and `ForceHide`. Motion runs in unscaled time, so panels still move while the game is
/// paused. Positions are world units, scales plain factors. Main thread only.

#include "engine/scene/component.h"

#include <glm/vec3.hpp>

#include <functional>

namespace MyFramework {

class UIEffect : public engine::Component {
public:
    using Action = std::function<void()>;
    static constexpr float scaleSpeed = 12.0f;      ///< scale units per second
    static constexpr float positionSpeed = 800.0f;  ///< world units per second

    /// The shown (rest) world position, recorded at the first use.
    glm::vec3 position{0.0f};
    Action action;
    glm::vec3 nowPosition{0.0f};
    glm::vec3 nowScale{1.0f};
    /// The rest pose has been recorded.
    bool simpleHide = false;
    /// The panel is meant to be visible; cleared when a hide ends.
    bool objectIsActive = true;
    bool objectActive = false;

    /// Shows the panel: animates it out if it is shown, runs `viewAction`, animates it in.
    void View(Action viewAction = {});
    /// Animates the panel out and deactivates it; nothing when it is hidden or disabled.
    void Hide();
    /// Hides at once, without animation.
    void ForceHide();
    void StartInit();

    void OnEnable() override { objectActive = true; }
    void OnDisable() override { objectActive = false; }

protected:
    virtual engine::Task ChangePositionX(float targetPosition);
    virtual engine::Task ChangePositionY(float targetPosition);
    /// Animates from the shown pose to the hidden one (`toHide`) or back.
    virtual engine::Task ChangeUI(bool toHide) = 0;
    /// Puts the panel in its hidden pose at once.
    virtual void StartHide() = 0;

    engine::Task ChangeScaleX(float targetScale);
    engine::Task ChangeScaleY(float targetScale);
    void PlaceAt(glm::vec3 worldPosition);
    void ScaleTo(glm::vec3 localScale);

private:
    engine::Task HideAndShow(bool needToView);
    /// Moves `value` toward `target` by at most `speed` per second, once a frame, writing it out.
    engine::Task MoveToward(float& value, float target, float speed, std::function<void()> write);
};

/// Slides along x: hidden `deltaX` to the right of the rest position.
class UIEffectWithChangePositionX : public UIEffect {
public:
    float deltaX = 70.0f;

protected:
    engine::Task ChangeUI(bool toHide) override;
    void StartHide() override;
};

/// Slides along y: hidden `deltaY` above the rest position.
class UIEffectWithChangePositionY : public UIEffect {
public:
    float deltaY = 70.0f;

protected:
    engine::Task ChangeUI(bool toHide) override;
    void StartHide() override;
};

/// Folds to a line along y first, then along x; unfolds x first, then y.
class UIEffectWithScaleXY : public UIEffect {
protected:
    engine::Task ChangeUI(bool toHide) override;
    void StartHide() override;
};

/// Folds to a line along x first, then along y; unfolds y first, then x.
class UIEffectWithScaleYX : public UIEffect {
protected:
    engine::Task ChangeUI(bool toHide) override;
    void StartHide() override;
};

}  // namespace MyFramework

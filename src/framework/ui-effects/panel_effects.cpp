/*
 * Runs each panel transition as one coroutine task that changes nowPosition or nowScale a little
 * per frame and writes it to the transform. View and Hide stop the running task and start
 * HideAndShow, which awaits the variant's ChangeUI, so a new motion starts from wherever the last
 * one stopped. The first use has no rest pose yet: it records one with StartInit and snaps to the
 * hidden pose with StartHide, guarded by simpleHide.
 */
#include "framework/ui-effects/panel_effects.h"

#include "engine/runtime/runtime.h"
#include "engine/scene/object.h"

#include <cmath>

namespace MyFramework {

namespace {

constexpr float kArrived = 0.01f;
constexpr float kFoldedLine = 0.1f;

float UnscaledFrameTime() { return static_cast<float>(engine::Runtime::Current().Time().UnscaledDeltaTime()); }

}  // namespace

void UIEffect::StartInit() {
    auto& transform = GetObject().transform;
    nowScale = transform.LocalScale();
    position = nowPosition = transform.Position();
}

// The object is activated before the objectActive test because OnEnable is what sets that flag. If
// it is still unset, the action is stored but no task starts.
void UIEffect::View(Action viewAction) {
    objectIsActive = true;
    GetObject().SetActive(true);
    action = std::move(viewAction);
    if (!objectActive) return;
    StopAllTasks();
    StartTask(HideAndShow(true));
}

void UIEffect::Hide() {
    if (!objectIsActive || !objectActive) return;
    StopAllTasks();
    StartTask(HideAndShow(false));
}

void UIEffect::ForceHide() {
    StopAllTasks();
    // The rest pose is recorded once; reading it again in the middle of a slide would make a
    // shifted position the new rest position.
    if (!simpleHide) {
        StartInit();
        simpleHide = true;
    }
    StartHide();
    objectIsActive = false;
    GetObject().SetActive(false);
}

engine::Task UIEffect::HideAndShow(bool needToView) {
    if (simpleHide) {
        co_await ChangeUI(true);
    } else {
        StartInit();
        StartHide();
        simpleHide = true;
    }
    if (!needToView) {
        objectIsActive = false;
        GetObject().SetActive(false);
        co_return;
    }
    // The action runs while the panel is in its hidden pose, so it can change the contents before
    // they come into view.
    if (action) action();
    co_await ChangeUI(false);
}

engine::Task UIEffect::MoveToward(float& value, float target, float speed, std::function<void()> write) {
    while (std::fabs(value - target) > kArrived) {
        const float stepLength = speed * UnscaledFrameTime();
        const float distance = target - value;
        // A step longer than the remaining distance lands exactly on the target instead of
        // overshooting. At speed 800 and a 0.016 s frame a step is 12.8 units, so a 70 unit slide
        // takes five full steps (64) and a short sixth.
        value = std::fabs(distance) <= stepLength ? target : value + std::copysign(stepLength, distance);
        write();
        co_await engine::NextFrame();
    }
}

void UIEffect::PlaceAt(glm::vec3 worldPosition) {
    nowPosition = worldPosition;
    GetObject().transform.SetPosition(nowPosition);
}

void UIEffect::ScaleTo(glm::vec3 localScale) {
    nowScale = localScale;
    GetObject().transform.SetLocalScale(nowScale);
}

engine::Task UIEffect::ChangePositionX(float target) {
    return MoveToward(nowPosition.x, target, positionSpeed, [this] { PlaceAt(nowPosition); });
}

engine::Task UIEffect::ChangePositionY(float target) {
    return MoveToward(nowPosition.y, target, positionSpeed, [this] { PlaceAt(nowPosition); });
}

engine::Task UIEffect::ChangeScaleX(float target) {
    return MoveToward(nowScale.x, target, scaleSpeed, [this] { ScaleTo(nowScale); });
}

engine::Task UIEffect::ChangeScaleY(float target) {
    return MoveToward(nowScale.y, target, scaleSpeed, [this] { ScaleTo(nowScale); });
}

engine::Task UIEffectWithChangePositionX::ChangeUI(bool toHide) {
    return ChangePositionX(toHide ? position.x + deltaX : position.x);
}

void UIEffectWithChangePositionX::StartHide() { PlaceAt({position.x + deltaX, nowPosition.y, nowPosition.z}); }

engine::Task UIEffectWithChangePositionY::ChangeUI(bool toHide) {
    return ChangePositionY(toHide ? position.y + deltaY : position.y);
}

void UIEffectWithChangePositionY::StartHide() { PlaceAt({nowPosition.x, position.y + deltaY, nowPosition.z}); }

engine::Task UIEffectWithScaleXY::ChangeUI(bool toHide) {
    if (toHide) {
        co_await ChangeScaleY(kFoldedLine);
        co_await ChangeScaleX(0.0f);
    } else {
        co_await ChangeScaleX(1.0f);
        co_await ChangeScaleY(1.0f);
    }
}

// Must equal the pose in which ChangeUI(true) ends, x at 0 and y at kFoldedLine, so that the first
// unfolding looks like later ones.
void UIEffectWithScaleXY::StartHide() { ScaleTo({0.0f, kFoldedLine, nowScale.z}); }

engine::Task UIEffectWithScaleYX::ChangeUI(bool toHide) {
    if (toHide) {
        co_await ChangeScaleX(kFoldedLine);
        co_await ChangeScaleY(0.0f);
    } else {
        co_await ChangeScaleY(1.0f);
        co_await ChangeScaleX(1.0f);
    }
}

void UIEffectWithScaleYX::StartHide() { ScaleTo({kFoldedLine, 0.0f, nowScale.z}); }

}  // namespace MyFramework

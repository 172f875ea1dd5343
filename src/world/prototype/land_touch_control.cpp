/*
 * Each frame the input is flattened into one list of pointers, and each pointer is routed by its
 * phase. A press claims a role by storing the pointer's id, and later phases are matched by that
 * id, so a finger keeps its role even when it crosses the middle of the screen. Pointers that hold
 * no role are ignored.
 */
#include "world/prototype/land_touch_control.h"

#include "engine/input/input_system.h"
#include "framework/core/my_screen.h"
#include "framework/input/input_manager.h"

namespace vantrel {
namespace {

using engine::TouchPhase;

/// The fingers of the frame and the left mouse button as one more pointer.
std::vector<GameLandTouchControl::LandTouch> FrameTouches() {
    std::vector<GameLandTouchControl::LandTouch> touches;
    engine::InputSystem* system = engine::InputSystem::Current();
    // Without an input system the list stays empty, and routing then does nothing.
    if (system == nullptr) return touches;
    const engine::InputState& state = system->State();
    for (const engine::Touch& touch : state.Touches()) touches.push_back({touch.fingerId, touch.position, touch.phase});
    const auto left = engine::MouseButton::Left;
    // The press and release tests come before the held test, so the frame of a press reports Began
    // and not Moved. One entry at most is added for the mouse.
    if (state.MouseDown(left)) touches.push_back({GameLandTouchControl::kMousePointer, state.MousePosition(), TouchPhase::Began});
    else if (state.MouseUp(left))
        touches.push_back({GameLandTouchControl::kMousePointer, state.MousePosition(), TouchPhase::Ended});
    else if (state.MouseHeld(left))
        touches.push_back({GameLandTouchControl::kMousePointer, state.MousePosition(), TouchPhase::Moved});
    return touches;
}

glm::vec3 At(const GameLandTouchControl::LandTouch& touch) { return {touch.position.x, touch.position.y, 0.0f}; }

}  // namespace

void GameLandTouchControl::OnFrame() {
    touchs = FrameTouches();
    Route(touchs, static_cast<float>(MyFramework::MyScreen::width), MyFramework::InputManager::IsPointerOverGameObject);
}

void GameLandTouchControl::Route(const std::vector<LandTouch>& touches, float screenWidth, const OverUi& overUi) {
    // The test on the first pointer covers the whole list, so releases in such a frame are not
    // handled either.
    if (touches.empty() || (overUi && overUi(touches.front().fingerId))) return;
    for (const LandTouch& touch : touches) {
        if (touch.phase == TouchPhase::Began) Began(touch, screenWidth);
        else if (touch.phase == TouchPhase::Ended) Ended(touch);
        else Fed(touch);
    }
}

void GameLandTouchControl::Began(const LandTouch& touch, float screenWidth) {
    // On a screen 800 wide, a finger down at 500 takes the camera; a second at 600 finds it taken
    // and gets the stick if that is free. A third gets nothing.
    if (touch.position.x > screenWidth * 0.5f && touchCamera == -1) {
        touchCamera = touch.fingerId;
        if (cameraControl) cameraControl->TouchOn(At(touch));
    } else if (touchJoy == -1) {
        touchJoy = touch.fingerId;
        if (joy) joy->TouchOn(At(touch));
    }
}

void GameLandTouchControl::Ended(const LandTouch& touch) {
    if (touch.fingerId == touchCamera) {
        // The role is freed even when no camera is set, so the next press can claim it.
        touchCamera = -1;
        if (cameraControl) cameraControl->TouchOff();
    } else if (touch.fingerId == touchJoy) {
        touchJoy = -1;
        if (joy) joy->TouchOff();
    }
}

void GameLandTouchControl::Fed(const LandTouch& touch) {
    if (touch.fingerId == touchCamera) {
        if (cameraControl) cameraControl->Touch(At(touch));
    } else if (touch.fingerId == touchJoy) {
        if (joy) joy->Touch(At(touch));
    }
}

}  // namespace vantrel

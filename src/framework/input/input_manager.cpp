#include "framework/input/input_manager.h"

#include <algorithm>

#include "engine/input/input_system.h"

namespace MyFramework {
namespace {

using engine::InputState;
using engine::InputSystem;
using engine::MouseButton;
using engine::Touch;
using engine::TouchPhase;

/// The UI numbers the mouse -1 (left) and -2 (right) where our pointer ids use -2 and -3.
constexpr int kUiMouseLeft = -1;
constexpr int kUiMouseRight = -2;

struct Facade {
    bool needInit = true;
    glm::vec2 startMousePosition{50.0f, 50.0f};
    InputManager::PointerOverUiTest overUi;
    std::vector<int> downCache;
    unsigned long long downCacheFrame = 0;
    bool downCacheValid = false;
};

Facade& State() {
    static Facade facade;
    return facade;
}

const InputState* Input() {
    InputSystem* system = InputSystem::Current();
    return system != nullptr ? &system->State() : nullptr;
}

bool OverUi(int uiPointer) {
    const auto& test = State().overUi;
    if (!test) return false;
    try {
        return test(uiPointer);
    } catch (...) {
        return false;  // a failing test counts as not over the UI
    }
}

bool IsFinished(const Touch& touch) { return touch.phase == TouchPhase::Ended || touch.phase == TouchPhase::Cancelled; }

}  // namespace

void InputManager::SetPointerOverUiTest(PointerOverUiTest test) { State().overUi = std::move(test); }

void InputManager::Init() {
    Facade& facade = State();
    if (!facade.needInit) return;
    facade.needInit = false;
    InputSystem::SetTouchesPoseAsMouse(false);
    if (const InputState* input = Input()) facade.startMousePosition = glm::vec2(input->ScreenSize()) * 0.5f;
}

const std::vector<int>& InputManager::DownCache() {
    Init();
    Facade& facade = State();
    const InputSystem* system = InputSystem::Current();
    const unsigned long long frame = system != nullptr ? system->FrameNumber() : 0;
    if (facade.downCacheValid && facade.downCacheFrame == frame) return facade.downCache;
    facade.downCache.clear();
    facade.downCacheFrame = frame;
    facade.downCacheValid = true;
    const InputState* input = Input();
    if (input == nullptr) return facade.downCache;
    int examined = 0;
    for (const Touch& touch : input->Touches()) {
        if (examined++ >= maxTouch) break;
        if (touch.beganThisFrame && !OverUi(touch.fingerId)) facade.downCache.push_back(touch.fingerId);
    }
    if (input->MousePresent()) {
        if (input->MouseDown(MouseButton::Left) && !OverUi(kUiMouseLeft)) facade.downCache.push_back(kMouseLeftPointer);
        if (input->MouseDown(MouseButton::Right) && !OverUi(kUiMouseRight)) facade.downCache.push_back(kMouseRightPointer);
    }
    return facade.downCache;
}

bool InputManager::IsTouchDown() { return !DownCache().empty(); }

int InputManager::GetTouchDownId(bool /*skipInterface*/) {
    const auto& down = DownCache();
    return down.empty() ? kNoPointer : down.front();
}

std::vector<int> InputManager::GetAllTouchDownId() { return DownCache(); }

TouchType InputManager::IsTouchDownType() {
    const int id = GetTouchDownId(true);
    if (id == kNoPointer) return TouchType::NO_TOUCH;
    return id < 0 ? static_cast<TouchType>(id) : TouchType::FINGER_TOUCH;
}

bool InputManager::IsTouchUp() {
    const InputState* input = Input();
    if (input == nullptr) return false;
    const auto& touches = input->Touches();
    const bool touchEnded = std::any_of(touches.begin(), touches.end(), [](const Touch& t) { return t.phase == TouchPhase::Ended; });
    return touchEnded || input->MouseUp(MouseButton::Left) || input->MouseUp(MouseButton::Right);
}

bool InputManager::IsTouchUp(int id) {
    const InputState* input = Input();
    if (input == nullptr) return false;
    if (const Touch* touch = input->FindTouch(id); touch != nullptr && id >= 0) return touch->phase == TouchPhase::Ended;
    if (id == kMouseLeftPointer) return input->MouseUp(MouseButton::Left);
    if (id == kMouseRightPointer) return input->MouseUp(MouseButton::Right);
    return false;
}

bool InputManager::IsPointerOverGameObject(int touchId) {
    if (touchId == kMouseLeftPointer) return OverUi(kUiMouseLeft);
    if (touchId == kMouseRightPointer) return OverUi(kUiMouseRight);
    return OverUi(touchId);
}

glm::vec2 InputManager::GetTouchPosition() {
    const InputState* input = Input();
    if (input == nullptr) return defaultPosition;
    for (const Touch& touch : input->Touches()) {
        if (!IsFinished(touch)) return touch.position;
    }
    return input->MousePresent() ? input->MousePosition() : defaultPosition;
}

glm::vec2 InputManager::GetTouchPosition(int id) {
    const InputState* input = Input();
    if (input == nullptr) return defaultPosition;
    if (const Touch* touch = input->FindTouch(id); touch != nullptr && id >= 0) return touch->position;
    if (id == kMouseLeftPointer || id == kMouseRightPointer) return input->MousePosition();
    return defaultPosition;
}

glm::vec2 InputManager::MousePosition() {
    Init();
    const InputSystem* system = InputSystem::Current();
    if (system == nullptr || system->FrameNumber() == 0) return State().startMousePosition;
    return system->State().MousePosition();
}

}  // namespace MyFramework

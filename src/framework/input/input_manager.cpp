/*
 * Answers questions about pointers from the live input state and keeps lists per input frame, so
 * that repeated questions agree. DownCache gathers the pointers that went down outside the UI.
 * Cache2D and Cache3D run that list through PickEach to find the object under each pointer, and
 * the touched-object queries then apply the caller's layer mask in InMask. The UI test, the picker
 * and the lists live in one shared Facade, while release and position queries read the input state
 * directly.
 */
#include "framework/input/input_manager.h"

#include <algorithm>
#include <limits>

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
// The UI's -2 is the right button but pointer id -2 is the left one, so an id passed on without
// conversion would ask about the wrong button.
constexpr int kUiMouseRight = -2;

struct Facade {
    bool needInit = true;
    glm::vec2 startMousePosition{50.0f, 50.0f};
    InputManager::PointerOverUiTest overUi;
    std::shared_ptr<PointerPicker> picker;
    /// One frame's answers, each valid for the input frame it was built in.
    template <typename T>
    struct FrameCache {
        std::vector<T> entries;
        unsigned long long frame = 0;
        // Needed because frame numbers start at 0: without it, a list never built would pass as
        // current for frame 0.
        bool valid = false;

        /// True when the entries must be built anew for `now`; clears them then.
        bool Stale(unsigned long long now) {
            // A true result already marks the frame as built, so the caller must fill the entries
            // at once. Leaving early keeps the list empty for the rest of that frame.
            if (valid && frame == now) return false;
            entries.clear();
            frame = now;
            valid = true;
            return true;
        }
    };
    FrameCache<int> down;
    FrameCache<TouchGameObject> picks2D, picks3D;
};

Facade& State() {
    // Built at the first call, so a setter that runs during static initialisation still finds it
    // ready.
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
    // Runs at the first call only. A 1920 by 1080 screen gives 960, 540; with no input system at
    // that moment the position stays at 50, 50.
    if (const InputState* input = Input()) facade.startMousePosition = glm::vec2(input->ScreenSize()) * 0.5f;
}

namespace {

unsigned long long InputFrame() {
    const InputSystem* system = InputSystem::Current();
    // With no input system the frame counts as 0, and lists built then are kept until the number
    // changes.
    return system != nullptr ? system->FrameNumber() : 0;
}

}  // namespace

// Fingers come first, then the left and the right button, so the front entry prefers a finger over
// the mouse. The returned list is shared and refilled in a later frame; copy it to keep it.
const std::vector<int>& InputManager::DownCache() {
    Init();
    Facade& facade = State();
    if (!facade.down.Stale(InputFrame())) return facade.down.entries;
    std::vector<int>& down = facade.down.entries;
    const InputState* input = Input();
    if (input == nullptr) return down;
    int examined = 0;
    for (const Touch& touch : input->Touches()) {
        // Counts every touch looked at, including those that did not begin now or lie over the UI.
        if (examined++ >= maxTouch) break;
        if (touch.beganThisFrame && !OverUi(touch.fingerId)) down.push_back(touch.fingerId);
    }
    if (input->MousePresent()) {
        if (input->MouseDown(MouseButton::Left) && !OverUi(kUiMouseLeft)) down.push_back(kMouseLeftPointer);
        if (input->MouseDown(MouseButton::Right) && !OverUi(kUiMouseRight)) down.push_back(kMouseRightPointer);
    }
    return down;
}

void InputManager::SetPointerPicker(std::shared_ptr<PointerPicker> picker) { State().picker = std::move(picker); }

namespace {

/// The fingers of the down list, then at most one entry for the mouse (the down list holds a
/// mouse button only when it went down outside the UI): the left button's pick, and the right
/// one's only when the left button did not go down or, with `rightAfterMiss`, its pick missed.
template <typename PickAt>
void PickEach(const std::vector<int>& down, std::vector<TouchGameObject>& out, bool rightAfterMiss, PickAt pick) {
    bool mouseDone = false;
    for (const int id : down) {
        const bool mouse = id == kMouseLeftPointer || id == kMouseRightPointer;
        if (mouse && mouseDone) continue;
        auto object = pick(InputManager::GetTouchPosition(id));
        if (object) out.emplace_back(object, id);
        // With both buttons down and the left pick missing, rightAfterMiss lets the right button
        // try; without it the left button's miss already settles the mouse. Fingers never touch
        // this flag.
        if (mouse) mouseDone = object || !rightAfterMiss;
    }
}

engine::Ref<engine::Object> InMask(const std::vector<TouchGameObject>& cache, int id, int mask) {
    for (const TouchGameObject& entry : cache) {
        if (entry.touchID != id) continue;
        // Layer 3 needs bit 8 in the mask. The first entry with the id decides, so a layer outside
        // the mask ends the search with an empty result.
        if (entry.obj && (mask & (1 << entry.obj->Layer())) != 0) return entry.obj;
        return nullptr;
    }
    return nullptr;
}

}  // namespace

const std::vector<TouchGameObject>& InputManager::Cache2D() {
    const std::vector<int>& down = DownCache();
    Facade& facade = State();
    // Stale runs before the picker test, so last frame's picks are dropped even without a picker.
    // A picker installed after this point in a frame is first used in the next one.
    if (!facade.picks2D.Stale(InputFrame()) || !facade.picker) return facade.picks2D.entries;
    PickEach(down, facade.picks2D.entries, false, [&](glm::vec2 screen) { return facade.picker->First2D(screen); });
    return facade.picks2D.entries;
}

const std::vector<TouchGameObject>& InputManager::Cache3D() {
    const std::vector<int>& down = DownCache();
    Facade& facade = State();
    if (!facade.picks3D.Stale(InputFrame()) || !facade.picker) return facade.picks3D.entries;
    PickEach(down, facade.picks3D.entries, true, [&](glm::vec2 screen) {
        // Picks on every layer and at any distance because the list serves callers with different
        // masks. InMask filters afterwards, so a nearer object still hides those behind it.
        const auto hit = facade.picker->First3D(screen, std::numeric_limits<float>::infinity(), kAllLayers);
        return hit ? hit->object : engine::Ref<engine::Object>();
    });
    return facade.picks3D.entries;
}

engine::Ref<engine::Object> InputManager::GetGameObjectTouched2D(int id, int maskTouch) { return InMask(Cache2D(), id, maskTouch); }

engine::Ref<engine::Object> InputManager::GetGameObjectTouched3D(int id, int maskTouch) { return InMask(Cache3D(), id, maskTouch); }

glm::vec3 InputManager::GetTouchPositionInWorld(int id, int maskTouch) {
    const glm::vec2 screen = GetTouchPosition(id);
    const auto& picker = State().picker;
    // A missing pointer sits at x = -120, below the flag of -100, and so gives zero instead of a
    // point far off the screen.
    if (screen.x < static_cast<float>(noTouchFlag) || !picker) return glm::vec3(0.0f);
    if (const auto hit = picker->First3D(screen, touch2dDistance, maskTouch)) return hit->point;
    return picker->ScreenToWorld(screen);
}

std::optional<PointerPicker::Hit> InputManager::PickForRouting(glm::vec2 screen, float maxDistance) {
    const auto& picker = State().picker;
    if (!picker) return std::nullopt;
    return picker->First3D(screen, maxDistance, kAllLayers);
}

engine::Ref<engine::Object> InputManager::GetGameObject(glm::vec2 screen, int maskTouch) {
    const auto& picker = State().picker;
    if (!picker) return nullptr;
    const auto hit = picker->First3D(screen, touch2dDistance, maskTouch);
    return hit ? hit->object : engine::Ref<engine::Object>();
}

bool InputManager::IsTouchDown() { return !DownCache().empty(); }

int InputManager::GetTouchDownId(bool /*skipInterface*/) {
    const auto& down = DownCache();
    return down.empty() ? kNoPointer : down.front();
}

std::vector<int> InputManager::GetAllTouchDownId() { return DownCache(); }

TouchType InputManager::IsTouchDownType() {
    const int id = GetTouchDownId(true);
    // Must come before the sign test: -1 is negative too and would be cast as if it were a mouse
    // button. The cast relies on TouchType giving the mouse buttons the same numbers as their
    // pointer ids.
    if (id == kNoPointer) return TouchType::NO_TOUCH;
    return id < 0 ? static_cast<TouchType>(id) : TouchType::FINGER_TOUCH;
}

bool InputManager::IsTouchUp() {
    const InputState* input = Input();
    if (input == nullptr) return false;
    const auto& touches = input->Touches();
    // Looks for Ended only, so a cancelled touch does not count as a release here either.
    const bool touchEnded = std::any_of(touches.begin(), touches.end(), [](const Touch& t) { return t.phase == TouchPhase::Ended; });
    return touchEnded || input->MouseUp(MouseButton::Left) || input->MouseUp(MouseButton::Right);
}

bool InputManager::IsTouchUp(int id) {
    const InputState* input = Input();
    if (input == nullptr) return false;
    // A touch that is found settles the answer, even when it has not ended. The sign check keeps
    // the mouse's negative ids away from the touch result.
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
        // A touch that ended or was cancelled can still be listed in this frame; skipping it lets
        // another finger or the mouse answer.
        if (!IsFinished(touch)) return touch.position;
    }
    return input->MousePresent() ? input->MousePosition() : defaultPosition;
}

glm::vec2 InputManager::GetTouchPosition(int id) {
    const InputState* input = Input();
    if (input == nullptr) return defaultPosition;
    if (const Touch* touch = input->FindTouch(id); touch != nullptr && id >= 0) return touch->position;
    // Both buttons share the one cursor position, and unlike the overload without an id this does
    // not ask whether a mouse is present.
    if (id == kMouseLeftPointer || id == kMouseRightPointer) return input->MousePosition();
    return defaultPosition;
}

glm::vec2 InputManager::MousePosition() {
    Init();
    const InputSystem* system = InputSystem::Current();
    // Before the first input frame there is no position to read, so the start position set by Init
    // stands in for it.
    if (system == nullptr || system->FrameNumber() == 0) return State().startMousePosition;
    return system->State().MousePosition();
}

}  // namespace MyFramework

#pragma once
/// The one place where game code asks about touches and the mouse: which pointers went down this
/// frame outside the UI, whether a pointer was released, where a pointer is. Pointer ids as in
/// touch_type.h. Reads the live `engine::InputSystem`; with none, nothing is down and every
/// position is `defaultPosition`. The list of pointers that went down is worked out once per
/// input frame, at the first question, and given to every caller of that frame, whatever order
/// the frame's callbacks run in. Main thread only.

#include <functional>
#include <vector>

#include <glm/vec2.hpp>

#include "framework/input/touch_type.h"

namespace MyFramework {

class InputManager {
public:
    static constexpr int maxTouch = 255;           ///< at most this many touches are examined
    static constexpr int noTouchFlag = -100;       ///< a screen x below this means no pointer
    static constexpr glm::vec2 defaultPosition{-120.0f, -120.0f};  ///< where a missing pointer is

    /// Whether the UI covers a pointer (finger id, or -1 / -2 for the mouse as the UI numbers
    /// it); installed by the UI. None installed: nothing is covered.
    using PointerOverUiTest = std::function<bool(int uiPointerId)>;
    static void SetPointerOverUiTest(PointerOverUiTest test);

    /// Once per process: switches off touches posing as mouse clicks and centres `mousePosition`.
    static void Init();

    static bool IsTouchDown();
    /// The first pointer that went down this frame outside the UI, -1 when none. The list already
    /// leaves out pointers over the UI, so `skipInterface` changes nothing.
    static int GetTouchDownId(bool skipInterface);
    static std::vector<int> GetAllTouchDownId();
    static TouchType IsTouchDownType();

    /// Some touch ended this frame, or a mouse button was released; the UI does not filter it.
    static bool IsTouchUp();
    /// Whether this pointer was released this frame; a cancelled touch is not a release.
    static bool IsTouchUp(int id);
    /// The UI's pointer-over-UI test for this pointer; false when the test fails.
    static bool IsPointerOverGameObject(int touchId);

    /// The first touch still down; else the mouse when present; else `defaultPosition`.
    static glm::vec2 GetTouchPosition();
    /// The touch with that finger id in any phase; else the mouse for -2 and -3; else
    /// `defaultPosition`.
    static glm::vec2 GetTouchPosition(int id);

    /// The mouse position as of the latest input frame (half the screen before any).
    static glm::vec2 MousePosition();

    /// Kept for callers that release a pointer by hand; pointers need no release.
    static void RemoveTouch() {}

private:
    static const std::vector<int>& DownCache();
};

}  // namespace MyFramework

#pragma once
/// The one place where game code asks about touches and the mouse: which pointers went down this
/// frame outside the UI, whether a pointer was released, where a pointer is. Pointer ids as in
/// touch_type.h. Reads the live `engine::InputSystem`; with none, nothing is down and every
/// position is `defaultPosition`. The list of pointers that went down is worked out once per
/// input frame, at the first question, and given to every caller of that frame, whatever order
/// the frame's callbacks run in. Main thread only.

#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "framework/input/pointer_picker.h"
#include "framework/input/touch_type.h"

namespace MyFramework {

/// An object under a pointer that went down, with the pointer's id.
struct TouchGameObject {
    engine::Ref<engine::Object> obj;
    int touchID = -1;
    TouchGameObject(const engine::Ref<engine::Object>& obj, int touchID) : obj(obj), touchID(touchID) {}
};

class InputManager {
public:
    static constexpr int maxTouch = 255;           ///< at most this many touches are examined
    static constexpr int noTouchFlag = -100;       ///< a screen x below this means no pointer
    static constexpr glm::vec2 defaultPosition{-120.0f, -120.0f};  ///< where a missing pointer is
    static constexpr float touch2dDistance = 40.0f;  ///< ray length of the world-point and object picks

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

    /// How objects under pointers are found; see pointer_picker.h.
    static void SetPointerPicker(std::shared_ptr<PointerPicker> picker);

    /// The object of the first 2D collider under pointer `id` when it went down this frame, if
    /// its layer is in `maskTouch`; else an empty reference. Only the first collider counts, so
    /// one outside the mask hides any below it.
    static engine::Ref<engine::Object> GetGameObjectTouched2D(int id, int maskTouch);
    /// The same over the first 3D collider hit by the main camera's ray through the pointer.
    static engine::Ref<engine::Object> GetGameObjectTouched3D(int id, int maskTouch);
    /// Zero when the pointer's x is below `noTouchFlag`; else where the main camera's ray through
    /// it hits a 3D collider of `maskTouch` within 40 units; else the camera's world point.
    static glm::vec3 GetTouchPositionInWorld(int id, int maskTouch);
    /// The object hit by the main camera's ray through `screen` within 40 units, if any.
    static engine::Ref<engine::Object> GetGameObject(glm::vec2 screen, int maskTouch);

    /// The first 3D hit under `screen` within `maxDistance`, on every layer, for routing
    /// pointers to the objects they touch; nullopt without a hit or a picker.
    static std::optional<PointerPicker::Hit> PickForRouting(glm::vec2 screen, float maxDistance);

private:
    static const std::vector<int>& DownCache();
    static const std::vector<TouchGameObject>& Cache2D();
    static const std::vector<TouchGameObject>& Cache3D();
};

}  // namespace MyFramework

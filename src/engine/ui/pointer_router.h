#pragma once
/// Routes the mouse and every finger to the widgets of the running canvases, once per input
/// frame: a pointer that goes down presses the nearest widget that takes presses above the top
/// graphic under it; moving further than `kDragThreshold` canvas units hands it to the nearest
/// widget that takes drags (cancelling the press if that is another widget); going up ends the
/// drag, releases the press and clicks when it ends over the pressed widget. The wheel goes to
/// the nearest widget under the mouse that takes it.
///
/// Pointer ids as the UI numbers them: fingers 0 and up, -1 the left mouse button, -2 the right.
/// `IsPointerOverUi` answers for the layout last drawn or routed, whatever order the frame's
/// callbacks run in. Reads the live `engine::InputSystem`; with none, no pointer is over the UI.
/// Main thread only.

#include "engine/input/input_state.h"
#include "engine/ui/canvas.h"
#include "engine/ui/pointer_handler.h"

#include <optional>

namespace engine::ui {

inline constexpr int kUiMouseLeft = -1;
inline constexpr int kUiMouseRight = -2;

/// The top pointer-catching graphic under a screen point, over every running canvas.
struct UiHit {
    Ref<Graphic> graphic;
    Canvas* canvas = nullptr;
    glm::vec2 position{0.0f};  ///< canvas units
};

class PointerRouter {
public:
    static constexpr float kDragThreshold = 8.0f;

    /// Routes this input frame's pointers, once (later calls in the same frame do nothing).
    static void Update();
    /// Routes one frame from `input`; tests may feed an InputState of their own.
    static void Route(const InputState& input);

    static std::optional<UiHit> HitTest(glm::vec2 screen);
    static bool IsPointerOverUi(int uiPointerId);
    /// Whether a pointer's press or drag in progress began at or under `root`. A list that is
    /// built anew waits while this holds, so the row under the finger is still there when it lifts.
    static bool IsPressingWithin(const Object& root);
    /// Forgets every pointer in progress (scene changes).
    static void Reset();
};

}  // namespace engine::ui

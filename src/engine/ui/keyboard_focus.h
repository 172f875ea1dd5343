#pragma once
/// Keyboard use of every screen: one widget at a time has the keyboard focus and shows it by a
/// frame drawn round it on its canvas. Keys, read once per input frame:
///   - Tab / Shift+Tab: the next / previous widget in reading order (top to bottom, then left to
///     right); the first Tab of a screen focuses its first widget;
///   - arrows: first offered to the focused widget (`Selectable::OnMoveKey`: a slider moves its
///     value, a widget with an `onMoveKey` hook turns its ring); when it does not take them, the
///     focus moves to the nearest widget in that direction;
///   - Enter / Space: presses the focused widget (`Selectable::OnSubmitKey`);
///   - Escape: presses the topmost reachable button marked `cancel` (a box's back or cancel
///     button); without one it drops the focus.
/// Only widgets a pointer could press take the focus: interactable, running, on a running canvas,
/// with their centre on the screen (a panel slid out of view keeps none) and not covered there (a
/// box's backdrop keeps the keys inside the box). While an input field is being typed in, it keeps
/// the keys to itself. Main thread only.

#include "engine/input/input_state.h"
#include "engine/render/sprite.h"
#include "engine/ui/selectable.h"

#include <glm/vec4.hpp>

#include <vector>

namespace engine::ui {

class Canvas;
class UiQuads;
struct UiRect;

class KeyboardFocus {
public:
    KeyboardFocus() = delete;

    /// The frame's colour and line width (canvas units), and how far it stands off the widget.
    static inline glm::vec4 frameColour{1.0f, 0.86f, 0.35f, 1.0f};
    static inline float frameWidth = 3.0f;
    static inline float frameMargin = 4.0f;
    /// A nine-sliced outline drawn as the frame (its border in texels, and the canvas units a
    /// texel takes); without a texture the frame is four straight strips of `frameWidth`.
    static inline Sprite frameSprite;
    static inline glm::vec4 frameSliceBorder{0.0f};
    static inline float frameSliceScale = 1.0f;

    /// Reads this input frame's keys, once (later calls in the same frame do nothing); the
    /// pointer router calls it.
    static void Update();
    /// Handles the keys of `input`; tests may feed an InputState of their own.
    static void Route(const InputState& input);

    /// The focused widget; empty when none.
    static Ref<Selectable> Focused();
    static void SetFocus(const Ref<Selectable>& widget);
    static void Clear();
    /// Whether the keyboard took the arrows this frame (focus moved or a widget used them): game
    /// code that also listens to arrows (moving a selected part) leaves them alone then. Routes
    /// this frame's keys first if nothing has yet, so it holds in any callback of the frame.
    static bool ArrowsTaken();
    /// Whether this frame's Escape pressed a cancel button or closed a list: game code with its own
    /// use for Escape (stepping back a menu) does nothing more then, so one Escape does one thing.
    static bool EscapeTaken();

    /// The widgets that can take the focus now, in reading order.
    static std::vector<Selectable*> Candidates();
    /// Whether a pointer could press `widget` now (see above).
    static bool Reachable(const Selectable& widget);

    /// Adds the focus frame to `canvas`'s quads when the focused widget is on it; the canvas
    /// calls this after gathering its widgets.
    static void AddFrame(const Canvas& canvas, UiQuads& quads);
};

}  // namespace engine::ui

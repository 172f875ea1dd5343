#pragma once
/// The arithmetic of fitting screens to a display: the factor that shrinks a 16:9 layout on a
/// narrower display, and the anchors that fit a panel to the display's safe area (the part not
/// covered by notches or rounded corners). Pixels in, fractions of the screen out. Any thread.

#include "framework/core/my_screen.h"

#include <glm/vec2.hpp>

namespace MyFramework {

/// The aspect ratio that the screens are laid out for: 16:9 landscape.
inline constexpr float kDesignAspect = 1.7777778f;

/// w / h divided by 16:9 when the display is narrower than that, else 1. A display of no size
/// (no window yet) counts as 16:9.
float CanvasScaleFor(int width, int height);

/// `All` fits both directions, `VerticallyOnly` the lower and upper edges, `HorizontalOnly` the
/// left and right ones.
enum class TypeBouns { All = 0, VerticallyOnly = 1, HorizontalOnly = 2 };

struct SafeAreaAnchors {
    glm::vec2 min{0.0f, 0.0f};
    glm::vec2 max{1.0f, 1.0f};
    /// The factor that scaled objects take: the anchored height (1 for `HorizontalOnly`).
    float scale() const { return max.y - min.y; }
};

/// The anchors that fit a panel to `safeArea` on a `width` x `height` display. A zero-sized
/// display leaves the panel whole, anchors (0, 0) to (1, 1).
SafeAreaAnchors SafeAreaAnchorsFor(TypeBouns type, const MyScreen::Rect& safeArea, int width, int height);

}  // namespace MyFramework

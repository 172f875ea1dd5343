/*
 * Turns pixel sizes into a layout scale and panel anchors, using only the arguments and fixed
 * constants.
 */
#include "framework/ui-effects/canvas_fit.h"

namespace MyFramework {

float CanvasScaleFor(int width, int height) {
    if (width <= 0 || height <= 0) return 1.0f;
    const float aspect = static_cast<float>(width) / static_cast<float>(height);
    // A 1440 x 1080 display has aspect 1.333, which gives 0.75.
    return aspect < kDesignAspect ? aspect / kDesignAspect : 1.0f;
}

SafeAreaAnchors SafeAreaAnchorsFor(TypeBouns type, const MyScreen::Rect& r, int width, int height) {
    SafeAreaAnchors anchors;
    if (width <= 0 || height <= 0) return anchors;
    const auto w = static_cast<float>(width);
    const auto h = static_cast<float>(height);
    // The axis left out keeps its default anchors, 0 to 1. With x 100 and width 1800 on 2000
    // pixels, the anchors become 0.05 and 0.95.
    if (type != TypeBouns::VerticallyOnly) {
        anchors.min.x = r.x / w;
        anchors.max.x = (r.x + r.width) / w;
    }
    if (type != TypeBouns::HorizontalOnly) {
        anchors.min.y = r.y / h;
        anchors.max.y = (r.y + r.height) / h;
    }
    return anchors;
}

}  // namespace MyFramework

/*
 * Turns the display's pixel size and safe area into a canvas scale, panel anchors and object
 * scales. The canvas factor is computed on enable and used on start, so the start step relies on
 * the enable step having run first. The safe area is applied at creation and then again only when
 * a frame finds it different from the last one applied.
 */
#include "framework/ui-effects/canvas_scaling.h"

#include "engine/scene/object.h"
#include "engine/ui/canvas.h"

namespace MyFramework {

void MyScaleCanvas::OnEnable() { scaleCanvas = CanvasScaleFor(MyScreen::width, MyScreen::height); }

void MyScaleCanvas::OnStart() {
    auto canvas = GetObject().GetComponent<engine::ui::Canvas>();
    if (!canvas) return;
    // With a reference resolution the canvas's scale grows as the reference shrinks, on either
    // axis of the match; without one it is the constant scale itself.
    if (canvas->referenceResolution.x > 0.0f && canvas->referenceResolution.y > 0.0f)
        canvas->referenceResolution /= scaleCanvas;
    else
        canvas->constantScale *= scaleCanvas;
}

void SetCanvasBounds::OnCreated() {
    Panel = GetObject().GetComponent<engine::ui::RectTransform>();
    ApplySafeArea(MyScreen::safeArea);
}

void SetCanvasBounds::OnFrame() {
    if (!(MyScreen::safeArea == LastSafeArea)) ApplySafeArea(MyScreen::safeArea);
}

void SetCanvasBounds::ApplySafeArea(MyScreen::Rect r) {
    LastSafeArea = r;
    const SafeAreaAnchors anchors = SafeAreaAnchorsFor(typeBouns, r, MyScreen::width, MyScreen::height);
    if (Panel) Panel->SetAnchors(anchors.min, anchors.max);
    if (originalScales.size() != scale.size()) {
        originalScales.clear();
        for (const auto& object : scale) originalScales.push_back(object ? object->transform.LocalScale() : glm::vec3(1.0f));
    }
    const float k = anchors.scale();
    // The original x scale drives all three axes: an original x of 2 with k at 0.9 gives 1.8 on x,
    // y and z.
    for (std::size_t i = 0; i < scale.size(); ++i)
        if (scale[i]) scale[i]->transform.SetLocalScale(glm::vec3(k * originalScales[i].x));
}

}  // namespace MyFramework

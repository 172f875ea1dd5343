#pragma once
/// Two components that adapt screens to the phone's display, read from the screen cache
/// `MyScreen` (pixels):
/// - `MyScaleCanvas` shrinks its canvas on displays narrower than 16:9, so that layouts made for
///   16:9 landscape still fit; its factor is also read by the creature editor;
/// - `SetCanvasBounds` fits its panel to the display's safe area (the part not covered by
///   notches or rounded corners) and scales a list of objects with the safe area's height.
/// Attached in the scenes; no code calls them. Main thread only.

#include "engine/scene/component.h"
#include "engine/ui/rect_transform.h"
#include "framework/core/my_screen.h"
#include "framework/ui-effects/canvas_fit.h"

#include <glm/vec3.hpp>

#include <vector>

namespace MyFramework {

class MyScaleCanvas : public engine::Component {
public:
    /// The factor of the current display; rewritten whenever one of these is enabled.
    static inline float scaleCanvas = 1.0f;

    static float GetCanvasScale(int w, int h) { return CanvasScaleFor(w, h); }

    void OnEnable() override;
    /// Multiplies the canvas's scale once.
    void OnStart() override;
};

class SetCanvasBounds : public engine::Component {
public:
    TypeBouns typeBouns = TypeBouns::All;
    /// Scaled with the safe area's height.
    std::vector<engine::Ref<engine::Object>> scale;
    engine::Ref<engine::ui::RectTransform> Panel;
    MyScreen::Rect LastSafeArea;

    void OnCreated() override;
    void OnFrame() override;
    void ApplySafeArea(MyScreen::Rect r);

private:
    /// Each scaled object's scale before any safe area was applied: every application scales
    /// from these, so repeated changes of the safe area do not compound.
    std::vector<glm::vec3> originalScales;
};

}  // namespace MyFramework

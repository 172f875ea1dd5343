#pragma once
/// The base of everything a canvas draws (images, text). A graphic sits on an object with a
/// `RectTransform` under a `Canvas` and adds its quads, in canvas units, when the canvas gathers
/// the frame. Its colour is multiplied by `tint`, which buttons and other controls set to show
/// their state. A graphic with `raycastTarget` catches pointers: it is what hit testing finds.
/// Main thread only.

#include "engine/scene/component.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_quads.h"

namespace engine::ui {

/// What a graphic needs while it adds its quads.
struct UiDrawContext {
    UiQuads& quads;
    /// Screen pixels per canvas unit: text is rasterised at screen pixels so that it stays crisp.
    float pixelsPerUnit = 1.0f;
    /// The widget's own scale (from its and its parents' local scale), which rectangles already
    /// carry; sizes given in canvas units, such as a font size, are multiplied by it.
    float widgetScale = 1.0f;
};

class Graphic : public Component {
public:
    glm::vec4 colour{1.0f};
    bool raycastTarget = true;

    /// Set by controls to show their state; multiplies `colour`.
    void SetTint(glm::vec4 value) { tint = value; }
    glm::vec4 Tint() const { return tint; }
    glm::vec4 DrawnColour() const { return colour * tint; }

    /// Adds this frame's quads inside `rect` (the widget's resolved rectangle in canvas units).
    virtual void Populate(UiDrawContext& context, const UiRect& rect) = 0;

protected:
    Graphic() = default;
    Graphic(const Graphic&) = default;

private:
    glm::vec4 tint{1.0f};
};

}  // namespace engine::ui

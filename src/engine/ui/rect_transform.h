#pragma once
/// Where a widget sits inside its parent's rectangle: anchors (fractions of the parent's rectangle
/// that the widget's corners hang from), offsets from those anchors, and a pivot (the point, as a
/// fraction of the widget's own rectangle, that it scales around and that `anchoredPosition`
/// places). Units are canvas units (reference pixels after the canvas scaler), y up, origin at
/// the lower left. The canvas resolves every rectangle once a frame, before drawing and before
/// pointers are routed, and stores the result here. Main thread only.
///
/// The usual cases:
///   - fixed size at a point: anchorMin == anchorMax, `sizeDelta` is the size;
///   - stretched: anchorMin (0, 0), anchorMax (1, 1), `sizeDelta` (-2m, -2m) leaves a margin m.

#include "engine/scene/component.h"

#include <glm/vec2.hpp>
#include <glm/vec4.hpp>

namespace engine::ui {

/// An axis-aligned rectangle: lower-left corner and size.
struct UiRect {
    glm::vec2 min{0.0f};
    glm::vec2 size{0.0f};

    glm::vec2 Max() const { return min + size; }
    glm::vec2 Centre() const { return min + size * 0.5f; }
    bool Contains(glm::vec2 point) const {
        return point.x >= min.x && point.y >= min.y && point.x <= min.x + size.x && point.y <= min.y + size.y;
    }
    /// The overlap of two rectangles (zero size when they do not meet).
    UiRect Intersect(const UiRect& other) const;
    bool operator==(const UiRect&) const = default;
};

/// Maps a widget's layout space to canvas space: canvas = offset + scale * point. Widgets scaled
/// by their object's local scale (a pressed button) carry that scale down to their children.
struct UiPlacement {
    glm::vec2 offset{0.0f};
    glm::vec2 scale{1.0f};

    glm::vec2 Apply(glm::vec2 point) const { return offset + scale * point; }
    glm::vec2 Inverse(glm::vec2 canvasPoint) const { return (canvasPoint - offset) / scale; }
    UiRect Apply(const UiRect& rect) const { return {Apply(rect.min), rect.size * scale}; }
};

/// The rectangle of a widget with these settings inside `parent` (pure layout, for tests too).
UiRect ResolveRect(const UiRect& parent, glm::vec2 anchorMin, glm::vec2 anchorMax, glm::vec2 anchoredPosition,
                   glm::vec2 sizeDelta, glm::vec2 pivot);

class RectTransform : public Component {
public:
    glm::vec2 anchorMin{0.5f, 0.5f};
    glm::vec2 anchorMax{0.5f, 0.5f};
    /// The pivot's offset from the point between the anchors that it would sit on.
    glm::vec2 anchoredPosition{0.0f};
    /// The size minus the anchors' span: the size itself when both anchors are one point.
    glm::vec2 sizeDelta{100.0f, 100.0f};
    glm::vec2 pivot{0.5f, 0.5f};

    void SetAnchors(glm::vec2 min, glm::vec2 max) { anchorMin = min; anchorMax = max; }
    /// Stretches over the parent with these offsets of the lower-left and upper-right corners
    /// from the parent's corners (positive is right / up).
    void SetOffsets(glm::vec2 offsetMin, glm::vec2 offsetMax);
    /// Fills the parent, inset by `margin` on every side.
    void Fill(float margin = 0.0f) {
        SetAnchors({0, 0}, {1, 1});
        SetOffsets({margin, margin}, {-margin, -margin});
    }
    /// Sets the size along each axis, keeping the anchors (the span of stretched anchors counts).
    void SetSize(glm::vec2 size);

    /// Last resolved rectangle, in this widget's layout space (its parent's units).
    const UiRect& Rect() const { return rect; }
    /// Maps this widget's layout space to canvas units, its own local scale (about its pivot)
    /// included; its children are placed with the same mapping.
    const UiPlacement& Placement() const { return placement; }
    /// The resolved rectangle in canvas units.
    UiRect CanvasRect() const { return placement.Apply(rect); }

    /// Resolves this widget inside its parent's rectangle; called by the canvas.
    void Resolve(const UiRect& parentRect, const UiPlacement& parentPlacement);
    /// The canvas resolves the root directly to its own size.
    void SetResolved(const UiRect& resolved, const UiPlacement& resolvedPlacement) {
        rect = resolved;
        placement = resolvedPlacement;
    }

private:
    UiPlacement ScaledAboutPivot(const UiPlacement& parentPlacement) const;

    UiRect rect;
    UiPlacement placement;
};

}  // namespace engine::ui

/*
 * Turns anchors, pivot and offsets into a rectangle in the parent's units, plus a mapping from
 * those units to the canvas. Resolve stores the rectangle before it builds the mapping, because
 * the scale is applied about a pivot read from that rectangle. SetOffsets and SetSize solve the
 * same layout formula backwards and write only the settings, so Rect() keeps its old value until
 * the next Resolve.
 */
#include "engine/ui/rect_transform.h"

#include "engine/scene/object.h"

#include <algorithm>

#include <glm/common.hpp>

namespace engine::ui {

UiRect UiRect::Intersect(const UiRect& other) const {
    glm::vec2 low = glm::max(min, other.min);
    glm::vec2 high = glm::min(Max(), other.Max());
    // Rectangles that are apart give a negative difference, which is cut to zero on that axis.
    return {low, glm::max(high - low, glm::vec2(0.0f))};
}

UiRect ResolveRect(const UiRect& parent, glm::vec2 anchorMin, glm::vec2 anchorMax, glm::vec2 anchoredPosition,
                   glm::vec2 sizeDelta, glm::vec2 pivot) {
    glm::vec2 lowAnchor = parent.min + parent.size * anchorMin;
    glm::vec2 highAnchor = parent.min + parent.size * anchorMax;
    // A 200 wide parent with anchors 0 and 1, sizeDelta -20 and pivot 0.5 gives size 180, pivot
    // point 100 and a left edge at 10.
    glm::vec2 size = highAnchor - lowAnchor + sizeDelta;
    // The pivot sits at the anchors' point of the same fraction, moved by anchoredPosition.
    glm::vec2 pivotPoint = lowAnchor + (highAnchor - lowAnchor) * pivot + anchoredPosition;
    return {pivotPoint - size * pivot, size};
}

void RectTransform::SetOffsets(glm::vec2 offsetMin, glm::vec2 offsetMax) {
    // With pivot p: min = lowAnchor + ap - sd * p and max = highAnchor + ap + sd * (1 - p).
    sizeDelta = offsetMax - offsetMin;
    anchoredPosition = offsetMin + sizeDelta * pivot;
}

void RectTransform::SetSize(glm::vec2 size) {
    glm::vec2 parentSize{0.0f};
    // The parent's last resolved size is used; with no parent rectangle the anchors' span counts
    // as zero.
    if (Object* parent = GetObject().Parent())
        if (auto parentRect = parent->GetComponent<RectTransform>()) parentSize = parentRect->Rect().size;
    sizeDelta = size - (anchorMax - anchorMin) * parentSize;
}

UiPlacement RectTransform::ScaledAboutPivot(const UiPlacement& parentPlacement) const {
    glm::vec3 local = GetObject().transform.LocalScale();
    glm::vec2 scale{local.x, local.y};
    if (scale == glm::vec2(1.0f)) return parentPlacement;
    // Scaling about the pivot: p' = pivotPoint + scale * (p - pivotPoint).
    glm::vec2 pivotPoint = rect.min + rect.size * pivot;
    // With pivot point 100, scale 0.94 and an unscaled parent the offset is 6, so 100 still maps
    // to 6 + 94 = 100.
    return {parentPlacement.Apply(pivotPoint - scale * pivotPoint), parentPlacement.scale * scale};
}

void RectTransform::Resolve(const UiRect& parentRect, const UiPlacement& parentPlacement) {
    rect = ResolveRect(parentRect, anchorMin, anchorMax, anchoredPosition, sizeDelta, pivot);
    placement = ScaledAboutPivot(parentPlacement);
}

}  // namespace engine::ui

#pragma once
/// Where the main menu's free bubbles may float: the camera's view, less a band at the top
/// where the title stands, inset by each bubble's radius so that no bubble is ever cut by the
/// screen's edge, whatever the window's shape. World units; plain functions on plain data.

#include <glm/vec2.hpp>

namespace vantrel::menus {

struct BubbleArea {
    /// The centre of the view and its half-extents, world units.
    glm::vec2 centre{0.0f};
    glm::vec2 halfSize{0.0f};
    /// The height kept clear at the top (the title's band), world units.
    float topBand = 0.0f;

    /// The view of an orthographic camera at `centre`, `halfHeight` up and down, on a screen of
    /// `aspect` (width over height).
    static BubbleArea OfView(glm::vec2 centre, float halfHeight, float aspect, float topBand);

    /// The range a bubble of `radius` keeps its centre in. When the view is too small for it
    /// along an axis, the range shrinks to the middle of what room there is.
    glm::vec2 Low(float radius) const;
    glm::vec2 High(float radius) const;
    /// `point` moved the least way into the range of a bubble of `radius`.
    glm::vec2 Keep(glm::vec2 point, float radius) const;
    bool Holds(glm::vec2 point, float radius) const;
};

}  // namespace vantrel::menus

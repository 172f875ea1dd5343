#pragma once
/// A capsule: a rectangle of `Size` whose short ends are rounded into half circles, standing
/// up (`Vertical`) or lying (`Horizontal`). In the physics it is three pieces, two circles and
/// the box between them, but one collider in every contact and event.

#include "engine/physics2d/collider2d.h"

namespace engine {

enum class CapsuleDirection2D { Vertical, Horizontal };

class CapsuleCollider2D : public Collider2D {
public:
    glm::vec2 Size() const { return size_; }
    void SetSize(glm::vec2 size);
    CapsuleDirection2D Direction() const { return direction_; }
    void SetDirection(CapsuleDirection2D direction);

    void BuildShapes(const PlanarAffine& toSpace, PlanarShapes& out) const override;

private:
    glm::vec2 size_{0.5f, 1.0f};
    CapsuleDirection2D direction_ = CapsuleDirection2D::Vertical;
};

}  // namespace engine

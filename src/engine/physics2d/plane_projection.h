#pragma once
/// How the 3D scene is laid onto the physics plane (x, y; z is dropped). An object's pose
/// becomes a planar pose: its world position's x and y and the angle of its x axis seen from
/// above. A collider's own space reaches the plane through its world matrix, so a parent's
/// tilt, turn and scale all show in the shape (a tilted circle is still a circle, of the
/// larger of its two projected radii).

#include <glm/glm.hpp>

namespace engine {

class Transform;

/// A position in world units and an angle in radians, counter-clockwise from +x.
struct PlanarPose {
    glm::vec2 position{0.0f};
    float angle = 0.0f;

    /// Equal within a tolerance that covers a write to a transform and its read-back.
    bool Near(const PlanarPose& other) const;
};

/// A 2D affine map: `linear * p + offset`.
struct PlanarAffine {
    glm::mat2 linear{1.0f};
    glm::vec2 offset{0.0f};

    glm::vec2 Apply(glm::vec2 point) const { return linear * point + offset; }
    /// The factor by which the map stretches lengths at most (for radii).
    float LargestStretch() const;
    /// Whether the map turns shapes inside out (a mirror), which reverses polygon winding.
    bool Mirrors() const { return glm::determinant(linear) < 0.0f; }
    bool Near(const PlanarAffine& other) const;

    static PlanarAffine FromPose(const PlanarPose& pose);
    /// The plane part of a world matrix, for points on the object's own z = 0 plane.
    static PlanarAffine FromMatrix(const glm::mat4& localToWorld);
    PlanarAffine Inverse() const;
    PlanarAffine Then(const PlanarAffine& outer) const { return {outer.linear * linear, outer.linear * offset + outer.offset}; }
};

/// The planar pose of a transform.
PlanarPose ProjectPose(const Transform& transform);
/// Puts `transform` at `pose` on the plane: x and y change, z stays, and the object turns
/// about the world z axis by the change in angle (so a tilt out of the plane is kept).
void ApplyPose(Transform& transform, const PlanarPose& pose);

}  // namespace engine

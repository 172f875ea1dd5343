#pragma once
/// The part of space a camera sees, for telling quickly whether a bounding sphere may show.
/// Made from a view-projection matrix; a plain value, any thread.

#include "engine/render/bounds.h"

#include <glm/mat4x4.hpp>
#include <glm/vec4.hpp>

namespace engine {

/// The six planes of a view frustum, normalised once, for testing many spheres against it.
class Frustum {
public:
    explicit Frustum(const glm::mat4& viewProjection);
    /// True if the sphere touches the frustum.
    bool Touches(const Sphere& sphere) const;

private:
    glm::vec4 planes[6];  ///< xyz: unit normal pointing inwards, w: offset
};

/// True if the sphere touches the frustum of `viewProjection` (plane test in clip space).
bool SphereInFrustum(const Sphere& sphere, const glm::mat4& viewProjection);

}  // namespace engine

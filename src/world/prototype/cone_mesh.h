#pragma once
/// `GenerMesh` (mesh maker): gives its object's mesh renderer a cone when it starts: the apex at
/// the origin, a ring of `len` points on the unit circle at z = -1, and a fan of `len` side
/// triangles between them. Used for the land prototype's spires. Main thread only.

#include "engine/render/mesh.h"
#include "engine/scene/component.h"

#include <glm/vec3.hpp>

#include <memory>
#include <vector>

namespace vantrel {

class GenerMesh : public engine::Component {
public:
    int len = 3;               ///< points on the base ring (at least 3 make a cone)
    std::vector<glm::vec3> v;  ///< the vertices made

    void OnStart() override;
    /// The cone: `len` x 3 vertices (those after the ring stay at the origin) and `len` triangles
    /// (0, a, a + 1), the last closing on point 1; texture coordinates are each vertex's (x, y).
    /// `r` is kept for callers: the ring's radius is 1.
    std::shared_ptr<engine::Mesh> Triangle(float r);
};

}  // namespace vantrel

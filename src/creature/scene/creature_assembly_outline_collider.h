#pragma once
/// ColliderCreator ("collider creator"): gives its object 2D polygon colliders traced from the
/// outline of its mesh, once, when the object starts. The outline is the set of triangle edges
/// that no second triangle shares; each closed loop of it becomes one polygon. Nothing happens
/// when the object already has a polygon collider or has no mesh. Main thread only.

#include <glm/vec2.hpp>
#include "engine/render/mesh.h"
#include "engine/scene/component.h"

#include <vector>

namespace vantrel {

class ColliderCreator : public engine::Component {
public:
    void OnStart() override;

    /// The closed outline loops of a mesh, in the walk's order (x, y of each vertex). The walk is
    /// bounded by the vertex count: a loop that does not come back to its start is dropped, so a
    /// mesh outside the expected shape gives fewer loops instead of a hang.
    static std::vector<std::vector<glm::vec2>> OutlineLoops(const engine::Mesh& mesh);
};

}  // namespace vantrel

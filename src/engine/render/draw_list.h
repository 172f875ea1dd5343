#pragma once
/// The frame's draws before they reach the GPU, and the plan that culls, sorts and batches them.
/// Pure CPU work, testable without a context:
/// - cull: a camera sees an item only if its culling mask has the item's layer and the item's
///   bounding sphere touches the view frustum;
/// - sort: render queue first, then sorting order, then opaque front to back (grouped by material
///   at equal depth) and transparent back to front;
/// - batch: neighbouring quad draws (sprites, particles, UI) of one material become one draw.

#include "engine/render/bounds.h"
#include "engine/render/camera_view.h"
#include "engine/render/material.h"
#include "engine/render/mesh.h"

#include <span>
#include <vector>

namespace engine {

struct DrawItem {
    const Mesh* mesh = nullptr;           ///< a mesh draw, or null for quads in the list's stream
    const Material* material = nullptr;
    glm::mat4 objectToWorld{1.0f};
    std::uint32_t firstVertex = 0;        ///< quads: 4 world-space vertices each, in the stream
    std::uint32_t vertexCount = 0;
    int layer = 0;
    int sortingOrder = 0;
    Sphere worldBounds;                   ///< radius < 0: never culled (full-screen backdrops)
};

class DrawList {
public:
    void Clear();
    void AddMesh(const Mesh& mesh, const Material& material, const glm::mat4& objectToWorld, int layer, int sortingOrder = 0);
    /// Quads given as 4 world-space vertices each, corners in order (0,1,2) (0,2,3).
    void AddQuads(std::span<const Vertex> vertices, const Material& material, int layer, int sortingOrder = 0);
    /// A mesh drawn whatever the camera sees (its shader places it in clip space itself).
    void AddBackdrop(const Mesh& mesh, const Material& material, int layer, int sortingOrder = 0);

    const std::vector<DrawItem>& Items() const { return items; }
    const std::vector<Vertex>& Stream() const { return stream; }

private:
    std::vector<DrawItem> items;
    std::vector<Vertex> stream;
};

/// One draw call: a mesh with its matrix, or a run of quads in `DrawPlan::vertices`.
struct DrawBatch {
    const Material* material = nullptr;
    const Mesh* mesh = nullptr;
    glm::mat4 objectToWorld{1.0f};
    std::uint32_t firstVertex = 0;
    std::uint32_t vertexCount = 0;
};

struct DrawPlan {
    std::vector<DrawBatch> batches;
    std::vector<Vertex> vertices;  ///< the quads of every quad batch, in draw order
};

DrawPlan PlanDraws(const DrawList& list, const CameraView& camera, float aspect);

/// True if the sphere touches the frustum of `viewProjection` (plane test in clip space).
bool SphereInFrustum(const Sphere& sphere, const glm::mat4& viewProjection);

}  // namespace engine

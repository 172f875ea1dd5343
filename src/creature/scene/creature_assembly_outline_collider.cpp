/*
 * Turns the open border of a triangle mesh into 2D polygon points. Triangle edges are paired off
 * first, so an edge met twice cancels out; those left keep the direction of their triangle and
 * become a map from a vertex to the next, which is walked until it returns to its start. The walk
 * relies on the vertex numbering: vertex 0 must lie on the outline, and a further loop is found
 * only if it has the vertex right after the highest index reached so far.
 */
#include "creature/scene/creature_assembly_outline_collider.h"

#include "engine/physics2d/polygon_collider2d.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/object.h"
#include "platform/log/log_sink.h"

#include <map>
#include <unordered_map>
#include <utility>

namespace vantrel {
namespace {

using Edge = std::pair<std::uint32_t, std::uint32_t>;

/// The outline's edges with their direction, in the order they were first stored.
std::vector<Edge> OutlineEdges(const std::vector<std::uint32_t>& indices) {
    std::map<Edge, std::size_t> open;  // undirected edge -> its slot in `edges`
    std::vector<Edge> edges;
    std::vector<bool> removed;
    for (std::size_t t = 0; t + 2 < indices.size(); t += 3) {
        const std::uint32_t corners[3] = {indices[t], indices[t + 1], indices[t + 2]};
        for (int k = 0; k < 3; ++k) {
            Edge directed{corners[k], corners[(k + 1) % 3]};
            // Neighbours with the same winding run along their shared edge in opposite directions,
            // so both forms are sorted into one key. Triangles 0,1,2 and 0,2,3 cancel 2-0 against
            // 0-2, which leaves 0-1, 1-2, 2-3 and 3-0.
            Edge undirected = std::minmax(directed.first, directed.second);
            auto found = open.find(undirected);
            if (found != open.end()) {
                // Only marked, since erasing the edge would shift the slots that `open` still
                // holds.
                removed[found->second] = true;
                open.erase(found);
            } else {
                open[undirected] = edges.size();
                edges.push_back(directed);
                removed.push_back(false);
            }
        }
    }
    std::vector<Edge> outline;
    for (std::size_t i = 0; i < edges.size(); ++i)
        if (!removed[i]) outline.push_back(edges[i]);
    return outline;
}

}  // namespace

std::vector<std::vector<glm::vec2>> ColliderCreator::OutlineLoops(const engine::Mesh& mesh) {
    const auto& vertices = mesh.Vertices();
    std::unordered_map<std::uint32_t, std::uint32_t> successor;
    for (const Edge& edge : OutlineEdges(mesh.Indices())) successor.emplace(edge.first, edge.second);

    std::vector<std::vector<glm::vec2>> loops;
    std::uint32_t start = 0;
    std::uint32_t highest = 0;
    std::size_t bound = vertices.size() + 1;
    while (successor.count(start) != 0 && loops.size() < bound) {
        std::vector<glm::vec2> path;
        std::uint32_t at = start;
        bool closed = false;
        // A path can run into a ring that does not contain `start`; the step limit ends it.
        for (std::size_t step = 0; step < bound; ++step) {
            if (at >= vertices.size()) break;
            path.emplace_back(vertices[at].position.x, vertices[at].position.y);
            auto next = successor.find(at);
            if (next == successor.end()) break;
            at = next->second;
            highest = std::max(highest, at);
            if (at == start) {
                closed = true;
                break;
            }
        }
        if (closed && path.size() >= 3) {
            loops.push_back(std::move(path));
        } else {
            platform::LogWarning("creature assembly", "a mesh outline does not close; that loop gets no collider");
        }
        // If the walk reached no index at or above `start`, the next start would be the same
        // vertex again.
        if (highest + 1 <= start) break;
        start = highest + 1;
    }
    return loops;
}

void ColliderCreator::OnStart() {
    engine::Object& object = GetObject();
    if (object.GetComponent<engine::PolygonCollider2D>()) return;
    auto renderer = object.GetComponent<engine::MeshRenderer>();
    if (!renderer || !renderer->mesh) return;
    for (auto& loop : OutlineLoops(*renderer->mesh)) object.AddComponent<engine::PolygonCollider2D>().SetPoints(std::move(loop));
}

}  // namespace vantrel

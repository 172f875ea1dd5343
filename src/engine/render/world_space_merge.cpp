/*
 * Appends one mesh at a time to shared vertex and index streams, with its corners already in world
 * space. Without a viewpoint the indices are only shifted past the vertices already there. With
 * one, triangles are tested against the transformed corners, the vertices still in use are packed
 * down, and both streams are cut to what was kept.
 */
#include "engine/render/world_space_merge.h"

#include <glm/geometric.hpp>
#include <glm/mat3x3.hpp>
#include <glm/matrix.hpp>

namespace engine {

void AppendInWorld(MergedStreams streams, const Mesh& mesh, const glm::mat4& objectToWorld, const Viewpoint* facing) {
    std::vector<Vertex>& mergedVertices = streams.vertices;
    std::vector<std::uint32_t>& mergedIndices = streams.indices;
    const glm::mat3 normalMatrix = glm::transpose(glm::inverse(glm::mat3(objectToWorld)));
    const glm::mat3 linear(objectToWorld);
    const glm::vec3 offset(objectToWorld[3]);
    const std::size_t first = mergedVertices.size();
    mergedVertices.resize(first + mesh.Vertices().size());
    // Taken after the resize, which may move the storage.
    Vertex* out = mergedVertices.data() + first;
    for (const Vertex& source : mesh.Vertices()) {
        Vertex& vertex = *out++;
        vertex = source;
        vertex.position = linear * source.position + offset;
        glm::vec3 normal = normalMatrix * source.normal;
        float length = glm::length(normal);
        // A normal of length zero keeps the mesh's own value, since dividing by the length would
        // give NaN.
        vertex.normal = length > 0.0f ? normal / length : source.normal;
    }
    const std::vector<std::uint32_t>& indices = mesh.Indices();
    const std::size_t firstIndex = mergedIndices.size();
    mergedIndices.resize(firstIndex + indices.size());
    std::uint32_t* indexOut = mergedIndices.data() + firstIndex;
    if (!facing) {
        // With 100 vertices already in the stream, the mesh's index 2 becomes 102.
        for (std::uint32_t index : indices) *indexOut++ = std::uint32_t(first) + index;
        return;
    }
    // The kept triangles, then only the corners they use (in their order, so each moves
    // forwards in place): the driver shades every vertex of a draw's range.
    const Vertex* world = mergedVertices.data() + first;
    // Serves two uses in turn: first a 1 for each vertex that a kept triangle uses, then that
    // vertex's new number within this mesh.
    std::vector<std::uint32_t>& renumbered = streams.scratch;
    renumbered.assign(mesh.Vertices().size(), 0u);
    std::uint32_t* keptStart = indexOut;
    for (std::size_t t = 0; t + 2 < indices.size(); t += 3) {
        const glm::vec3& a = world[indices[t]].position;
        // Outwards is where the cross product of the edges from the first corner points.
        glm::vec3 outwards = glm::cross(world[indices[t + 1]].position - a, world[indices[t + 2]].position - a);
        glm::vec3 towards = facing->orthographic ? facing->towardsCamera : facing->position - a;
        // Triangles seen exactly edge-on, and those without area, give 0 and are kept.
        if (glm::dot(outwards, towards) < 0.0f) continue;
        for (int k = 0; k < 3; ++k) {
            *indexOut++ = indices[t + std::size_t(k)];
            renumbered[indices[t + std::size_t(k)]] = 1u;
        }
    }
    std::uint32_t used = 0;
    for (std::size_t v = 0; v < renumbered.size(); ++v) {
        if (!renumbered[v]) continue;
        mergedVertices[first + used] = mergedVertices[first + v];
        renumbered[v] = used++;
    }
    mergedVertices.resize(first + used);
    // Until here the kept indices are still the mesh's own. If only vertices 1 and 3 of four are
    // used, they become 0 and 1, so with `first` at 100 an index of 3 ends as 101.
    for (std::uint32_t* index = keptStart; index != indexOut; ++index) *index = std::uint32_t(first) + renumbered[*index];
    mergedIndices.resize(std::size_t(indexOut - mergedIndices.data()));
}

}  // namespace engine

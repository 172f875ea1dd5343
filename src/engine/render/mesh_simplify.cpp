#include "engine/render/mesh_simplify.h"

#include <glm/geometric.hpp>
#include <meshoptimizer.h>

#include <algorithm>
#include <limits>

namespace engine {
namespace {

constexpr std::uint32_t kNone = std::numeric_limits<std::uint32_t>::max();
/// The largest share of a copy's surface that may be left out for having turned over.
constexpr float kMostTurned = 0.05f;

/// Vertices that sit at one place, whatever their other attributes: a turned shape repeats its
/// seam and its poles, and a hard edge repeats its corners. Simplifying over one vertex per place
/// lets those collapse too.
struct Places {
    std::vector<std::uint32_t> placeOf;                 ///< per vertex: its place
    std::vector<std::vector<std::uint32_t>> verticesAt;  ///< per place: its vertices, the first standing for it
};

Places FindPlaces(const std::vector<Vertex>& vertices) {
    std::vector<glm::vec3> positions;
    positions.reserve(vertices.size());
    for (const Vertex& vertex : vertices) positions.push_back(vertex.position);
    Places places;
    places.placeOf.resize(vertices.size());
    std::size_t count = meshopt_generateVertexRemap(places.placeOf.data(), nullptr, vertices.size(), positions.data(), positions.size(),
                                                    sizeof(glm::vec3));
    places.verticesAt.resize(count);
    for (std::uint32_t v = 0; v < vertices.size(); ++v) places.verticesAt[places.placeOf[v]].push_back(v);
    return places;
}

/// For a corner of a kept triangle, the vertex at its place that belongs to the triangle's side of
/// a seam: the colour of the triangle's anchor corner first (shapes of different colours may
/// touch), then texture coordinates nearest the anchor's and the normal nearest the face's.
std::uint32_t CornerVertex(const std::vector<Vertex>& vertices, const std::vector<std::uint32_t>& candidates, const Vertex& anchor,
                           glm::vec3 faceNormal) {
    std::uint32_t best = candidates.front();
    float bestScore = std::numeric_limits<float>::max();
    for (std::uint32_t v : candidates) {
        const Vertex& vertex = vertices[v];
        float score = 8.0f * glm::length(vertex.colour - anchor.colour) + glm::length(vertex.uv - anchor.uv) -
                      glm::dot(vertex.normal, faceNormal);
        if (score < bestScore) {
            bestScore = score;
            best = v;
        }
    }
    return best;
}

}  // namespace

LighterMesh SimplifyMesh(const Mesh& mesh, float maxError, float pixelError) {
    LighterMesh lighter;
    const std::vector<Vertex>& vertices = mesh.Vertices();
    const std::vector<std::uint32_t>& indices = mesh.Indices();
    if (vertices.empty() || indices.size() < 3 || indices.size() % 3 != 0) return lighter;
    for (std::uint32_t index : indices)
        if (index >= vertices.size()) return lighter;  // a broken mesh is left as it is

    Places places = FindPlaces(vertices);
    std::vector<std::uint32_t> welded(indices.size());
    for (std::size_t i = 0; i < indices.size(); ++i) welded[i] = places.verticesAt[places.placeOf[indices[i]]].front();

    std::vector<std::uint32_t> kept(indices.size());
    float error = 0.0f;
    std::size_t count = meshopt_simplify(kept.data(), welded.data(), welded.size(), &vertices[0].position.x, vertices.size(),
                                         sizeof(Vertex), 0, std::max(maxError, 0.0f), meshopt_SimplifyLockBorder, &error);
    if (count == 0 || count * 4 > indices.size() * 3) return lighter;
    kept.resize(count);

    // Back from places to the vertices each triangle should use on its side of a seam. A
    // collapse across a thin wall (a bell's mouth, a flat disc) can turn a triangle over: it then
    // faces against its corners' normals and would shade as a pale sheet. Such triangles are left
    // out; a copy that would lose much of its surface that way is not used at all.
    float turnedArea = 0.0f, area = 0.0f;
    std::size_t keptCount = 0;
    for (std::size_t t = 0; t + 2 < kept.size(); t += 3) {
        std::uint32_t corner[3] = {kept[t], kept[t + 1], kept[t + 2]};
        // Outwards, as the mesh's normals are made; the same for every vertex at a place.
        glm::vec3 face = glm::cross(vertices[corner[1]].position - vertices[corner[0]].position,
                                    vertices[corner[2]].position - vertices[corner[0]].position);
        float size = glm::length(face);
        glm::vec3 faceNormal = size > 0.0f ? face / size : glm::vec3(0.0f);
        // The corner with a single vertex at its place anchors the triangle's side of the seam.
        const Vertex* anchor = &vertices[corner[0]];
        for (std::uint32_t c : corner)
            if (places.verticesAt[places.placeOf[c]].size() == 1) anchor = &vertices[c];
        glm::vec3 normals(0.0f);
        for (std::uint32_t& c : corner) {
            c = CornerVertex(vertices, places.verticesAt[places.placeOf[c]], *anchor, faceNormal);
            normals += vertices[c].normal;
        }
        area += size;
        if (glm::dot(face, normals) < 0.0f) {
            turnedArea += size;
            continue;
        }
        for (std::uint32_t c : corner) kept[keptCount++] = c;
    }
    if (turnedArea > area * kMostTurned || keptCount == 0) return lighter;
    kept.resize(keptCount);
    // The triangles in an order that reuses vertices while they are fresh.
    meshopt_optimizeVertexCache(kept.data(), kept.data(), kept.size(), vertices.size());

    // Only the vertices the kept triangles use, numbered in their first use.
    std::vector<std::uint32_t> renumbered(vertices.size(), kNone);
    std::vector<Vertex> lighterVertices;
    for (std::uint32_t& index : kept) {
        if (renumbered[index] == kNone) {
            renumbered[index] = std::uint32_t(lighterVertices.size());
            lighterVertices.push_back(vertices[index]);
            lighter.sourceVertex.push_back(index);
        }
        index = renumbered[index];
    }
    lighter.mesh = std::make_shared<Mesh>(std::move(lighterVertices), std::move(kept));
    lighter.error = error;
    // The error is measured against the largest side of the mesh's box, the size on screen
    // across its bounding sphere, which is the box's diagonal.
    glm::vec3 size = mesh.LocalBounds().max - mesh.LocalBounds().min;
    float largest = std::max({size.x, size.y, size.z});
    lighter.belowPixels = error > 0.0f && largest > 0.0f ? pixelError * glm::length(size) / (error * largest) : std::numeric_limits<float>::max();
    return lighter;
}

LighterMeshes LighterCopies(const Mesh& mesh, std::span<const float> errors, float pixelError) {
    LighterMeshes copies;
    for (float error : errors) {
        LighterMesh copy = SimplifyMesh(mesh, error, pixelError);
        if (!copy.mesh) continue;
        std::size_t before = copies.empty() ? mesh.Indices().size() : copies.back().mesh->Indices().size();
        if (copy.mesh->Indices().size() * 4 > before * 3) continue;
        copies.push_back(std::move(copy));
    }
    return copies;
}

const Mesh* MeshForPixels(const Mesh& original, const LighterMeshes* lighter, float pixels) {
    const Mesh* chosen = &original;
    if (!lighter) return chosen;
    for (const LighterMesh& copy : *lighter)
        if (copy.mesh && pixels < copy.belowPixels) chosen = copy.mesh.get();
    return chosen;
}

}  // namespace engine

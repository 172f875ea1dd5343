/*
 * Builds a bendable capsule as plain lists and turns such lists into an engine mesh. Rings are
 * added from the lower pole up, through the lower half, the cylinder and the upper half, under one
 * running index that serves texture coordinates, bends and triangles. The cylinder leaves behind
 * its last centre and bend, and the upper half is set on them. The conversion checks the indices
 * and copies the lists, so the draft stays unchanged.
 */
#include "world/prototype/mesh_draft.h"

#include <glm/geometric.hpp>

#include <algorithm>
#include <cmath>

namespace vantrel::ProceduralBody {
namespace {

constexpr float kDegreesToRadians = 3.14159265358979f / 180.0f;
// A vertex closer to the origin than this gets a zero normal, which avoids dividing by a length
// near zero.
constexpr float kShortestNormal = 1e-5f;

/// A ring's bend; rings beyond the list stand straight.
float Bend(std::span<const float> bends, int ring) {
    return ring >= 0 && static_cast<std::size_t>(ring) < bends.size() ? bends[static_cast<std::size_t>(ring)] : 0.0f;
}

/// Adds a vertex with its normal (from the body's centre) and texture coordinate.
void AddVertex(MeshDraft& draft, glm::vec3 position, glm::vec2 uv) {
    draft.vertices.push_back(position);
    const float length = glm::length(position);
    draft.normals.push_back(length > kShortestNormal ? position / length : glm::vec3(0.0f));
    draft.uv.push_back(uv);
}

}  // namespace

glm::vec3 MeshDraft::PointOnSpheroid(float radius, float height, float horizontalAngle, float verticalAngle) {
    const float h = horizontalAngle * kDegreesToRadians;
    const float v = verticalAngle * kDegreesToRadians;
    return {std::sin(h) * radius * std::cos(v), std::sin(v) * height, std::cos(h) * radius * std::cos(v)};
}

MeshDraft MeshDraft::Capsula(float radius, int horizontalSegments, int verticalSegments, int verticalSegmentsCapsula,
                             float heighCapsula, std::span<const float> naklonKoef) {
    MeshDraft draft;
    draft.name = kCapsuleName;
    const int columns = std::max(horizontalSegments, 1);
    const int rows = std::max(verticalSegments, 1);
    const int cylinder = verticalSegmentsCapsula;
    const float segmentAngle = 360.0f / static_cast<float>(columns);
    const float ringAngle = 180.0f / static_cast<float>(rows);
    const float textureHeight = (2.0f * radius + heighCapsula) * 0.25f;
    const int rowCount = rows + cylinder;
    // An odd row count rounds down: 5 rows give 2, so the lower half ends at -18 degrees, while 4
    // rows end it on the equator.
    const int half = static_cast<int>(static_cast<float>(rows) * 0.5f);
    const auto uvOf = [&](int column, int ring) {
        return glm::vec2(static_cast<float>(column) / static_cast<float>(columns),
                         textureHeight * static_cast<float>(ring) / static_cast<float>(rowCount));
    };

    // The lower half of the sphere, pole first.
    int ring = 0;
    float y0 = 0.0f;
    for (; ring <= half; ++ring) {
        const float angle = -90.0f + static_cast<float>(ring) * ringAngle;
        // The last column repeats the position of column 0 with u at 1, so the texture closes at
        // the seam without running backwards.
        for (int k = 0; k <= columns; ++k) {
            const glm::vec3 p = PointOnSpheroid(radius, radius, -static_cast<float>(k) * segmentAngle, angle);
            AddVertex(draft, p, uvOf(k, ring));
            y0 = p.y;
        }
    }

    // The cylinder: each ring one step further along the bent axis.
    float centreY = y0, centreZ = 0.0f;
    float bend = 0.0f;
    if (cylinder >= 0) {
        // A cylinder of no rings (a body shorter than one ring) is one ring on the equator.
        const float step = cylinder > 0 ? heighCapsula * 10.0f / static_cast<float>(cylinder) / 10.0f : 0.0f;
        // A length of 2 with 4 segments gives steps of 0.5, and the five rings 0 to 4 span that 2
        // from first to last.
        for (int j = 0; j <= cylinder; ++j, ++ring) {
            // The bend is the ring's own angle, not added to the one before, while the centre adds
            // up step by step. The index counts from the lower pole: with 8 rows the first
            // cylinder ring reads entry 5.
            bend = Bend(naklonKoef, ring);
            centreZ -= step * std::sin(bend);
            centreY += step * std::cos(bend);
            for (int k = 0; k <= columns; ++k) {
                const glm::vec3 p = PointOnSpheroid(radius, radius, -static_cast<float>(k) * segmentAngle, 0.0f);
                // The ring stays at right angles to its step: at bend 0 p.z goes to z and the step
                // to y; at a quarter turn p.z goes to y and the step to -z.
                AddVertex(draft, {p.x, centreY + std::sin(bend) * p.z, centreZ + std::cos(bend) * p.z}, uvOf(k, ring));
            }
        }
    }

    // The upper half, turned by the last bend and set on the last centre.
    for (int i = half + 1; i <= rows; ++i, ++ring) {
        // The angle follows i, because `ring` has counted the cylinder's rings as well.
        const float angle = -90.0f + static_cast<float>(i) * ringAngle;
        for (int k = 0; k <= columns; ++k) {
            const glm::vec3 p = PointOnSpheroid(radius, radius, -static_cast<float>(k) * segmentAngle, angle);
            AddVertex(draft,
                      {p.x, centreY + std::sin(bend) * p.z + std::cos(bend) * p.y,
                       centreZ + std::cos(bend) * p.z - std::sin(bend) * p.y},
                      uvOf(k, ring));
        }
    }

    // Two triangles for each quad between neighbouring rings.
    const int rings = ring;
    for (int q = 0; q + 1 < rings && q <= rowCount; ++q) {
        for (int c = 0; c < columns; ++c) {
            // With 8 columns a ring has 9 vertices: ring 2, column 3 gives f 21 and g 30, and the
            // triangles 21, 30, 22 and 22, 30, 31.
            const int f = q * (columns + 1) + c;
            const int g = (q + 1) * (columns + 1) + c;
            draft.triangles.insert(draft.triangles.end(), {f, g, f + 1, f + 1, g, g + 1});
        }
    }
    return draft;
}

std::shared_ptr<engine::Mesh> MeshDraft::ToMesh() const {
    std::vector<engine::Vertex> meshVertices(vertices.size());
    for (std::size_t i = 0; i < vertices.size(); ++i) {
        meshVertices[i].position = vertices[i];
        // A list may be shorter than the vertices; the vertices past its end keep the field's
        // default.
        if (i < normals.size()) meshVertices[i].normal = normals[i];
        if (i < colors.size()) meshVertices[i].colour = colors[i];
        if (i < uv.size()) meshVertices[i].uv = uv[i];
    }
    std::vector<std::uint32_t> indices;
    indices.reserve(triangles.size());
    for (std::size_t t = 0; t + 2 < triangles.size(); t += 3) {
        // All three corners are checked before one is written, so the indices stay in whole
        // triples. One or two entries left over at the end are dropped by the loop's condition.
        bool inside = true;
        for (std::size_t corner = 0; corner < 3; ++corner) {
            const std::int32_t index = triangles[t + corner];
            inside = inside && index >= 0 && static_cast<std::size_t>(index) < vertices.size();
        }
        if (!inside) continue;
        for (std::size_t corner = 0; corner < 3; ++corner) indices.push_back(static_cast<std::uint32_t>(triangles[t + corner]));
    }
    auto mesh = std::make_shared<engine::Mesh>(std::move(meshVertices), std::move(indices));
    // Tangents go in only as a complete list, one for each vertex.
    if (tangents.size() == vertices.size()) mesh->SetTangents(tangents);
    mesh->SetExtraUv(2, uv2);
    mesh->SetExtraUv(3, uv3);
    mesh->SetExtraUv(4, uv4);
    return mesh;
}

}  // namespace vantrel::ProceduralBody

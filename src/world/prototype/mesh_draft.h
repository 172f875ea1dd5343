#pragma once
/// `ProceduralBody::MeshDraft`: the lists of a mesh being built, and the capsule body of the land
/// prototype built into them. A capsule is a sphere cut at its equator with rings of a cylinder
/// between the halves; each ring of the cylinder leans by its own bend angle, so the body can be
/// lengthened and bent. Rings run from the lower pole up, each with one vertex per column and a
/// last one on the seam; vertex k of ring r has index r x (columns + 1) + k. Plain data, no scene.

#include "engine/render/mesh.h"

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <vector>

namespace vantrel::ProceduralBody {

class MeshDraft {
public:
    /// The name every capsule body's mesh gets.
    static constexpr const char* kCapsuleName = "Capsula";

    std::string name;
    std::vector<glm::vec3> vertices;
    std::vector<std::int32_t> triangles;  ///< three indices a triangle
    std::vector<glm::vec3> normals;
    std::vector<glm::vec4> tangents;
    std::vector<glm::vec2> uv, uv2, uv3, uv4;
    std::vector<glm::vec4> colors;

    /// The capsule of sphere `radius` with `horizontalSegments` columns (H), `verticalSegments`
    /// rows of the sphere from pole to pole (V) and `verticalSegmentsCapsula` rings of a cylinder
    /// (C) of length `heighCapsula` between its halves. `naklonKoef` holds the bend of each ring
    /// in radians, by ring index of the whole mesh; rings past its end are straight. With C below
    /// 0 there is no cylinder. The mesh has V + C + 2 rings of H + 1 vertices.
    static MeshDraft Capsula(float radius, int horizontalSegments, int verticalSegments, int verticalSegmentsCapsula,
                             float heighCapsula, std::span<const float> naklonKoef);
    /// The point of a spheroid at horizontal angle h and vertical angle v (degrees): (sin h x
    /// radius x cos v, sin v x height, cos h x radius x cos v).
    static glm::vec3 PointOnSpheroid(float radius, float height, float horizontalAngle, float verticalAngle);

    /// A mesh of the draft: its vertices, triangles, normals, colours (white where there are
    /// none), texture coordinates and tangents. Indices outside the vertices drop their triangle.
    std::shared_ptr<engine::Mesh> ToMesh() const;
};

}  // namespace vantrel::ProceduralBody

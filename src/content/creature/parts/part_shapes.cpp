/*
 * Makes the meshes that parts are put together from. Round bodies come from the lathe, cones,
 * horns and tubes from a path swept with one radius per point, and the sphere patch from a grid of
 * its own. The edits leave their input alone and return a new mesh, so a shape can be used again
 * after it was transformed or merged. Reshaped works out fresh normals, while Transformed and
 * Flattened carry the old ones along.
 */
#include "content/creature/parts/part_shapes.h"

#include "content/meshes/lathe.h"
#include "content/meshes/tapered_sweep.h"

#include <glm/geometric.hpp>
#include <glm/mat3x3.hpp>
#include <glm/matrix.hpp>
#include <glm/gtc/matrix_transform.hpp>

#include <algorithm>
#include <cmath>
#include <vector>

namespace vantrel::content::parts {

// Builds a unit shape and stretches it, so the normals depend on the inverse of that stretch: none
// of the half-sizes may be zero.
MeshPtr Ellipsoid(glm::vec3 centre, glm::vec3 halfSize, glm::vec4 colour, int segments) {
    segments = std::max(segments, 4);
    // The profile gets about half as many points as there are segments round it: 14 segments give
    // 9 points, 8 give 6.
    MeshPtr unit = Lathe(RoundProfile(1.0f, 2.0f, 0.0f, segments / 2 + 2), segments, colour);
    glm::mat4 matrix = glm::translate(glm::mat4(1.0f), centre) * glm::scale(glm::mat4(1.0f), halfSize);
    return Transformed(unit, matrix);
}

// The base and the tip must differ, since their difference is normalised. For radius 0.11 and
// height 0.45 the rings are 0 at y = -0.0165, 0.066 at the base, 0.088 at y = 0.09, and then
// shrink evenly to 0 at the tip.
MeshPtr Cone(glm::vec3 base, glm::vec3 tip, float radius, glm::vec4 colour, int sides) {
    const int rings = 5;  // the flank is straight: a few rings carry the taper (and a hooked beak's bend)
    std::vector<glm::vec3> path;
    std::vector<float> radii;
    for (int i = 0; i <= rings; ++i) {
        float t = float(i) / float(rings);
        path.push_back(base + (tip - base) * t);
        // A rounded shoulder at the base, a straight flank, a point at the tip.
        float r = radius * (1.0f - t);
        if (i == 0) r = radius * 0.6f;
        radii.push_back(r);
    }
    // Close the base with a small cap ring so the cone sits flush on the body.
    path.insert(path.begin(), base - glm::normalize(tip - base) * (radius * 0.15f));
    radii.insert(radii.begin(), 0.0f);
    return TaperedSweep(path, radii, std::max(sides, 4), colour);
}

MeshPtr Tube(std::span<const glm::vec3> path, std::span<const float> radii, glm::vec4 colour, int sides) {
    return TaperedSweep(path, radii, std::max(sides, 4), colour);
}

MeshPtr Horn(glm::vec3 base, glm::vec3 direction, float length, float radius, float bend, glm::vec4 colour) {
    glm::vec3 along = glm::normalize(direction);
    // For a horn pointing along +y the side is +x, so a positive bend leans to +x. A direction
    // along z has no such side: the cross product would be zero and could not be normalised.
    glm::vec3 side = glm::normalize(glm::cross(along, glm::vec3(0.0f, 0.0f, 1.0f)));
    const int rings = 7;
    std::vector<glm::vec3> path;
    std::vector<float> radii;
    path.push_back(base - along * (radius * 0.2f));
    radii.push_back(0.0f);
    for (int i = 0; i <= rings; ++i) {
        float t = float(i) / float(rings);
        // The square keeps the root straight and leaves most of the bend to the end: with a bend
        // of 0.16, the middle is shifted by 0.04 and the tip by the full 0.16.
        path.push_back(base + along * (length * t) + side * (bend * t * t));
        // The taper alone would leave 8% of the radius at the tip, so the last ring is set to 0 to
        // close it.
        radii.push_back(i == rings ? 0.0f : radius * (1.0f - 0.92f * t));
    }
    return TaperedSweep(path, radii, 9, colour);
}

// The triangles keep their indices, so a reshape that mirrors the mesh would turn them inside out.
MeshPtr Reshaped(const MeshPtr& mesh, const std::function<glm::vec3(glm::vec3)>& reshape) {
    std::vector<engine::Vertex> vertices = mesh->Vertices();
    for (engine::Vertex& vertex : vertices) vertex.position = reshape(vertex.position);
    auto result = std::make_shared<engine::Mesh>(std::move(vertices), mesh->Indices());
    result->RecalculateNormals();
    return result;
}

// The matrix must have an inverse, so no axis may be scaled to zero. A mirroring matrix would also
// reverse the triangles, whose order is kept.
MeshPtr Transformed(const MeshPtr& mesh, const glm::mat4& matrix) {
    // Normals through the inverse transpose keep the lathe's seam and poles smooth, which
    // recomputing them from the triangles would not.
    glm::mat3 normalMatrix = glm::transpose(glm::inverse(glm::mat3(matrix)));
    std::vector<engine::Vertex> vertices = mesh->Vertices();
    for (engine::Vertex& vertex : vertices) {
        vertex.position = glm::vec3(matrix * glm::vec4(vertex.position, 1.0f));
        // Halving z turns the normal (0, 0.71, 0.71) into (0, 0.45, 0.89) once its length is
        // restored: the flatter surface faces z more.
        glm::vec3 normal = normalMatrix * vertex.normal;
        float length = glm::length(normal);
        // A normal without length cannot be scaled to 1, so the vertex keeps the one it had.
        if (length > 0.0f) vertex.normal = normal / length;
    }
    return std::make_shared<engine::Mesh>(std::move(vertices), mesh->Indices());
}

MeshPtr Merged(std::span<const MeshPtr> meshes) {
    std::vector<engine::Vertex> vertices;
    std::vector<std::uint32_t> indices;
    for (const MeshPtr& mesh : meshes) {
        if (!mesh) continue;
        // Taken before the vertices are added: if 40 are already there, index 3 of this mesh
        // becomes 43.
        auto offset = std::uint32_t(vertices.size());
        vertices.insert(vertices.end(), mesh->Vertices().begin(), mesh->Vertices().end());
        for (std::uint32_t index : mesh->Indices()) indices.push_back(index + offset);
    }
    return std::make_shared<engine::Mesh>(std::move(vertices), std::move(indices));
}

MeshPtr Merged(std::initializer_list<MeshPtr> meshes) { return Merged(std::span<const MeshPtr>(meshes.begin(), meshes.size())); }

// Squeezes towards the plane z = 0, not towards the middle of the mesh, so a shape off that plane
// also moves closer to it. The factor must not be 0.
MeshPtr Flattened(const MeshPtr& mesh, float factor) {
    return Transformed(mesh, glm::scale(glm::mat4(1.0f), glm::vec3(1.0f, 1.0f, factor)));
}

// An amount of 0.3 keeps 70% of each colour channel. Alpha is left alone, so see-through colours
// stay as clear as they were.
glm::vec4 Darker(glm::vec4 colour, float amount) {
    float keep = 1.0f - amount;
    return {colour.r * keep, colour.g * keep, colour.b * keep, colour.a};
}

}  // namespace vantrel::content::parts

#include "content/meshes/mesh_building.h"

#include <cmath>

namespace vantrel::content::parts {

// The azimuths must rise from the first to the second; swapping them would mirror the grid and
// turn its triangles over.
MeshPtr SpherePatch(float radius, float polarTo, float azimuthFrom, float azimuthTo, glm::vec4 colour) {
    const int rings = 6, columns = 11;
    std::vector<engine::Vertex> vertices;
    std::vector<std::uint32_t> indices;
    for (int ring = 0; ring < rings; ++ring) {
        // Dividing by one less than the count puts the last ring exactly on the edge: a polar
        // limit of 90 degrees gives rings at 0, 18, 36, 54, 72 and 90. The first ring is a single
        // point, the pole, repeated for each column.
        float polar = polarTo * float(ring) / float(rings - 1);
        for (int column = 0; column < columns; ++column) {
            float azimuth = azimuthFrom + (azimuthTo - azimuthFrom) * float(column) / float(columns - 1);
            glm::vec3 direction{std::sin(polar) * std::cos(azimuth), std::cos(polar), std::sin(polar) * std::sin(azimuth)};
            engine::Vertex vertex;
            vertex.position = direction * radius;
            vertex.normal = direction;
            vertex.colour = colour;
            vertex.uv = {float(column) / float(columns - 1), float(ring) / float(rings - 1)};
            vertices.push_back(vertex);
        }
    }
    StitchRings(vertices, indices, rings, columns);
    return std::make_shared<engine::Mesh>(std::move(vertices), std::move(indices));
}

}  // namespace vantrel::content::parts

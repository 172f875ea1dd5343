/*
 * Turns a 2D profile into a closed surface of revolution. Lathe places one ring of vertices per
 * profile point, takes each ring's slope from ProfileNormal and leaves the triangles to
 * StitchRings. RoundProfile makes a ready profile whose ends are exact poles.
 */
#include "content/meshes/lathe.h"

#include "content/meshes/mesh_building.h"

#include <glm/geometric.hpp>
#include <glm/gtc/constants.hpp>

#include <cmath>

namespace vantrel::content {
namespace {

/// The outward normal of the profile at point i, in (radius, height).
glm::vec2 ProfileNormal(std::span<const glm::vec2> profile, std::size_t i) {
    // The slope spans both neighbours; at either end the point itself replaces the missing one.
    glm::vec2 before = profile[i == 0 ? 0 : i - 1];
    glm::vec2 after = profile[i + 1 < profile.size() ? i + 1 : i];
    glm::vec2 along = after - before;
    // Turns the slope a quarter clockwise: a wall going straight up, (0, 1), gives (1, 0), away
    // from the axis. A profile listed from top to bottom would get inward normals.
    glm::vec2 normal(along.y, -along.x);
    float length = glm::length(normal);
    // Coinciding neighbours have no slope, so the first point faces down and others up.
    if (length == 0.0f) return {0.0f, i == 0 ? -1.0f : 1.0f};
    normal /= length;
    // Closing points have a purely vertical normal, so the pole stays round.
    if (profile[i].x == 0.0f) normal = glm::vec2(0.0f, normal.y < 0.0f ? -1.0f : 1.0f);
    return normal;
}

}  // namespace

std::shared_ptr<engine::Mesh> Lathe(std::span<const glm::vec2> profile, int segments, glm::vec4 colour) {
    std::vector<engine::Vertex> vertices;
    std::vector<std::uint32_t> indices;
    // Also keeps the uv division by size - 1 away from zero.
    if (profile.size() < 2 || segments < 3) return std::make_shared<engine::Mesh>();
    // With 8 segments there are 9 columns; the first and last coincide, with u = 0 and u = 1.
    const int columns = segments + 1;  // the seam column is doubled for its uv
    for (std::size_t i = 0; i < profile.size(); ++i) {
        glm::vec2 normal = ProfileNormal(profile, i);
        for (int column = 0; column < columns; ++column) {
            float turn = float(column) / float(segments);
            float angle = turn * glm::two_pi<float>();
            float cosine = std::cos(angle), sine = std::sin(angle);
            engine::Vertex vertex;
            vertex.position = {profile[i].x * cosine, profile[i].y, profile[i].x * sine};
            vertex.normal = glm::normalize(glm::vec3(normal.x * cosine, normal.y, normal.x * sine));
            vertex.colour = colour;
            vertex.uv = {turn, float(i) / float(profile.size() - 1)};
            vertices.push_back(vertex);
        }
    }
    // Must follow the loop, since winding is decided from finished positions and normals.
    StitchRings(vertices, indices, int(profile.size()), columns);
    return std::make_shared<engine::Mesh>(std::move(vertices), std::move(indices));
}

// Needs at least two points, because the step divides by points - 1.
std::vector<glm::vec2> RoundProfile(float radius, float height, float bulge, int points) {
    std::vector<glm::vec2> profile;
    for (int i = 0; i < points; ++i) {
        float t = float(i) / float(points - 1);
        // Skew the parameter so the widest point moves with the bulge.
        float skewed = std::pow(t, std::exp2(bulge));
        float angle = skewed * glm::pi<float>();
        // The end radii are set to exactly 0, as a rounded sine of pi would miss the pole test in
        // ProfileNormal.
        float r = i == 0 || i == points - 1 ? 0.0f : radius * std::sin(angle);
        float y = height * 0.5f * -std::cos(angle);
        profile.push_back({r, y});
    }
    return profile;
}

}  // namespace vantrel::content

/*
 * Checks the meshes that Lathe turns from a profile and TaperedSweep draws along a path. Both
 * tests hand their mesh to one helper, with a function giving the centre its faces must point away
 * from: the axis, or the nearest path point. They then check the vertex layout, ring after ring,
 * each with one column more than its sides.
 */
#include "content/meshes/lathe.h"

#include "content/meshes/tapered_sweep.h"

#include <glm/geometric.hpp>
#include <gtest/gtest.h>

namespace vantrel::content {
namespace {

/// Every triangle faces along its vertices' normals, and normals point away from the axis/path.
void ExpectOutwardAndSmooth(const engine::Mesh& mesh, const std::function<glm::vec3(glm::vec3)>& centreOf) {
    const auto& v = mesh.Vertices();
    const auto& index = mesh.Indices();
    // An empty mesh would pass both loops unchecked. The assertion leaves this helper only; the
    // calling test goes on.
    ASSERT_FALSE(index.empty());
    for (std::size_t i = 0; i < index.size(); i += 3) {
        glm::vec3 a = v[index[i]].position, b = v[index[i + 1]].position, c = v[index[i + 2]].position;
        glm::vec3 face = glm::cross(b - a, c - a);
        // Strictly above zero, so a triangle with no area fails too: the builders must leave out
        // those that collapse at a pole or tip.
        EXPECT_GT(glm::dot(face, v[index[i]].normal), 0.0f) << "triangle " << i / 3;
        EXPECT_GT(glm::dot(face, (a + b + c) / 3.0f - centreOf((a + b + c) / 3.0f)), 0.0f) << "triangle " << i / 3;
    }
    for (const auto& vertex : v) EXPECT_NEAR(glm::length(vertex.normal), 1.0f, 1e-4f);
}

TEST(Lathe, MakesAClosedRoundBodyFacingOutwardWithSmoothNormals) {
    auto profile = RoundProfile(1.0f, 2.0f, 0.3f, 12);
    auto mesh = Lathe(profile, 24);
    EXPECT_EQ(mesh->Vertices().size(), 12u * 25u);
    ExpectOutwardAndSmooth(*mesh, [](glm::vec3 p) { return glm::vec3(0, p.y, 0); });
    // The seam shares positions and normals, so no crease shows where the turn closes.
    const auto& v = mesh->Vertices();
    for (int ring = 1; ring < 11; ++ring) {
        EXPECT_NEAR(glm::distance(v[ring * 25].position, v[ring * 25 + 24].position), 0.0f, 1e-5f);
        EXPECT_NEAR(glm::distance(v[ring * 25].normal, v[ring * 25 + 24].normal), 0.0f, 1e-5f);
    }
    EXPECT_NEAR(mesh->LocalBounds().max.y, 1.0f, 1e-5f);
    EXPECT_NEAR(mesh->LocalBounds().min.y, -1.0f, 1e-5f);
}

TEST(TaperedSweep, FollowsACurvedPathWithoutTwistingAndClosesItsTip) {
    std::vector<glm::vec3> path;
    std::vector<float> radii;
    for (int i = 0; i <= 16; ++i) {
        float t = float(i) / 16.0f;
        path.push_back({std::sin(t * 2.0f) * 2.0f, t * 3.0f, 0.0f});
        radii.push_back(0.4f * (1.0f - t));
    }
    auto mesh = TaperedSweep(path, radii, 12);
    ExpectOutwardAndSmooth(*mesh, [&](glm::vec3 p) {
        glm::vec3 nearest = path[0];
        for (glm::vec3 q : path)
            if (glm::distance(p, q) < glm::distance(p, nearest)) nearest = q;
        return nearest;
    });
    // The last ring collapses to the path's end.
    const auto& v = mesh->Vertices();
    // Seventeen path points with 13 columns each put the last ring at vertex 208, where t is 1 and
    // the radius exactly 0.
    for (int column = 0; column < 13; ++column) EXPECT_NEAR(glm::distance(v[16 * 13 + column].position, path.back()), 0.0f, 1e-5f);
    // A single point spans no length, and must give an empty mesh, not null.
    EXPECT_EQ(TaperedSweep(std::span(path).first(1), std::span(radii).first(1), 12)->Vertices().size(), 0u);
}

}  // namespace
}  // namespace vantrel::content

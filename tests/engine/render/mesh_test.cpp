#include "engine/render/mesh.h"

#include <glm/geometric.hpp>
#include <gtest/gtest.h>

namespace engine {
namespace {

TEST(Mesh, TangentsRunAlongTheTextureAndKeepTheirSideOfTheNormal) {
    // A quad in the x-y plane facing -z, u along +x and v along +y; and its mirror, v along -y.
    for (const float v : {1.0f, -1.0f}) {
        std::vector<Vertex> vertices(4);
        const glm::vec2 corners[] = {{0, 0}, {1, 0}, {0, 1}, {1, 1}};
        for (int i = 0; i < 4; ++i) {
            vertices[i].position = {corners[i].x, corners[i].y, 0};
            vertices[i].uv = {corners[i].x, corners[i].y * v};
        }
        Mesh mesh(vertices, {0, 2, 1, 1, 2, 3});
        mesh.RecalculateNormals();
        mesh.RecalculateTangents();
        ASSERT_EQ(mesh.Tangents().size(), 4u);
        for (const glm::vec4& t : mesh.Tangents()) {
            EXPECT_NEAR(glm::distance(glm::vec3(t), glm::vec3(1, 0, 0)), 0.0f, 1e-5f);
            EXPECT_EQ(t.w, -v);  // the normal is -z, so normal x tangent is -y: a bitangent along +y is the minus side
        }
    }
}

TEST(Mesh, ThreeMoreTextureSetsAreKeptAndOthersRefused) {
    Mesh mesh({Vertex{}}, {});
    mesh.SetExtraUv(2, {{0.5f, 0.5f}});
    mesh.SetExtraUv(4, {{1, 1}});
    mesh.SetExtraUv(5, {{9, 9}});  // logged, ignored
    EXPECT_EQ(mesh.ExtraUv(2).size(), 1u);
    EXPECT_TRUE(mesh.ExtraUv(3).empty());
    EXPECT_EQ(mesh.ExtraUv(4)[0], glm::vec2(1, 1));
    EXPECT_TRUE(mesh.ExtraUv(5).empty());
    EXPECT_TRUE(mesh.ExtraUv(1).empty());
}

}  // namespace
}  // namespace engine

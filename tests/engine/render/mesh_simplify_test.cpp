#include "engine/render/draw_order.h"
#include "engine/render/frame_planner.h"
#include "engine/render/mesh_simplify.h"
#include "engine/render/skinned_mesh_renderer.h"

#include "support/runtime_fixture.h"

#include <glm/geometric.hpp>
#include <glm/gtc/constants.hpp>

#include <gtest/gtest.h>

#include <array>
#include <span>
#include <utility>

namespace engine {
namespace {

/// A turned sphere as the content builds them: its seam column repeated with u = 1 and a ring of
/// vertices at each pole, so many vertices share a place.
Mesh Sphere(int segments, int rings) {
    std::vector<Vertex> vertices;
    for (int r = 0; r <= rings; ++r) {
        float polar = glm::pi<float>() * float(r) / float(rings);
        for (int s = 0; s <= segments; ++s) {
            float azimuth = glm::two_pi<float>() * float(s) / float(segments);
            glm::vec3 at{std::sin(polar) * std::cos(azimuth), std::cos(polar), std::sin(polar) * std::sin(azimuth)};
            if (r == 0 || r == rings) at = {0.0f, r == 0 ? 1.0f : -1.0f, 0.0f};  // the poles' rings meet in a point
            vertices.push_back({at, at, {1, 1, 1, 1}, {float(s) / float(segments), float(r) / float(rings)}});
        }
    }
    std::vector<std::uint32_t> indices;
    auto at = [&](int r, int s) { return std::uint32_t(r * (segments + 1) + s); };
    for (int r = 0; r < rings; ++r)
        for (int s = 0; s < segments; ++s) {
            // Wound so that the cross product of the edges from the first corner points out, as the
            // meshes here face.
            indices.insert(indices.end(), {at(r, s), at(r + 1, s + 1), at(r + 1, s), at(r, s), at(r, s + 1), at(r + 1, s + 1)});
        }
    return Mesh(std::move(vertices), std::move(indices));
}

TEST(MeshSimplify, ALighterSphereKeepsItsShapeItsVerticesAndItsSeam) {
    Mesh sphere = Sphere(24, 16);
    LighterMesh copy = SimplifyMesh(sphere, 0.03f, 1.0f);
    ASSERT_TRUE(copy.mesh);
    EXPECT_LT(copy.mesh->Indices().size() * 3, sphere.Indices().size());  // at least two thirds lighter
    EXPECT_GT(copy.error, 0.0f);
    EXPECT_LE(copy.error, 0.03f);
    ASSERT_EQ(copy.sourceVertex.size(), copy.mesh->Vertices().size());
    for (std::size_t i = 0; i < copy.sourceVertex.size(); ++i) {
        const Vertex& own = copy.mesh->Vertices()[i];
        const Vertex& source = sphere.Vertices()[copy.sourceVertex[i]];
        EXPECT_EQ(own.position, source.position);
        EXPECT_EQ(own.uv, source.uv);
        EXPECT_NEAR(glm::length(own.position), 1.0f, 1e-5f);  // kept vertices stay on the surface
    }
    // The box keeps its size within the error (the sphere is 2 units across).
    EXPECT_NEAR(copy.mesh->LocalBounds().max.y - copy.mesh->LocalBounds().min.y, 2.0f, 2.0f * 0.03f + 1e-4f);
    // No triangle wraps the texture round the seam, and all still face outwards.
    const auto& v = copy.mesh->Vertices();
    const auto& t = copy.mesh->Indices();
    for (std::size_t i = 0; i + 2 < t.size(); i += 3) {
        float low = std::min({v[t[i]].uv.x, v[t[i + 1]].uv.x, v[t[i + 2]].uv.x});
        float high = std::max({v[t[i]].uv.x, v[t[i + 1]].uv.x, v[t[i + 2]].uv.x});
        EXPECT_LT(high - low, 0.5f) << "triangle " << i / 3;
        glm::vec3 face = glm::cross(v[t[i + 1]].position - v[t[i]].position, v[t[i + 2]].position - v[t[i]].position);
        glm::vec3 centre = (v[t[i]].position + v[t[i + 1]].position + v[t[i + 2]].position) / 3.0f;
        EXPECT_GE(glm::dot(face, centre), -1e-6f) << "triangle " << i / 3;
    }
    // The bounding sphere is the box's diagonal across, the error measured against its side.
    EXPECT_NEAR(copy.belowPixels, 1.0f * std::sqrt(3.0f) / copy.error, copy.belowPixels * 0.01f);
}

TEST(MeshSimplify, CopiesGrowLighterAndStandInBelowFewerPixels) {
    Mesh sphere = Sphere(32, 20);
    const float errors[] = {0.005f, 0.02f, 0.08f};
    LighterMeshes copies = LighterCopies(sphere, errors, 1.0f);
    ASSERT_GE(copies.size(), 2u);
    for (std::size_t i = 1; i < copies.size(); ++i) {
        EXPECT_LE(copies[i].mesh->Indices().size() * 4, copies[i - 1].mesh->Indices().size() * 3);
        EXPECT_LT(copies[i].belowPixels, copies[i - 1].belowPixels);
    }
    EXPECT_EQ(MeshForPixels(sphere, &copies, 1e6f), &sphere);
    EXPECT_EQ(MeshForPixels(sphere, &copies, 1.0f), copies.back().mesh.get());
    EXPECT_EQ(MeshForPixels(sphere, nullptr, 1.0f), &sphere);
}

TEST(MeshSimplify, EmptyBrokenAndAlreadyLightMeshesGetNoCopy) {
    Mesh empty;
    Mesh broken({Vertex{}, Vertex{}}, {0, 1, 2});
    Mesh triangle({Vertex{{0, 0, 0}}, Vertex{{0, 1, 0}}, Vertex{{1, 0, 0}}}, {0, 1, 2});
    for (const Mesh* mesh : {&empty, &broken, &triangle}) EXPECT_FALSE(SimplifyMesh(*mesh, 0.05f, 1.0f).mesh);
}

/// A cup turned from a profile that climbs the outside, rounds the lip and comes back down
/// inside: one surface folded into a thin wall, like a nozzle's bell.
Mesh Cup(int segments) {
    const std::vector<glm::vec2> profile = {{0.0f, 0.0f}, {0.6f, 0.02f}, {0.9f, 0.3f}, {1.0f, 1.0f}, {1.0f, 1.8f}, {1.0f, 2.0f},
                                            {0.97f, 2.02f}, {0.94f, 2.0f}, {0.94f, 1.8f}, {0.94f, 1.0f}, {0.84f, 0.32f},
                                            {0.56f, 0.07f}, {0.0f, 0.05f}};
    std::vector<Vertex> vertices;
    for (std::size_t p = 0; p < profile.size(); ++p) {
        // Normals point away from the wall: outwards on the way up, inwards on the way down.
        glm::vec2 along = profile[std::min(p + 1, profile.size() - 1)] - profile[p == 0 ? 0 : p - 1];
        glm::vec2 away = glm::normalize(glm::vec2(along.y, -along.x));
        for (int s = 0; s <= segments; ++s) {
            float azimuth = glm::two_pi<float>() * float(s) / float(segments);
            glm::vec3 round{std::cos(azimuth), 0.0f, std::sin(azimuth)};
            glm::vec3 at = round * profile[p].x + glm::vec3(0, profile[p].y, 0);
            glm::vec3 normal = glm::normalize(round * away.x + glm::vec3(0, away.y, 0));
            vertices.push_back({at, normal, {1, 1, 1, 1}, {float(s) / float(segments), float(p) / float(profile.size() - 1)}});
        }
    }
    std::vector<std::uint32_t> indices;
    auto at = [&](std::size_t p, int s) { return std::uint32_t(p * std::size_t(segments + 1) + std::size_t(s)); };
    for (std::size_t p = 0; p + 1 < profile.size(); ++p)
        for (int s = 0; s < segments; ++s) {
            std::uint32_t a = at(p, s), b = at(p + 1, s), c = at(p + 1, s + 1), d = at(p, s + 1);
            for (std::array<std::uint32_t, 3> tri : {std::array<std::uint32_t, 3>{a, b, c}, std::array<std::uint32_t, 3>{a, c, d}}) {
                // Wound to face where the corners' normals point.
                glm::vec3 face = glm::cross(vertices[tri[1]].position - vertices[tri[0]].position,
                                            vertices[tri[2]].position - vertices[tri[0]].position);
                if (glm::dot(face, vertices[tri[0]].normal + vertices[tri[1]].normal + vertices[tri[2]].normal) < 0.0f) std::swap(tri[1], tri[2]);
                indices.insert(indices.end(), tri.begin(), tri.end());
            }
        }
    return Mesh(std::move(vertices), std::move(indices));
}

TEST(MeshSimplify, AThinWallIsNeverTurnedInsideOut) {
    Mesh cup = Cup(24);
    int copies = 0;
    for (float error : {0.01f, 0.03f, 0.06f, 0.1f}) {
        LighterMesh copy = SimplifyMesh(cup, error, 1.0f);
        if (!copy.mesh) continue;
        ++copies;
        const auto& v = copy.mesh->Vertices();
        const auto& t = copy.mesh->Indices();
        float turned = 0.0f, area = 0.0f;
        for (std::size_t i = 0; i + 2 < t.size(); i += 3) {
            glm::vec3 face = glm::cross(v[t[i + 1]].position - v[t[i]].position, v[t[i + 2]].position - v[t[i]].position);
            area += glm::length(face);
            if (glm::dot(face, v[t[i]].normal + v[t[i + 1]].normal + v[t[i + 2]].normal) < 0.0f) turned += glm::length(face);
        }
        EXPECT_LE(turned, area * 0.01f) << "error " << error;
    }
    EXPECT_GE(copies, 1);  // the fine copies are still made
}

/// A camera and the height of its viewport in pixels.
struct CameraDraw {
    CameraView view;
    float viewportHeight = 0.0f;
};

/// A perspective camera at `distance` on -z looking at the origin, drawing 720 pixels high.
CameraDraw CameraAt(float distance) {
    CameraDraw camera;
    camera.view.cameraToWorld[3] = glm::vec4(0, 0, -distance, 1);
    camera.viewportHeight = 720.0f;
    return camera;
}

/// Plans the list for the camera, as drawing it would: the skin fills what the plan picks.
void Plan(const DrawList& list, const CameraDraw& camera) {
    FramePlanner planner(list, camera.view, 16.0f / 9.0f, camera.viewportHeight);
    planner.First();
}

/// A skinned sphere on one bone, with lighter copies of the given errors.
class LighterSkin : public engine_test::RuntimeFixture {
protected:
    SkinnedMeshRenderer& SkinnedSphere(std::span<const float> errors) {
        Object& body = world().CreateObject("Body");
        bone = &world().CreateObject("Bone", &body);
        auto& skin = body.AddComponent<SkinnedMeshRenderer>();
        Mesh sphere = Sphere(24, 16);
        skin.sharedMesh = std::make_shared<Mesh>(sphere.Vertices(), sphere.Indices());
        skin.bones = {bone->SelfRef()};
        skin.weights.assign(sphere.Vertices().size(), BoneWeights{});
        skin.BindCurrentPose();
        skin.lighter = std::make_shared<const LighterMeshes>(LighterCopies(*skin.sharedMesh, errors, 1.0f));
        skin.material = std::make_shared<Material>(nullptr);
        return skin;
    }
    Object* bone = nullptr;
};

TEST_F(LighterSkin, ASkinnedMeshsLighterCopyFollowsItsBentVertices) {
    const float errors[] = {0.03f};
    SkinnedMeshRenderer& skin = SkinnedSphere(errors);
    ASSERT_EQ(skin.lighter->size(), 1u);

    bone->transform.SetLocalPosition({3, 0, 0});
    DrawList list;
    skin.AppendDraws(list);
    ASSERT_EQ(list.Items().size(), 1u);
    Plan(list, CameraAt(1000.0f));  // far: the copy is drawn
    const LighterMeshes* drawn = list.Items()[0].lighter;
    ASSERT_TRUE(drawn);
    ASSERT_EQ(drawn->size(), 1u);
    const Mesh& bent = skin.Skin();
    const LighterMesh& shared = (*skin.lighter)[0];
    for (std::size_t i = 0; i < shared.sourceVertex.size(); ++i)
        EXPECT_EQ((*drawn)[0].mesh->Vertices()[i].position, bent.Vertices()[shared.sourceVertex[i]].position);
    EXPECT_NEAR((*drawn)[0].mesh->LocalBounds().Centre().x, 3.0f, 2.0f * shared.error);  // moved with the bone
    EXPECT_EQ((*drawn)[0].belowPixels, shared.belowPixels);

    // Copies given anew are followed, not the ones filled before.
    const float coarser[] = {0.1f};
    skin.lighter = std::make_shared<const LighterMeshes>(LighterCopies(*skin.sharedMesh, coarser, 1.0f));
    ASSERT_EQ(skin.lighter->size(), 1u);
    DrawList again;
    skin.AppendDraws(again);
    ASSERT_TRUE(again.Items()[0].lighter);
    EXPECT_EQ((*again.Items()[0].lighter)[0].mesh->Indices(), (*skin.lighter)[0].mesh->Indices());
    EXPECT_EQ((*again.Items()[0].lighter)[0].mesh->Vertices().size(), (*skin.lighter)[0].sourceVertex.size());
}

TEST_F(LighterSkin, OnlyTheCopyACamerasPlanPicksIsFilledAndItFollowsTheBones) {
    const float errors[] = {0.01f, 0.05f};
    SkinnedMeshRenderer& skin = SkinnedSphere(errors);
    ASSERT_EQ(skin.lighter->size(), 2u);

    // Draws collected and planned for one camera; the copy that camera draws is the one the plan picks.
    auto collect = [&](DrawList& list, const CameraDraw& camera) {
        skin.AppendDraws(list);
        Plan(list, camera);
        const DrawItem& item = list.Items().at(0);
        return MeshForPixels(*item.mesh, item.lighter, PixelsAcross(item.worldBounds, camera.view, camera.viewportHeight));
    };
    auto expectFollows = [&](const DrawList& list, const Mesh* drawn, std::size_t level) {
        const DrawItem& item = list.Items().at(0);
        ASSERT_TRUE(item.lighter);
        ASSERT_EQ(drawn, (*item.lighter)[level].mesh.get());
        const std::vector<std::uint32_t>& sources = (*skin.lighter)[level].sourceVertex;
        const Mesh& bent = skin.Skin();  // the whole mesh, bent for the bones as they are
        for (std::size_t i = 0; i < sources.size(); ++i)
            ASSERT_EQ(drawn->Vertices()[i].position, bent.Vertices()[sources[i]].position) << "vertex " << i;
    };

    CameraDraw far = CameraAt(1000.0f), middle = CameraAt(1.0f);
    for (float distance = 2.0f; distance < 1000.0f; distance *= 1.25f) {  // the nearest the finer copy draws
        middle = CameraAt(distance);
        DrawList probe;
        if (collect(probe, middle) == (*probe.Items()[0].lighter)[0].mesh.get()) break;
    }
    DrawList list;
    expectFollows(list, collect(list, far), 1);
    const LighterMeshes& own = *list.Items()[0].lighter;
    auto positions = [](const Mesh& mesh) {
        std::vector<glm::vec3> at;
        for (const Vertex& vertex : mesh.Vertices()) at.push_back(vertex.position);
        return at;
    };
    std::vector<glm::vec3> coarseBefore = positions(*own[1].mesh);

    bone->transform.SetLocalPosition({3, 0, 0});  // the bent body moves; the near camera draws the finer copy
    DrawList closer;
    expectFollows(closer, collect(closer, middle), 0);
    EXPECT_EQ(positions(*own[1].mesh), coarseBefore);  // not drawn, so not filled

    DrawList back;  // far again: the coarse copy is filled for where the bones are now
    expectFollows(back, collect(back, far), 1);
    EXPECT_NEAR(own[1].mesh->LocalBounds().Centre().x, 3.0f, 0.2f);

    // A camera that does not see the body's layer draws nothing of it: nothing is filled.
    bone->transform.SetLocalPosition({-3, 0, 0});
    CameraDraw blind = far;
    blind.view.cullingMask = 0;
    DrawList unseen;
    collect(unseen, blind);
    EXPECT_NEAR(own[1].mesh->LocalBounds().Centre().x, 3.0f, 0.2f);
}

TEST_F(LighterSkin, ADrawsBoundsComeFromTheBonesAndHoldEveryBentVertex) {
    const float errors[] = {0.05f};
    SkinnedMeshRenderer& skin = SkinnedSphere(errors);
    bone->transform.SetLocalPosition({3, 1, 0});
    bone->transform.SetLocalEulerAngles({0, 0, 40});
    bone->transform.SetLocalScale(glm::vec3(1.5f));
    const CameraDraw camera = CameraAt(1000.0f);
    DrawList list;
    skin.AppendDraws(list);
    Plan(list, camera);
    const engine::Sphere drawn = list.Items().at(0).worldBounds;
    const engine::Sphere seen = skin.WorldSphere();
    const Mesh& bent = skin.Skin();
    const engine::Sphere exact{bent.LocalBounds().Centre(), glm::length(bent.LocalBounds().Extents())};
    for (const Vertex& vertex : bent.Vertices()) {
        EXPECT_LE(glm::distance(vertex.position, drawn.centre), drawn.radius + 1e-4f);
        EXPECT_LE(glm::distance(vertex.position, seen.centre), seen.radius + 1e-4f);
    }
    EXPECT_LT(drawn.radius, exact.radius * 1.5f);  // about the body, not the world
}

}  // namespace
}  // namespace engine

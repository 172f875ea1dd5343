#include "engine/render/frame_planner.h"
#include "engine/render/impostor_atlas.h"
#include "engine/render/planned_scene.h"

#include <gtest/gtest.h>

#include <glm/gtc/matrix_transform.hpp>

#include <algorithm>
#include <cmath>
#include <memory>

namespace engine {
namespace {

using planned_scene::Box;
using planned_scene::Camera;

Material PictureMaterial() {
    Material material(nullptr);
    material.impostors = true;
    return material;
}

DrawPlan Plan(const Mesh& mesh, const Material& material, const glm::mat4& pose, ImpostorAtlas& atlas, bool steady = true,
              float viewportHeight = 360.0f) {
    DrawList list;
    list.AddMesh(mesh, material, {.objectToWorld = pose, .merging = Merging::Allowed, .steadyShape = steady});
    atlas.BeginFrame();
    return PlanDraws(list, Camera(), 16.0f / 9.0f, viewportHeight, &atlas);
}

TEST(ImpostorAtlas, ASmallSteadyOpaqueMeshBecomesAQuadOnceBakedThenReused) {
    Mesh box = Box();
    Material material = PictureMaterial();
    ImpostorAtlas atlas;
    glm::mat4 pose = glm::translate(glm::mat4(1.0f), glm::vec3(1, 2, 0));
    DrawPlan plan = Plan(box, material, pose, atlas);
    ASSERT_EQ(plan.batches.size(), 1u);
    EXPECT_EQ(plan.batches[0].kind, BatchKind::Pictures);
    ASSERT_EQ(plan.vertices.size(), 4u);
    ASSERT_EQ(atlas.Waiting().size(), 1u);
    const ImpostorBake& bake = atlas.Waiting()[0];
    EXPECT_EQ(bake.mesh, &box);
    // The picture's matrix fits the box's bounding sphere into the unit sphere, facing the viewer.
    for (const Vertex& corner : box.Vertices()) {
        glm::vec3 inPicture = glm::vec3(bake.meshToPicture * glm::vec4(corner.position, 1.0f));
        EXPECT_LE(glm::length(inPicture), 1.0f + 1e-4f);
    }
    // The quad lies around the box's centre, no wider than its sphere, and reads the picture.
    glm::vec3 middle(0.0f);
    for (const Vertex& corner : plan.vertices) {
        middle += corner.position * 0.25f;
        EXPECT_LE(glm::length(corner.position - glm::vec3(1, 2, 0)), glm::length(glm::vec3(0.2f, 0.1f, 0.1f)) * 1.5f);
        EXPECT_GT(corner.colour.a, 0.0f);  // not mirrored
    }
    EXPECT_NEAR(middle.x, 1.0f, 0.02f);
    EXPECT_NEAR(middle.y, 2.0f, 0.02f);

    // Baked once: the next frames, and the mesh turned about the line of sight, moved or scaled
    // evenly, use the same picture.
    atlas.Bake([](const ImpostorBake&) {});  // no context here: the bookkeeping alone
    for (const glm::mat4& moved : {pose, glm::rotate(pose, 1.1f, glm::vec3(0, 0, 1)), glm::translate(pose, glm::vec3(-3, 0, 0)),
                                   glm::scale(pose, glm::vec3(1.3f))}) {
        plan = Plan(box, material, moved, atlas);
        EXPECT_EQ(plan.batches.at(0).kind, BatchKind::Pictures);
        EXPECT_TRUE(atlas.Waiting().empty());
    }
    EXPECT_EQ(atlas.PictureCount(), 1u);

    // Seen from elsewhere (turned about another axis), it needs a picture of its own.
    plan = Plan(box, material, glm::rotate(pose, 0.6f, glm::vec3(1, 0, 0)), atlas);
    EXPECT_EQ(plan.batches.at(0).kind, BatchKind::Pictures);
    EXPECT_EQ(atlas.Waiting().size(), 1u);
}

TEST(ImpostorAtlas, MeshesThatCannotStandStillInAPictureAreDrawnAsMeshes) {
    Mesh box = Box();
    Material pictured = PictureMaterial();
    Material plain(nullptr);
    Material seeThrough = PictureMaterial();
    seeThrough.renderQueue = kQueueTransparent;
    seeThrough.blend = BlendMode::Alpha;
    const glm::mat4 still(1.0f);
    struct Case {
        const char* what;
        const Material* material;
        glm::mat4 pose;
        bool steady;
        float viewportHeight;
    };
    const Case cases[] = {
        {"its shader cannot bake", &plain, still, true, 360.0f},
        {"see-through", &seeThrough, still, true, 360.0f},
        {"edited every frame", &pictured, still, false, 360.0f},
        {"large on screen", &pictured, still, true, 2000.0f},
        {"squashed", &pictured, glm::scale(still, glm::vec3(1.0f, 0.5f, 1.0f)), true, 360.0f},
    };
    for (const Case& c : cases) {
        ImpostorAtlas atlas;
        DrawPlan plan = Plan(box, *c.material, c.pose, atlas, c.steady, c.viewportHeight);
        ASSERT_EQ(plan.batches.size(), 1u) << c.what;
        EXPECT_NE(plan.batches[0].kind, BatchKind::Pictures) << c.what;
        EXPECT_EQ(plan.batches[0].mesh, &box) << c.what;
        EXPECT_TRUE(atlas.Waiting().empty()) << c.what;
    }
}

TEST(ImpostorAtlas, PicturesOfOneLookGoOutAsOneDrawAndAMirroredOneSaysSo) {
    Mesh box = Box();
    Material a = PictureMaterial();
    Material b(a);  // an equal copy draws alike
    ImpostorAtlas atlas;
    DrawList list;
    const glm::mat4 left = glm::translate(glm::mat4(1.0f), glm::vec3(-2, 0, 0));
    const glm::mat4 rightMirrored = glm::scale(glm::translate(glm::mat4(1.0f), glm::vec3(2, 0, 0)), glm::vec3(-1, 1, 1));
    list.AddMesh(box, a, {.objectToWorld = left, .merging = Merging::Allowed, .steadyShape = true});
    list.AddMesh(box, b, {.objectToWorld = rightMirrored, .merging = Merging::Allowed, .steadyShape = true});
    atlas.BeginFrame();
    DrawPlan plan = PlanDraws(list, Camera(), 16.0f / 9.0f, 360.0f, &atlas);
    ASSERT_EQ(plan.batches.size(), 1u);
    EXPECT_EQ(plan.batches[0].kind, BatchKind::Pictures);
    EXPECT_EQ(plan.batches[0].itemCount, 2u);
    ASSERT_EQ(plan.vertices.size(), 8u);
    int mirrored = 0;
    for (const Vertex& corner : plan.vertices) mirrored += corner.colour.a < 0.0f;
    EXPECT_EQ(mirrored, 4);
    // Mirrored across the line of sight, the box is seen from the same side: one picture, drawn
    // mirrored.
    EXPECT_EQ(atlas.Waiting().size(), 1u);
}

TEST(ImpostorAtlas, AFrameIsPlannedMeshesFirstThenPicturesAndAMeshWithoutAPictureThisFrameIsDrawnAsOne) {
    Mesh box = Box();
    Material pictured = PictureMaterial();
    Material plain(nullptr);
    Material seeThrough(nullptr);
    seeThrough.renderQueue = kQueueTransparent;
    seeThrough.blend = BlendMode::Alpha;
    // More new pictures than one frame bakes: the last mesh has to wait for its picture.
    std::vector<std::unique_ptr<Mesh>> meshes;
    for (int i = 0; i <= ImpostorAtlas::kBakesPerFrame; ++i) meshes.push_back(std::make_unique<Mesh>(box.Vertices(), box.Indices()));
    DrawList list;
    list.AddMesh(box, plain, {.merging = Merging::Allowed, .steadyShape = true});
    for (const auto& mesh : meshes) list.AddMesh(*mesh, pictured, {.merging = Merging::Allowed, .steadyShape = true});
    list.AddMesh(box, seeThrough, {.merging = Merging::Allowed, .steadyShape = true});

    ImpostorAtlas atlas;
    atlas.BeginFrame();
    FramePlanner planner(list, Camera(), 16.0f / 9.0f, 360.0f, &atlas);
    const DrawPlan first = planner.First();
    ASSERT_EQ(first.batches.size(), 1u);  // the opaque mesh alone, before any picture is asked for
    EXPECT_EQ(first.batches[0].material, &plain);
    EXPECT_TRUE(atlas.Waiting().empty());

    const DrawPlan pictures = planner.Pictures();
    EXPECT_EQ(atlas.Waiting().size(), std::size_t(ImpostorAtlas::kBakesPerFrame));
    ASSERT_EQ(pictures.batches.size(), 2u);
    EXPECT_EQ(pictures.batches[0].kind, BatchKind::Pictures);
    EXPECT_EQ(pictures.batches[0].itemCount, std::uint32_t(ImpostorAtlas::kBakesPerFrame));
    EXPECT_NE(pictures.batches[1].kind, BatchKind::Pictures);  // waiting for its picture: drawn as its mesh
    EXPECT_EQ(pictures.batches[1].material, &pictured);
    EXPECT_EQ(pictures.batches[1].mesh, meshes.back().get());

    const DrawPlan seeThroughPlan = planner.SeeThrough();  // last, in streams of its own
    ASSERT_EQ(seeThroughPlan.batches.size(), 1u);
    EXPECT_EQ(seeThroughPlan.batches[0].material, &seeThrough);
    EXPECT_EQ(seeThroughPlan.batches[0].firstVertex, 0u);
}

TEST(ImpostorAtlas, ViewDirectionsComeBackFromTheirCellWithinAFewDegrees) {
    // Cells are about 180 / across degrees wide; the centre of one is never much further away.
    const int across = ImpostorAtlas::kDirectionsAcross;
    const float within = std::cos(glm::radians(240.0f / float(across)));
    float worst = 1.0f;
    for (int i = 0; i < 2000; ++i) {
        // Points spread over the whole sphere (a spiral), both hemispheres and the poles.
        float z = 1.0f - 2.0f * (float(i) + 0.5f) / 2000.0f;
        float angle = float(i) * 2.39996f;
        float ring = std::sqrt(1.0f - z * z);
        glm::vec3 d(ring * std::cos(angle), ring * std::sin(angle), z);
        glm::vec3 back = CellDirection(DirectionCell(d, across), across);
        worst = std::min(worst, glm::dot(back, d));
    }
    EXPECT_GT(worst, within) << glm::degrees(std::acos(worst)) << " degrees at worst";
}

}  // namespace
}  // namespace engine

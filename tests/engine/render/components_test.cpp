// The render components on the object model, with no window: what they give the frame.
#include "engine/render/camera.h"
#include "engine/render/frame_planner.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/particle_system.h"
#include "engine/render/skinned_mesh_renderer.h"
#include "engine/render/sprite_atlas.h"
#include "engine/render/sprite_renderer.h"

#include "support/runtime_fixture.h"

#include <algorithm>

namespace engine {
namespace {

class RenderComponents : public engine_test::RuntimeFixture {};

TEST_F(RenderComponents, SkinnedVerticesFollowTheirBonesByWeight) {
    Object& body = world().CreateObject("Body");
    Object& root = world().CreateObject("Root", &body);
    // A child of the root, so its world position is the root's plus its own offset.
    Object& tip = world().CreateObject("Tip", &root);
    tip.transform.SetLocalPosition({0, 1, 0});
    std::vector<Vertex> vertices(3);
    vertices[0].position = {0, 0, 0};    // all root
    vertices[1].position = {0, 1, 0};    // all tip
    vertices[2].position = {0, 0.5f, 0}; // half and half
    auto& skin = body.AddComponent<SkinnedMeshRenderer>();
    skin.sharedMesh = std::make_shared<Mesh>(vertices, std::vector<std::uint32_t>{0, 1, 2});
    // The order matters: the weights name bones by their index in this list, root 0 and tip 1.
    skin.bones = {root.SelfRef(), tip.SelfRef()};
    // Each entry holds four bone indices, then their four weights. Slots with weight 0 add
    // nothing, whatever index they hold.
    skin.weights = {BoneWeights{{0, 0, 0, 0}, {1, 0, 0, 0}}, BoneWeights{{1, 0, 0, 0}, {1, 0, 0, 0}},
                    BoneWeights{{0, 1, 0, 0}, {0.5f, 0.5f, 0, 0}}};
    // Records where the bones stand now as the pose in which the mesh is undeformed. It must come
    // after the bones are placed and before one moves, or the move below would count as part of
    // the bind pose.
    skin.BindCurrentPose();

    tip.transform.SetLocalPosition({2, 1, 0});  // the tip bone moves 2 units along x
    const Mesh& bent = skin.Skin();
    EXPECT_NEAR(glm::distance(bent.Vertices()[0].position, glm::vec3(0, 0, 0)), 0.0f, 1e-5f);
    EXPECT_NEAR(glm::distance(bent.Vertices()[1].position, glm::vec3(2, 1, 0)), 0.0f, 1e-5f);
    // The root leaves the vertex at (0, 0.5, 0) and the tip carries it to (2, 0.5, 0); half of
    // each gives (1, 0.5, 0).
    EXPECT_NEAR(glm::distance(bent.Vertices()[2].position, glm::vec3(1, 0.5f, 0)), 0.0f, 1e-5f);
    EXPECT_EQ(skin.sharedMesh->Vertices()[1].position, glm::vec3(0, 1, 0));  // the bind pose stays

    DestroyImmediate(tip);  // a dead bone leaves its vertices where the bind pose has them
    // Skinned afresh, since the bones are read on each call: vertex 1 hung wholly on the tip and
    // returns from (2, 1, 0) to (0, 1, 0).
    EXPECT_NEAR(glm::distance(skin.Skin().Vertices()[1].position, glm::vec3(0, 1, 0)), 0.0f, 1e-5f);
}

TEST_F(RenderComponents, ABakedSkinIsAMeshOfItsOwnAndANewSharedMeshBringsItsTriangles) {
    Object& body = world().CreateObject("Body");
    Object& bone = world().CreateObject("Bone", &body);
    std::vector<Vertex> vertices(3);
    vertices[1].position = {1, 0, 0};
    vertices[2].position = {0, 1, 0};
    auto& skin = body.AddComponent<SkinnedMeshRenderer>();
    skin.sharedMesh = std::make_shared<Mesh>(vertices, std::vector<std::uint32_t>{0, 1, 2});
    // One coordinate for each vertex, in a channel beyond the main one, to see that baking carries
    // it along.
    skin.sharedMesh->SetExtraUv(2, {{0, 0}, {1, 0}, {0, 1}});
    skin.bones = {bone.SelfRef()};
    // Default weights tie a vertex wholly to bone 0, so moving the bone 5 along z takes vertex 1
    // from (1, 0, 0) to (1, 0, 5).
    skin.weights.assign(3, BoneWeights{});
    skin.BindCurrentPose();
    bone.transform.SetLocalPosition({0, 0, 5});
    const auto baked = skin.BakeMesh();
    EXPECT_EQ(baked->Vertices()[1].position, glm::vec3(1, 0, 5));
    EXPECT_EQ(baked->ExtraUv(2).size(), 3u);
    bone.transform.SetLocalPosition({0, 0, 0});
    EXPECT_EQ(baked->Vertices()[1].position, glm::vec3(1, 0, 5));  // a copy: later bends leave it

    // The body is rebuilt with more triangles: the bent mesh follows the new shared one.
    vertices.push_back(Vertex{{1, 1, 0}});
    // A different mesh object, not an edit of the old one, so a bent mesh kept from the earlier
    // call no longer fits: it has three vertices and one triangle against four and two.
    skin.sharedMesh = std::make_shared<Mesh>(vertices, std::vector<std::uint32_t>{0, 1, 2, 1, 3, 2});
    // Weights go by vertex, so they grow with the mesh. The bone has not changed, and the bind
    // pose is not taken again.
    skin.weights.assign(4, BoneWeights{});
    EXPECT_EQ(skin.Skin().Indices().size(), 6u);
    EXPECT_EQ(skin.Skin().Vertices().size(), 4u);
}

TEST_F(RenderComponents, MeshRendererSphereFollowsItsObjectAndItsMeshAfterTheFrameKeptIt) {
    Object& holder = world().CreateObject("Holder");
    Object& piece = world().CreateObject("Piece", &holder);
    auto& renderer = piece.AddComponent<MeshRenderer>();
    // The corners span x from -1 to 1 and y from 0 to 1. The centre expected below is the middle
    // of that box, (0, 0.5, 0).
    renderer.mesh = std::make_shared<Mesh>(std::vector<Vertex>{Vertex{{-1, 0, 0}}, Vertex{{1, 0, 0}}, Vertex{{0, 1, 0}}},
                                           std::vector<std::uint32_t>{0, 1, 2});
    renderer.material = std::make_shared<Material>(nullptr);
    DrawList list;
    // Drawing first matters: the checks that follow would prove little if no sphere had been kept
    // that could go stale.
    renderer.AppendDraws(list);  // keeps the sphere it drew with
    EXPECT_NEAR(glm::distance(renderer.WorldSphere().centre, glm::vec3(0, 0.5f, 0)), 0.0f, 1e-5f);

    // The piece's own local position stays the same, so the change has to be noticed through its
    // parent.
    holder.transform.SetLocalPosition({4, 0, 0});  // a parent moves
    EXPECT_NEAR(glm::distance(renderer.WorldSphere().centre, glm::vec3(4, 0.5f, 0)), 0.0f, 1e-5f);
    // The same mesh object stays in place, so comparing pointers would miss this. The box now
    // reaches y = 3, its middle is 1.5, and the holder adds 4 along x.
    renderer.mesh->EditVertices()[2].position = {0, 3, 0};  // the mesh is edited
    EXPECT_NEAR(glm::distance(renderer.WorldSphere().centre, glm::vec3(4, 1.5f, 0)), 0.0f, 1e-5f);
}

TEST_F(RenderComponents, ParticleBurstEmitsOnceFadesOverLifeAndEnds) {
    Object& emitter = world().CreateObject("Splash");
    auto& particles = emitter.AddComponent<ParticleSystem>();
    // Changed after the component is added but before the first frame, so the burst at time 0
    // already uses these values.
    auto& settings = particles.simulation.settings;
    settings.looping = false;
    settings.duration = 0.5f;
    // No steady stream, so each particle counted below comes from a burst or from Emit.
    settings.emissionRate = 0.0f;
    settings.bursts = {{0.0f, 25}};
    settings.lifetime = {1.0f, 1.0f};
    settings.colourOverLife = {{0.0f, {1, 1, 1, 1}}, {1.0f, {1, 1, 1, 0}}};
    Frames(2);
    EXPECT_EQ(particles.simulation.Particles().size(), 25u);
    // Alpha runs from 1 at birth to 0 at the end of life, so half way through it is 0.5.
    EXPECT_NEAR(particles.simulation.ColourAt(0.5f).a, 0.5f, 1e-6f);
    // About 0.53 s in all, just past the 0.5 s duration: a looping effect would have started over
    // and burst again.
    Frames(30);
    EXPECT_EQ(particles.simulation.Particles().size(), 25u);  // no second burst
    // About 1.2 s in all, past the one second each particle lives.
    Frames(40);
    EXPECT_TRUE(particles.simulation.Particles().empty());
    EXPECT_FALSE(particles.IsPlaying());

    particles.Play();  // a finished burst plays again
    Frames(1);
    EXPECT_EQ(particles.simulation.Particles().size(), 25u);
    // Takes effect at once, with no frame between: 25 + 5 = 30.
    particles.Emit(5);
    EXPECT_EQ(particles.simulation.Particles().size(), 30u);
}

TEST_F(RenderComponents, AnEffectSetAheadIsAlreadyUnderWayAsIfItHadRunThatLong) {
    Object& emitter = world().CreateObject("Current");
    auto& particles = emitter.AddComponent<ParticleSystem>();
    auto& settings = particles.simulation.settings;
    settings.emissionRate = 4.0f;
    settings.lifetime = {3.0f, 3.0f};
    // The settings come first, because the time skipped is simulated with them. Ten seconds is
    // over three lifetimes, long enough for births and deaths to balance.
    particles.SetPlaybackTime(10.0f);
    EXPECT_TRUE(particles.IsPlaying());
    // Three seconds' worth of particles are alive (4 a second, each living 3 s), the oldest near
    // the end of their lives: the steady state, not a fresh start.
    EXPECT_NEAR(double(particles.ParticleCount()), 12.0, 1.0);
    float oldest = 0.0f;
    for (const auto& particle : particles.simulation.Particles()) oldest = std::max(oldest, particle.age);
    // Births are 0.25 s apart and life ends at 3 s, so the oldest should be about 2.75 s old or
    // more.
    EXPECT_GT(oldest, 2.5f);
}

TEST_F(RenderComponents, AtlasSpritesShareOneTextureAndBatchIntoOneDraw) {
    platform::Image red(8, 8), blue(16, 4);
    for (int y = 0; y < 8; ++y)
        for (int x = 0; x < 8; ++x) red.Set(x, y, {1, 0, 0, 1});
    // The last number is pixels per unit: 8 pixels at 8 per unit make the red sprite one unit wide
    // and high.
    SpriteAtlas atlas({{"red", red, 8.0f}, {"blue", blue, 8.0f}});
    Sprite sprite = atlas.Get("red");
    EXPECT_EQ(sprite.size, glm::vec2(1.0f, 1.0f));
    // The middle of the sprite's rectangle is red in the atlas picture.
    const platform::Image& pixels = atlas.GetTexture()->Pixels();
    // The rectangle holds two opposite corners, x, y and z, w, so their average is its middle,
    // well away from any neighbour in the atlas.
    glm::vec2 middle((sprite.uvRect.x + sprite.uvRect.z) * 0.5f, (sprite.uvRect.y + sprite.uvRect.w) * 0.5f);
    EXPECT_EQ(pixels.Get(int(middle.x * float(pixels.width)), int(middle.y * float(pixels.height))), glm::vec4(1, 0, 0, 1));
    // An unknown name gives a sprite without a texture rather than an error.
    EXPECT_EQ(atlas.Get("missing").texture, nullptr);

    DrawList list;
    for (int i = 0; i < 10; ++i) {
        Object& object = world().CreateObject("Sprite");
        object.transform.SetLocalPosition({float(i) * 0.5f - 2.0f, 0, 0});
        auto& renderer = object.AddComponent<SpriteRenderer>();
        // The two pictures alternate, so no neighbours show the same one; they can merge only
        // because both lie in one texture.
        renderer.sprite = atlas.Get(i % 2 ? "red" : "blue");
        renderer.AppendDraws(list);
    }
    CameraView camera;
    camera.orthographic = true;
    camera.cameraToWorld = glm::translate(glm::mat4(1.0f), glm::vec3(0, 0, -10));
    DrawPlan plan = PlanDraws(list, camera, 1.0f);
    ASSERT_EQ(plan.batches.size(), 1u);
    // Ten sprites of four corners each.
    EXPECT_EQ(plan.batches[0].vertexCount, 40u);
}

TEST_F(RenderComponents, AFadedOutSpriteIsLeftOutOnlyWhereItWouldShowNothing) {
    auto texture = std::make_shared<Texture>(platform::Image(4, 4));
    // A copy, so that making it opaque leaves the default material of this texture as it was.
    auto opaque = std::make_shared<Material>(*DefaultSpriteMaterial(texture));
    opaque->blend = BlendMode::Opaque;
    struct Case {
        float alpha;
        std::shared_ptr<Material> material;  // null: the sprite's default, blended
        std::size_t quads;
    };
    // Blended at alpha 0 a sprite changes no pixel and can be dropped, while 0.01 must still be
    // drawn. An opaque material ignores alpha when it writes its colour, so there even alpha 0
    // covers what lies behind.
    const Case cases[] = {{0.0f, nullptr, 0u}, {0.01f, nullptr, 1u}, {0.0f, opaque, 1u}};
    for (const Case& c : cases) {
        auto& renderer = world().CreateObject("Sprite").AddComponent<SpriteRenderer>();
        renderer.sprite = {texture, {0.0f, 0.0f, 1.0f, 1.0f}, glm::vec2(1.0f)};
        renderer.colour = {1.0f, 1.0f, 1.0f, c.alpha};
        renderer.material = c.material;
        // A new list for each case, so the counts do not add up.
        DrawList list;
        renderer.AppendDraws(list);
        EXPECT_EQ(list.Items().size(), c.quads) << "alpha " << c.alpha << (c.material ? ", opaque" : "");
    }
}

TEST_F(RenderComponents, CameraMapsScreenAndWorldBothWays) {
    Object& eye = world().CreateObject("Camera");
    eye.transform.SetLocalPosition({3, 1, -10});
    auto& camera = eye.AddComponent<Camera>();
    // Half the height of the view: the camera at y = 1 sees from -4 to 6, which is why the top of
    // the screen maps to y = 6 below.
    camera.orthographicSize = 5.0f;
    glm::vec2 screen(1280, 720);
    glm::vec3 centre = camera.WorldToScreen({3, 1, 0}, screen);
    EXPECT_NEAR(centre.x, 640.0f, 1e-3f);
    EXPECT_NEAR(centre.y, 360.0f, 1e-3f);
    // The z of a screen point is the distance ahead of the camera, from -10 to 0, and
    // ScreenToWorld takes the same measure back.
    EXPECT_NEAR(centre.z, 10.0f, 1e-4f);
    glm::vec3 top = camera.ScreenToWorld({640, 720}, 10.0f, screen);  // screen y points up
    EXPECT_NEAR(glm::distance(top, glm::vec3(3, 6, 0)), 0.0f, 1e-3f);
    EXPECT_EQ(Camera::Main(), &camera);
}

}  // namespace
}  // namespace engine

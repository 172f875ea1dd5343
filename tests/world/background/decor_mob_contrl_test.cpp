#include "world/background/decor_mob_contrl.h"

#include "creature/parts/controll_position.h"
#include "engine/render/mesh_renderer.h"
#include "framework/core/platform_random.h"
#include "support/runtime_fixture.h"
#include "world/spawn/object_pool.h"
#include "world/spawn/respaun.h"

namespace vantrel {
namespace {

class FarBackground : public engine_test::RuntimeFixture {
protected:
    FarBackground() {
        MyFramework::PlatformRandom::Seed(7u);
        player.transform.SetPosition({10.0f, -4.0f, 0.0f});
        auto& plane = world().CreateObject("Far plane").AddComponent<engine::MeshRenderer>();
        plane.material = std::make_shared<engine::Material>(nullptr);
        decor.fon = engine::Ref<engine::RendererComponent>(&plane);
        decor.cam = world().CreateObject("Photo camera").AddComponent<engine::Camera>();
        decor.cam->renderOnRequest = true;
        decor.mob = player.SelfRef();
        decor.fonGr = world().CreateObject("fonGr").SelfRef();
        decor.fonPeredTrans = world().CreateObject("fonPered").SelfRef();
        decor.koefGr = 0.8f;
        decor.koefGrPered = -0.25f;
    }
    ~FarBackground() override { ControllPosition::playerScale = 1.0f; }

    /// A pool of background creatures, each a plain object.
    PullObjects& Pool() {
        engine::Object& home = world().CreateObject("Background creatures");
        auto& pool = home.AddComponent<PullObjects>();
        engine::Object& prefab = world().CreateObject("Creature", &home);
        prefab.SetActive(false);
        pool.prefab = prefab.SelfRef();
        return pool;
    }

    glm::vec4 Offset() const { return decor.m->GetVector("_MainTex_ST").value_or(glm::vec4(0.0f)); }

    engine::Object& player = world().CreateObject("Monstr");
    engine::Object& holder = world().CreateObject("Main Camera");
    DecorMobContrl& decor = holder.AddComponent<DecorMobContrl>();
};

TEST_F(FarBackground, WithNoCreatureInThePoolTheLayerKeepsTryingAndPhotographsTheFirstThatComes) {
    Frames(3);
    EXPECT_TRUE(decor.reset);
    EXPECT_EQ(decor.rendT, nullptr);

    PullObjects& pool = Pool();
    Respaun::botsDecorPull = engine::Ref<PullObjects>(&pool);
    Frames(1);
    EXPECT_FALSE(decor.reset);
    ASSERT_NE(decor.rendT, nullptr);
    EXPECT_EQ(decor.cam->targetTexture, decor.rendT);
    EXPECT_EQ(decor.m->GetTexture("_MainTex"), decor.rendT);
    EXPECT_TRUE(decor.cam->DrawsThisFrame());  // asked for its one picture
    EXPECT_EQ(pool.count, 1);                  // posing until the camera has drawn

    // Placed 49 player scales off on one axis, up to 50 on the other, far behind the play.
    const glm::vec3 camera = decor.cam->GetObject().transform.Position();
    EXPECT_FLOAT_EQ(camera.z, DecorMobContrl::kCameraDepth);
    const glm::vec2 offset = glm::vec2(camera) - glm::vec2(10.0f, -4.0f) - glm::vec2(DecorMobContrl::kPhotoOffset);
    EXPECT_TRUE(std::abs(offset.x) == 49.0f || std::abs(offset.y) == 49.0f) << offset.x << ", " << offset.y;
    EXPECT_FLOAT_EQ(decor.pos.x, offset.x * 0.01f);
    EXPECT_FLOAT_EQ(decor.pos.y, offset.y * 0.01f);

    Frames(1);
    EXPECT_EQ(pool.count, 0);  // back in its pool once photographed
    Respaun::botsDecorPull = {};
}

TEST_F(FarBackground, TheTextureDriftsAndANewCreatureIsPhotographedOnceTheOldOneHasLeftTheView) {
    // One case per way of keeping the texture: a new one each time, or one kept (made on first use).
    for (bool keep : {false, true}) {
        SCOPED_TRACE(keep ? "init" : "a texture for each creature");
        decor.init = keep;
        decor.rendT = nullptr;
        decor.pool = engine::Ref<PullObjects>(&Pool());
        decor.reset = true;
        Frames(2);
        ASSERT_NE(decor.rendT, nullptr);  // also with `init`, the first picture gets a texture
        const auto first = decor.rendT;
        const glm::vec2 start(Offset().z, Offset().w);

        player.transform.SetPosition(player.transform.Position() + glm::vec3(5.0f, 0.0f, 0.0f));
        Frames(1);
        const glm::vec2 moved(Offset().z, Offset().w);
        EXPECT_NEAR(moved.x - start.x, 5.0f * DecorMobContrl::kPlayerParallax, 1e-3f);

        // Swimming far enough takes the picture out of view: the next frame takes a new one.
        player.transform.SetPosition(player.transform.Position() + glm::vec3(400.0f, 400.0f, 0.0f));
        Frames(1);
        EXPECT_TRUE(decor.reset);
        Frames(1);
        EXPECT_FALSE(decor.reset);
        if (keep) EXPECT_EQ(decor.rendT, first);
        else EXPECT_NE(decor.rendT, first);
        EXPECT_EQ(decor.cam->targetTexture, decor.rendT);
    }
}

TEST_F(FarBackground, InARoomOnlyTheLayersFollowThePlayer) {
    decor.multiplayer = true;
    decor.pool = engine::Ref<PullObjects>(&Pool());
    ControllPosition::playerScale = 2.0f;
    Frames(2);
    EXPECT_EQ(decor.rendT, nullptr);
    EXPECT_FALSE(decor.m->GetVector("_MainTex_ST").has_value());
    EXPECT_EQ(decor.fonGr->transform.LocalPosition(), glm::vec3(10.0f * 0.8f, -4.0f * 0.8f, 7.0f));
    EXPECT_EQ(decor.fonPeredTrans->transform.LocalPosition(), glm::vec3(10.0f * -0.25f, -4.0f * -0.25f, -20.0f));
}

TEST_F(FarBackground, TheTextureGoesWithTheController) {
    decor.pool = engine::Ref<PullObjects>(&Pool());
    Frames(2);
    std::weak_ptr<engine::RenderTexture> texture = decor.rendT;
    ASSERT_FALSE(texture.expired());
    engine::Ref<engine::Camera> camera = decor.cam;
    world().Destroy(decor);
    Frames(1);
    EXPECT_EQ(camera->targetTexture, nullptr);
    EXPECT_TRUE(texture.expired());  // the far plane's material let go of it too
}

}  // namespace
}  // namespace vantrel

/*
 * Checks how FonMove slides two texture layers of the water, reading the offsets back from the
 * material it draws with. With a player the offsets follow its position; without one they drift
 * between random targets at a fixed speed.
 */
#include "world/background/fon_move.h"

#include "engine/render/mesh_renderer.h"
#include "framework/core/platform_random.h"
#include "support/runtime_fixture.h"

namespace vantrel {
namespace {

class MovingWater : public engine_test::RuntimeFixture {
protected:
    MovingWater() {
        MyFramework::PlatformRandom::Seed(5u);
        auto& renderer = world().CreateObject("Ground").AddComponent<engine::MeshRenderer>();
        renderer.material = std::make_shared<engine::Material>(nullptr);
        renderer.material->SetVector(FonMove::kDecalTex, {2.0f, 3.0f, 0.0f, 0.0f});
        move.fon = engine::Ref<engine::RendererComponent>(&renderer);
        move.koef = 0.1f;
        move.koef2 = -0.05f;
        move.speedFon = 0.6f;
    }
    // The offsets are static, so a value such as the 0.25 set below would carry over into the next
    // test.
    ~MovingWater() override { FonMove::x01 = FonMove::y01 = FonMove::x02 = FonMove::y02 = 0.0f; }

    // Offsets here stay between -1 and 1, so -9 marks a layer that was not set.
    glm::vec4 Layer(const char* name) const { return move.m->GetVector(name).value_or(glm::vec4(-9.0f)); }

    FonMove& move = world().CreateObject("PlaneMove").AddComponent<FonMove>();
};

TEST_F(MovingWater, WithAPlayerTheLayersSlideWithItKeepingTheirTilingAndTheSignOfTheirOffset) {
    engine::Object& player = world().CreateObject("Monstr");
    move.mob = player.SelfRef();
    FonMove::x01 = 0.25f;
    struct Case {
        glm::vec2 at;
        glm::vec2 first, second;
    };
    // An offset is the start value plus position times factor, with whole turns dropped and the
    // sign kept: 0.25 - 27.5 x 0.1 = -2.5 becomes -0.5, and -27.5 x -0.05 = 1.375 becomes 0.375.
    for (const Case& c :
         {Case{{3.0f, 2.0f}, {0.55f, 0.2f}, {-0.15f, -0.1f}}, Case{{-27.5f, 15.0f}, {-0.5f, 0.5f}, {0.375f, -0.75f}}}) {
        player.transform.SetPosition({c.at, 0.0f});
        Frames(1);
        EXPECT_NEAR(Layer(FonMove::kDecalTex2).z, c.first.x, 1e-4f);
        EXPECT_NEAR(Layer(FonMove::kDecalTex2).w, c.first.y, 1e-4f);
        EXPECT_NEAR(Layer(FonMove::kDecalTex).z, c.second.x, 1e-4f);
        EXPECT_NEAR(Layer(FonMove::kDecalTex).w, c.second.y, 1e-4f);
        EXPECT_EQ(glm::vec2(Layer(FonMove::kDecalTex)), glm::vec2(2.0f, 3.0f));
    }
}

TEST_F(MovingWater, WithoutAPlayerEachOffsetDriftsToARandomTargetAndThenToANewOne) {
    Frames(1);  // the first step draws the first targets (every value starts on its target 0)
    const glm::vec2 target = move.p1;
    ASSERT_GT(std::abs(target.x), FonMove::kReached);
    const float step = 0.6f / 60.0f;
    const float before = move.posF.x;
    Frames(1);
    EXPECT_NEAR(std::abs(move.posF.x - before), step, 1e-5f);
    EXPECT_GT(move.posF.x - before, 0.0f);  // toward the target, which lies above

    // Run until the first value reaches its target: a new target is drawn and it heads there.
    int frames = 0;
    // A changed target is the sign of arrival. At 0.01 a frame, a target below 1 takes at most
    // about 100 frames, so 200 is ample.
    while (move.p1.x == target.x && frames < 200) {
        Frames(1);
        ++frames;
    }
    ASSERT_LT(frames, 200);
    EXPECT_NEAR(move.p01.x, target.x, FonMove::kReached + step);
    EXPECT_GE(move.p1.x, 0.0f);
    EXPECT_LT(move.p1.x, 1.0f);
}

}  // namespace
}  // namespace vantrel

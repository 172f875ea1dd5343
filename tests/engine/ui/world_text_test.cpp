/*
 * Renders a world-space label through an orthographic camera into an offscreen image and measures
 * brightness in chosen regions, so placement and scale are judged from pixels rather than from the
 * component's fields.
 */
#include "engine/ui/world_text.h"

#include "engine/render/camera.h"
#include "engine/render/render_system.h"
#include "engine/render/renderer.h"
#include "engine/render/screen_check.h"
#include "support/runtime_fixture.h"

namespace engine::ui {
namespace {

class WorldTextTest : public engine_test::RuntimeFixture {};

TEST_F(WorldTextTest, ALabelOverACreatureIsDrawnInItsPlaneAtItsSizeAndScale) {
    testing_render::OffscreenWindow();
    Object& eye = world().CreateObject("Camera");
    Camera& camera = eye.AddComponent<Camera>();
    // A size of 2 shows y from -2 to 2, so y = 1 lies (2 - 1) / 4 = 0.25 from the top and y = -1
    // lies 0.75 down. The bright regions sampled below are centred on those heights.
    camera.orthographicSize = 2.0f;
    camera.backgroundColour = {0, 0, 0, 1};
    eye.transform.SetPosition({0, 0, -10});

    Object& label = world().CreateObject("Name");
    WorldText& text = label.AddComponent<WorldText>();
    text.SetText("Бублик 泡泡");
    text.fontSize = 0.5f;
    label.transform.SetPosition({0, 1, 0});
    glm::vec2 size = text.Size();
    EXPECT_GT(size.x, 1.0f);
    // The wide tolerance accepts any height from 0.35 to 1.05 units.
    EXPECT_NEAR(size.y, 0.5f * 1.4f, 0.35f);

    Renderer renderer;
    platform::Image shot = RenderSystem::Screenshot(renderer, 320, 180, 0.0f);
    testing_render::SaveScreenshot(shot, "ui-world-text");
    // Light text around y = 1 (a quarter from the top), nothing at the bottom.
    EXPECT_GT(testing_render::BrightnessOf(shot, {0.3f, 0.18f, 0.4f, 0.14f}), 0.08f);
    EXPECT_LT(testing_render::BrightnessOf(shot, {0.0f, 0.7f, 1.0f, 0.3f}), 0.01f);

    // Twice the scale: twice as wide on screen.
    label.transform.SetLocalScale({2, 2, 1});
    label.transform.SetPosition({0, -1, 0});
    platform::Image bigger = RenderSystem::Screenshot(renderer, 320, 180, 0.0f);
    EXPECT_GT(testing_render::BrightnessOf(bigger, {0.1f, 0.65f, 0.8f, 0.2f}), 0.08f);
}

}  // namespace
}  // namespace engine::ui

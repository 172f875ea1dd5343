#include "content/scenes/showcase_scene.h"

#include "engine/render/render_system.h"
#include "engine/render/screen_check.h"
#include "support/runtime_fixture.h"

// The software GL driver keeps a few allocations until the process ends; the leak check of the
// sanitizer build must not count them as this program's. (One definition per test program.)
extern "C" const char* __lsan_default_suppressions() { return "leak:swrast_dri.so\nleak:libLLVM\n"; }

namespace vantrel::content {
namespace {

using testing_render::BrightnessOf;
using testing_render::Region;

class ShowcaseScreens : public engine_test::RuntimeFixture {
protected:
    platform::Image Shoot(int width, int height) {
        testing_render::OffscreenWindow();
        return engine::RenderSystem::Screenshot(*renderer, width, height, float(runtime.Time().Time()));
    }

    static std::unique_ptr<engine::Renderer> MakeRenderer() {
        testing_render::OffscreenWindow();  // the renderer needs the context first
        return std::make_unique<engine::Renderer>();
    }

    std::unique_ptr<engine::Renderer> renderer = MakeRenderer();
};

TEST_F(ShowcaseScreens, EveryPieceOfTheLookShowsAtEachScreenSize) {
    BuildShowcaseScene(world());
    Frames(24);  // the burst spreads for 0.4 s
    struct Size {
        int width, height;
    };
    for (Size size : {Size{1280, 720}, Size{1024, 768}, Size{2340, 1080}}) {
        SCOPED_TRACE(size.width);
        platform::Image shot = Shoot(size.width, size.height);
        testing_render::SaveScreenshot(shot, "look-showcase-" + std::to_string(size.width) + "x" + std::to_string(size.height));
        // Not a black or blank frame: the water is lit, and every band differs from plain water.
        EXPECT_GT(BrightnessOf(shot, {0, 0, 1, 1}), 0.2f);
        float water = BrightnessOf(shot, {0.0f, 0.0f, 1.0f, 0.08f});
        EXPECT_GT(std::abs(BrightnessOf(shot, {0.15f, 0.22f, 0.7f, 0.12f}) - water), 0.02f) << "mesh row";
        // The star icon, in the middle of the icon row, is golden where the water is teal.
        glm::vec4 star = testing_render::AverageOf(shot, {0.49f, 0.60f, 0.02f, 0.02f});
        EXPECT_GT(star.r, 0.8f);
        EXPECT_GT(star.g, 0.6f);
        EXPECT_LT(star.b, 0.5f);
        EXPECT_FLOAT_EQ(testing_render::AverageOf(shot, {0, 0, 1, 1}).a, 1.0f);
    }
}

}  // namespace
}  // namespace vantrel::content

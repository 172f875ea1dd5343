/*
 * Checks which widgets a canvas draws and offers to pointers, and that overlay and camera-space
 * canvases both land in the right place over a rendered world. RedSquare builds the shared widget,
 * an 80 x 80 image hung on one anchor point. The first test works on the quad and hit target lists
 * that Refresh leaves in the canvas, with no rendering. The second renders a whole frame off
 * screen, samples regions of the picture, then asks PointerRouter about the same squares.
 */
#include "engine/ui/canvas.h"

#include "engine/render/render_system.h"
#include "engine/render/renderer.h"
#include "engine/render/screen_check.h"
#include "engine/ui/image.h"
#include "engine/ui/pointer_router.h"
#include "support/runtime_fixture.h"

namespace engine::ui {
namespace {

class CanvasTest : public engine_test::RuntimeFixture {
protected:
    Object& RedSquare(Object& canvas, glm::vec2 anchor) {
        Object& object = world().CreateObject("Square", &canvas);
        auto& rect = object.AddComponent<RectTransform>();
        // Equal minimum and maximum anchors give no stretch, so sizeDelta is the whole size.
        rect.SetAnchors(anchor, anchor);
        rect.sizeDelta = {80, 80};
        object.AddComponent<Image>().colour = {1, 0, 0, 1};
        return object;
    }
};

// A panel shrunk to a hundredth to hide it (a match's hidden scoreboard) leaves no speck and
// takes no press, nor do its children; shrunk by half it still shows.
TEST_F(CanvasTest, AWidgetShrunkToAlmostNothingIsHiddenWithItsChildren) {
    Object& root = world().CreateObject("Canvas");
    auto& canvas = root.AddComponent<Canvas>();
    Object& panel = RedSquare(root, {0.5f, 0.5f});
    // The child sits on the panel's centre with a scale of its own left alone, so it can only
    // vanish through its parent.
    RedSquare(panel, {0.5f, 0.5f});
    for (float scale : {1.0f, 0.5f, 0.01f, 0.0f}) {
        SCOPED_TRACE(scale);
        panel.transform.SetLocalScale(glm::vec3(scale));
        // Quads and hit targets are read after Refresh, so each new scale needs its own call.
        canvas.Refresh();
        const bool shown = scale >= Canvas::kSmallestShownScale;
        EXPECT_EQ(canvas.Quads().QuadCount(), shown ? 2u : 0u);
        EXPECT_EQ(canvas.HitTargets().size(), shown ? 2u : 0u);
    }
}

TEST_F(CanvasTest, OverlayAndCameraSpaceCanvasesDrawWhereTheirLayoutSaysOverTheWorld) {
    testing_render::OffscreenWindow();
    // Screen, reference resolution and screenshot are all 320 x 180, so one canvas unit is one
    // pixel.
    Canvas::SetScreenSize({320, 180});
    Object& eye = world().CreateObject("Camera");
    Camera& camera = eye.AddComponent<Camera>();
    camera.orthographic = false;
    camera.backgroundColour = {0, 0, 0.3f, 1};
    eye.transform.SetPosition({0, 0, -10});

    Object& overlay = world().CreateObject("Overlay");
    overlay.AddComponent<Canvas>().referenceResolution = {320, 180};
    // The centre falls at 0.15 * 320 = 48 across and 0.5 * 180 = 90 up, the point used for the
    // pointer check below.
    RedSquare(overlay, {0.15f, 0.5f});

    Object& spatial = world().CreateObject("Spatial");
    Canvas& planar = spatial.AddComponent<Canvas>();
    planar.mode = CanvasMode::CameraSpace;
    planar.camera = camera;
    planar.referenceResolution = {320, 180};
    // RedSquare paints red; green tells this canvas's square from the overlay's in the picture.
    RedSquare(spatial, {0.85f, 0.5f}).GetComponent<Image>()->colour = {0, 1, 0, 1};

    Renderer renderer;
    platform::Image shot = RenderSystem::Screenshot(renderer, 320, 180, 0.0f);
    testing_render::SaveScreenshot(shot, "ui-canvas-modes");
    using testing_render::ExpectRegionColour;
    ExpectRegionColour(shot, {0.12f, 0.45f, 0.06f, 0.1f}, {1, 0, 0, 1}, 0.02f);
    ExpectRegionColour(shot, {0.82f, 0.45f, 0.06f, 0.1f}, {0, 1, 0, 1}, 0.02f);
    // The middle tenth lies between the squares, which span 8 to 88 and 232 to 312, so the
    // camera's background must show.
    ExpectRegionColour(shot, {0.45f, 0.45f, 0.1f, 0.1f}, {0, 0, 0.3f, 1}, 0.02f);
    EXPECT_LE(renderer.DrawCalls(), 3);
    // Pointers find both, the overlay first.
    EXPECT_EQ(PointerRouter::HitTest({48, 90})->canvas, overlay.GetComponent<Canvas>().TryGet());
    EXPECT_EQ(PointerRouter::HitTest({272, 90})->canvas, &planar);
    EXPECT_FALSE(PointerRouter::HitTest({160, 90}).has_value());
}

}  // namespace
}  // namespace engine::ui

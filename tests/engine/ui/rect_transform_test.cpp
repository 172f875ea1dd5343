/*
 * Checks how rectangles are placed, first through ResolveRect alone and then through a tree of
 * objects under a scaled canvas. The table fixes the arithmetic of anchors, pivot and offsets
 * against one parent. The tree test adds what the table leaves out: nesting, local scale, and the
 * canvas's scale factor for different screens. There CanvasRect is read only after Refresh, while
 * ScaleFactor is read straight after a setting changes.
 */
#include "engine/ui/rect_transform.h"

#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "support/runtime_fixture.h"

#include <gtest/gtest.h>

namespace engine::ui {
namespace {

struct LayoutCase {
    const char* what;
    glm::vec2 anchorMin, anchorMax, anchoredPosition, sizeDelta, pivot;
    // A minimum corner followed by a size, not two corners.
    UiRect expected;
};

TEST(RectTransform, AnchorsPivotsAndOffsetsPlaceTheRectangle) {
    // The parent starts away from the origin, so a result that forgets to add its corner fails. It
    // spans 100 to 500 across and 50 to 250 up.
    const UiRect parent{{100, 50}, {400, 200}};
    // Size is the anchor span plus sizeDelta, and the pivot point is moved by anchoredPosition.
    // For the row across the top, the size is 400 + 0 by 0 + 40; its top centre goes from (300,
    // 250) to (300, 240), so the corner is (100, 200).
    const LayoutCase cases[] = {
        {"centred point, centre pivot", {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {100, 40}, {0.5f, 0.5f}, {{250, 130}, {100, 40}}},
        {"centred point, moved", {0.5f, 0.5f}, {0.5f, 0.5f}, {10, -20}, {100, 40}, {0.5f, 0.5f}, {{260, 110}, {100, 40}}},
        {"top-left corner, top-left pivot", {0, 1}, {0, 1}, {8, -8}, {60, 30}, {0, 1}, {{108, 212}, {60, 30}}},
        {"bottom-right corner, its pivot", {1, 0}, {1, 0}, {-5, 5}, {60, 30}, {1, 0}, {{435, 55}, {60, 30}}},
        {"stretched with margins", {0, 0}, {1, 1}, {0, 0}, {-20, -20}, {0.5f, 0.5f}, {{110, 60}, {380, 180}}},
        {"row across the top", {0, 1}, {1, 1}, {0, -10}, {0, 40}, {0.5f, 1}, {{100, 200}, {400, 40}}},
        {"half-width column, right", {0.5f, 0}, {1, 1}, {0, 0}, {0, 0}, {0.5f, 0.5f}, {{300, 50}, {200, 200}}},
    };
    for (const LayoutCase& c : cases) {
        UiRect rect = ResolveRect(parent, c.anchorMin, c.anchorMax, c.anchoredPosition, c.sizeDelta, c.pivot);
        EXPECT_EQ(rect, c.expected) << c.what << ": got " << rect.min.x << "," << rect.min.y << " " << rect.size.x << "x"
                                    << rect.size.y;
    }
}

class RectTransformTree : public engine_test::RuntimeFixture {};

TEST_F(RectTransformTree, OffsetsAndTheCanvasScalerResolveEachFrameAndScaleAboutThePivot) {
    Canvas::SetScreenSize({2560, 1440});
    Object& root = world().CreateObject("Canvas");
    Canvas& canvas = root.AddComponent<Canvas>();
    canvas.referenceResolution = {1280, 720};
    EXPECT_FLOAT_EQ(canvas.ScaleFactor(), 2.0f);
    EXPECT_EQ(canvas.Size(), glm::vec2(1280, 720));

    Object& panel = world().CreateObject("Panel", &root);
    auto& panelRect = panel.AddComponent<RectTransform>();
    panelRect.SetAnchors({0, 0}, {1, 1});
    // The offsets are distances of the lower-left and upper-right corners from their anchors, so
    // the panel runs from (20, 30) to (1260, 690), a size of 1240 x 660.
    panelRect.SetOffsets({20, 30}, {-20, -30});
    panel.AddComponent<Image>();
    Object& child = world().CreateObject("Child", &panel);
    auto& childRect = child.AddComponent<RectTransform>();
    childRect.sizeDelta = {100, 100};
    child.AddComponent<Image>();

    canvas.Refresh();
    EXPECT_EQ(panelRect.CanvasRect(), (UiRect{{20, 30}, {1240, 660}}));
    // Default anchors and pivot centre the child on the panel's centre, (640, 360), and half of
    // 100 taken off each way gives (590, 310).
    EXPECT_EQ(childRect.CanvasRect(), (UiRect{{590, 310}, {100, 100}}));

    // Half the scale on the panel shrinks it and its child about the panel's centre.
    panel.transform.SetLocalScale({0.5f, 0.5f, 1});
    canvas.Refresh();
    EXPECT_EQ(panelRect.CanvasRect(), (UiRect{{330, 195}, {620, 330}}));
    EXPECT_EQ(childRect.CanvasRect(), (UiRect{{615, 335}, {50, 50}}));

    // Match by width or height on a screen of another shape, and the expanding fit.
    Canvas::SetScreenSize({2340, 1080});
    // One follows the height, 1080 / 720 = 1.5; zero follows the width, 2340 / 1280, about 1.83.
    canvas.matchWidthOrHeight = 1.0f;
    EXPECT_FLOAT_EQ(canvas.ScaleFactor(), 1.5f);
    canvas.matchWidthOrHeight = 0.0f;
    EXPECT_NEAR(canvas.ScaleFactor(), 2340.0f / 1280.0f, 1e-5f);
    Canvas::SetScreenSize({1024, 768});
    // Expanding takes the smaller ratio, 1024 / 1280 = 0.8 against 768 / 720, so the canvas is
    // never smaller than its reference: its height is 768 / 0.8 = 960.
    canvas.expand = true;
    EXPECT_FLOAT_EQ(canvas.ScaleFactor(), 0.8f);
    EXPECT_GE(canvas.Size().y, 720.0f);
}

}  // namespace
}  // namespace engine::ui

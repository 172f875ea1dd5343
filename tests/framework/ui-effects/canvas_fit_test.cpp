/*
 * Checks two pure functions with plain numbers and no world: the canvas scale for a display size,
 * and the panel anchors for a safe area.
 */
#include "framework/ui-effects/canvas_fit.h"

#include <gtest/gtest.h>

using namespace MyFramework;

TEST(CanvasFit, NarrowDisplaysShrinkTheCanvasAndNoDisplayLeavesIt) {
    struct Case {
        int w, h;
        float scale;
    };
    // 1024x768 gives 0.75, which is 4:3 divided by 16:9; the wider 2400x1080 stays at 1 instead of
    // growing. A zero height must not be divided by.
    const Case cases[] = {{2400, 1080, 1.0f}, {1280, 720, 1.0f}, {1024, 768, 0.75f}, {0, 0, 1.0f}, {1280, 0, 1.0f}};
    for (const auto& c : cases) EXPECT_NEAR(CanvasScaleFor(c.w, c.h), c.scale, 1e-5f) << c.w << "x" << c.h;
}

TEST(CanvasFit, SafeAreaAnchorsForEachKindOfFit) {
    const MyScreen::Rect whole{0, 0, 2400, 1080};
    const auto full = SafeAreaAnchorsFor(TypeBouns::All, whole, 2400, 1080);
    EXPECT_EQ(full.min, glm::vec2(0, 0));
    EXPECT_EQ(full.max, glm::vec2(1, 1));

    // The height left is 1026/1080 = 0.95, and the left inset is 80/2400, about 0.033.
    // VerticallyOnly ignores the inset, while HorizontalOnly ignores the lost height and keeps a
    // scale of 1.
    const MyScreen::Rect notched{80, 0, 2240, 1026};
    const auto vertical = SafeAreaAnchorsFor(TypeBouns::VerticallyOnly, notched, 2400, 1080);
    EXPECT_FLOAT_EQ(vertical.min.x, 0.0f);
    EXPECT_FLOAT_EQ(vertical.max.x, 1.0f);
    EXPECT_NEAR(vertical.max.y, 0.95f, 1e-6f);
    EXPECT_NEAR(vertical.scale(), 0.95f, 1e-6f);

    const auto horizontal = SafeAreaAnchorsFor(TypeBouns::HorizontalOnly, notched, 2400, 1080);
    EXPECT_NEAR(horizontal.min.x, 80.0f / 2400.0f, 1e-6f);
    EXPECT_FLOAT_EQ(horizontal.scale(), 1.0f);
}

TEST(CanvasFit, AZeroSizedScreenLeavesThePanelWhole) {
    const auto anchors = SafeAreaAnchorsFor(TypeBouns::All, {0, 0, 0, 0}, 0, 0);
    EXPECT_EQ(anchors.min, glm::vec2(0, 0));
    EXPECT_EQ(anchors.max, glm::vec2(1, 1));
}

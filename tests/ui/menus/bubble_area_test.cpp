// The free bubbles' area: the view of each screen shape, less the title's band, inset by a
// bubble's radius; a bubble too big for the room left stays in its middle.
#include "ui/menus/bubble_area.h"

#include <gtest/gtest.h>

namespace vantrel::menus {
namespace {

TEST(BubbleArea, KeepsABubbleWholeInTheViewOfEachScreenShapeAndBelowTheTitle) {
    struct Case {
        float aspect;
        glm::vec2 point, kept;
    };
    // Half-height 7 around (0, 0), a title band of 2 and a bubble of radius 1.3.
    const Case cases[] = {
        {1280.0f / 720.0f, {0.0f, 0.0f}, {0.0f, 0.0f}},
        {1280.0f / 720.0f, {20.0f, 20.0f}, {7.0f * 1280.0f / 720.0f - 1.3f, 3.7f}},
        {1024.0f / 768.0f, {8.6f, 3.0f}, {7.0f * 1024.0f / 768.0f - 1.3f, 3.0f}},
        {1024.0f / 768.0f, {-20.0f, -20.0f}, {-7.0f * 1024.0f / 768.0f + 1.3f, -5.7f}},
        {2340.0f / 1080.0f, {14.0f, 6.0f}, {7.0f * 2340.0f / 1080.0f - 1.3f, 3.7f}},
    };
    for (const Case& c : cases) {
        const BubbleArea area = BubbleArea::OfView({0.0f, 0.0f}, 7.0f, c.aspect, 2.0f);
        const glm::vec2 kept = area.Keep(c.point, 1.3f);
        EXPECT_NEAR(kept.x, c.kept.x, 1e-4f) << c.aspect << " " << c.point.x;
        EXPECT_NEAR(kept.y, c.kept.y, 1e-4f) << c.aspect << " " << c.point.y;
        EXPECT_TRUE(area.Holds(kept, 1.3f));
        EXPECT_EQ(area.Holds(c.point, 1.3f), c.point == c.kept);
    }
}

TEST(BubbleArea, FollowsTheCameraAndHoldsATooBigBubbleInTheMiddleOfTheRoom) {
    const BubbleArea moved = BubbleArea::OfView({10.0f, -4.0f}, 7.0f, 1.0f, 0.0f);
    EXPECT_EQ(moved.Keep({0.0f, 0.0f}, 1.0f), glm::vec2(4.0f, 0.0f));
    EXPECT_EQ(moved.Keep({30.0f, 9.0f}, 1.0f), glm::vec2(16.0f, 2.0f));
    // Radius 9 in a view 14 high with a band of 2: the room is 12 high, so the centre stays at its
    // middle, 1 below the view's centre, in both directions.
    const BubbleArea small = BubbleArea::OfView({0.0f, 0.0f}, 7.0f, 1.0f, 2.0f);
    EXPECT_EQ(small.Keep({5.0f, 5.0f}, 9.0f), glm::vec2(0.0f, -1.0f));
    EXPECT_EQ(small.Keep({-5.0f, -5.0f}, 9.0f), glm::vec2(0.0f, -1.0f));
}

}  // namespace
}  // namespace vantrel::menus

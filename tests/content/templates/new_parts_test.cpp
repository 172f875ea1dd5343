#include "content/templates/new_parts.h"

#include <gtest/gtest.h>

namespace vantrel::content {
namespace {

/// A transparent picture with an opaque block at [x, x+w) x [y, y+h).
platform::Image WithBlock(int width, int height, int x, int y, int w, int h) {
    platform::Image picture(width, height);
    for (int row = y; row < y + h; ++row)
        for (int column = x; column < x + w; ++column) picture.Set(column, row, {1, 0.5f, 0.25f, 1});
    return picture;
}

TEST(NewPartPicture, ThePictureIsFramedSquareOnThePartWhateverItsShape) {
    struct Case {
        const char* what;
        int x, y, w, h, margin;
        int side;            // of the framed picture
        int blockX, blockY;  // where the block's top left lands in it
    };
    const Case cases[] = {
        {"a long part, up out of the head", 40, 2, 10, 60, 4, 68, 29, 4},
        {"a wide one, low", 10, 70, 50, 6, 0, 50, 0, 22},
        {"reaching past the corner", 0, 0, 20, 20, 5, 30, 5, 5},
        {"a single pixel", 50, 50, 1, 1, 2, 5, 2, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const platform::Image framed = FramedOnContent(WithBlock(100, 80, c.x, c.y, c.w, c.h), c.margin);
        ASSERT_EQ(framed.width, c.side);
        ASSERT_EQ(framed.height, c.side);
        EXPECT_EQ(framed.Pixel(c.blockX, c.blockY)[3], 255) << "the block's corner";
        EXPECT_EQ(framed.Pixel(c.blockX + c.w - 1, c.blockY + c.h - 1)[3], 255) << "and the opposite one";
        EXPECT_EQ(framed.Pixel(c.blockX, c.blockY)[0], 255) << "in its own colour";
        if (c.blockX > 0) {
            EXPECT_EQ(framed.Pixel(c.blockX - 1, c.blockY)[3], 0) << "room to its left";
        }
        if (c.blockY > 0) {
            EXPECT_EQ(framed.Pixel(c.blockX, c.blockY - 1)[3], 0) << "and above";
        }
    }
}

TEST(NewPartPicture, AnEmptyPictureAndFaintTracesAreLeftAsTheyAre) {
    platform::Image faint(30, 20);
    faint.Set(3, 3, {1, 1, 1, 0.02f});
    const platform::Image framed = FramedOnContent(faint, 4);
    EXPECT_EQ(framed.width, 30);
    EXPECT_EQ(framed.height, 20);
    EXPECT_EQ(FramedOnContent(platform::Image(), 4).width, 0);
}

}  // namespace
}  // namespace vantrel::content

/*
 * Checks LayOutScrollList on bare sizes, without UI objects. It takes the settings, one optional
 * size per entry and the content's cross size, and returns positions, cells, column count,
 * spacing, content length and pivot. An entry without a size is a row break. Most cases use 100 x
 * 100 items with a gap of 5, so columns and rows are 105 apart.
 */
#include "framework/ui-effects/scroll_list_geometry.h"

#include <gtest/gtest.h>

#include <vector>

using namespace MyFramework;

namespace {

using Sizes = std::vector<std::optional<FloatPoint>>;

Sizes Items(int count, FloatPoint size = {100, 100}) { return Sizes(static_cast<std::size_t>(count), size); }

// Zero columns asks the layout to work out how many fit.
ScrollListSettings Grid(int columns) {
    ScrollListSettings settings;
    settings.columns = columns;
    return settings;
}

}  // namespace

TEST(ScrollListGeometry, AThreeColumnGridOfTwelve) {
    const Sizes sizes = Items(12);
    const auto out = LayOutScrollList(Grid(3), sizes, 330);
    EXPECT_EQ(out.advSpace, (FloatPoint{2.5f, 2.5f}));
    // Four rows of 100, three gaps of 5 and 2.5 at both ends make 420. The first row's centre lies
    // at -(2.5 + 50) = -52.5, and item 3 opens the second row one step of 105 lower.
    EXPECT_FLOAT_EQ(out.contentLength, 420.0f);
    EXPECT_EQ(out.pivot, (FloatPoint{0.5f, 1.0f}));
    const float xs[] = {-102.5f, 2.5f, 107.5f};
    for (int i = 0; i < 3; ++i) {
        EXPECT_FLOAT_EQ(out.positions[i]->x, xs[i]);
        EXPECT_FLOAT_EQ(out.positions[i]->y, -52.5f);
    }
    EXPECT_FLOAT_EQ(out.positions[3]->y, -157.5f);
}

TEST(ScrollListGeometry, RowBreaksStartANewRowOnlyInsideARow) {
    Sizes sizes = Items(2);
    sizes.push_back(std::nullopt);  // after two of three: a new row
    sizes.push_back(FloatPoint{100, 100});
    sizes.push_back(FloatPoint{100, 100});
    sizes.push_back(FloatPoint{100, 100});
    sizes.push_back(std::nullopt);  // after a full row: nothing
    sizes.push_back(FloatPoint{100, 100});
    auto settings = Grid(3);
    // With dopEnterSpace at 2 the rows still lie one plain step of 105 apart: -52.5, -157.5,
    // -262.5.
    settings.dopEnterSpace = 2;
    const auto out = LayOutScrollList(settings, sizes, 330);
    EXPECT_FALSE(out.positions[2].has_value());
    EXPECT_FLOAT_EQ(out.positions[3]->x, -102.5f);
    EXPECT_FLOAT_EQ(out.positions[3]->y, -157.5f);
    EXPECT_FLOAT_EQ(out.positions[7]->x, -102.5f);
    EXPECT_FLOAT_EQ(out.positions[7]->y, -262.5f);
    // A break keeps its index in the results but has neither position nor cell, so the entries
    // after it still match their inputs.
    EXPECT_FALSE(out.cells[2].has_value());
    EXPECT_EQ(out.cells[1], Point(1, 0));
    EXPECT_EQ(out.cells[5], Point(2, 1));
    EXPECT_EQ(out.cells[7], Point(0, 2));
}

TEST(ScrollListGeometry, CellsHashAsColumnPlusTenThousandRowsAndPrintAsAPair) {
    EXPECT_EQ(Point(3, 2).Hash(), 20003u);
    EXPECT_EQ(Point(-4, 7).ToString(), "-4, 7");
    EXPECT_EQ(Point(1, 2), Point(1, 2));
    EXPECT_NE(Point(1, 2), Point(2, 1));
    EXPECT_NE(PointHash{}(Point(1, 2)), PointHash{}(Point(2, 1)));
}

TEST(ScrollListGeometry, ColumnsFitTheContentAndASingleColumnDropsTheCrossSpacing) {
    const Sizes sizes = Items(4);
    const auto fitted = LayOutScrollList(Grid(0), sizes, 330);
    // 330 / 105 is a little over 3, so three columns fit.
    EXPECT_EQ(fitted.columns, 3);
    EXPECT_FLOAT_EQ(fitted.advSpace.x, 0.0f);

    const auto narrow = LayOutScrollList(Grid(0), sizes, 50);  // not even one cell fits
    // 50 / 105 rounds down to zero columns, which is raised to one. With a single column the cross
    // gap goes too, and the item sits at x = 0.
    EXPECT_EQ(narrow.columns, 1);
    EXPECT_FLOAT_EQ(narrow.space.x, 0.0f);
    EXPECT_FLOAT_EQ(narrow.positions[0]->x, 0.0f);

    auto noSpacing = Grid(0);
    noSpacing.space = {0, 0};
    // Size and gap are both zero here, so the column step is zero as well; the count falls back to
    // one.
    const Sizes noSize = Items(2, {0, 0});  // nothing to divide by
    EXPECT_EQ(LayOutScrollList(noSpacing, noSize, 330).columns, 1);
}

TEST(ScrollListGeometry, ReverseMirrorsBothAxesAndReverseOrderFillsFromTheLast) {
    const Sizes sizes = Items(3);
    auto settings = Grid(3);
    settings.fillingDirection = FillingDirection::Reverse;
    const auto reversed = LayOutScrollList(settings, sizes, 330);
    // The pivot moves to the bottom edge, and item 0 takes the mirrored place of (-102.5, -52.5).
    EXPECT_EQ(reversed.pivot, (FloatPoint{0.5f, 0.0f}));
    EXPECT_FLOAT_EQ(reversed.positions[0]->x, 102.5f);
    EXPECT_FLOAT_EQ(reversed.positions[0]->y, 52.5f);

    auto lastFirst = Grid(3);
    lastFirst.reverseOrder = true;
    const auto out = LayOutScrollList(lastFirst, sizes, 330);
    // Only the order changes: the last item gets the first slot, and the slots stay where they
    // were.
    EXPECT_FLOAT_EQ(out.positions[2]->x, -102.5f);
}

TEST(ScrollListGeometry, AHorizontalListOfDifferentWidths) {
    const Sizes sizes{FloatPoint{50, 30}, FloatPoint{150, 30}};
    ScrollListSettings settings;
    settings.directionScroll = DirectionScroll::Horizontal;
    settings.differentSizesOfObjects = true;
    const auto out = LayOutScrollList(settings, sizes, 30);
    EXPECT_EQ(out.pivot, (FloatPoint{0.0f, 0.5f}));
    // The sum is 210. With differentSizesOfObjects each width counts for itself, so the second
    // centre is 2.5 + 50 + 5 + 75 = 132.5.
    EXPECT_FLOAT_EQ(out.contentLength, 2.5f * 2 + 50 + 5 + 150);
    EXPECT_FLOAT_EQ(out.positions[0]->x, 2.5f + 25.0f);
    EXPECT_FLOAT_EQ(out.positions[1]->x, 55.0f + 2.5f + 75.0f);
    EXPECT_FLOAT_EQ(out.positions[1]->y, 0.0f);
}

#pragma once
/// The arithmetic of a scroll list's layout, on plain numbers: where each item of a list or grid
/// sits inside the scroll content, how long the content must be, and how many cells fit across.
/// `ScrollViewLayout` feeds it the rectangles of a real scroll view; tests feed it numbers.
/// Units are the canvas's; positions are relative to the content's pivot (the edge the list
/// fills from). Any thread.

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace MyFramework {

/// A pair of floats: a size, a spacing or a position.
struct FloatPoint {
    float x = 0;
    float y = 0;
    bool operator==(const FloatPoint&) const = default;
};

/// A cell of a grid: `x` is the column, `y` the row.
class Point {
public:
    std::int16_t x = 0;
    std::int16_t y = 0;

    Point() = default;
    Point(short x, short y) : x(x), y(y) {}

    bool operator==(const Point&) const = default;
    /// x + y x 10000: distinct for every cell of a grid under 10000 columns wide.
    std::size_t Hash() const { return static_cast<std::size_t>(x + y * 10000); }
    /// "x, y".
    std::string ToString() const { return std::to_string(x) + ", " + std::to_string(y); }
};

struct PointHash {
    std::size_t operator()(const Point& p) const { return p.Hash(); }
};

enum class DirectionScroll { Horizontal = 0, Vertical = 1 };
/// `Direct` fills from the top (or the left), `Reverse` from the bottom (or the right).
enum class FillingDirection { Direct = 0, Reverse = 1 };

struct ScrollListSettings {
    DirectionScroll directionScroll = DirectionScroll::Vertical;
    FillingDirection fillingDirection = FillingDirection::Direct;
    bool reverseOrder = false;
    bool differentSizesOfObjects = false;
    FloatPoint space{5, 5};
    /// A zero component takes the first entry's size.
    FloatPoint sizeObject{0, 0};
    /// Cells across the scroll axis; 0 or less fits them to the content.
    int columns = 1;
    /// Row breaks added since the list was last emptied.
    int dopEnterSpace = 0;
};

/// What a layout writes back into its settings and where it puts the entries.
struct ScrollListPlacement {
    FloatPoint advSpace;  ///< margins
    FloatPoint space;     ///< spacing after a single cell across zeroed its cross component
    FloatPoint sizeObject;
    int columns = 1;
    /// The content's length along the scroll axis.
    float contentLength = 0;
    /// One per entry, in list order; none for a row break.
    std::vector<std::optional<FloatPoint>> positions;
    /// The grid cell of each entry, in list order; none for a row break.
    std::vector<std::optional<Point>> cells;
    /// The content's pivot for this axis and filling direction.
    FloatPoint pivot;
};

/// Lays out `sizes` (one per entry, none for a row break) in a content whose size across the
/// scroll axis is `contentAcross`.
ScrollListPlacement LayOutScrollList(const ScrollListSettings& settings, std::span<const std::optional<FloatPoint>> sizes,
                                     float contentAcross);

}  // namespace MyFramework

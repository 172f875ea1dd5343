/*
 * Computes list and grid positions in one pass over the entries. LayOutScrollList first settles
 * item size, margins and column count, then the content length, and last walks a cell cursor
 * through the entries, writing each centre point at the entry's own index. The order matters:
 * FitColumns needs the final item size and margins, and may zero the cross margin that the
 * positions use later. Row breaks keep empty results.
 */
#include "framework/ui-effects/scroll_list_geometry.h"

#include <cmath>

namespace MyFramework {

namespace {

/// The layout works in along/across terms; these pick the components for an axis.
float& Along(FloatPoint& p, bool vertical) { return vertical ? p.y : p.x; }
float& Across(FloatPoint& p, bool vertical) { return vertical ? p.x : p.y; }

FloatPoint PivotFor(bool vertical, bool direct) {
    if (vertical) return direct ? FloatPoint{0.5f, 1.0f} : FloatPoint{0.5f, 0.0f};
    return direct ? FloatPoint{0.0f, 0.5f} : FloatPoint{1.0f, 0.5f};
}

std::optional<FloatPoint> FirstSize(std::span<const std::optional<FloatPoint>> sizes) {
    return sizes.empty() ? std::nullopt : sizes.front();
}

// Counts the cells that fit between the margins, at least 1. With 320 across, items of 100 and
// spacing 5, the margins take 5 and 315 / 105 gives 3 columns. The cross margin is then dropped,
// since the columns are centred on the pivot.
int FitColumns(ScrollListPlacement& out, bool vertical, float contentAcross) {
    const float usable = contentAcross - 2.0f * Across(out.advSpace, vertical);
    const float cell = Across(out.sizeObject, vertical) + Across(out.space, vertical);
    const float fitted = cell > 0.0f ? std::floor(usable / cell) : 0.0f;
    // The negated test also turns a NaN into one column.
    if (!(fitted >= 1.0f)) return 1;
    Across(out.advSpace, vertical) = 0.0f;
    return static_cast<int>(fitted);
}

}  // namespace

ScrollListPlacement LayOutScrollList(const ScrollListSettings& settings, std::span<const std::optional<FloatPoint>> sizes,
                                     float contentAcross) {
    const bool vertical = settings.directionScroll == DirectionScroll::Vertical;
    const bool direct = settings.fillingDirection == FillingDirection::Direct;
    ScrollListPlacement out;
    out.pivot = PivotFor(vertical, direct);
    out.space = settings.space;
    out.sizeObject = settings.sizeObject;
    out.columns = settings.columns;
    out.positions.assign(sizes.size(), std::nullopt);
    out.cells.assign(sizes.size(), std::nullopt);
    if (sizes.empty()) return out;

    // One zero component replaces both with the first entry's size; if that entry is a row break,
    // the size becomes 0 by 0.
    if (out.sizeObject.x == 0.0f || out.sizeObject.y == 0.0f) out.sizeObject = FirstSize(sizes).value_or(FloatPoint{});
    out.advSpace = {out.space.x * 0.5f, out.space.y * 0.5f};
    if (out.columns <= 0) out.columns = FitColumns(out, vertical, contentAcross);
    if (out.columns == 1) {
        Across(out.advSpace, vertical) = 0.0f;
        Across(out.space, vertical) = 0.0f;
    }

    const float n = static_cast<float>(out.columns);
    const float marginAlong = Along(out.advSpace, vertical);
    const float spaceAlong = Along(out.space, vertical);
    if (settings.differentSizesOfObjects) {
        float sum = 0.0f;
        for (const auto& size : sizes) {
            FloatPoint s = size.value_or(FloatPoint{});
            sum += Along(s, vertical) + spaceAlong;
        }
        // Each entry added one spacing, so the one after the last is taken off. Heights 40 and 60
        // with spacing 5 give 5 + 110 - 5 = 110, with centres at 22.5 and 77.5 from the filling
        // edge.
        out.contentLength = 2.0f * marginAlong + sum - spaceAlong;
    } else {
        const float rows = std::ceil(static_cast<float>(sizes.size()) / n) + static_cast<float>(settings.dopEnterSpace);
        out.contentLength = 2.0f * marginAlong + (Along(out.sizeObject, vertical) + spaceAlong) * rows - spaceAlong;
    }

    const float kAcross = direct ? 1.0f : -1.0f;  // x grows right, or from the right
    const float kAlong = direct ? -1.0f : 1.0f;   // y grows down, or from the bottom
    const float kx = kAcross;
    const float ky = kAlong;
    Point cell;  // x counts across the scroll axis, y along it
    float running = 0.0f;
    const int count = static_cast<int>(sizes.size());
    for (int step = 0; step < count; ++step) {
        // Reverse order changes which entry gets the next cell, while results stay indexed by list
        // position.
        const int i = settings.reverseOrder ? count - 1 - step : step;
        if (!sizes[i]) {
            const bool atEnd = i == 0 || i == count - 1;
            // A break at column 0 adds no empty row, because the cursor already stands at the
            // start of one.
            if (!atEnd && cell.x != 0) cell = Point(0, static_cast<short>(cell.y + 1));
            continue;
        }
        const float w = out.sizeObject.x, h = out.sizeObject.y;
        const float sx = out.space.x, sy = out.space.y;
        const float ax = out.advSpace.x, ay = out.advSpace.y;
        FloatPoint p;
        if (vertical) {
            // Centres the columns on the pivot: with three, the offsets are -1, 0 and 1 times the
            // item width plus spacing.
            p.x = kx * ((w + sx) * (static_cast<float>(cell.x) - n / 2.0f + 0.5f) + ax);
            if (settings.differentSizesOfObjects) {
                const float own = sizes[i]->y;
                p.y = ky * (running + ay + own / 2.0f);
                running += own + sy;
            } else {
                p.y = ky * (ay + (h + sy) * (static_cast<float>(cell.y) + 0.5f) - sy / 2.0f);
            }
        } else {
            p.y = ky * ((h + sy) * (static_cast<float>(cell.x) - n / 2.0f + 0.5f) + ay);
            if (settings.differentSizesOfObjects) {
                const float own = sizes[i]->x;
                p.x = kx * (running + ax + own / 2.0f);
                running += own + sx;
            } else {
                p.x = kx * (ax + (w + sx) * (static_cast<float>(cell.y) + 0.5f) - sx / 2.0f);
            }
        }
        out.positions[i] = p;
        out.cells[i] = cell;
        if (cell.x + 1 >= out.columns) {
            cell = Point(0, static_cast<short>(cell.y + 1));
        } else {
            cell.x = static_cast<std::int16_t>(cell.x + 1);
        }
    }
    return out;
}

}  // namespace MyFramework

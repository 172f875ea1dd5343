/*
 * Unites outlines with Clipper, which works on integer points, so world coordinates are scaled to
 * a grid on the way in and back on the way out. The outlines are grown, united, shrunk again and
 * cleaned; a second union then yields a tree of rings. Walking that tree pairs each outer ring
 * with its direct holes.
 */
#include "engine/physics2d/box_union.h"

#include <polyclipping/clipper.hpp>

#include <cmath>

namespace engine {
namespace {

constexpr double kGrid = 10000.0;  // grid points per world unit

// Rounds to the nearest grid point, so 0.12344 becomes 1234 and details finer than half a grid
// step are lost.
ClipperLib::Path ToPath(const Outline& outline) {
    ClipperLib::Path path;
    path.reserve(outline.size());
    for (glm::vec2 p : outline)
        path.emplace_back(static_cast<ClipperLib::cInt>(std::llround(p.x * kGrid)), static_cast<ClipperLib::cInt>(std::llround(p.y * kGrid)));
    // Gives the paths one common direction. Otherwise the offset could shrink an outline instead
    // of growing it, and under the non-zero rule overlapping outlines of opposite direction would
    // cancel into a gap.
    if (!ClipperLib::Orientation(path)) ClipperLib::ReversePath(path);
    return path;
}

Outline ToOutline(const ClipperLib::Path& path) {
    Outline outline;
    outline.reserve(path.size());
    for (const ClipperLib::IntPoint& p : path)
        outline.emplace_back(static_cast<float>(static_cast<double>(p.X) / kGrid), static_cast<float>(static_cast<double>(p.Y) / kGrid));
    return outline;
}

// Takes the distance in world units: positive grows, negative shrinks. Mitred joins keep the
// corners of boxes square instead of rounding them.
ClipperLib::Paths Offset(const ClipperLib::Paths& paths, double distance) {
    if (distance == 0.0) return paths;
    ClipperLib::ClipperOffset offset;
    offset.AddPaths(paths, ClipperLib::jtMiter, ClipperLib::etClosedPolygon);
    ClipperLib::Paths result;
    offset.Execute(result, distance * kGrid);
    return result;
}

}  // namespace

std::vector<UnitedRegion> UniteOutlines(std::span<const Outline> outlines, float offsetDistance, float vertexDistance) {
    ClipperLib::Paths paths;
    for (const Outline& outline : outlines)
        if (outline.size() >= 3) paths.push_back(ToPath(outline));
    // With an offset of 0.0005, two boxes 0.0008 apart each grow by 5 grid points across a gap of
    // 8, so they overlap and unite.
    paths = Offset(paths, offsetDistance);

    ClipperLib::Clipper clipper;
    clipper.AddPaths(paths, ClipperLib::ptSubject, true);
    ClipperLib::Paths united;
    clipper.Execute(ClipperLib::ctUnion, united, ClipperLib::pftNonZero, ClipperLib::pftNonZero);
    // Hole rings run opposite to outer ones, so the same negative distance pulls the outside in
    // and widens the holes back to size.
    united = Offset(united, -static_cast<double>(offsetDistance));
    ClipperLib::CleanPolygons(united, static_cast<double>(vertexDistance) * kGrid);

    // A second union sorts the cleaned rings into outlines and the holes inside them.
    ClipperLib::Clipper sorter;
    sorter.AddPaths(united, ClipperLib::ptSubject, true);
    ClipperLib::PolyTree tree;
    sorter.Execute(ClipperLib::ctUnion, tree, ClipperLib::pftNonZero, ClipperLib::pftNonZero);

    std::vector<UnitedRegion> regions;
    // Starts with the outermost rings. Levels of the tree alternate between outline and hole, and
    // only grandchildren are added below, so the stack holds outlines, not holes.
    std::vector<const ClipperLib::PolyNode*> pending(tree.Childs.begin(), tree.Childs.end());
    while (!pending.empty()) {
        const ClipperLib::PolyNode* node = pending.back();
        pending.pop_back();
        // Cleaning may collapse a ring; one with fewer than three points encloses no area and is
        // dropped.
        if (node->IsHole() || node->Contour.size() < 3) continue;
        UnitedRegion region{ToOutline(node->Contour), {}};
        for (const ClipperLib::PolyNode* hole : node->Childs) {
            if (hole->Contour.size() >= 3) region.holes.push_back(ToOutline(hole->Contour));
            // Islands inside a hole are regions of their own.
            pending.insert(pending.end(), hole->Childs.begin(), hole->Childs.end());
        }
        // Keeps the promise that `outer` is counter-clockwise; holes stay in the direction Clipper
        // gave them.
        if (SignedDoubleArea(region.outer) < 0.0f) std::reverse(region.outer.begin(), region.outer.end());
        regions.push_back(std::move(region));
    }
    return regions;
}

}  // namespace engine

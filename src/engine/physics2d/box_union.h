#pragma once
/// Joins overlapping outlines (the boxes of a composite collider) into one region and gives it
/// back as outer outlines with their holes. Each outline is first grown by `offsetDistance`
/// and the union shrunk by it again, so that pieces closer than twice that distance join
/// without a seam; points closer than `vertexDistance` to their neighbours are merged.
/// World units throughout; the work is done on a fixed grid of 1e-4 units.

#include "engine/physics2d/convex_pieces.h"

#include <span>
#include <vector>

namespace engine {

struct UnitedRegion {
    Outline outer;  ///< counter-clockwise
    std::vector<Outline> holes;
};

std::vector<UnitedRegion> UniteOutlines(std::span<const Outline> outlines, float offsetDistance, float vertexDistance);

}  // namespace engine

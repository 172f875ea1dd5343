#pragma once
/// The order of a frame's see-through draws, loosened where it does not show. Drawn strictly
/// back to front, the see-through parts of many creatures interleave by depth and each becomes a
/// draw of its own; but two draws that do not overlap on screen give the same picture in either
/// order, and so do two that only add light. So each run of one queue and sorting order is split
/// into layers: a draw lies one layer above every earlier draw it overlaps, or in the same layer
/// when the two go out together. The layers are drawn in order, and within a layer the draws that
/// go together are gathered, so the shells and glows of thirty creatures are a few draws.
/// Pure CPU work on the planner's sorted entries.

#include "engine/render/draw_order.h"

#include <vector>

namespace engine {

/// Reorders the see-through runs of `entries` (sorted by `DrawsBefore`, screen boxes set) into
/// layers, as above; opaque runs are left as they are.
void GatherSeeThrough(std::vector<SortEntry>& entries);

}  // namespace engine

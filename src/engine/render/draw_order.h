#pragma once
/// The order a camera draws a frame's items in, and the facts about each visible item that the
/// order and the batching ask for. The planner (`FramePlanner`) makes one `SortEntry` for each
/// item that survives culling and sorts them with `DrawsBefore`:
/// render queue first, then sorting order, then opaque grouped by material, materials that draw
/// alike together (front to back within a group, so the state changes once a group), and
/// transparent back to front. Pictures (see `ImpostorAtlas`) come after the opaque meshes of
/// their slot. Depths and sizes are in world units along the camera's forward axis; screen boxes
/// in normalised device coordinates. Pure CPU work on plain values; entries point into the
/// frame's `DrawList`, which outlives them.

#include "engine/render/camera_view.h"
#include "engine/render/draw_list.h"

#include <cstdint>

namespace engine {

/// Where a draw lands on screen, in normalised device coordinates: a box around its sphere.
struct ScreenBox {
    glm::vec2 min{-2.0f}, max{2.0f};  ///< the default covers the whole view
    bool Overlaps(const ScreenBox& other) const {
        return min.x <= other.max.x && other.min.x <= max.x && min.y <= other.max.y && other.min.y <= max.y;
    }
};

struct SortEntry {
    const DrawItem* item;
    float depth;
    const Mesh* mesh;  ///< the mesh chosen for its size on screen, or null for quads
    ScreenBox box;
    /// Drawn as a picture: 1 + where it lies among the planner's placements, or 0. Set when the
    /// frame is sorted; cleared when the atlas has no picture for it this frame.
    std::uint32_t placement = 0;
    /// 1 + its quad's place among the frame's picture quads, once the atlas gave one, or 0.
    std::uint32_t quad = 0;
    // What the order asks of the item and its material, read once instead of at every comparison.
    int queue = 0;
    int sortingOrder = 0;
    std::size_t look = 0;  ///< the material's `LookDigest`
};

inline SortEntry EntryFor(const DrawItem& item, float depth, const Mesh* mesh, ScreenBox box) {
    return {&item, depth, mesh, box, 0, 0, item.material->renderQueue, item.sortingOrder, item.material->LookDigest()};
}

/// Whether the entry is drawn as a picture rather than as its mesh.
inline bool Pictured(const SortEntry& entry) { return entry.placement != 0; }

inline bool DrawsBefore(const SortEntry& a, const SortEntry& b) {
    if (a.queue != b.queue) return a.queue < b.queue;
    if (a.sortingOrder != b.sortingOrder) return a.sortingOrder < b.sortingOrder;
    if (a.queue >= kQueueTransparent) return a.depth > b.depth;
    // Pictures after the meshes: their soft outlines blend over what lies behind them.
    if (Pictured(a) != Pictured(b)) return Pictured(b);
    // Materials that draw alike sort together, so equal copies of one design merge.
    if (a.look != b.look) return a.look < b.look;
    return a.depth < b.depth;
}

/// Whether two entries share a queue and sorting order, so only depth and look order them.
inline bool SameSlot(const SortEntry& a, const SortEntry& b) { return a.queue == b.queue && a.sortingOrder == b.sortingOrder; }

/// Asked of the later draw's material: it remembers the last one it was compared with, and the
/// batcher asks after the same pairs frame after frame.
inline bool SameLook(const Material* earlier, const Material* later) { return earlier == later || later->DrawsLike(*earlier); }

/// Whether the entry's mesh may be merged with its neighbours in world space.
inline bool Mergeable(const SortEntry& entry) {
    return entry.mesh && !Pictured(entry) && entry.item->merging == Merging::Allowed &&
           entry.mesh->Vertices().size() <= kMergedMeshVertexLimit;
}

/// The box on screen around `sphere` as `camera` (at `aspect`, with `viewProjection` made from
/// both) sees it; the whole view for a sphere that is everywhere or behind the camera.
ScreenBox BoxOnScreen(const Sphere& sphere, const CameraView& camera, const glm::mat4& viewProjection, float aspect);

/// How many pixels across a sphere appears (about) to `camera` on a viewport `viewportHeight` high.
float PixelsAcross(const Sphere& sphere, const CameraView& camera, float viewportHeight);

}  // namespace engine

#include "engine/render/see_through_layers.h"

#include <algorithm>
#include <numeric>

namespace engine {
namespace {

/// Whether two sorted entries go out in one draw when they are next to each other: meshes that
/// merge, or pictures, of materials that draw alike.
bool DrawTogether(const SortEntry& a, const SortEntry& b) {
    if (Pictured(a) != Pictured(b)) return false;
    if (!Pictured(a) && !(Mergeable(a) && Mergeable(b))) return false;
    return SameLook(a.item->material, b.item->material);
}

/// Whether two sorted entries may go out in one run, drawn in their own order: meshes that
/// merge or pictures of materials that draw alike, or quads of one material.
bool GoTogether(const SortEntry& a, const SortEntry& b) {
    if (!a.mesh && !b.mesh && !Pictured(a) && !Pictured(b)) return a.item->material == b.item->material;
    return DrawTogether(a, b);
}

}  // namespace

void GatherSeeThrough(std::vector<SortEntry>& entries) {
    constexpr std::size_t kLookBack = 128;  // bounds the work on long lists; farther draws count as overlapping
    std::vector<std::uint32_t> layer(entries.size(), 0u);
    std::vector<std::uint32_t> group(entries.size(), 0u);
    std::vector<std::size_t> groupFirst;  // the first entry of each group of the run
    std::size_t runStart = 0;
    while (runStart < entries.size()) {
        std::size_t runEnd = runStart + 1;
        while (runEnd < entries.size() && SameSlot(entries[runEnd], entries[runStart])) ++runEnd;
        if (entries[runStart].queue < kQueueTransparent) {
            runStart = runEnd;
            continue;
        }
        groupFirst.clear();
        std::uint32_t beyondWindow = 0;  // one above the highest layer before the window
        for (std::size_t i = runStart; i < runEnd; ++i) {
            const SortEntry& entry = entries[i];
            const bool addsLight = entry.item->material->AddsLight();
            if (i - runStart > kLookBack) beyondWindow = std::max(beyondWindow, layer[i - kLookBack - 1] + 1);
            std::uint32_t at = beyondWindow;
            for (std::size_t j = i - std::min(i - runStart, kLookBack); j < i; ++j) {
                const SortEntry& before = entries[j];
                if (addsLight && before.item->material->AddsLight()) continue;
                if (!before.box.Overlaps(entry.box)) continue;
                at = std::max(at, layer[j] + (GoTogether(before, entry) ? 0u : 1u));
            }
            layer[i] = at;
            // The first group of this layer it goes out with, or a new one.
            std::size_t g = 0;
            while (g < groupFirst.size() && !(layer[groupFirst[g]] == at && GoTogether(entries[groupFirst[g]], entry))) ++g;
            if (g == groupFirst.size()) groupFirst.push_back(i);
            group[i] = std::uint32_t(g);
        }
        std::vector<std::size_t> order(runEnd - runStart);
        std::iota(order.begin(), order.end(), runStart);
        std::stable_sort(order.begin(), order.end(), [&](std::size_t a, std::size_t b) {
            return layer[a] != layer[b] ? layer[a] < layer[b] : group[a] < group[b];
        });
        std::vector<SortEntry> run;
        run.reserve(order.size());
        for (std::size_t i : order) run.push_back(entries[i]);
        std::copy(run.begin(), run.end(), entries.begin() + std::ptrdiff_t(runStart));
        runStart = runEnd;
    }
}

}  // namespace engine

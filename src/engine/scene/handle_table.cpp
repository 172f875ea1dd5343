/*
 * Hands out and takes back table slots, reusing the last one freed before growing the table.
 */
#include "engine/scene/handle_table.h"

namespace engine {

std::vector<std::uint32_t>& HandleTable::FreeSlots() {
    static std::vector<std::uint32_t> free;
    return free;
}

Handle HandleTable::Acquire(Tracked* target) {
    auto& slots = Slots();
    auto& free = FreeSlots();
    std::uint32_t index;
    if (!free.empty()) {
        index = free.back();
        free.pop_back();
    } else {
        index = static_cast<std::uint32_t>(slots.size());
        slots.push_back({});
    }
    // Taken only after push_back, which may move the slots.
    Slot& slot = slots[index];
    slot.target = target;
    if (slot.generation == 0) slot.generation = 1;  // generation 0 belongs to the empty handle
    return {index, slot.generation};
}

// Releasing (5, 3) leaves slot 5 at generation 4; releasing the same handle again fails the
// generation check, so the index is not queued twice.
void HandleTable::Release(Handle handle) {
    auto& slots = Slots();
    if (handle.index == 0 || handle.index >= slots.size()) return;
    Slot& slot = slots[handle.index];
    if (slot.generation != handle.generation) return;
    slot.target = nullptr;
    ++slot.generation;  // wraps to 0 after 2^32 uses; Acquire then skips 0
    FreeSlots().push_back(handle.index);
}

}  // namespace engine

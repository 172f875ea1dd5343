#pragma once
/// The table behind every `Ref<T>`: a slot for each live object and component, with a
/// generation that changes when the slot's target dies. A handle is (index, generation); it
/// finds its target only while the generation still matches, so a stale handle is detected,
/// never followed. Slot 0 is never used: the handle (0, 0) is the empty one. Main thread only.

#include <cstdint>
#include <vector>

namespace engine {

class Tracked;

struct Handle {
    std::uint32_t index = 0;
    std::uint32_t generation = 0;

    friend bool operator==(const Handle&, const Handle&) = default;
};

class HandleTable {
public:
    /// Takes a free slot for `target`.
    static Handle Acquire(Tracked* target);
    /// Frees the slot: every handle to it reads empty from now on.
    static void Release(Handle handle);
    /// The target, or nullptr when the handle is empty or stale.
    static Tracked* Find(Handle handle) noexcept {
        auto& slots = Slots();
        if (handle.index >= slots.size()) return nullptr;
        const Slot& slot = slots[handle.index];
        return slot.generation == handle.generation ? slot.target : nullptr;
    }

private:
    struct Slot {
        Tracked* target = nullptr;
        std::uint32_t generation = 0;
    };
    // Inline: every read of a reference passes here.
    static std::vector<Slot>& Slots() {
        static std::vector<Slot> slots(1);  // slot 0 stays empty
        return slots;
    }
    static std::vector<std::uint32_t>& FreeSlots();
};

/// Base of everything a `Ref` can point at (objects and components). Each instance, copies
/// included, holds its own slot from construction to destruction.
class Tracked {
public:
    Tracked() : handle_(HandleTable::Acquire(this)) {}
    Tracked(const Tracked&) : handle_(HandleTable::Acquire(this)) {}
    Tracked& operator=(const Tracked&) { return *this; }
    ~Tracked() { HandleTable::Release(handle_); }

    Handle GetHandle() const noexcept { return handle_; }

private:
    Handle handle_;
};

}  // namespace engine

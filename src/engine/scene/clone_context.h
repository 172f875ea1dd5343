#pragma once
/// The fix-up list of a deep clone in progress. While a clone copies components, every `Ref`
/// that is constructed or assigned records its own address here (and removes it again if it is
/// destroyed before the clone ends). When the copy is complete, each recorded reference whose
/// target was part of the cloned tree is pointed at that target's copy; references to anything
/// outside the tree stay as they are. That is what lets components be cloned with no code of
/// their own. Main thread only; one clone at a time.

#include "engine/scene/handle_table.h"

#include <cstdint>
#include <unordered_map>
#include <unordered_set>

namespace engine {

class CloneContext {
public:
    CloneContext();
    ~CloneContext();
    CloneContext(const CloneContext&) = delete;
    CloneContext& operator=(const CloneContext&) = delete;

    /// The clone in progress on this thread, if any.
    static CloneContext* Active() noexcept { return active_; }

    void Track(Handle* reference) { references_.insert(reference); }
    void Untrack(Handle* reference) { references_.erase(reference); }

    /// Records that `copy` is the clone of `original`.
    void MapCopy(Handle original, Handle copy) { copies_[Key(original)] = copy; }

    /// Ends recording and points every recorded reference into the copy where it has one.
    void FixUp();

private:
    static std::uint64_t Key(Handle handle) {
        return (std::uint64_t{handle.index} << 32) | handle.generation;
    }

    static thread_local CloneContext* active_;
    CloneContext* previous_;
    std::unordered_set<Handle*> references_;
    std::unordered_map<std::uint64_t, Handle> copies_;
};

}  // namespace engine

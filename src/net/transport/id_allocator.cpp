/*
 * Gives out fresh ids in rising order up to maxID_, then recycles returned ones from a
 * time-ordered queue, all under one lock.
 */
#include "net/transport/id_allocator.h"

namespace MyFramework::Network {

IdObject::IdObject(std::int16_t maxID, const NetClock& clock) : clock_(clock), maxID_(maxID) {}

std::int16_t IdObject::GetId() {
    std::lock_guard guard(lock_);
    if (!usefreeId_ && maxID_ >= 1) {
        const std::int16_t id = currentID_;
        // The flag flips instead of the counter stepping past maxID_, which at 32767 would not fit
        // the 16-bit type.
        if (id == maxID_) usefreeId_ = true;
        else ++currentID_;
        return id;
    }
    if (ids_.empty() || Elapsed(clock_.RealtimeMilliseconds(), ids_.front().since) < kQuarantineMs) {
        throw IdsExhausted();
    }
    const std::int16_t id = ids_.front().id;
    ids_.pop_front();
    return id;
}

void IdObject::GiveBack(std::int16_t id) {
    if (id < 1 || id > maxID_) return;
    std::lock_guard guard(lock_);
    ids_.push_back({id, clock_.RealtimeMilliseconds()});
}

}  // namespace MyFramework::Network

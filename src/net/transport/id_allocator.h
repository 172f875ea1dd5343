#pragma once
/// `IdObject` and `IdObjectSave` hand out 16-bit ids: a server session's object ids and a server
/// transport's connection ids. Ids 1, 2, ..., `maxID` go out in order; after that only ids that
/// were given back are reused, oldest first, and only once they have rested for the quarantine:
/// longer than any queue (calls, cached values, duplicate windows) may still name the old owner.
/// Without that a server that runs for weeks would run out of ids, or hand a fresh object an id
/// whose stale calls are still queued. Safe from any thread.

#include <cstdint>
#include <deque>
#include <mutex>
#include <stdexcept>

#include "net/transport/net_clock.h"

namespace MyFramework::Network {

/// Thrown when every id is in use or still resting.
class IdsExhausted : public std::runtime_error {
public:
    IdsExhausted() : std::runtime_error("count=0") {}
};

class IdObject {
public:
    /// Longer than the 11 s duplicate window, the 10 s send give-up and the 3 s value cache.
    static constexpr std::uint32_t kQuarantineMs = 60000;

    explicit IdObject(std::int16_t maxID, const NetClock& clock = SystemNetClock());

    /// The next id; throws `IdsExhausted` when none is free.
    std::int16_t GetId();
    /// Returns an id for reuse after the quarantine. Ids outside 1..maxID are ignored.
    void GiveBack(std::int16_t id);

private:
    struct Resting {
        std::int16_t id;
        std::uint32_t since;
    };

    const NetClock& clock_;
    std::mutex lock_;
    std::deque<Resting> ids_;
    std::int16_t currentID_ = 1;
    std::int16_t maxID_;
    bool usefreeId_ = false;
};

/// The connection-id allocator of a server transport; same behaviour as `IdObject`.
class IdObjectSave : public IdObject {
public:
    using IdObject::IdObject;
};

}  // namespace MyFramework::Network

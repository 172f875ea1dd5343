#pragma once
/// MyQueueSafe: a locked first-in-first-out chain for the network layer's id pools. Nothing adds
/// to it, so it stays empty and `Dequeue` reports "count=0"; the session asks it only once its
/// own counter range is used up, and treats that report as "no id left". Any thread.

#include <deque>
#include <mutex>
#include <stdexcept>

namespace MyFramework {

template <typename T>
class MyQueueSafe {
public:
    int Count() const {
        std::lock_guard lock(lockObj);
        return static_cast<int>(elements.size());
    }

    /// The first element, unlinked; std::runtime_error("count=0") when there is none.
    T Dequeue() {
        std::lock_guard lock(lockObj);
        if (elements.empty()) throw std::runtime_error("count=0");
        T first = std::move(elements.front());
        elements.pop_front();
        return first;
    }

private:
    mutable std::mutex lockObj;
    std::deque<T> elements;
};

}  // namespace MyFramework

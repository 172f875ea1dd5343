#pragma once
/// A member that a copy does not take: copies start from a fresh `T`. The physics components
/// keep their link to the simulation in one, so that a cloned creature gets bodies and
/// fixtures of its own instead of sharing the original's.

namespace engine {

template <class T>
struct NotCopied {
    T value{};

    NotCopied() = default;
    NotCopied(const NotCopied&) {}
    NotCopied& operator=(const NotCopied&) { return *this; }

    T* operator->() { return &value; }
    const T* operator->() const { return &value; }
};

}  // namespace engine

#pragma once
/// MyFastCollection: an unlocked list for the per-frame sets of creatures and food in reach of
/// body parts. Removal moves the last element into the gap (one move, no shift), so the order
/// is not kept. `count` is read directly as the number of elements; index only below it.
/// Main thread only.

#include <cstddef>
#include <stdexcept>
#include <utility>
#include <vector>

namespace MyFramework {

template <typename T>
class MyFastCollection {
public:
    static constexpr int kInitialCapacity = 10;

    MyFastCollection() : array(kInitialCapacity) {}

    void Add(T obj) {
        if (count == static_cast<int>(array.size())) array.resize(array.size() * 2);
        array[static_cast<std::size_t>(count)] = std::move(obj);
        ++count;
    }

    /// Replaces the first element equal to `obj` by the last one; nothing when absent.
    void Remove(const T& obj) {
        for (int i = 0; i < count; ++i) {
            if (array[static_cast<std::size_t>(i)] == obj) {
                RemoveAtByMovingLast(i);
                return;
            }
        }
    }

    /// The same for every element equal to `obj`; an element moved into a gap is examined again.
    void RemoveAll(const T& obj) {
        for (int i = 0; i < count;) {
            if (array[static_cast<std::size_t>(i)] == obj) {
                RemoveAtByMovingLast(i);
            } else {
                ++i;
            }
        }
    }

    /// Removes, from the last position to the first, each element for which `gone` is true
    /// (a destroyed scene object, a dead creature, eaten food), moving the last into its place.
    template <typename Predicate>
    void RemoveWhere(Predicate gone) {
        for (int i = count - 1; i >= 0; --i) {
            if (gone(array[static_cast<std::size_t>(i)])) RemoveAtByMovingLast(i);
        }
    }

    void Clear() {
        for (auto& slot : array) slot = T{};
        count = 0;
    }

    /// Bounded by the backing array; std::out_of_range past it.
    T& operator[](int index) { return array.at(static_cast<std::size_t>(index)); }
    const T& operator[](int index) const { return array.at(static_cast<std::size_t>(index)); }

    int Capacity() const { return static_cast<int>(array.size()); }

    int count = 0;

private:
    void RemoveAtByMovingLast(int index) {
        const auto last = static_cast<std::size_t>(count - 1);
        array[static_cast<std::size_t>(index)] = std::move(array[last]);
        array[last] = T{};
        --count;
    }

    std::vector<T> array;
};

}  // namespace MyFramework

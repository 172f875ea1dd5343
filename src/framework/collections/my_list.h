#pragma once
/// MyList: an unlocked growable array (the key trees' child lists). The capacity starts at the
/// given value, becomes 10 on the first growth from 0 and doubles after that. One thread.

#include <cstddef>
#include <stdexcept>
#include <utility>
#include <vector>

namespace MyFramework {

template <typename T>
class MyList {
public:
    MyList() = default;
    explicit MyList(int capacity) : array(static_cast<std::size_t>(capacity < 0 ? 0 : capacity)) {}

    void Add(T obj) {
        if (Count >= static_cast<int>(array.size())) {
            const std::size_t grown = array.empty() ? 10 : array.size() * 2;
            array.resize(grown);
        }
        array[static_cast<std::size_t>(Count)] = std::move(obj);
        ++Count;
    }

    void RemoveAt(int index) {
        if (index < 0 || index >= Count) throw std::out_of_range("MyList::RemoveAt");
        for (int i = index; i + 1 < Count; ++i)
            array[static_cast<std::size_t>(i)] = std::move(array[static_cast<std::size_t>(i) + 1]);
        --Count;
        array[static_cast<std::size_t>(Count)] = T{};
    }

    void Clear() {
        for (int i = 0; i < Count; ++i) array[static_cast<std::size_t>(i)] = T{};
        Count = 0;
    }

    T& operator[](int index) { return array.at(static_cast<std::size_t>(CheckedIndex(index))); }
    const T& operator[](int index) const { return array.at(static_cast<std::size_t>(CheckedIndex(index))); }

    int Capacity() const { return static_cast<int>(array.size()); }

    int Count = 0;

private:
    int CheckedIndex(int index) const {
        if (index < 0 || index >= Count) throw std::out_of_range("MyList index");
        return index;
    }

    std::vector<T> array;
};

}  // namespace MyFramework

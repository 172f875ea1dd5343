#pragma once
/// MyStack: an unlocked array stack (the menu's button history). The capacity doubles when full.
/// One thread.

#include <cstddef>
#include <stdexcept>
#include <utility>
#include <vector>

namespace MyFramework {

template <typename T>
class MyStack {
public:
    /// `nowCapacity` must be at least 1.
    explicit MyStack(int nowCapacity) : array(static_cast<std::size_t>(nowCapacity)) {
        if (nowCapacity < 1) throw std::invalid_argument("MyStack needs a capacity of at least 1");
    }

    void Push(T obj) {
        if (count == static_cast<int>(array.size())) array.resize(array.size() * 2);
        array[static_cast<std::size_t>(count)] = std::move(obj);
        ++count;
    }

    /// The top element; std::out_of_range on an empty stack.
    T Pop() {
        if (count == 0) throw std::out_of_range("MyStack::Pop on an empty stack");
        --count;
        return array[static_cast<std::size_t>(count)];
    }

    int Count() const { return count; }
    int Capacity() const { return static_cast<int>(array.size()); }

private:
    int count = 0;
    std::vector<T> array;
};

}  // namespace MyFramework

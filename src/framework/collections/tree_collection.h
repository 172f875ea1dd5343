#pragma once
/// TreeCollection: a small trie from keys that are arrays of elements (here bytes) to one data
/// value each, sharing the nodes of common prefixes. The root stands for the empty key; a node
/// without data still exists when it lies on the path of a longer key. Children keep the order
/// in which they were added. `Count` is the number of keys whose node an insertion created: a
/// size hint only (a tree read from bytes starts at 0). Not locked: one thread at a time.

#include "framework/collections/my_list.h"

#include <memory>
#include <span>

namespace MyFramework {

template <typename K, typename D>
class TreeCollection {
public:
    struct Data {
        static constexpr int kChildrenRoom = 20;

        K key{};
        D data{};
        MyList<std::unique_ptr<Data>> children;

        Data() = default;
        Data(K key, D data, int room) : key(key), data(data), children(room) {}

        /// The first child with this key, or nullptr.
        Data* Child(const K& element) const {
            for (int i = 0; i < children.Count; ++i) {
                if (children[i]->key == element) return children[i].get();
            }
            return nullptr;
        }
    };

    /// The data stored for `key`; the default value when the key leads nowhere.
    D Get(std::span<const K> key) const {
        const Data* node = &main;
        for (const K& element : key) {
            node = node->Child(element);
            if (node == nullptr) return D{};
        }
        return node->data;
    }

    /// Stores `data` for `key`, making the missing nodes, and answers what the key held before.
    D AddAndGetPrevData(std::span<const K> key, D data) {
        Data* node = &main;
        for (std::size_t i = 0; i < key.size(); ++i) {
            Data* child = node->Child(key[i]);
            if (child == nullptr) {
                auto made = std::make_unique<Data>(key[i], D{}, Data::kChildrenRoom);
                child = made.get();
                node->children.Add(std::move(made));
                if (i + 1 == key.size()) ++Count;
            }
            node = child;
        }
        D previous = node->data;
        node->data = data;
        return previous;
    }

    Data main;
    int Count = 0;
};

}  // namespace MyFramework

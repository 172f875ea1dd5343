#pragma once
/// MySafeCollection: a list shared between threads. Every operation holds the collection's
/// (re-entrant) lock; readers take a snapshot and walk it outside the lock. The snapshot is
/// cached and handed out again until the list changes, so a reader of an unchanged list neither
/// copies nor allocates, and taking an empty list with `GetDataAndClear` gives one shared empty
/// snapshot. Snapshots are immutable and shared: nothing the collection does later (not even
/// `Destroy`) changes a snapshot a reader already holds.
///
/// Elements are compared with `==`, which for the pointers and handles stored here is identity.
/// Any thread. Predicates run while the lock is held and may call the collection again.

#include <functional>
#include <memory>
#include <mutex>
#include <stdexcept>
#include <vector>

namespace MyFramework {

template <typename T>
class MySafeCollection {
public:
    using Snapshot = std::shared_ptr<const std::vector<T>>;
    using Predicate = std::function<bool(const T&)>;

    static constexpr int kInitialCapacity = 5;

    MySafeCollection() { array.reserve(kInitialCapacity); }

    void Add(T obj) {
        std::lock_guard lock(lockObject);
        updated = true;
        if (array.size() == array.capacity()) array.reserve(array.capacity() * 2);
        array.push_back(std::move(obj));
    }

    /// `index` must lie within 0 .. Count() - 1; std::out_of_range otherwise.
    void RemoveAt(int index) {
        std::lock_guard lock(lockObject);
        if (index < 0 || index >= static_cast<int>(array.size())) throw std::out_of_range("MySafeCollection::RemoveAt");
        updated = true;
        array.erase(array.begin() + index);
    }

    /// Removes the first element equal to `obj`, keeping the order; true when one was removed.
    bool Remove(const T& obj) {
        return Remove(Predicate([&obj](const T& element) { return element == obj; }));
    }

    /// Removes the first element that matches, keeping the order; true when one was removed.
    bool Remove(const Predicate& match) {
        std::lock_guard lock(lockObject);
        const int index = IndexOf(match);
        if (index < 0) return false;
        RemoveAt(index);
        return true;
    }

    /// Removes every matching element (keeping the order of the rest) and returns a snapshot.
    Snapshot RemoveAllAndGet(const Predicate& match) {
        std::lock_guard lock(lockObject);
        for (int i = static_cast<int>(array.size()) - 1; i >= 0; --i) {
            if (match(array[static_cast<std::size_t>(i)])) RemoveAt(i);
        }
        return GetData(false);
    }

    /// The first matching element, or a default-made T when none matches.
    T Find(const Predicate& match) {
        std::lock_guard lock(lockObject);
        const int index = IndexOf(match);
        return index < 0 ? T{} : array[static_cast<std::size_t>(index)];
    }

    /// The first matching element, removed in the same hold of the lock; T{} when none.
    T FindAndRemove(const Predicate& match) {
        std::lock_guard lock(lockObject);
        const int index = IndexOf(match);
        if (index < 0) return T{};
        T found = array[static_cast<std::size_t>(index)];
        RemoveAt(index);
        return found;
    }

    bool Exists(const Predicate& match) {
        std::lock_guard lock(lockObject);
        return IndexOf(match) >= 0;
    }

    /// A snapshot of the elements. With `needUpdate` false the cached snapshot is returned while
    /// the list is unchanged; with true a fresh copy is made each time (and not cached).
    Snapshot GetData(bool needUpdate) {
        std::lock_guard lock(lockObject);
        if (!needUpdate && !updated && getData) return getData;
        auto copy = std::make_shared<const std::vector<T>>(array);
        if (!needUpdate) {
            getData = copy;
            updated = false;
        }
        return copy;
    }

    /// Every element at once, leaving the collection empty.
    Snapshot GetDataAndClear() {
        std::lock_guard lock(lockObject);
        if (array.empty()) {
            getData = ZeroArray();
            return getData;
        }
        if (updated || !getData) getData = std::make_shared<const std::vector<T>>(std::move(array));
        array.clear();
        updated = true;
        return getData;
    }

    /// Ends the collection: drops its elements and its own hold on the snapshot. Snapshots that
    /// readers still hold stay as they were.
    void Destroy() {
        std::lock_guard lock(lockObject);
        updated = true;
        std::vector<T>().swap(array);
        getData = ZeroArray();
    }

    int Count() const {
        std::lock_guard lock(lockObject);
        return static_cast<int>(array.size());
    }

    int Capacity() const {
        std::lock_guard lock(lockObject);
        return static_cast<int>(array.capacity());
    }

    /// The one empty snapshot shared by every collection of this element type.
    static const Snapshot& ZeroArray() {
        static const Snapshot zero = std::make_shared<const std::vector<T>>();
        return zero;
    }

private:
    int IndexOf(const Predicate& match) const {
        for (std::size_t i = 0; i < array.size(); ++i) {
            if (match(array[i])) return static_cast<int>(i);
        }
        return -1;
    }

    mutable std::recursive_mutex lockObject;
    std::vector<T> array;
    Snapshot getData = ZeroArray();
    bool updated = false;
};

}  // namespace MyFramework

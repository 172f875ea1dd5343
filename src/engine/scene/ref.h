#pragma once
/// `Ref<T>`: the weak handle through which game code stores every reference to an object or a
/// component, in fields, statics, containers and callbacks. It never keeps its target alive and
/// never dangles: once the target is destroyed the reference reads as empty, and using an empty
/// reference (`->`, `*`, `Get()`) throws `EmptyRefError`. Test it with `if (ref)` or `ref.Alive()`.
///
/// Cheap to copy (eight bytes), comparable and hashable by identity. Copied while a deep clone
/// is in progress, a reference records itself so that the clone can point it at the copy of its
/// target (see clone_context.h). Main thread only.

#include "engine/core/empty_ref_error.h"
#include "engine/scene/clone_context.h"
#include "engine/scene/handle_table.h"

#include <cstddef>
#include <functional>
#include <type_traits>
#include <typeinfo>

namespace engine {

template <class T>
class Ref {
public:
    Ref() noexcept = default;
    Ref(std::nullptr_t) noexcept {}
    /// A reference to `target`; a null pointer gives the empty reference.
    Ref(T* target) : handle_(target ? static_cast<const Tracked*>(target)->GetHandle() : Handle{}) { Record(); }
    Ref(T& target) : Ref(&target) {}

    /// A reference to a derived type converts to one of its base.
    template <class U, class = std::enable_if_t<std::is_convertible_v<U*, T*>>>
    Ref(const Ref<U>& other) : handle_(other.GetHandle()) { Record(); }

    Ref(const Ref& other) : handle_(other.handle_) { Record(); }
    Ref& operator=(const Ref& other) {
        handle_ = other.handle_;
        Record();
        return *this;
    }
    ~Ref() {
        if (CloneContext* clone = CloneContext::Active()) clone->Untrack(&handle_);
    }

    /// The target, or nullptr once it is gone.
    T* TryGet() const noexcept { return static_cast<T*>(HandleTable::Find(handle_)); }
    /// The target; throws EmptyRefError once it is gone.
    T& Get() const {
        T* target = TryGet();
        if (target == nullptr) throw EmptyRefError(typeid(T).name());
        return *target;
    }
    T* operator->() const { return &Get(); }
    T& operator*() const { return Get(); }

    bool Alive() const noexcept { return TryGet() != nullptr; }
    explicit operator bool() const noexcept { return Alive(); }
    void Reset() noexcept { handle_ = {}; }

    Handle GetHandle() const noexcept { return handle_; }

    /// Identity: two references are equal when they were made for the same target. A reference
    /// to a destroyed target still differs from the empty one; compare with nullptr to ask
    /// whether the target is gone.
    template <class U>
    bool operator==(const Ref<U>& other) const noexcept { return handle_ == other.GetHandle(); }
    bool operator==(std::nullptr_t) const noexcept { return !Alive(); }

private:
    void Record() {
        if (CloneContext* clone = CloneContext::Active()) clone->Track(&handle_);
    }

    Handle handle_;
};

/// The reference as a `Ref<T>` when its target is a T (or is gone), else the empty reference.
template <class T, class U>
Ref<T> RefCast(const Ref<U>& from) {
    U* target = from.TryGet();
    return Ref<T>(target ? dynamic_cast<T*>(target) : nullptr);
}

}  // namespace engine

template <class T>
struct std::hash<engine::Ref<T>> {
    std::size_t operator()(const engine::Ref<T>& ref) const noexcept {
        engine::Handle handle = ref.GetHandle();
        return std::hash<std::uint64_t>{}((std::uint64_t{handle.index} << 32) | handle.generation);
    }
};

#pragma once
/// `Callback<Args...>`: a stored call that survives cloning and its target's death. It holds a
/// member function of a component by `Ref`, so a clone's copy calls the clone's component (the
/// reference is fixed up like any other), and a call whose component is gone does nothing. A
/// lambda that captured `this` would do neither; store one of these instead:
///
///     button.onPress = Callback<>(Ref<PartPanel>(panel), &PartPanel::Delete);
///
/// Plain functions and lambdas without captures are allowed too. Main thread only.

#include "engine/scene/component.h"
#include "engine/scene/ref.h"

#include <functional>
#include <type_traits>

namespace engine {

template <class... Args>
class Callback {
public:
    Callback() = default;

    template <class T>
    Callback(Ref<T> target, void (T::*method)(Args...))
        : target_(target), member_([method](Component& component, Args... args) {
              (static_cast<T&>(component).*method)(std::forward<Args>(args)...);
          }) {
        static_assert(std::is_base_of_v<Component, T>, "a callback's target is a component");
    }

    /// The same for a method that takes its arguments by const reference (a text, say), so that
    /// the method need not copy what it only reads.
    template <class T>
    requires(!std::is_same_v<void (T::*)(Args...), void (T::*)(const std::remove_cvref_t<Args>&...)>)
        Callback(Ref<T> target, void (T::*method)(const std::remove_cvref_t<Args>&...))
        : target_(target),
          member_([method](Component& component, Args... args) { (static_cast<T&>(component).*method)(args...); }) {
        static_assert(std::is_base_of_v<Component, T>, "a callback's target is a component");
    }

    /// A free function, or a lambda that captures nothing.
    Callback(void (*function)(Args...)) : function_(function) {}
    template <class Lambda, class = std::enable_if_t<std::is_convertible_v<Lambda, void (*)(Args...)>>>
    Callback(Lambda lambda) : function_(static_cast<void (*)(Args...)>(lambda)) {}

    /// Calls it. Returns false when there is nothing to call (empty, or the target is gone).
    bool operator()(Args... args) const {
        if (function_ != nullptr) {
            function_(std::forward<Args>(args)...);
            return true;
        }
        Component* target = target_.TryGet();
        if (target == nullptr || !member_) return false;
        member_(*target, std::forward<Args>(args)...);
        return true;
    }

    bool Empty() const { return function_ == nullptr && !member_; }
    Ref<Component> Target() const { return target_; }

private:
    Ref<Component> target_;
    std::function<void(Component&, Args...)> member_;
    void (*function_)(Args...) = nullptr;
};

}  // namespace engine

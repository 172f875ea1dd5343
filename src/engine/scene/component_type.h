#pragma once
/// What the engine knows about a component class, found once per class when it is first added:
/// which per-frame callbacks it overrides (so that only those components are visited) and how
/// to copy it for a clone. Filled in by `AddComponent<T>`; game code never needs it.

#include "engine/scene/component.h"

#include <memory>
#include <string>
#include <type_traits>
#include <typeinfo>

namespace engine {

struct ComponentType {
    std::string name;
    bool hasFrame = false;
    bool hasLateFrame = false;
    bool hasPhysicsStep = false;
    /// Makes a copy of a component of this class; nullptr when the class cannot be copied.
    std::unique_ptr<Component> (*copy)(const Component&) = nullptr;
};

/// The readable name of a C++ type.
std::string ReadableTypeName(const std::type_info& type);

template <class T>
const ComponentType& ComponentTypeOf() {
    static_assert(std::is_base_of_v<Component, T>, "components derive from engine::Component");
    static const ComponentType type = [] {
        ComponentType result;
        result.name = ReadableTypeName(typeid(T));
        // `&T::OnFrame` names Component's member unless T or a base between overrides it.
        result.hasFrame = !std::is_same_v<decltype(&T::OnFrame), void (Component::*)()>;
        result.hasLateFrame = !std::is_same_v<decltype(&T::OnLateFrame), void (Component::*)()>;
        result.hasPhysicsStep = !std::is_same_v<decltype(&T::OnPhysicsStep), void (Component::*)()>;
        if constexpr (std::is_copy_constructible_v<T>) {
            result.copy = [](const Component& original) -> std::unique_ptr<Component> {
                return std::make_unique<T>(static_cast<const T&>(original));
            };
        }
        return result;
    }();
    return type;
}

}  // namespace engine

#pragma once
/// `NetworkObjectContainer`: one entry of a session's list of networked templates. Its position in
/// the list is the template index on the wire, so the list's order must match the servers'.
/// The table build fills `methods` from the template's class (method_table.h).

#include <cstdint>
#include <string>

#include "engine/scene/object.h"
#include "engine/scene/ref.h"
#include "net/objects/method_table.h"

namespace MyFramework::Network {

struct NetworkObjectContainer {
    /// The template: an inactive object that carries a `NetworkObject` subclass.
    engine::Ref<engine::Object> objectPrefab;
    /// Objects of this template a server session makes when it starts.
    std::int32_t startObjectCount = 0;
    /// Set by the table build; points into the class's static table.
    const MethodTable* methods = nullptr;
    std::string name;
};

}  // namespace MyFramework::Network

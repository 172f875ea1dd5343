#pragma once
/// Removal of gone scene objects from a `MyFastCollection` of references: from the last position
/// to the first, each element whose target has been destroyed is replaced by the last element.
/// The game's own variants (dead creatures, eaten food) pass their test to `RemoveWhere`.

#include "engine/scene/ref.h"
#include "framework/collections/my_fast_collection.h"

namespace MyFramework {

template <typename T>
void FastRemoveNulls(MyFastCollection<engine::Ref<T>>& collection) {
    collection.RemoveWhere([](const engine::Ref<T>& element) { return !element; });
}

}  // namespace MyFramework

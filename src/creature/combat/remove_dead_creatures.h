#pragma once
/// Drops from a list of creatures (what a zone or a cloud holds) every creature that has been
/// destroyed or has died, from the last position to the first, each gap filled by the last
/// element (`MyFastCollection`'s order is not kept). Main thread only.

#include "creature/combat/specifications.h"
#include "engine/scene/ref.h"
#include "framework/collections/my_fast_collection.h"

namespace vantrel {

inline void FastRemoveNullsSpecifications(MyFramework::MyFastCollection<engine::Ref<Specifications>>& collection) {
    collection.RemoveWhere([](const engine::Ref<Specifications>& creature) { return !creature || creature->isDead(); });
}

}  // namespace vantrel

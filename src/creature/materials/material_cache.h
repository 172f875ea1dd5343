#pragma once
/// MaterialCache: the materials one object built from appearance keys, so that equal keys share
/// one material. Every creature, editor part and preview owns one and clears it when it goes.
/// Each entry is keyed on its own copy of the key: a caller that later edits its key (the editor
/// does, all the time) can neither corrupt the cache nor be handed a material for another look.
/// Main thread only.

#include "creature/model/material_collection_key.h"
#include "engine/render/material.h"

#include <memory>
#include <unordered_map>

namespace vantrel {

class MaterialCache {
public:
    using Table = std::unordered_map<MaterialCollectionKey, std::shared_ptr<engine::Material>, MaterialCollectionKeyEqualityComparer,
                                     MaterialCollectionKeyEqualityComparer>;

    /// Outside game scenes a cache may hold this many part and body materials before a look-up
    /// that may clear empties it.
    static constexpr std::size_t kSoftLimit = 5;

    Table part;
    Table body;

    /// With softClear, a cache within the soft limit is kept and the result is true. Otherwise
    /// both tables are emptied (their materials released) and the result is false.
    bool Clear(bool softClear);
};

}  // namespace vantrel

/*
 * Empties both material tables together, unless a soft clear finds neither above the limit.
 */
#include "creature/materials/material_cache.h"

namespace vantrel {

bool MaterialCache::Clear(bool softClear) {
    if (softClear && part.size() <= kSoftLimit && body.size() <= kSoftLimit) return true;
    body.clear();
    part.clear();
    return false;
}

}  // namespace vantrel

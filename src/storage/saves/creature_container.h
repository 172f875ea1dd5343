#pragma once
/// CreatureContainer ("creature container"): a shared holder of one creature record, so that
/// the screens which show the same creature (the editor's info panel, lists of creatures) see a
/// rename or a reload made through any of them. Hold it by `std::shared_ptr`. Main thread only.

#include "creature/model/creature_record.h"

#include <memory>
#include <utility>

namespace vantrel {

struct CreatureContainer {
    explicit CreatureContainer(Creature creature0) : creature(std::move(creature0)) {}

    /// The held creature.
    Creature creature;
};

}  // namespace vantrel

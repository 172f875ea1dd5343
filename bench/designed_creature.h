#pragma once
/// The designed creatures the frame benchmarks play and edit: a jaw at the head, a tail, poison on
/// the face, the passive discharge on the midline or in the flank rows, and mirrored pairs of eyes,
/// accelerators, spikes and darts down both flanks until the creature has its number of parts.

#include "creature/model/creature_record.h"

#include <cstdint>

namespace bench {

struct DesignedCreature {
    int parts = 20;                 ///< part instances, each twin counted
    float scale = 0.85f;            ///< every part's size, in the part model's own units
    float firstRow = 0.8f;          ///< height of the front flank pair on the body
    float rowStep = 0.19f;          ///< how much lower each next pair sits
    bool dischargeOnFlanks = true;  ///< the discharge as a flank pair, else one on the midline
};

/// The creature of the starting body of `planet` with the parts `design` asks for.
vantrel::Creature MakeDesignedCreature(std::int32_t planet, const DesignedCreature& design);

}  // namespace bench

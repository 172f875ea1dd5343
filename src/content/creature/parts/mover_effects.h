#pragma once
/// The particle effects of the movers, added to a part template once its model is spawned:
/// - tails: a soft wake from the tail's tip, in world space, that the tail's behaviour tints
///   with the pond's colour and thickens with the speed (`Hvost::part`);
/// - accelerators: a puff of bubbles from the nozzle at the end of every stroke
///   (`uskoritel::part`).
/// Other kinds get nothing. Main thread.

#include "content/creature/parts/part_model.h"

namespace engine {
class Object;
}

namespace vantrel::content {

/// Adds the kind's effect under `spawned` (the model's root inside `part`) and hands it to the
/// part's behaviour.
void AddMoverEffects(engine::Object& part, engine::Object& spawned, const PartModel& model);

}  // namespace vantrel::content

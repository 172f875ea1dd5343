#pragma once
/// The working insides of a mouth template: the point that food is pulled to, and the trigger
/// zones with their relays. A feeding trunk has one food zone at its tip (layer 12); a biting
/// mouth an outer reach zone and an inner bite zone around its opening (layer 13 for jaws, 14
/// for omnivore jaws, beaks and biting trunks). Called by the part model builder for the mouth
/// kinds, after the model is spawned and before the catalogue gathers the part's circles.
/// Main thread.

#include "content/creature/parts/part_model.h"

namespace engine {
class Object;
}

namespace vantrel::content {

/// Adds the mouth's point and zones under `modelRoot` (the spawned model, in the model's own
/// units) and links them to the behaviour on `part`. Nothing for parts that are not mouths.
void AddMouthZones(engine::Object& part, engine::Object& modelRoot, const PartModel& model);

}  // namespace vantrel::content

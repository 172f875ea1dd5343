#pragma once
/// The vision of a creature template: `Glaz0` on the root and, on a child "Vision", the zone it
/// sees through, a trigger circle on the vision layer (16) with its relay `GlazaSled`. The zone
/// starts inactive; the vision switches it on while the creature is on screen. Call it after
/// the root has its `Specifications`, which it links to the vision. Main thread.

#include "engine/scene/object.h"

namespace vantrel {
class Glaz0;
}

namespace vantrel::content {

/// How far a creature sees, in its own units (the zone grows with the creature).
inline constexpr float kVisionRadius = 6.0f;
/// The name of the zone object under the creature's root.
inline constexpr const char* kVisionZoneName = "Vision";

/// Builds the vision on a creature template's root; returns it.
Glaz0& AddVision(engine::Object& creatureRoot);

/// Makes a creature's eyes follow the player's finger, as in the creature editor: the root gets
/// `Glaz0Touch` (the scene names the editor's creature "Monstr0") and each eye part `GlazPush`,
/// with the pupil and the reach of the part's eye.
void AddEditorEyes(engine::Object& creatureRoot);

}  // namespace vantrel::content

#pragma once
/// The four ability controllers of a creature template (darts, discharge, spikes, poison), each
/// with its sound, and the effects that the discharge and the poison release. Every creature
/// carries all four; a controller stays idle until a part of its kind starts. Main thread only.

namespace engine {
class Object;
}

namespace vantrel {
class Specifications;
}

namespace vantrel::content {

/// Adds the controllers to the creature template's root and links them both ways with `spec`
/// (the template's statistics). The effect templates go under an inactive child of the root.
void AddAbilityControllers(engine::Object& root, Specifications& spec);

}  // namespace vantrel::content

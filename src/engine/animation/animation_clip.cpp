/*
 * Adds curves and events to a clip, growing its length to cover each one.
 */
#include "engine/animation/animation_clip.h"

#include <algorithm>

namespace engine {

void AnimationClip::AddCurve(CurveBinding binding) {
    length = std::max(length, binding.curve.Duration());
    curves.push_back(std::move(binding));
}

void AnimationClip::AddEvent(AnimationEvent event) {
    length = std::max(length, event.time);
    // Inserting after events of equal time keeps those in the order they were added.
    auto at = std::upper_bound(events.begin(), events.end(), event.time,
                               [](float time, const AnimationEvent& other) { return time < other.time; });
    events.insert(at, std::move(event));
}

}  // namespace engine

/*
 * Plays one clip at a time on an object and its children, optionally fading from the clip before
 * it. Each frame moves the playback time, delivers the events passed on the way and then writes
 * every curve's value into its target's transform or material. Starting a clip or setting the time
 * writes the pose at once, without waiting for the next frame. Targets are looked up by path and
 * cached, and each target list runs parallel to its clip's curves. During a fade the outgoing clip
 * is written first and the incoming one blended over it.
 */
#include "engine/animation/animation.h"

#include "engine/render/renderer_component.h"
#include "engine/scene/object.h"
#include "engine/scene/world.h"
#include "platform/log/log_sink.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

// Relies on the enum order position, rotation, scale, each as X, Y, Z: subtracting the group's X
// gives the vector index, so `RotationY` gives 1. A property past `ScaleZ` changes nothing.
void ApplyTransform(Transform& transform, AnimatedProperty property, float value) {
    // Only the group of values a curve moves is read back: turning the rotation into angles
    // costs more than the rest together.
    if (property <= AnimatedProperty::PositionZ) {
        glm::vec3 position = transform.LocalPosition();
        position[int(property) - int(AnimatedProperty::PositionX)] = value;
        transform.SetLocalPosition(position);
    } else if (property <= AnimatedProperty::RotationZ) {
        glm::vec3 euler = transform.LocalEulerAngles();
        euler[int(property) - int(AnimatedProperty::RotationX)] = value;
        transform.SetLocalEulerAngles(euler);
    } else if (property <= AnimatedProperty::ScaleZ) {
        glm::vec3 scale = transform.LocalScale();
        scale[int(property) - int(AnimatedProperty::ScaleX)] = value;
        transform.SetLocalScale(scale);
    }
}

// Everything past the rotations is read as scale, so material properties must not get here;
// `Apply` handles them before it blends.
float ReadTransform(const Transform& transform, AnimatedProperty property) {
    if (property <= AnimatedProperty::PositionZ)
        return transform.LocalPosition()[int(property) - int(AnimatedProperty::PositionX)];
    if (property <= AnimatedProperty::RotationZ)
        return transform.LocalEulerAngles()[int(property) - int(AnimatedProperty::RotationX)];
    return transform.LocalScale()[int(property) - int(AnimatedProperty::ScaleX)];
}

/// Blends angles the short way round (350 to 10 passes 0, not 180).
float BlendAngle(float from, float to, float weight) {
    // From 350 to 10 the difference is -340, which becomes 20; at weight 0.5 the result is 360.
    // The result is not wrapped back below 360.
    float difference = std::fmod(to - from, 360.0f);
    if (difference > 180.0f) difference -= 360.0f;
    if (difference < -180.0f) difference += 360.0f;
    return from + difference * weight;
}

void ApplyMaterial(Object& target, const CurveBinding& binding, float value) {
    auto renderer = target.GetComponent<RendererComponent>();
    if (!renderer || !renderer->material) return;
    Material& material = *renderer->material;
    if (binding.property == AnimatedProperty::MaterialFloat) {
        material.SetFloat(binding.materialProperty, value);
        return;
    }
    // A curve moves one channel, so the others are read back and kept. A colour the material lacks
    // starts as opaque white.
    glm::vec4 colour = material.GetVector(binding.materialProperty).value_or(glm::vec4(1.0f));
    colour[int(binding.property) - int(AnimatedProperty::MaterialColourR)] = value;
    material.SetColour(binding.materialProperty, colour);
}

}  // namespace

void Animation::AddClip(std::shared_ptr<const AnimationClip> clip) {
    if (!clip) return;
    // The first clip added becomes the default unless one is already named. The name has to be
    // read before the pointer is moved away.
    if (defaultClip.empty()) defaultClip = clip->name;
    clips.push_back(std::move(clip));
}

const AnimationClip* Animation::FindClip(std::string_view name) const {
    for (const auto& clip : clips)
        if (clip->name == name) return clip.get();
    return nullptr;
}

std::shared_ptr<const AnimationClip> Animation::Named(std::string_view name) const {
    for (const auto& clip : clips)
        if (clip->name == name) return clip;
    platform::LogWarning("animation", "no clip named " + std::string(name) + " on " + GetObject().Name());
    return nullptr;
}

bool Animation::Play(std::string_view name) { return Play(name, 0.0f); }

bool Animation::Play(std::string_view name, float normalizedTime) {
    // An unknown name returns before anything changes, so the current clip plays on.
    auto clip = Named(name);
    if (!clip) return false;
    // The new player replaces the old one whole, so the speed is carried across by hand.
    float speed = player.Speed();
    player = ClipPlayer(clip);
    player.SetSpeed(speed);
    // The start is a fraction of the clip: 0.5 of a 2-second clip starts at 1 second.
    if (normalizedTime != 0.0f && std::isfinite(normalizedTime)) player.SetTime(normalizedTime * clip->length);
    playing = true;
    fadeFrom.reset();
    Sample();
    return true;
}

bool Animation::CrossFade(std::string_view name, float seconds, float normalizedTime) {
    const bool canFade = playing && player.Clip() && seconds > 0.0f && std::isfinite(seconds);
    std::optional<ClipPlayer> leaving;
    // Copied before `Play`, which overwrites `player` and drops any fade under way. A new fade
    // therefore starts from the latest clip alone, not from an unfinished blend.
    if (canFade) leaving = player;
    if (!Play(name, normalizedTime)) return false;
    if (!leaving) return true;
    fadeTargets = TargetsOf(*leaving->Clip());
    fadeFrom = std::move(leaving);
    fadeLength = seconds;
    fadeElapsed = 0.0f;
    // `Play` has already written the new clip at full weight; sampling again at weight 0 puts the
    // outgoing clip's transform values back, so the fade starts without a jump.
    Sample();
    return true;
}

std::string_view Animation::CurrentClip() const { return player.Clip() ? std::string_view(player.Clip()->name) : std::string_view(); }

void Animation::SetTime(float seconds) {
    player.SetTime(seconds);
    Sample();
}

void Animation::Deliver(const AnimationEvent& event) {
    GetObject().Broadcast("OnAnimationEvent", [&event](Component& component) {
        if (auto* receiver = dynamic_cast<AnimationEventReceiver*>(&component)) receiver->OnAnimationEvent(event);
    });
}

void Animation::Advance(float seconds) {
    if (!playing || !player.Clip()) return;
    if (fadeFrom) {
        // Both clips run at the current speed during a fade, but the outgoing one's events are
        // swallowed, so only the incoming clip notifies receivers.
        fadeFrom->SetSpeed(player.Speed());
        fadeFrom->Advance(seconds, [](const AnimationEvent&) {});
        fadeElapsed += seconds;
        // Dropped before the sampling below, so the frame that completes the fade already shows
        // the incoming clip at full weight.
        if (fadeElapsed >= fadeLength) fadeFrom.reset();
    }
    player.Advance(seconds, [this](const AnimationEvent& event) { Deliver(event); });
    Sample();
}

void Animation::ResolveTargets() {
    const AnimationClip* clip = player.Clip().get();
    const std::uint64_t stamp = GetObject().TreeStamp();
    // Paths are searched again only when the clip or the object tree has changed. The caller must
    // have a clip set, as `Sample` checks.
    if (clip == targetsClip && stamp == targetsStamp && targets.size() == clip->curves.size()) return;
    targets.clear();
    for (const CurveBinding& binding : clip->curves)
        targets.push_back(binding.path.empty() ? GetObject().SelfRef() : GetObject().Find(binding.path));
    targetsClip = clip;
    targetsStamp = stamp;
}

std::vector<Ref<Object>> Animation::TargetsOf(const AnimationClip& clip) {
    std::vector<Ref<Object>> found;
    for (const CurveBinding& binding : clip.curves)
        found.push_back(binding.path.empty() ? GetObject().SelfRef() : GetObject().Find(binding.path));
    return found;
}

void Animation::Apply(const AnimationClip& clip, float time, const std::vector<Ref<Object>>& curveTargets, float weight) {
    for (std::size_t i = 0; i < clip.curves.size() && i < curveTargets.size(); ++i) {
        const CurveBinding& binding = clip.curves[i];
        Object* target = curveTargets[i].TryGet();
        if (!target) continue;  // a part that was removed: its curves do nothing
        float value = binding.curve.Evaluate(time);
        // Material values ignore the weight: in a fade, the incoming clip's value is written last
        // and wins from the start.
        if (binding.property >= AnimatedProperty::MaterialFloat) {
            ApplyMaterial(*target, binding, value);
            continue;
        }
        if (weight < 1.0f) {
            // The value read back is what the outgoing clip has just written, if it moves the same
            // property: 2 blended towards 6 at weight 0.25 gives 3.
            const float now = ReadTransform(target->transform, binding.property);
            const bool angle = binding.property >= AnimatedProperty::RotationX && binding.property <= AnimatedProperty::RotationZ;
            value = angle ? BlendAngle(now, value, weight) : now + (value - now) * weight;
        }
        ApplyTransform(target->transform, binding.property, value);
    }
}

void Animation::Sample() {
    const auto& clip = player.Clip();
    if (!clip) return;
    ResolveTargets();
    if (fadeFrom && fadeFrom->Clip()) {
        Apply(*fadeFrom->Clip(), fadeFrom->Time(), fadeTargets, 1.0f);
        // The order matters, since this call blends from the values the first one wrote.
        // `CrossFade` admits only positive lengths, so the division is defined.
        Apply(*clip, player.Time(), targets, std::clamp(fadeElapsed / fadeLength, 0.0f, 1.0f));
        return;
    }
    Apply(*clip, player.Time(), targets, 1.0f);
}

void Animation::OnStart() {
    // A clip started before this point is left running instead of being replaced by the default.
    if (playAutomatically && !defaultClip.empty() && !playing) Play(defaultClip);
}

void Animation::OnFrame() { Advance(float(GetWorld().Time().DeltaTime())); }

}  // namespace engine

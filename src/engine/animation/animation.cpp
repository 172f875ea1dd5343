#include "engine/animation/animation.h"

#include "engine/render/renderer_component.h"
#include "engine/scene/object.h"
#include "engine/scene/world.h"
#include "platform/log/log_sink.h"

namespace engine {
namespace {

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

void ApplyMaterial(Object& target, const CurveBinding& binding, float value) {
    auto renderer = target.GetComponent<RendererComponent>();
    if (!renderer || !renderer->material) return;
    Material& material = *renderer->material;
    if (binding.property == AnimatedProperty::MaterialFloat) {
        material.SetFloat(binding.materialProperty, value);
        return;
    }
    glm::vec4 colour = material.GetVector(binding.materialProperty).value_or(glm::vec4(1.0f));
    colour[int(binding.property) - int(AnimatedProperty::MaterialColourR)] = value;
    material.SetColour(binding.materialProperty, colour);
}

}  // namespace

void Animation::AddClip(std::shared_ptr<const AnimationClip> clip) {
    if (!clip) return;
    if (defaultClip.empty()) defaultClip = clip->name;
    clips.push_back(std::move(clip));
}

const AnimationClip* Animation::FindClip(std::string_view name) const {
    for (const auto& clip : clips)
        if (clip->name == name) return clip.get();
    return nullptr;
}

bool Animation::Play(std::string_view name) {
    for (const auto& clip : clips) {
        if (clip->name != name) continue;
        float speed = player.Speed();
        player = ClipPlayer(clip);
        player.SetSpeed(speed);
        playing = true;
        Sample();
        return true;
    }
    platform::LogWarning("animation", "no clip named " + std::string(name) + " on " + GetObject().Name());
    return false;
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
    player.Advance(seconds, [this](const AnimationEvent& event) { Deliver(event); });
    Sample();
}

void Animation::ResolveTargets() {
    const AnimationClip* clip = player.Clip().get();
    const std::uint64_t stamp = GetObject().TreeStamp();
    if (clip == targetsClip && stamp == targetsStamp && targets.size() == clip->curves.size()) return;
    targets.clear();
    for (const CurveBinding& binding : clip->curves)
        targets.push_back(binding.path.empty() ? GetObject().SelfRef() : GetObject().Find(binding.path));
    targetsClip = clip;
    targetsStamp = stamp;
}

void Animation::Sample() {
    const auto& clip = player.Clip();
    if (!clip) return;
    ResolveTargets();
    for (std::size_t i = 0; i < clip->curves.size(); ++i) {
        const CurveBinding& binding = clip->curves[i];
        Object* target = targets[i].TryGet();
        if (!target) continue;  // a part that was removed: its curves do nothing
        float value = binding.curve.Evaluate(player.Time());
        if (binding.property >= AnimatedProperty::MaterialFloat) ApplyMaterial(*target, binding, value);
        else ApplyTransform(target->transform, binding.property, value);
    }
}

void Animation::OnStart() {
    if (playAutomatically && !defaultClip.empty() && !playing) Play(defaultClip);
}

void Animation::OnFrame() { Advance(float(GetWorld().Time().DeltaTime())); }

}  // namespace engine

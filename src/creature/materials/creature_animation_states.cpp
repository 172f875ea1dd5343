/*
 * Keeps a current and a previous state name and drives the clip animation from them. Setting an
 * integer or bool goes through `TakeTransition`, which picks a target and calls `Play` or
 * `CrossFade`; both use `Enter`, the one place that updates the two names. Without an `animation`
 * the states still change, only no clip plays.
 */
#include "creature/materials/creature_animation_states.h"

namespace vantrel {

const Animator::State* Animator::Find(std::string_view name) const {
    for (const State& state : states)
        if (state.name == name) return &state;
    return nullptr;
}

const Animator::State* Animator::Enter(std::string_view name) {
    const State* state = Find(name);
    if (!state) return nullptr;
    // Entering the current state again keeps `previous`; otherwise going back would lead to the
    // state itself.
    if (current != name) previous = current;
    current = state->name;
    return state;
}

bool Animator::Play(std::string_view name) { return Play(name, 0.0f); }

bool Animator::Play(std::string_view name, float normalizedTime) {
    const State* state = Enter(name);
    if (!state) return false;
    if (animation) {
        animation->Play(state->clip, normalizedTime);
        // Applied again so that a speed set while `animation` was missing also takes effect.
        animation->SetSpeed(speed);
    }
    return true;
}

bool Animator::CrossFade(std::string_view name, float normalizedDuration, float normalizedTime) {
    const State* state = Enter(name);
    if (!state) return false;
    if (animation) {
        // A share of 0.25 of a 2 s clip fades for 0.5 s; a missing clip gives 0.
        animation->CrossFade(state->clip, normalizedDuration * StateLength(name), normalizedTime);
        animation->SetSpeed(speed);
    }
    return true;
}

float Animator::StateLength(std::string_view name) const {
    const State* state = Find(name);
    if (!state || !animation) return 0.0f;
    const engine::AnimationClip* clip = animation->FindClip(state->clip);
    return clip ? clip->length : 0.0f;
}

void Animator::TakeTransition(std::string_view parameter, int value) {
    for (const Transition& transition : transitions) {
        if (transition.parameter != parameter || transition.equals != value) continue;
        if (!transition.from.empty() && transition.from != current) continue;
        // A copy, because `Enter` overwrites `previous` before `CrossFade` looks up the length by
        // this name.
        const std::string target = transition.to.empty() ? previous : transition.to;
        if (target.empty() || target == current) continue;
        if (transition.fade > 0.0f) CrossFade(target, transition.fade, 0.0f);
        else Play(target);
        // The first fitting transition ends the search, so one call changes the state at most
        // once.
        return;
    }
}

void Animator::SetInteger(std::string_view parameter, int value) {
    parameters[std::string(parameter)] = value;
    // Tried even when the value is unchanged, unlike in `SetBool`.
    TakeTransition(parameter, value);
}

void Animator::SetFloat(std::string_view parameter, float value) { floats[std::string(parameter)] = value; }

float Animator::GetFloat(std::string_view parameter) const {
    auto found = floats.find(parameter);
    return found == floats.end() ? 0.0f : found->second;
}

void Animator::SetBool(std::string_view parameter, bool value) {
    auto found = bools.find(parameter);
    // The first setting counts as a change, even to false, although an unset bool also reads as
    // false.
    const bool changed = found == bools.end() || found->second != value;
    bools[std::string(parameter)] = value;
    if (changed) TakeTransition(parameter, value ? 1 : 0);
}

bool Animator::GetBool(std::string_view parameter) const {
    auto found = bools.find(parameter);
    return found != bools.end() && found->second;
}

int Animator::GetInteger(std::string_view parameter) const {
    auto found = parameters.find(parameter);
    return found == parameters.end() ? 0 : found->second;
}

void Animator::SetSpeed(float newSpeed) {
    speed = newSpeed;
    if (animation) animation->SetSpeed(newSpeed);
}

void Animator::OnEnable() {
    if (animation) animation->SetEnabled(true);
}

void Animator::OnDisable() {
    if (animation) animation->SetEnabled(false);
}

}  // namespace vantrel

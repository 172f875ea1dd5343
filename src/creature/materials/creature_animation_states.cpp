#include "creature/materials/creature_animation_states.h"

namespace vantrel {

const Animator::State* Animator::Find(std::string_view name) const {
    for (const State& state : states)
        if (state.name == name) return &state;
    return nullptr;
}

bool Animator::Play(std::string_view name) {
    const State* state = Find(name);
    if (!state) return false;
    if (current != name) previous = current;
    current = state->name;
    if (animation) {
        animation->Play(state->clip);
        animation->SetSpeed(speed);
    }
    return true;
}

void Animator::SetInteger(std::string_view parameter, int value) {
    parameters[std::string(parameter)] = value;
    for (const Transition& transition : transitions) {
        if (transition.parameter != parameter || transition.equals != value) continue;
        if (!transition.from.empty() && transition.from != current) continue;
        const std::string target = transition.to.empty() ? previous : transition.to;
        if (target.empty() || target == current) continue;
        Play(target);
        return;
    }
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

#pragma once
/// Animator: a small state machine over an `engine::Animation`. Each named state plays one clip;
/// integer parameters pick the state through transitions ("when Rotation becomes 1, go to the
/// state Rotation; when it becomes 0, go back"). Switching the component off pauses the clip.
/// The creature body's swim states "telo1".."telo5" and "Rotation" are built this way.
/// Main thread only.

#include "engine/animation/animation.h"
#include "engine/scene/component.h"
#include "engine/scene/ref.h"

#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace vantrel {

class Animator : public engine::Component {
public:
    struct State {
        std::string name;
        std::string clip;  ///< the clip of `animation` it plays
    };
    /// When `parameter` is set to `equals` in state `from` (empty: any state), go to `to`
    /// (empty: back to the state before the current one).
    struct Transition {
        std::string from;
        std::string parameter;
        int equals = 0;
        std::string to;
    };

    engine::Ref<engine::Animation> animation;
    std::vector<State> states;
    std::vector<Transition> transitions;

    /// Plays a state from its start; false when there is no such state (nothing changes).
    bool Play(std::string_view state);
    std::string_view CurrentState() const { return current; }
    void SetInteger(std::string_view parameter, int value);
    int GetInteger(std::string_view parameter) const;
    float Speed() const { return speed; }
    void SetSpeed(float newSpeed);

    void OnEnable() override;
    void OnDisable() override;

private:
    const State* Find(std::string_view name) const;

    std::string current, previous;
    std::map<std::string, int, std::less<>> parameters;
    float speed = 1.0f;
};

}  // namespace vantrel

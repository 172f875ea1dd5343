#pragma once
/// Animator: a small state machine over an `engine::Animation`. Each named state plays one clip;
/// integer and bool parameters pick the state through transitions ("when Rotation becomes 1, go
/// to the state Rotation; when it becomes 0, go back"; a bool counts as 0 or 1), at once or
/// cross-faded over a share of the new state's length. Float parameters are values the states'
/// owners read back (a leg's stick direction). Switching the component off pauses the clip.
/// The creature body's swim states "telo1".."telo5" and "Rotation" are built this way, and so are
/// the legs of the land walker ("Stop", "Move").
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
        /// The cross-fade's length as a share of the new state's length; 0 switches at once.
        float fade = 0.0f;
    };

    engine::Ref<engine::Animation> animation;
    std::vector<State> states;
    std::vector<Transition> transitions;

    /// Plays a state from its start; false when there is no such state (nothing changes).
    bool Play(std::string_view state);
    /// Plays a state from a share of its length (0 start, 1 end).
    bool Play(std::string_view state, float normalizedTime);
    /// Goes over into a state during `normalizedDuration` of the state's length, starting the
    /// state at `normalizedTime` of it; false when there is no such state.
    bool CrossFade(std::string_view state, float normalizedDuration, float normalizedTime);
    /// The length of a state's clip in seconds; 0 for an unknown state or a missing clip.
    float StateLength(std::string_view state) const;
    std::string_view CurrentState() const { return current; }
    void SetInteger(std::string_view parameter, int value);
    int GetInteger(std::string_view parameter) const;
    void SetFloat(std::string_view parameter, float value);
    float GetFloat(std::string_view parameter) const;
    /// Sets a bool and takes the transitions on it (a bool is 1 or 0 for `Transition::equals`).
    void SetBool(std::string_view parameter, bool value);
    bool GetBool(std::string_view parameter) const;
    float Speed() const { return speed; }
    void SetSpeed(float newSpeed);

    void OnEnable() override;
    void OnDisable() override;

private:
    const State* Find(std::string_view name) const;

    std::string current, previous;
    /// Takes the first transition on `parameter` for `value` that leaves the current state.
    void TakeTransition(std::string_view parameter, int value);
    /// Makes `name` the current state (keeping the one before); nullptr for an unknown state.
    const State* Enter(std::string_view name);

    std::map<std::string, int, std::less<>> parameters;
    std::map<std::string, float, std::less<>> floats;
    std::map<std::string, bool, std::less<>> bools;
    float speed = 1.0f;
};

}  // namespace vantrel

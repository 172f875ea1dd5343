#pragma once
/// The animation component: plays clips on its object's tree. Each frame it moves the clip's time
/// by game time times `Speed`, reports events passed to the object's components that are
/// `AnimationEventReceiver`s (jaws bite and weapons fire on these), then sets the animated
/// transforms and material properties. Needs no window: on the server and in tests events fire
/// exactly as on screen. Setting the speed to 0 inside an event holds the pose at that event.

#include "engine/animation/animation_clip.h"
#include "engine/animation/clip_player.h"
#include "engine/scene/component.h"
#include "engine/scene/ref.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string_view>
#include <vector>

namespace engine {

/// A component that wants a clip's events. `Animation` finds receivers on its own object.
class AnimationEventReceiver {
public:
    virtual ~AnimationEventReceiver() = default;
    virtual void OnAnimationEvent(const AnimationEvent& event) = 0;
};

class Animation : public Component {
public:
    /// Played on start when set; also `Play()` with no name.
    std::string defaultClip;
    bool playAutomatically = true;

    void AddClip(std::shared_ptr<const AnimationClip> clip);
    const AnimationClip* FindClip(std::string_view name) const;

    /// Plays a clip from its start; false (logged) if there is no clip of that name.
    bool Play(std::string_view name);
    bool Play() { return Play(defaultClip); }
    /// Plays a clip from a share of its length (0 its start, 0.5 its middle; wrapped into the
    /// clip for looping clips); fires no events up to there.
    bool Play(std::string_view name, float normalizedTime);
    /// Plays a clip from a share of its length while the pose of the clip that played goes over
    /// into it during `seconds` of game time: the old clip keeps running for that time and each
    /// value is blended from it to the new one. Only the new clip's events fire. With no clip
    /// playing, or `seconds` at most 0, it is `Play(name, normalizedTime)`.
    bool CrossFade(std::string_view name, float seconds, float normalizedTime);
    /// Whether a cross-fade is going on.
    bool Fading() const { return fadeFrom.has_value(); }
    void Stop() { playing = false; }
    bool IsPlaying() const { return playing && !player.Finished(); }
    std::string_view CurrentClip() const;

    float Speed() const { return player.Speed(); }
    void SetSpeed(float speed) { player.SetSpeed(speed); }
    float Time() const { return player.Time(); }
    /// Jumps to a time and shows that pose at once; fires no events.
    void SetTime(float seconds);

    /// Moves on by `seconds` of game time (what each frame does).
    void Advance(float seconds);
    /// Applies the pose of the current time.
    void Sample();

    void OnStart() override;
    void OnFrame() override;

private:
    void Deliver(const AnimationEvent& event);
    std::shared_ptr<const AnimationClip> Named(std::string_view name) const;
    /// Sets or, for a weight below 1, blends every value the clip's curves move at `time`.
    void Apply(const AnimationClip& clip, float time, const std::vector<Ref<Object>>& curveTargets, float weight);
    std::vector<Ref<Object>> TargetsOf(const AnimationClip& clip);
    /// Finds the objects the current clip's curves move, again only when the clip or the tree
    /// below this object changed since they were found.
    void ResolveTargets();

    std::vector<std::shared_ptr<const AnimationClip>> clips;
    ClipPlayer player;
    bool playing = false;
    // The clip a cross-fade leaves, its targets, and how far the fade has gone (seconds).
    std::optional<ClipPlayer> fadeFrom;
    std::vector<Ref<Object>> fadeTargets;
    float fadeLength = 0.0f, fadeElapsed = 0.0f;
    // The curves' objects (one per curve; empty when not found), for this clip and tree stamp.
    std::vector<Ref<Object>> targets;
    const AnimationClip* targetsClip = nullptr;
    std::uint64_t targetsStamp = 0;
};

}  // namespace engine

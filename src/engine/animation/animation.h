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
    /// Finds the objects the current clip's curves move, again only when the clip or the tree
    /// below this object changed since they were found.
    void ResolveTargets();

    std::vector<std::shared_ptr<const AnimationClip>> clips;
    ClipPlayer player;
    bool playing = false;
    // The curves' objects (one per curve; empty when not found), for this clip and tree stamp.
    std::vector<Ref<Object>> targets;
    const AnimationClip* targetsClip = nullptr;
    std::uint64_t targetsStamp = 0;
};

}  // namespace engine

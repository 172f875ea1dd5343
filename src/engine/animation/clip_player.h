#pragma once
/// The clock of one playing clip: moves its time by frame time times speed, wraps or stops at
/// the end, and reports each event whose time was passed, in order, across loop ends too.
///
/// An event handler may change the speed. If it sets the speed to 0, the player stops exactly at
/// that event's time and reports nothing further this frame, so the pose holds where the event
/// is (a jaw that stops closed on its "Bite"). Pure logic, no window, no objects.

#include "engine/animation/animation_clip.h"

#include <functional>
#include <memory>

namespace engine {

class ClipPlayer {
public:
    using EventHandler = std::function<void(const AnimationEvent& event)>;

    explicit ClipPlayer(std::shared_ptr<const AnimationClip> clip = nullptr) : clip(std::move(clip)) {}

    const std::shared_ptr<const AnimationClip>& Clip() const { return clip; }

    float Time() const { return time; }
    /// Jumps to a time (wrapped into the clip for looping clips); fires no events.
    void SetTime(float seconds);
    float Speed() const { return speed; }
    void SetSpeed(float newSpeed) { speed = newSpeed; }
    /// A one-shot clip that reached its end.
    bool Finished() const { return finished; }

    /// Moves on by `deltaSeconds` of game time, calling `onEvent` for each event passed; during
    /// the call `Time()` is the event's time.
    void Advance(float deltaSeconds, const EventHandler& onEvent);

private:
    void AdvanceForward(float distance, const EventHandler& onEvent);

    std::shared_ptr<const AnimationClip> clip;
    float time = 0.0f;
    float speed = 1.0f;
    bool finished = false;
};

}  // namespace engine

#include "engine/animation/clip_player.h"

#include <cmath>

namespace engine {

void ClipPlayer::SetTime(float seconds) {
    finished = false;
    if (!clip || clip->length <= 0.0f) {
        time = 0.0f;
        return;
    }
    if (clip->wrap == WrapMode::Loop) {
        time = std::fmod(seconds, clip->length);
        if (time < 0.0f) time += clip->length;
    } else {
        time = std::fmin(std::fmax(seconds, 0.0f), clip->length);
    }
}

void ClipPlayer::Advance(float deltaSeconds, const EventHandler& onEvent) {
    if (!clip || finished || speed == 0.0f || deltaSeconds <= 0.0f) return;
    float distance = deltaSeconds * speed;
    if (distance < 0.0f) {
        // Played backwards: no events, only the time moves (the game plays clips forwards).
        SetTime(time + distance);
        return;
    }
    AdvanceForward(distance, onEvent);
}

void ClipPlayer::AdvanceForward(float distance, const EventHandler& onEvent) {
    const float length = clip->length;
    if (length <= 0.0f) return;
    float startSpeed = speed;
    // Walk through the clip's events in (time, time + distance], wrapping for loops. Each loop
    // round is bounded, so a huge step costs at most a couple of passes.
    int rounds = 0;
    while (distance > 0.0f) {
        const float from = time;
        const float segmentEnd = std::fmin(from + distance, length);
        for (const AnimationEvent& event : clip->events) {
            if (event.time <= from || event.time > segmentEnd) continue;
            time = event.time;  // handlers see the clip at the event
            if (onEvent) onEvent(event);
            if (speed != startSpeed && speed == 0.0f) return;  // the pose holds exactly here
        }
        distance -= segmentEnd - from;
        time = segmentEnd;
        if (time < length) break;
        if (clip->wrap == WrapMode::Once) {
            finished = true;
            return;
        }
        time = 0.0f;
        // An event at 0 belongs to the start of the next round.
        for (const AnimationEvent& event : clip->events) {
            if (event.time != 0.0f) continue;
            if (onEvent) onEvent(event);
            if (speed == 0.0f) return;
        }
        if (++rounds > 1) distance = std::fmod(distance, length);
    }
}

}  // namespace engine

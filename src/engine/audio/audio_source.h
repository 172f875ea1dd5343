#pragma once
/// A component that plays a clip through the shared audio device: one-shot or looping, with a
/// volume and a pitch. With no sound device it still "plays" on the silent device, so game code
/// and tests see the same state. Stops its voice when disabled or destroyed.

#include "engine/audio/audio_device.h"
#include "engine/scene/component.h"

namespace engine {

class AudioSource : public Component {
public:
    std::shared_ptr<const AudioClip> clip;
    float volume = 1.0f;
    float pitch = 1.0f;
    bool loop = false;
    bool playOnAwake = false;
    bool music = false;  ///< plays on the one music channel (always looping), replacing its track

    AudioSource() = default;
    /// A copy does not share the original's voice.
    AudioSource(const AudioSource& other)
        : Component(other), clip(other.clip), volume(other.volume), pitch(other.pitch), loop(other.loop), playOnAwake(other.playOnAwake),
          music(other.music) {}

    void Play();
    /// Plays another clip over whatever plays, without taking this source's voice.
    void PlayOneShot(std::shared_ptr<const AudioClip> oneShot, float volumeScale = 1.0f);
    void Stop();
    bool IsPlaying() const;
    void SetVolume(float newVolume);

    void OnStart() override;
    void OnDisable() override;

private:
    VoiceId voice = 0;
};

/// Keeps the audio device's time with the game: put one in each scene (the main camera's
/// object is the usual place). Uses unscaled time, so pausing the game does not stretch sounds.
class AudioListener : public Component {
public:
    void OnFrame() override;
};

}  // namespace engine

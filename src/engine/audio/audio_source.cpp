/*
 * Ties scene components to the shared device: a source remembers the id of its own voice to stop,
 * query or adjust it, while the listener advances the device clock each frame.
 */
#include "engine/audio/audio_source.h"

#include "engine/scene/world.h"

namespace engine {

void AudioSource::Play() {
    // Ends the earlier voice first, since its id is about to be overwritten.
    Stop();
    AudioDevice& device = AudioDevice::Instance();
    if (music) {
        device.PlayMusic(clip, volume);
        // `PlayMusic` returns no id, so it is read back; 0 if nothing started.
        voice = device.Music() ? device.Music()->id : 0;
        return;
    }
    voice = device.Play(clip, volume, pitch, loop);
}

void AudioSource::PlayOneShot(std::shared_ptr<const AudioClip> oneShot, float volumeScale) {
    AudioDevice::Instance().Play(std::move(oneShot), volume * volumeScale, pitch, false);
}

void AudioSource::Stop() {
    if (voice) AudioDevice::Instance().Stop(voice);
    voice = 0;
}

bool AudioSource::IsPlaying() const { return voice && AudioDevice::Instance().IsPlaying(voice); }

void AudioSource::SetVolume(float newVolume) {
    volume = newVolume;
    if (voice) AudioDevice::Instance().SetVolume(voice, volume);
}

void AudioSource::OnStart() {
    if (playOnAwake) Play();
}

void AudioSource::OnDisable() { Stop(); }

void AudioListener::OnFrame() { AudioDevice::Instance().Update(GetWorld().Time().UnscaledDeltaTime()); }

}  // namespace engine

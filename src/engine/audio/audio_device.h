#pragma once
/// The process's sound output: SDL2_mixer voices for sound effects and one music channel. When no
/// sound device can be opened (servers, tests, machines without sound) it runs as a silent device
/// that keeps the same books: what plays, how long, looping or not, so game code and tests can
/// rely on "this sound is playing" either way.
///
/// Time advances with `Update(seconds)` from the frame loop (the injectable clock), which is also
/// when finished voices are retired. Main thread only. Volumes 0..1; pitch is a speed factor
/// (1 = as recorded).

#include "engine/audio/audio_clip.h"

#include <map>
#include <memory>
#include <string>
#include <vector>

namespace engine {

using VoiceId = int;

struct PlayingSound {
    VoiceId id = 0;
    std::shared_ptr<const AudioClip> clip;
    float volume = 1.0f;
    float pitch = 1.0f;
    bool loop = false;
    bool music = false;
    double startedAt = 0.0;  ///< device seconds
};

class AudioDevice {
public:
    /// The shared device, opened on first use (silent if no sound device answers).
    static AudioDevice& Instance();
    ~AudioDevice();
    AudioDevice(const AudioDevice&) = delete;
    AudioDevice& operator=(const AudioDevice&) = delete;

    bool IsSilent() const { return silent; }

    /// Starts a sound effect; returns its voice, or 0 if the clip is empty.
    VoiceId Play(std::shared_ptr<const AudioClip> clip, float volume, float pitch, bool loop);
    void Stop(VoiceId voice);
    void SetVolume(VoiceId voice, float volume);
    bool IsPlaying(VoiceId voice) const;

    /// The one music channel: a new track replaces the old one; music always loops.
    void PlayMusic(std::shared_ptr<const AudioClip> clip, float volume);
    void StopMusic();
    const PlayingSound* Music() const;

    /// Advances device time and retires finished voices.
    void Update(double seconds);
    double Now() const { return now; }

    /// Everything playing now (music included).
    std::vector<PlayingSound> NowPlaying() const;
    /// Every sound started since the device opened, in order (names only), for tests and logs.
    const std::vector<std::string>& History() const { return history; }

private:
    AudioDevice();
    struct Voice;
    void StartVoice(Voice& voice);
    void* ChunkFor(const std::shared_ptr<const AudioClip>& clip, float pitch);

    bool silent = true;
    double now = 0.0;
    VoiceId nextId = 1;
    std::map<VoiceId, std::unique_ptr<Voice>> voices;
    VoiceId musicVoice = 0;
    std::vector<std::string> history;
    struct CachedChunk {
        std::weak_ptr<const AudioClip> clip;  ///< to tell a freed clip from a new one at its address
        void* chunk = nullptr;
    };
    std::map<std::pair<const AudioClip*, int>, CachedChunk> chunks;
};

}  // namespace engine

/*
 * Keeps a table of voices and, when a sound device opened, plays them on mixer channels from
 * chunks resampled per clip and pitch. Starting a sound records it with the device time, then asks
 * for a chunk and a channel; `Update` moves the clock and erases voices that have ended. A voice
 * without a channel stays in the table and is timed by the clock, so callers see the same kind of
 * state with or without sound hardware.
 */
#include "engine/audio/audio_device.h"

#include "platform/log/log_sink.h"

#include <SDL2/SDL.h>
#include <SDL2/SDL_mixer.h>

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

constexpr int kOutputRate = 44100;
constexpr int kMixerChannels = 24;
constexpr int kMusicChannel = 0;  // reserved, so effects never take it

// Clamps before scaling to the mixer's 0..128 range: 0.5 becomes 64, and 1.5 becomes 128.
int MixerVolume(float volume) { return int(std::lround(std::clamp(volume, 0.0f, 1.0f) * MIX_MAX_VOLUME)); }

}  // namespace

struct AudioDevice::Voice {
    PlayingSound sound;
    int channel = -1;  ///< mixer channel, -1 when silent
};

AudioDevice& AudioDevice::Instance() {
    static AudioDevice device;
    return device;
}

AudioDevice::AudioDevice() {
    // The mixer is opened only if the audio subsystem started; if either step fails, `silent`
    // keeps its initial true.
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) == 0 && Mix_OpenAudio(kOutputRate, AUDIO_S16SYS, 2, 1024) == 0) {
        silent = false;
        Mix_AllocateChannels(kMixerChannels);
        // Takes channel 0 out of the mixer's own choice of a free channel, which effects use.
        Mix_ReserveChannels(1);
        platform::LogInfo("audio", "sound device opened");
    } else {
        platform::LogInfo("audio", std::string("no sound device, playing silently (") + SDL_GetError() + ")");
    }
}

AudioDevice::~AudioDevice() {
    if (!silent) {
        // Order matters: channels stop before the chunks they read are freed, and the chunks go
        // before the mixer closes.
        Mix_HaltChannel(-1);
        for (auto& [key, cached] : chunks) Mix_FreeChunk(static_cast<Mix_Chunk*>(cached.chunk));
        Mix_CloseAudio();
    }
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

// Returns the cached chunk for this clip and pitch, or builds and caches one. The cache keeps
// ownership, so callers must not free the result.
void* AudioDevice::ChunkFor(const std::shared_ptr<const AudioClip>& shared, float pitch) {
    const AudioClip& clip = *shared;
    // Pitch is keyed in hundredths, so 1.0 and 1.004 share a chunk. The clamp in `Play` keeps the
    // key within 10..400.
    int pitchKey = int(std::lround(pitch * 100.0f));
    auto key = std::make_pair(&clip, pitchKey);
    if (auto found = chunks.find(key); found != chunks.end()) {
        if (found->second.clip.lock() == shared) return found->second.chunk;
        Mix_FreeChunk(static_cast<Mix_Chunk*>(found->second.chunk));
        chunks.erase(found);
    }
    // Resample to the output rate and pitch, in stereo, by linear interpolation.
    double step = double(clip.sampleRate) / double(kOutputRate) * double(pitchKey) / 100.0;
    // A 22050 Hz clip at pitch 1 has a step of 0.5, so 1000 samples become 2000 frames; at pitch 2
    // the step is 1 and 1000 frames result.
    std::size_t frames = std::size_t(double(clip.samples.size()) / step);
    auto* buffer = static_cast<Sint16*>(SDL_malloc(frames * 2 * sizeof(Sint16)));
    for (std::size_t frame = 0; frame < frames; ++frame) {
        double position = double(frame) * step;
        std::size_t index = std::size_t(position);
        double fraction = position - double(index);
        // The last sample is repeated where the interpolation would read past the end.
        double a = clip.samples[std::min(index, clip.samples.size() - 1)];
        double b = clip.samples[std::min(index + 1, clip.samples.size() - 1)];
        auto value = Sint16(std::lround(a + (b - a) * fraction));
        buffer[frame * 2] = buffer[frame * 2 + 1] = value;
    }
    Mix_Chunk* chunk = Mix_QuickLoad_RAW(reinterpret_cast<Uint8*>(buffer), Uint32(frames * 2 * sizeof(Sint16)));
    chunk->allocated = 1;  // the mixer frees the buffer with the chunk
    chunks[key] = {shared, chunk};
    return chunk;
}

void AudioDevice::StartVoice(Voice& voice) {
    if (silent) return;
    auto* chunk = static_cast<Mix_Chunk*>(ChunkFor(voice.sound.clip, voice.sound.pitch));
    int loops = voice.sound.loop ? -1 : 0;
    voice.channel = voice.sound.music ? Mix_PlayChannel(kMusicChannel, chunk, -1) : Mix_PlayChannel(-1, chunk, loops);
    // The voice keeps channel -1 and its caller still stores it, so a one-shot is retired by the
    // clock and a loop stays until stopped.
    if (voice.channel < 0) {
        platform::LogWarning("audio", std::string("no free voice for ") + voice.sound.clip->name);
        return;
    }
    Mix_Volume(voice.channel, MixerVolume(voice.sound.volume));
}

VoiceId AudioDevice::Play(std::shared_ptr<const AudioClip> clip, float volume, float pitch, bool loop) {
    if (!clip || clip->samples.empty()) return 0;
    auto voice = std::make_unique<Voice>();
    // Ids start at 1, which leaves 0 free to mean no voice.
    voice->sound = {nextId++, std::move(clip), volume, std::clamp(pitch, 0.1f, 4.0f), loop, false, now};
    history.push_back(voice->sound.clip->name);
    StartVoice(*voice);
    VoiceId id = voice->sound.id;
    voices[id] = std::move(voice);
    return id;
}

void AudioDevice::Stop(VoiceId voiceId) {
    // An id that is 0, already stopped or retired is not in the table, so the call does nothing.
    auto found = voices.find(voiceId);
    if (found == voices.end()) return;
    if (found->second->channel >= 0) Mix_HaltChannel(found->second->channel);
    voices.erase(found);
    if (voiceId == musicVoice) musicVoice = 0;
}

void AudioDevice::SetVolume(VoiceId voiceId, float volume) {
    auto found = voices.find(voiceId);
    if (found == voices.end()) return;
    found->second->sound.volume = volume;
    if (found->second->channel >= 0) Mix_Volume(found->second->channel, MixerVolume(volume));
}

bool AudioDevice::IsPlaying(VoiceId voiceId) const { return voices.count(voiceId) > 0; }

void AudioDevice::PlayMusic(std::shared_ptr<const AudioClip> clip, float volume) {
    // Comes before the clip check, so a null or empty clip still ends the current track.
    StopMusic();
    if (!clip || clip->samples.empty()) return;
    auto voice = std::make_unique<Voice>();
    voice->sound = {nextId++, std::move(clip), volume, 1.0f, true, true, now};
    history.push_back(voice->sound.clip->name);
    StartVoice(*voice);
    musicVoice = voice->sound.id;
    voices[musicVoice] = std::move(voice);
}

void AudioDevice::StopMusic() {
    if (musicVoice) Stop(musicVoice);
}

// The pointer refers into the voice table and is valid only until that voice is stopped.
const PlayingSound* AudioDevice::Music() const {
    auto found = voices.find(musicVoice);
    return found == voices.end() ? nullptr : &found->second->sound;
}

void AudioDevice::Update(double seconds) {
    now += std::max(0.0, seconds);
    for (auto it = voices.begin(); it != voices.end();) {
        const Voice& voice = *it->second;
        // Playing time shrinks with pitch: a 2 second clip at pitch 2 lasts 1 second.
        double length = voice.sound.clip->Seconds() / double(voice.sound.pitch);
        // With a channel the mixer decides when a sound has ended; otherwise the device clock
        // does. Looping voices never finish here.
        bool finished = !voice.sound.loop && (voice.channel >= 0 ? !Mix_Playing(voice.channel) : now - voice.sound.startedAt >= length);
        it = finished ? voices.erase(it) : std::next(it);
    }
}

std::vector<PlayingSound> AudioDevice::NowPlaying() const {
    std::vector<PlayingSound> playing;
    for (const auto& [id, voice] : voices) playing.push_back(voice->sound);
    return playing;
}

}  // namespace engine

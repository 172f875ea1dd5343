#pragma once
/// A small synthesiser for the game's soft, watery sounds and its calm music loop. Every sound is
/// made from sines, filtered noise and smooth envelopes, so nothing is harsh; the same seed gives
/// the same samples. Mono, 44.1 kHz, peaks well below full scale. No sound device needed.

#include "engine/audio/audio_clip.h"

#include <cstdint>
#include <memory>

namespace vantrel::content {

inline constexpr int kSampleRate = 44100;

/// A rising "bloop": a bubble's ring goes up in pitch as it nears the surface.
std::shared_ptr<engine::AudioClip> BubbleSound(std::uint32_t seed);
/// A short soft tick for buttons and toggles.
std::shared_ptr<engine::AudioClip> ClickSound();
/// A muffled double snap for jaws.
std::shared_ptr<engine::AudioClip> BiteSound(std::uint32_t seed);
/// A wash of filtered noise with a few bubbles in it.
std::shared_ptr<engine::AudioClip> SplashSound(std::uint32_t seed);
/// The abilities: a puff with a rising bubble (dart), a muffled crackle over a low hum
/// (discharge), a falling swish with a soft knock (spike), a slow gurgle of bubbles (poison).
std::shared_ptr<engine::AudioClip> DartSound(std::uint32_t seed);
std::shared_ptr<engine::AudioClip> DischargeSound(std::uint32_t seed);
std::shared_ptr<engine::AudioClip> SpikeSound(std::uint32_t seed);
std::shared_ptr<engine::AudioClip> PoisonSound(std::uint32_t seed);
/// A calm pad-and-bell piece of about 16 s that loops without a click: every note is mixed into
/// a circular buffer, so what rings past the end sounds again at the start.
std::shared_ptr<engine::AudioClip> CalmMusicLoop(std::uint32_t seed);
/// The menu's calm tracks (`kMenuTracks` of them), each a loop of 20 to 22 s in its own key.
inline constexpr int kMenuTracks = 3;
std::shared_ptr<engine::AudioClip> MenuMusicTrack(int track);
/// The seasonal track: the same soft instruments in a low, slow minor.
std::shared_ptr<engine::AudioClip> HalloweenMusicLoop();

}  // namespace vantrel::content

#include "content/sounds/synthesiser.h"

#include "content/textures/seeded_hash.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

namespace vantrel::content {
namespace {

constexpr float kTwoPi = 2.0f * std::numbers::pi_v<float>;

/// A mix buffer in floats; `Finish` scales it to a peak and converts it to 16-bit.
struct Mix {
    std::vector<float> samples;
    bool circular = false;

    explicit Mix(float seconds, bool circular = false)
        : samples(std::size_t(seconds * float(kSampleRate)), 0.0f), circular(circular) {}

    void Add(std::size_t index, float value) {
        if (circular) samples[index % samples.size()] += value;
        else if (index < samples.size()) samples[index] += value;
    }
};

std::shared_ptr<engine::AudioClip> Finish(const char* name, Mix& mix, float peak) {
    float loudest = 0.0f;
    for (float sample : mix.samples) loudest = std::max(loudest, std::abs(sample));
    float gain = loudest > 0.0f ? peak / loudest : 0.0f;
    auto clip = std::make_shared<engine::AudioClip>();
    clip->name = name;
    clip->sampleRate = kSampleRate;
    clip->samples.reserve(mix.samples.size());
    for (float sample : mix.samples) clip->samples.push_back(std::int16_t(std::lround(sample * gain * 32767.0f)));
    return clip;
}

/// Attack then exponential decay; `decay` is the time to fall to about a third.
float Envelope(float t, float attack, float decay) {
    if (t < 0.0f) return 0.0f;
    float rise = attack > 0.0f ? std::min(t / attack, 1.0f) : 1.0f;
    return rise * rise * (3.0f - 2.0f * rise) * std::exp(-std::max(t - attack, 0.0f) / decay);
}

/// sin(2 pi turns) from a table with linear steps: the pads and bells call it millions of times,
/// so a table keeps the music quick to make even in a debug build.
float SineOfTurns(double turns) {
    constexpr int kTableSize = 4096;
    static const std::vector<float> table = [] {
        std::vector<float> values(kTableSize + 1);
        for (int i = 0; i <= kTableSize; ++i) values[std::size_t(i)] = std::sin(kTwoPi * float(i) / float(kTableSize));
        return values;
    }();
    double wrapped = turns - std::floor(turns);
    double position = wrapped * kTableSize;
    auto index = std::size_t(position);
    float fraction = float(position - double(index));
    return table[index] + (table[index + 1] - table[index]) * fraction;
}

/// Noise in [-1, 1] from the hash, one value per sample.
float Noise(std::uint32_t index, std::uint32_t seed) { return HashToUnit(Hash(index, 0x51u, seed)) * 2.0f - 1.0f; }

void AddBubble(Mix& mix, std::size_t start, float baseHz, float seconds, float loudness) {
    float phase = 0.0f;
    std::size_t count = std::size_t(seconds * float(kSampleRate));
    for (std::size_t i = 0; i < count; ++i) {
        float t = float(i) / float(kSampleRate);
        float frequency = baseHz * (1.0f + 1.6f * t / seconds);
        phase += kTwoPi * frequency / float(kSampleRate);
        mix.Add(start + i, std::sin(phase) * Envelope(t, 0.004f, seconds * 0.35f) * loudness);
    }
}

/// Noise through a one-pole low-pass whose cut-off glides from `fromHz` to `toHz`.
void AddFilteredNoise(Mix& mix, std::size_t start, float seconds, float fromHz, float toHz, float attack, float decay,
                      float loudness, std::uint32_t seed) {
    std::size_t count = std::size_t(seconds * float(kSampleRate));
    float state = 0.0f;
    for (std::size_t i = 0; i < count; ++i) {
        float t = float(i) / float(kSampleRate);
        float cutoff = fromHz + (toHz - fromHz) * t / seconds;
        float coefficient = 1.0f - std::exp(-kTwoPi * cutoff / float(kSampleRate));
        state += (Noise(std::uint32_t(i), seed) - state) * coefficient;
        mix.Add(start + i, state * Envelope(t, attack, decay) * loudness);
    }
}

std::size_t At(float seconds) { return std::size_t(seconds * float(kSampleRate)); }

float NoteHz(int semitonesFromA4) { return 440.0f * std::exp2(float(semitonesFromA4) / 12.0f); }

/// A soft pad note: three slightly detuned sines, slow in, slow out.
void AddPadNote(Mix& mix, float startSeconds, float lengthSeconds, float hz, float loudness) {
    const float release = 1.6f;
    std::size_t count = At(lengthSeconds + release);
    std::size_t start = At(startSeconds);
    for (std::size_t i = 0; i < count; ++i) {
        float t = float(i) / float(kSampleRate);
        float in = std::min(t / 1.2f, 1.0f);
        float out = t < lengthSeconds ? 1.0f : std::max(0.0f, 1.0f - (t - lengthSeconds) / release);
        float envelope = in * in * out * out;
        double turns = double(hz) * double(t);
        float value = SineOfTurns(turns) + 0.5f * SineOfTurns(turns * 1.003 + 0.159) + 0.25f * SineOfTurns(turns * 2.0 + 0.318);
        mix.Add(start + i, value * envelope * loudness);
    }
}

/// A glassy bell for the melody: a sine and a quiet fifth partial, decaying.
void AddBell(Mix& mix, float startSeconds, float hz, float loudness) {
    std::size_t count = At(2.5f);
    std::size_t start = At(startSeconds);
    for (std::size_t i = 0; i < count; ++i) {
        float t = float(i) / float(kSampleRate);
        double turns = double(hz) * double(t);
        float value = SineOfTurns(turns) + 0.2f * SineOfTurns(turns * 3.0);
        mix.Add(start + i, value * Envelope(t, 0.01f, 0.6f) * loudness);
    }
}

}  // namespace

std::shared_ptr<engine::AudioClip> BubbleSound(std::uint32_t seed) {
    Mix mix(0.25f);
    float base = 380.0f + 260.0f * HashToUnit(Hash(seed));
    AddBubble(mix, 0, base, 0.18f, 1.0f);
    return Finish("bubble", mix, 0.45f);
}

std::shared_ptr<engine::AudioClip> ClickSound() {
    Mix mix(0.06f);
    AddFilteredNoise(mix, 0, 0.05f, 3000.0f, 800.0f, 0.001f, 0.008f, 0.6f, 7u);
    AddBubble(mix, 0, 1400.0f, 0.04f, 0.5f);
    return Finish("click", mix, 0.35f);
}

std::shared_ptr<engine::AudioClip> BiteSound(std::uint32_t seed) {
    Mix mix(0.3f);
    AddFilteredNoise(mix, 0, 0.12f, 1800.0f, 300.0f, 0.002f, 0.03f, 1.0f, seed);
    AddFilteredNoise(mix, At(0.09f), 0.15f, 1400.0f, 200.0f, 0.002f, 0.04f, 0.8f, seed + 1u);
    AddBubble(mix, 0, 180.0f, 0.12f, 0.5f);
    return Finish("bite", mix, 0.5f);
}

std::shared_ptr<engine::AudioClip> SplashSound(std::uint32_t seed) {
    Mix mix(0.9f);
    AddFilteredNoise(mix, 0, 0.8f, 2500.0f, 300.0f, 0.02f, 0.25f, 1.0f, seed);
    for (std::uint32_t i = 0; i < 4; ++i) {
        std::uint32_t hash = Hash(i, 3u, seed);
        AddBubble(mix, At(0.05f + 0.5f * HashToUnit(hash)), 300.0f + 500.0f * HashToUnit(Hash(hash)), 0.15f, 0.35f);
    }
    return Finish("splash", mix, 0.5f);
}

std::shared_ptr<engine::AudioClip> DartSound(std::uint32_t seed) {
    // A soft puff of air through water, and the bubble it leaves rising behind the dart.
    Mix mix(0.35f);
    AddFilteredNoise(mix, 0, 0.16f, 2200.0f, 500.0f, 0.004f, 0.04f, 1.0f, seed);
    AddBubble(mix, At(0.05f), 520.0f + 120.0f * HashToUnit(Hash(seed)), 0.16f, 0.6f);
    return Finish("dart", mix, 0.45f);
}

std::shared_ptr<engine::AudioClip> DischargeSound(std::uint32_t seed) {
    // A muffled crackle: short bursts of bright noise over a low hum that wavers and fades.
    Mix mix(0.6f);
    for (std::uint32_t i = 0; i < 7; ++i) {
        const float start = 0.02f + 0.32f * HashToUnit(Hash(i, 9u, seed));
        AddFilteredNoise(mix, At(start), 0.05f, 3200.0f, 1200.0f, 0.001f, 0.012f, 0.55f, seed + i);
    }
    for (std::size_t i = 0; i < At(0.55f); ++i) {
        const float t = float(i) / float(kSampleRate);
        const double turns = double(90.0f + 6.0f * std::sin(t * 31.0f)) * double(t);
        mix.Add(i, (SineOfTurns(turns) + 0.3f * SineOfTurns(turns * 2.0)) * Envelope(t, 0.01f, 0.18f) * 0.6f);
    }
    return Finish("discharge", mix, 0.45f);
}

std::shared_ptr<engine::AudioClip> SpikeSound(std::uint32_t seed) {
    // A quick swish that falls in pitch, ending in a soft knock.
    Mix mix(0.3f);
    AddFilteredNoise(mix, 0, 0.14f, 600.0f, 2600.0f, 0.02f, 0.05f, 0.8f, seed);
    for (std::size_t i = 0; i < At(0.12f); ++i) {
        const float t = float(i) / float(kSampleRate);
        const double turns = double(260.0f - 600.0f * t) * double(t);
        mix.Add(At(0.1f) + i, SineOfTurns(turns) * Envelope(t, 0.002f, 0.03f) * 0.7f);
    }
    return Finish("spike", mix, 0.45f);
}

std::shared_ptr<engine::AudioClip> PoisonSound(std::uint32_t seed) {
    // A slow gurgle: a low wash and a run of bubbles, lower and slower than a splash.
    Mix mix(0.8f);
    AddFilteredNoise(mix, 0, 0.7f, 900.0f, 250.0f, 0.05f, 0.22f, 0.6f, seed);
    for (std::uint32_t i = 0; i < 5; ++i) {
        const std::uint32_t hash = Hash(i, 5u, seed);
        AddBubble(mix, At(0.04f + 0.12f * float(i) + 0.05f * HashToUnit(hash)), 200.0f + 160.0f * HashToUnit(Hash(hash)), 0.18f,
                  0.45f);
    }
    return Finish("poison", mix, 0.45f);
}

namespace {

/// A looping piece: four pad chords under a sparse bell melody drawn by the seed on half-beats.
struct Piece {
    const char* name;
    float chordSeconds;
    int chords[4][4];  ///< semitones from A4
    int scale[8];      ///< the bells' notes
    float bellChance;  ///< share of half-beats that ring
    float padLoudness;
    float bellLoudness;
    std::uint32_t seed;
};

std::shared_ptr<engine::AudioClip> ChordLoop(const Piece& piece) {
    Mix mix(piece.chordSeconds * 4.0f, true);
    for (int chord = 0; chord < 4; ++chord)
        for (int note : piece.chords[chord])
            AddPadNote(mix, float(chord) * piece.chordSeconds, piece.chordSeconds, NoteHz(note), piece.padLoudness);
    const auto halfBeats = std::uint32_t(piece.chordSeconds * 4.0f * 2.0f);
    for (std::uint32_t beat = 0; beat < halfBeats; ++beat) {
        std::uint32_t hash = Hash(beat, 11u, piece.seed);
        if (HashToUnit(hash) > piece.bellChance) continue;
        int note = piece.scale[Hash(hash) % 8u];
        AddBell(mix, float(beat) * 0.5f, NoteHz(note), piece.bellLoudness);
    }
    return Finish(piece.name, mix, 0.4f);
}

}  // namespace

std::shared_ptr<engine::AudioClip> CalmMusicLoop(std::uint32_t seed) {
    // Four chords of four seconds: Fmaj7, Am7, Dm9, Bbmaj7, slow and open, with an F major
    // pentatonic-ish set above the pads.
    return ChordLoop({"calm-music",
                      4.0f,
                      {{-16, -12, -9, -5}, {-12, -9, -5, -2}, {-19, -11, -7, -4}, {-23, -14, -10, -7}},
                      {-4, -2, 0, 3, 5, 8, 10, 12},
                      0.3f,
                      0.12f,
                      0.18f,
                      seed});
}

std::shared_ptr<engine::AudioClip> MenuMusicTrack(int track) {
    switch (track % kMenuTracks) {
        case 0:
            // Dmaj9, Bm7, Gmaj7, Aadd9 over five seconds each: bright and unhurried.
            return ChordLoop({"menu-music-1",
                              5.0f,
                              {{-19, -15, -12, -8}, {-22, -19, -15, -12}, {-26, -17, -14, -10}, {-24, -17, -12, -10}},
                              {-7, -5, -3, 0, 2, 5, 7, 9},
                              0.26f,
                              0.11f,
                              0.17f,
                              101u});
        case 1:
            // Ebmaj7, Cm9, Abmaj7, Bbsus: deeper water, a little slower.
            return ChordLoop({"menu-music-2",
                              5.5f,
                              {{-18, -14, -11, -7}, {-21, -18, -14, -11}, {-25, -16, -13, -9}, {-23, -16, -13, -11}},
                              {-6, -4, -1, 1, 3, 6, 8, 11},
                              0.22f,
                              0.12f,
                              0.16f,
                              202u});
        default:
            // The pond's own progression with its own melody.
            return ChordLoop({"menu-music-3",
                              4.0f,
                              {{-16, -12, -9, -5}, {-12, -9, -5, -2}, {-19, -11, -7, -4}, {-23, -14, -10, -7}},
                              {-4, -2, 0, 3, 5, 8, 10, 12},
                              0.34f,
                              0.12f,
                              0.18f,
                              303u});
    }
}

std::shared_ptr<engine::AudioClip> HalloweenMusicLoop() {
    // Am, F, Dm6, E: minor pads, low and slow, with bells on a minor scale and its sharp seventh.
    return ChordLoop({"halloween-music",
                      4.5f,
                      {{-24, -12, -9, -5}, {-28, -16, -12, -9}, {-31, -19, -16, -10}, {-29, -17, -13, -10}},
                      {-12, -10, -9, -5, -4, -1, 0, 3},
                      0.3f,
                      0.13f,
                      0.2f,
                      1031u});
}

}  // namespace vantrel::content

#pragma once
/// A sound in memory: mono 16-bit samples at a sample rate. What the synthesiser makes and what
/// audio sources and the music channel play. A plain value, shared by std::shared_ptr.

#include <cstdint>
#include <string>
#include <vector>

namespace engine {

struct AudioClip {
    std::string name;
    int sampleRate = 44100;
    std::vector<std::int16_t> samples;

    double Seconds() const { return sampleRate > 0 ? double(samples.size()) / double(sampleRate) : 0.0; }
};

}  // namespace engine

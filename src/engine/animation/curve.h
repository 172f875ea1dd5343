#pragma once
/// A value over time given by keys; smooth between keys (cubic with tangents taken from the
/// neighbouring keys) or linear, and flat before the first and after the last key. Seconds.

#include <vector>

namespace engine {

struct Keyframe {
    float time = 0.0f;
    float value = 0.0f;
};

class Curve {
public:
    enum class Shape { Smooth, Linear };

    Curve() = default;
    /// Keys may come in any order; they are sorted by time.
    Curve(std::vector<Keyframe> keys, Shape shape = Shape::Smooth);

    float Evaluate(float time) const;
    float Duration() const { return keys.empty() ? 0.0f : keys.back().time; }
    const std::vector<Keyframe>& Keys() const { return keys; }

private:
    float Slope(std::size_t index) const;

    std::vector<Keyframe> keys;
    Shape shape = Shape::Smooth;
    /// The slope at each key, worked out once: clips are sampled every frame.
    std::vector<float> slopes;
};

}  // namespace engine

/*
 * Sorts the keys and works out their slopes once in the constructor, then evaluates by finding the
 * two keys around a time and interpolating linearly or with a cubic Hermite.
 */
#include "engine/animation/curve.h"

#include <algorithm>

namespace engine {

Curve::Curve(std::vector<Keyframe> keys, Shape shape) : keys(std::move(keys)), shape(shape) {
    // Stable, so keys sharing a time keep their given order. `this->` matters: the plain name is
    // the parameter, already moved from.
    std::stable_sort(this->keys.begin(), this->keys.end(), [](const Keyframe& a, const Keyframe& b) { return a.time < b.time; });
    slopes.reserve(this->keys.size());
    for (std::size_t i = 0; i < this->keys.size(); ++i) slopes.push_back(Slope(i));
}

float Curve::Slope(std::size_t index) const {
    // Catmull-Rom style; the ends are flat so a looping pose eases in and out.
    if (index == 0 || index + 1 >= keys.size()) return 0.0f;
    float span = keys[index + 1].time - keys[index - 1].time;
    return span > 0.0f ? (keys[index + 1].value - keys[index - 1].value) / span : 0.0f;
}

float Curve::Evaluate(float time) const {
    if (keys.empty()) return 0.0f;
    if (time <= keys.front().time) return keys.front().value;
    if (time >= keys.back().time) return keys.back().value;
    // With the time strictly between the first and last key, a key exists on both sides, so `next
    // - 1` is valid.
    auto after = std::upper_bound(keys.begin(), keys.end(), time, [](float t, const Keyframe& key) { return t < key.time; });
    std::size_t next = std::size_t(after - keys.begin());
    std::size_t previous = next - 1;
    const Keyframe& a = keys[previous];
    const Keyframe& b = keys[next];
    float span = b.time - a.time;
    if (span <= 0.0f) return b.value;
    float t = (time - a.time) / span;
    if (shape == Shape::Linear) return a.value + (b.value - a.value) * t;
    // Slopes are per second, so `span` scales them to t's 0..1 range. From 0 to 10 with flat
    // slopes, t = 0.25 gives 1.5625.
    float t2 = t * t, t3 = t2 * t;
    float h00 = 2.0f * t3 - 3.0f * t2 + 1.0f;
    float h10 = t3 - 2.0f * t2 + t;
    float h01 = -2.0f * t3 + 3.0f * t2;
    float h11 = t3 - t2;
    return h00 * a.value + h10 * span * slopes[previous] + h01 * b.value + h11 * span * slopes[next];
}

}  // namespace engine

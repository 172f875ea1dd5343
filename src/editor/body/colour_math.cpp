#include "editor/body/colour_math.h"

#include "creature/model/float_conversions.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdint>

namespace vantrel::editor {

namespace {

constexpr std::int32_t kHueSteps = 1008;
constexpr std::int32_t kHueSection = 168;

float ZeroIfNan(float v) { return std::isnan(v) ? 0.0f : v; }

}  // namespace

Colour HueAt(float f) {
    const std::int32_t d = RoundHalfEvenToInt32(static_cast<double>(f * static_cast<float>(kHueSteps)));
    const float e = static_cast<float>(kHueSection);
    const float t = static_cast<float>(d);
    // The sections are tried in order with inclusive bounds: a boundary takes the earlier one.
    if (d >= 0 && d <= kHueSection) return {1, 0, t / e, 1};
    if (d >= kHueSection && d <= 2 * kHueSection) return {1 - (t - e) / e, 0, 1, 1};
    if (d >= 2 * kHueSection && d <= 3 * kHueSection) return {0, (t - 2 * e) / e, 1, 1};
    if (d >= 3 * kHueSection && d <= 4 * kHueSection) return {0, 1, 1 - (t - 3 * e) / e, 1};
    if (d >= 4 * kHueSection && d <= 5 * kHueSection) return {(t - 4 * e) / e, 1, 0, 1};
    return {1, 1 - (t - 5 * e) / e, 0, 1};
}

Colour SquareColour(float x, float y, Colour h) {
    Colour c{1, 1, 1, 1};
    for (int i = 0; i < 3; ++i) c[i] = (h[i] * x + (1 - x)) * y;
    return c;
}

HueOfColour HueFromColour(Colour c) {
    // The pure hue keeps the colour's largest channel at 1 and its smallest at 0; the middle
    // channel is its share of the span between them, (mid - min) / (max - min).
    const float r = c.r, g = c.g, b = c.b;
    HueOfColour out;
    if (r >= b && r >= g) {
        if (g >= b) {
            out.pureHue = {1, (g - b) / (r - b), 0, 1};
            out.position = (1 - out.pureHue.g) / 6 + 5.0f / 6;
        } else {
            out.pureHue = {1, 0, (b - g) / (r - g), 1};
            out.position = out.pureHue.b / 6;
        }
    } else if (r <= g && g >= b) {
        if (r >= b) {
            out.pureHue = {(r - b) / (g - b), 1, 0, 1};
            out.position = out.pureHue.r / 6 + 2.0f / 3;
        } else {
            out.pureHue = {0, 1, (b - r) / (g - r), 1};
            out.position = (1 - out.pureHue.b) / 6 + 0.5f;
        }
    } else if (r >= g) {
        out.pureHue = {(r - g) / (b - g), 0, 1, 1};
        out.position = (1 - out.pureHue.r) / 6 + 1.0f / 6;
    } else {
        out.pureHue = {0, (g - r) / (b - r), 1, 1};
        out.position = out.pureHue.g / 6 + 1.0f / 3;
    }
    if (!std::isfinite(out.position) || out.position > 0.99999f) out.position = 0;
    // A grey has no hue: its 0 / 0 share reads as none, so the hue is the slider's red.
    for (int i = 0; i < 3; ++i) out.pureHue[i] = ZeroIfNan(out.pureHue[i]);
    return out;
}

glm::vec2 CursorFromColour(Colour c, Colour pureHue) {
    const float r = c.r, g = c.g, b = c.b;
    float ratio = 0;
    float largest = 0;
    if (pureHue.r >= pureHue.g && pureHue.r >= pureHue.b) {
        ratio = pureHue.g >= pureHue.b ? b / r : g / r;
        largest = r;
    } else if (pureHue.g >= pureHue.b) {
        ratio = pureHue.r >= pureHue.b ? b / g : r / g;
        largest = g;
    } else {
        ratio = pureHue.g >= pureHue.r ? r / b : g / b;
        largest = b;
    }
    float x = 1 - std::clamp(ratio, 0.0f, 1.0f);
    if (std::isnan(x)) x = 0;
    const float y = std::isnan(largest) ? 0.0f : std::clamp(largest, 0.0f, 1.0f);
    return {x, y};
}

float ChannelFromText(const std::string& text) {
    // As a whole-number field reads it: blanks round the number are allowed, so is a sign.
    std::size_t first = text.find_first_not_of(" \t\r\n");
    std::size_t last = text.find_last_not_of(" \t\r\n");
    if (first == std::string::npos) return 0;
    const char* begin = text.data() + first;
    const char* end = text.data() + last + 1;
    if (*begin == '+' && end - begin > 1 && begin[1] != '-') ++begin;
    std::int64_t v = 0;
    auto [at, error] = std::from_chars(begin, end, v);
    if (error != std::errc() || at != end) return 0;
    if (v > 255) return 1;
    if (v < 0) return 0;
    return static_cast<float>(v) / 255.0f;
}

}  // namespace vantrel::editor

/*
 * Builds the strings a message shows and computes its fade levels and scales. Nothing is kept
 * between calls; the level from FadeStep is what the two pop functions take.
 */
#include "framework/ui-effects/message_texts.h"

#include "framework/text/string_loader.h"
#include "framework/text/xml_io.h"

#include <algorithm>
#include <stdexcept>

namespace MyFramework::message_texts {

namespace {

constexpr float kFadeSpeed = 8.0f;
constexpr float kPopOffset = 0.8f;

}  // namespace

std::string LookUp(std::string_view key) { return XmlIO::ReadString("texts", key, "text"); }

std::string FormatOrAsIs(const std::string& pattern, const std::string& argument) {
    const std::string arguments[] = {argument};
    try {
        return StringLoader::Format(pattern, arguments);
    } catch (const std::invalid_argument&) {
        return pattern;
    }
}

std::string JoinKeys(std::span<const std::string> keys, std::string_view tail, bool lookUp) {
    std::string joined;
    for (std::size_t i = 0; i < keys.size(); ++i) {
        if (i > 0) joined += '\n';
        joined += lookUp ? LookUp(keys[i]) : keys[i];
    }
    joined += tail;
    return joined;
}

float FadeStep(float a, float a0, float unscaledFrameTime) {
    // A frame of 0.2 s would give 1.6 and overshoot the target; the clamp lands on it instead.
    const float t = std::clamp(kFadeSpeed * unscaledFrameTime, 0.0f, 1.0f);
    return a + (a0 - a) * t;
}

float PopInScale(float level) { return (level + kPopOffset) / (kPopOffset * level + 1.0f); }

// The reciprocal of PopInScale: at level 0.5 that gives about 0.93 and this about 1.08.
float PopOutScale(float level) { return (kPopOffset * level + 1.0f) / (level + kPopOffset); }

}  // namespace MyFramework::message_texts

#pragma once
/// How the message box turns keys into the texts it shows, and the arithmetic of its fades.
/// Texts are keys of the language table, looked up when shown; a translated or received text is
/// never trusted as a format pattern, so a text whose placeholders do not match shows as it
/// stands. Levels run from 0 (invisible) to 1 (fully shown). Main thread only.

#include <span>
#include <string>
#include <string_view>

namespace MyFramework::message_texts {

/// The current language's text of `key`, or the key followed by " (Не найдено)".
std::string LookUp(std::string_view key);
/// `pattern` with {0} replaced by `argument`; the pattern itself when it does not format.
std::string FormatOrAsIs(const std::string& pattern, const std::string& argument);
/// The texts of all keys (or the keys themselves when `lookUp` is false) joined by new lines,
/// followed directly by `tail`.
std::string JoinKeys(std::span<const std::string> keys, std::string_view tail, bool lookUp);

/// One fade step from `a` toward `a0`: rate 8 a second of unscaled time, clamped to a full step.
float FadeStep(float a, float a0, float unscaledFrameTime);
/// The pop of a box's first appearance: 0.8 of its size at level 0, 1 at level 1.
float PopInScale(float level);
/// Its growth while it closes with no successor: 1 at level 1, 1.25 at level 0.
float PopOutScale(float level);

}  // namespace MyFramework::message_texts

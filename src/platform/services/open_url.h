#pragma once
/// Opens an outside page in the system's browser, through SDL (never a shell). Only https
/// addresses are opened; anything else is refused with one log line. Tests replace the opener so
/// that no browser starts. Main thread only.

#include <functional>
#include <string>
#include <string_view>

namespace platform {

/// Whether `url` is an address the game may open: "https://" followed by a host, and no
/// whitespace or control characters anywhere.
bool IsOpenableUrl(std::string_view url);

/// Opens `url` when it is openable; false (logged) when refused or when the system cannot.
bool OpenUrl(std::string_view url);

/// Replaces what opens an accepted address (empty: the system's browser again).
void SetUrlOpener(std::function<bool(const std::string&)> opener);

}  // namespace platform

#pragma once
/// Opens an outside page in the system's browser, or a new e-mail in its mail program, through
/// SDL (never a shell). Only https addresses and plain e-mail addresses are opened; anything else
/// is refused with one log line. Tests replace the opener so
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

/// Whether `address` is a plain e-mail address: letters, digits and "._%+-" before one "@", then
/// a host of letters, digits, "." and "-" that holds a dot.
bool IsMailAddress(std::string_view address);

/// Opens a new e-mail to `address` (as "mailto:" + address) when it is a plain e-mail address;
/// false (logged) when refused or when the system cannot.
bool OpenMail(std::string_view address);

/// Replaces what opens an accepted address (a page or a "mailto:" address) (empty: the system's browser again).
void SetUrlOpener(std::function<bool(const std::string&)> opener);

}  // namespace platform

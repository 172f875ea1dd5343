#pragma once
/// The languages the device's user prefers, most preferred first, as the operating system reports
/// them (on Linux from LANG, then LANGUAGE). Any thread.

#include <string>
#include <vector>

namespace engine {

struct DeviceLocale {
    std::string language;  ///< ISO 639 code, lower case: "zh", "pt", "en"
    std::string country;   ///< ISO 3166 code or empty: "TW"
};

/// Empty when the device's language cannot be read.
std::vector<DeviceLocale> PreferredDeviceLocales();

}  // namespace engine

#pragma once
/// Dates and numbers written as the device's locale writes them (its first preferred locale, from
/// the operating system): a short date ("12/30/2026" in the United States, "30.12.2026" in
/// Germany or Russia, "2026/12/30" in China) and a decimal number with the locale's decimal mark
/// ("66.7", "66,7"). A locale this table does not know writes ISO dates and a point. Any thread.

#include <string>

#include "engine/text/device_language.h"

namespace MyFramework {

/// The device's first preferred locale (empty when it cannot be read).
engine::DeviceLocale DeviceFormatLocale();

/// The short date of `year`-`month`-`day` in `locale`.
std::string ShortDate(int year, int month, int day, const engine::DeviceLocale& locale = DeviceFormatLocale());

/// `value` with at most `decimals` digits after the locale's decimal mark, trailing zeros left
/// out ("66.7", "100"); round `value` as wanted first.
std::string DecimalText(double value, int decimals, const engine::DeviceLocale& locale = DeviceFormatLocale());

}  // namespace MyFramework

/*
 * Packs a date into seconds by mixed-radix steps and subtracts a fixed offset modulo 2^32.
 */
#include "storage/saves/save_stamp.h"

#include <chrono>
#include <ctime>

namespace vantrel {

std::int32_t SaveStamp(const UtcDateTime& t) {
    constexpr std::uint32_t kEpochOffset = 435624960u;
    std::uint32_t stamp = static_cast<std::uint32_t>(t.year) * 12u + static_cast<std::uint32_t>(t.month);
    stamp = stamp * 31u + static_cast<std::uint32_t>(t.day);
    stamp = stamp * 24u + static_cast<std::uint32_t>(t.hour);
    stamp = stamp * 60u + static_cast<std::uint32_t>(t.minute);
    stamp = stamp * 60u + static_cast<std::uint32_t>(t.second);
    // For 2018-01-01 00:00:00 the wrapped sum is 438389760, which leaves 2764800, or 32 days.
    return static_cast<std::int32_t>(stamp - kEpochOffset);
}

std::int32_t SaveStampNow() {
    const std::time_t now = std::time(nullptr);
    std::tm utc{};
    gmtime_r(&now, &utc);
    // tm counts years from 1900 and months from 0.
    return SaveStamp({utc.tm_year + 1900, utc.tm_mon + 1, utc.tm_mday, utc.tm_hour, utc.tm_min, utc.tm_sec});
}

}  // namespace vantrel

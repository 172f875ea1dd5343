#pragma once
/// The save-time stamp of creatures and the account ledger: a 32-bit number that grows with UTC
/// time, counting every month as 31 days and wrapping around 2^32 on the way (the wrap is part of
/// the value, which is small and positive from the start of 2018). Stamps are only compared and
/// subtracted. Pure; safe from any thread.

#include <cstdint>

namespace vantrel {

struct UtcDateTime {
    int year = 2018, month = 1, day = 1, hour = 0, minute = 0, second = 0;
};

/// The stamp of a moment; computed in unsigned arithmetic, so the wrap is defined.
std::int32_t SaveStamp(const UtcDateTime& time);
/// The stamp of now.
std::int32_t SaveStampNow();

}  // namespace vantrel

#pragma once
/// A creature's share of a party's votes as the party page shows it: votes x 100 / total in single
/// precision, rounded to one decimal with halves to even, in the device's number format and
/// followed by "%" ("66.7%", "66,7%"). Any thread.

#include <cstdint>
#include <string>

#include "engine/text/device_language.h"

namespace vantrel::multiplayer {

/// The share in percent, rounded to one decimal (halves to even); 0 when `total` is 0.
float VoteShare(std::int32_t votes, std::int32_t total);
/// The share's text; empty when `total` is 0.
std::string VoteShareText(std::int32_t votes, std::int32_t total, const engine::DeviceLocale& locale);
std::string VoteShareText(std::int32_t votes, std::int32_t total);

}  // namespace vantrel::multiplayer

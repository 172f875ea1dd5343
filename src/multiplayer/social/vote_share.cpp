/*
 * Computes a percentage rounded to tenths and formats it as text, with a zero total caught before
 * the division.
 */
#include "multiplayer/social/vote_share.h"

#include <cfenv>
#include <cmath>

#include "framework/text/device_format.h"

namespace vantrel::multiplayer {

// 2 of 3 gives 66.67, then 666.7, rounded to 667 and returned as 66.7. 1 of 16 gives 62.5 tenths,
// which rounds to 62, so 6.2.
float VoteShare(std::int32_t votes, std::int32_t total) {
    if (total == 0) return 0.0f;
    const float hundredths = float(votes) * 100.0f;
    const float share = hundredths / float(total);
    const float tenths = share * 10.0f;
    // The default rounding mode takes halves to the even neighbour.
    const float rounded = std::nearbyint(tenths);
    return rounded / 10.0f;
}

std::string VoteShareText(std::int32_t votes, std::int32_t total, const engine::DeviceLocale& locale) {
    if (total == 0) return {};
    return MyFramework::DecimalText(double(VoteShare(votes, total)), 1, locale) + "%";
}

std::string VoteShareText(std::int32_t votes, std::int32_t total) {
    return VoteShareText(votes, total, MyFramework::DeviceFormatLocale());
}

}  // namespace vantrel::multiplayer

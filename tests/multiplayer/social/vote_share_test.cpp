/*
 * Checks a creature's share of the votes as a rounded number and as text with the device's decimal
 * mark.
 */
#include "multiplayer/social/vote_share.h"

#include <gtest/gtest.h>

namespace vantrel::multiplayer {
namespace {

TEST(VoteShare, SharesRoundToOneDecimalWithHalvesToEvenInTheDevicesFormat) {
    const engine::DeviceLocale english{"en", "US"}, german{"de", "DE"};
    struct Case {
        std::int32_t votes, total;
        const char* english;
        const char* german;
    };
    // 1/16 is 6.25% and 3/16 is 18.75%, exact ties that go to the even tenth, 6.2 and 18.8. Whole
    // shares are shown without a decimal.
    for (const Case& c : {Case{4, 6, "66.7%", "66,7%"}, Case{2, 6, "33.3%", "33,3%"}, Case{0, 6, "0%", "0%"},
                          Case{1, 16, "6.2%", "6,2%"}, Case{3, 16, "18.8%", "18,8%"}, Case{6, 6, "100%", "100%"}}) {
        EXPECT_EQ(VoteShareText(c.votes, c.total, english), c.english) << c.votes << "/" << c.total;
        EXPECT_EQ(VoteShareText(c.votes, c.total, german), c.german) << c.votes << "/" << c.total;
    }
    EXPECT_EQ(VoteShareText(3, 0, english), "") << "no share without votes";
    EXPECT_FLOAT_EQ(VoteShare(1, 16), 6.2f) << "6.25 goes to the even tenth";
}

}  // namespace
}  // namespace vantrel::multiplayer

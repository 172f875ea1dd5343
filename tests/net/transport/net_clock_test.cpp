#include "net/transport/net_clock.h"

#include <gtest/gtest.h>

namespace MyFramework::Network {
namespace {

TEST(NetClock, ElapsedCountsAcrossTheWrapAndNeverBackwards) {
    EXPECT_EQ(Elapsed(1500, 1000), 500u);
    EXPECT_EQ(Elapsed(5, 0xFFFFFFFBu), 10u);  // across the 32-bit wrap
    // A time stamped by another thread just after this one read the clock: no time, not 49 days,
    // which would end a healthy connection as silent or unacknowledged.
    EXPECT_EQ(Elapsed(1000, 1003), 0u);
}

}  // namespace
}  // namespace MyFramework::Network

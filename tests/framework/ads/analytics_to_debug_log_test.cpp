/*
 * Checks that an analytics event, once routed, appears in MyDebug's text with the Analytics
 * prefix; the event receiver is global, so the test clears it at the end.
 */
#include "framework/ads/analytics_to_debug_log.h"

#include <gtest/gtest.h>

#include "framework/core/my_debug.h"
#include "platform/services/analytics.h"

namespace MyFramework {
namespace {

TEST(AnalyticsToDebugLog, EventsBecomeDetailedLogLines) {
    MyDebug::log = MyDebug::LogViewType::Full;
    RouteAnalyticsToDebugLog();
    platform::analytics::LogEvent("AdsRewardReceived");
    EXPECT_NE(MyDebug::AllText().find("Analytics AdsRewardReceived"), std::string::npos);
    platform::analytics::SetEventReceiver(nullptr);
}

}  // namespace
}  // namespace MyFramework

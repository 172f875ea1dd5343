/*
 * Installs an event receiver that copies each event into a string to prefix it and writes it to
 * the log.
 */
#include "framework/ads/analytics_to_debug_log.h"

#include <string>

#include "framework/core/my_debug.h"
#include "platform/services/analytics.h"

namespace MyFramework {

void RouteAnalyticsToDebugLog() {
    platform::analytics::SetEventReceiver([](std::string_view event) {
        MyDebug::Log("Analytics " + std::string(event), MyDebug::LogViewType::Full);
    });
}

}  // namespace MyFramework

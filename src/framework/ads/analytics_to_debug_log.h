#pragma once
/// Sends the analytics events (the desktop build has no analytics service) to the debug log at
/// its detailed level, as "Analytics <event>". Called once at start, beside the debug log's own
/// set-up.

namespace MyFramework {

void RouteAnalyticsToDebugLog();

}  // namespace MyFramework

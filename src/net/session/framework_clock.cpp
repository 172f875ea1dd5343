/*
 * Forwards the network's clock to `MyTime` and its main-thread posts to `MyCorutine`; the clock is
 * a function-local static, so concurrent first callers still get one instance.
 */
#include "net/session/framework_clock.h"

#include "framework/core/my_corutine.h"
#include "framework/core/my_time.h"

namespace MyFramework::Network {

std::uint32_t FrameworkNetClock::RealtimeMilliseconds() const { return MyTime::MillisecondsNow(); }

const NetClock& FrameworkClock() {
    static const FrameworkNetClock clock;
    return clock;
}

MainThreadPost DispatcherPost() {
    return [](MainThreadAction action) { MyCorutine::AddActionInMainThread(std::move(action), MyCorutine::Type::All); };
}

}  // namespace MyFramework::Network

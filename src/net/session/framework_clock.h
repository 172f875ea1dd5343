#pragma once
/// The network's clock and main-thread hand-over as the running game has them: the framework's
/// millisecond clock (`MyTime`) behind every time-out and ping, and the framework's dispatcher
/// (`MyCorutine`'s kept host) as the road from the transport threads to the game objects. The
/// sessions and pings of the game and the server take these; tests take their own. Any thread.

#include <cstdint>

#include "net/transport/main_thread_post.h"
#include "net/transport/net_clock.h"

namespace MyFramework::Network {

/// The framework's millisecond clock as the network's clock.
class FrameworkNetClock final : public NetClock {
public:
    std::uint32_t RealtimeMilliseconds() const override;
};

/// One process-wide `FrameworkNetClock`.
const NetClock& FrameworkClock();

/// Hands each action to the dispatcher's kept host: it runs in the host's next frame.
MainThreadPost DispatcherPost();

}  // namespace MyFramework::Network

#include "net/transport/net_clock.h"

#include <chrono>

namespace MyFramework::Network {
namespace {

class SteadyNetClock final : public NetClock {
public:
    std::uint32_t RealtimeMilliseconds() const override {
        const auto elapsed = std::chrono::steady_clock::now() - start_;
        // Starts well above zero so that "never" (0) is always long ago.
        return static_cast<std::uint32_t>(std::chrono::duration_cast<std::chrono::milliseconds>(elapsed).count()) + 100000u;
    }

private:
    std::chrono::steady_clock::time_point start_ = std::chrono::steady_clock::now();
};

}  // namespace

NetClock& SystemNetClock() {
    static SteadyNetClock clock;
    return clock;
}

}  // namespace MyFramework::Network

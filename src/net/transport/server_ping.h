#pragma once
/// One ping series against a server address, used to pick the fastest lobby server: up to ten
/// pings [3][index] from a socket of its own, each answer [4][index] timed, five answers or four
/// receive time-outs (300, 400, 500, 600 ms) end it. The result is the mean of the middle three of
/// five round trips; a series with fewer answers averages only the answers it got (the mean of all
/// of them, or of the middle ones once there are three or more); without any answer it reports
/// `kNoAnswer`. The result goes to the main thread through the given post function. The socket then
/// stays open 5000 ms to absorb late answers.
///
/// Owns its thread "ReliableUdpClient_OLD.PingTo"; the destructor cuts the linger short and joins.

#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <span>
#include <string_view>
#include <thread>

#include "net/transport/main_thread_post.h"
#include "net/transport/net_clock.h"

namespace MyFramework::Network {

class PingSeries {
public:
    /// Reported when no answer came.
    static constexpr std::uint32_t kNoAnswer = 0x7FFFFFFF;

    /// Throws `std::invalid_argument` for an address that cannot be parsed.
    static std::unique_ptr<PingSeries> Start(std::string_view ip, std::uint16_t port, std::function<void(std::uint32_t)> onResult,
                                             MainThreadPost post = {}, const NetClock* clock = nullptr);
    ~PingSeries();

    /// True once the result has been handed on.
    bool Reported() const { return reported_.load(); }

    /// The series' figure from the answers it got (in milliseconds).
    static std::uint32_t Average(std::span<const std::uint32_t> answers);

private:
    PingSeries() = default;
    void Run(const std::string& address, std::uint16_t port, const std::function<void(std::uint32_t)>& onResult,
             const MainThreadPost& post, const NetClock& clock);

    std::atomic<bool> reported_{false};
    std::atomic<bool> stop_{false};
    std::mutex lock_;
    std::condition_variable wake_;
    std::thread thread_;
};

}  // namespace MyFramework::Network

/*
 * Measures the round trip to one address on a thread of its own and reports a single figure.
 * `Start` checks the address and launches `Run`, which sends one ping at a time, collects the
 * times and passes them to `Average` before handing the result on. The destructor and `Run` share
 * `stop_`, which ends the ping loop, and `wake_`, which ends the linger. The thread works on a raw
 * pointer to the series, so the destructor has to join it.
 */
#include "net/transport/server_ping.h"

#include <algorithm>
#include <array>
#include <numeric>
#include <stdexcept>
#include <string>
#include <vector>

#include "net/transport/ip_end_point.h"
#include "platform/log/log_sink.h"
#include "platform/net/udp_socket.h"

namespace MyFramework::Network {
namespace {

constexpr int kMaxPings = 10;
constexpr std::size_t kAnswersWanted = 5;
constexpr int kFirstWaitMs = 300;
constexpr int kWaitGrowthMs = 100;
constexpr int kLastWaitMs = 500;  // a time-out while waiting longer than this ends the series
constexpr int kLingerMs = 5000;

}  // namespace

// Drops the lowest and the highest value once there are three or more: 10, 20, 30, 40, 90 gives
// (20 + 30 + 40) / 3 = 30, while 10, 20 gives 15. The sum is 64-bit so it cannot wrap, and the cap
// keeps a real figure distinct from `kNoAnswer`.
std::uint32_t PingSeries::Average(std::span<const std::uint32_t> answers) {
    if (answers.empty()) return kNoAnswer;
    std::vector<std::uint64_t> sorted(answers.begin(), answers.end());
    std::sort(sorted.begin(), sorted.end());
    auto first = sorted.begin();
    auto last = sorted.end();
    if (sorted.size() >= 3) {
        ++first;
        --last;
    }
    const std::uint64_t sum = std::accumulate(first, last, std::uint64_t{0});
    return static_cast<std::uint32_t>(std::min<std::uint64_t>(sum / static_cast<std::uint64_t>(last - first), kNoAnswer - 1));
}

std::unique_ptr<PingSeries> PingSeries::Start(std::string_view ip, std::uint16_t port, std::function<void(std::uint32_t)> onResult,
                                              MainThreadPost post, const NetClock* clock) {
    // Parsed here so that a bad address throws on the caller's thread; `Run` parses the same text
    // again and relies on this check. A given clock is kept by reference and must outlive the
    // series.
    if (!platform::UdpAddress::Parse(ip, port)) throw std::invalid_argument("not an IP address: " + std::string(ip));
    std::unique_ptr<PingSeries> series(new PingSeries());
    series->thread_ = std::thread(&PingSeries::Run, series.get(), std::string(ip), port, std::move(onResult), std::move(post),
                                  std::cref(clock ? *clock : SystemNetClock()));
    return series;
}

PingSeries::~PingSeries() {
    {
        std::lock_guard guard(lock_);
        // Set under the lock so that the linger cannot test the flag, miss the change and then
        // sleep through the wake-up.
        stop_ = true;
    }
    wake_.notify_all();
    if (thread_.joinable()) thread_.join();
}

void PingSeries::Run(const std::string& address, std::uint16_t port, const std::function<void(std::uint32_t)>& onResult,
                     const MainThreadPost& post, const NetClock& clock) {
    const auto target = *platform::UdpAddress::Parse(address, port);
    // Every interface of the target's family, so that servers on other machines answer too.
    auto socket = platform::UdpSocket::Open(0, MyIPEndPoint::WildcardFor(target));
    std::vector<std::uint32_t> answers;
    if (socket) {
        std::uint8_t index = 0;
        int wait = kFirstWaitMs;
        std::array<std::uint8_t, 64> buffer{};
        for (int sent = 0; sent < kMaxPings && answers.size() < kAnswersWanted && !stop_.load();) {
            ++index;
            ++sent;
            const std::uint32_t sendTime = clock.RealtimeMilliseconds();
            const std::array<std::uint8_t, 2> ping = {3, index};
            socket->Send(target, ping);
            if (sent == kMaxPings) break;  // the answer to the tenth is not awaited
            bool answered = false;
            bool timedOut = false;
            while (!answered && !timedOut && !stop_.load()) {
                auto got = socket->Receive(buffer, wait);
                if (got.status == platform::UdpSocket::ReceiveStatus::Datagram) {
                    // The index must match, so a late answer to an earlier ping is passed over and
                    // the waiting goes on.
                    answered = got.size == 2 && buffer[0] == 4 && buffer[1] == index && got.sender == target;
                } else {
                    timedOut = true;
                }
            }
            if (answered) {
                answers.push_back(Elapsed(clock.RealtimeMilliseconds(), sendTime));
            } else if (timedOut) {
                // The wait grows only after a time-out: 300, 400, 500, 600. At 500 the test is
                // still false, so a fourth time-out, at 600, ends the series.
                if (wait > kLastWaitMs) break;
                wait += kWaitGrowthMs;
            }
        }
    }
    const std::uint32_t result = Average(answers);
    // Captures only copies and not the series, so a posted call can still run after the series is
    // gone. Without a socket the list is empty and the result is `kNoAnswer`.
    PostOrRun(post, [onResult, result] {
        if (onResult) onResult(result);
    });
    reported_ = true;
    std::unique_lock guard(lock_);
    wake_.wait_for(guard, std::chrono::milliseconds(kLingerMs), [this] { return stop_.load(); });
}

}  // namespace MyFramework::Network

#pragma once
// Test helpers for the transports: an endpoint that records what its transport reports, and a
// seeded lossy proxy on loopback that drops, duplicates, reorders and delays datagrams.

#include <array>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <deque>
#include <fstream>
#include <functional>
#include <map>
#include <mutex>
#include <optional>
#include <random>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "net/transport/session_connection.h"
#include "net/transport/session_transport.h"
#include "platform/net/udp_socket.h"

namespace MyFramework::Network::testing {

using Bytes = std::vector<std::uint8_t>;
using Clock = std::chrono::steady_clock;

/// Waits up to `limit` for `done`, polling; answers whether it came true.
inline bool WaitFor(const std::function<bool()>& done, std::chrono::milliseconds limit = std::chrono::milliseconds(8000)) {
    const auto deadline = Clock::now() + limit;
    while (!done()) {
        if (Clock::now() > deadline) return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    return true;
}

struct DisconnectEvent {
    bool withConnection;
    std::uint8_t type1;
    std::uint8_t type2;
};

/// One session transport with every callback recorded.
class RecordingEndpoint {
public:
    explicit RecordingEndpoint(bool isServer, const NetClock* clock = nullptr, std::int32_t version = kNetVersion, bool crypt = true) {
        ReliableUdpClient_OLD::Options options;
        options.isServer = isServer;
        options.clock = clock;
        options.netVersion = version;
        transport = std::make_unique<ReliableUdpClient_OLD>(Callbacks(), options);
        transport->SetCrypt(crypt);
    }

    ReliableUdpClient_OLD::Callbacks Callbacks() {
        ReliableUdpClient_OLD::Callbacks callbacks;
        callbacks.compliteConnection = [this](const ReliableUdpClient_OLD::ConnectionPtr& connection) {
            std::lock_guard guard(lock);
            connections.push_back(connection);
        };
        callbacks.disconnect = [this](const ReliableUdpClient_OLD::ConnectionPtr& connection, std::uint8_t t1, std::uint8_t t2) {
            std::lock_guard guard(lock);
            disconnects.push_back({connection != nullptr, t1, t2});
        };
        callbacks.getReliableData = [this](std::span<const std::uint8_t> data, std::size_t offset,
                                           const ReliableUdpClient_OLD::ConnectionPtr&) {
            std::lock_guard guard(lock);
            reliable.emplace_back(data.begin() + static_cast<std::ptrdiff_t>(offset), data.end());
        };
        callbacks.getData = [this](std::span<const std::uint8_t> data, std::size_t offset, const ReliableUdpClient_OLD::ConnectionPtr&) {
            std::lock_guard guard(lock);
            unreliable.emplace_back(data.begin() + static_cast<std::ptrdiff_t>(offset), data.end());
        };
        return callbacks;
    }

    platform::UdpAddress Address() const { return platform::UdpAddress::Loopback(transport->Port()); }
    std::size_t ConnectionCount() {
        std::lock_guard guard(lock);
        return connections.size();
    }
    ReliableUdpClient_OLD::ConnectionPtr Connection(std::size_t index = 0) {
        std::lock_guard guard(lock);
        return connections.at(index);
    }
    std::size_t ReliableCount() {
        std::lock_guard guard(lock);
        return reliable.size();
    }
    std::vector<Bytes> Reliable() {
        std::lock_guard guard(lock);
        return reliable;
    }
    std::vector<DisconnectEvent> Disconnects() {
        std::lock_guard guard(lock);
        return disconnects;
    }
    bool WaitForDisconnect(std::chrono::milliseconds limit = std::chrono::milliseconds(8000)) {
        return WaitFor([this] { return !Disconnects().empty(); }, limit);
    }

    std::mutex lock;
    std::vector<ReliableUdpClient_OLD::ConnectionPtr> connections;
    std::vector<DisconnectEvent> disconnects;
    std::vector<Bytes> reliable;
    std::vector<Bytes> unreliable;
    std::unique_ptr<ReliableUdpClient_OLD> transport;
};

/// Counts what passes a `LossyProxy`, by direction and type byte, as its plan's `filter`; drops
/// everything while `silent` is set. A side's ping (type 3) shows that an upkeep pass of that
/// side ran, at a time on the clock when a ping was due.
class WireCounter {
public:
    using Rule = std::function<bool(bool towardsServer, const Bytes&)>;

    /// The filter: counts the datagram, then drops it when silent or when `drop` answers true.
    Rule Filter(Rule drop = {}) {
        return [this, drop = std::move(drop)](bool towardsServer, const Bytes& datagram) {
            if (!datagram.empty()) ++seen_[towardsServer ? 1 : 0][datagram[0]];
            return silent.load() || (drop && drop(towardsServer, datagram));
        };
    }
    int Seen(bool towardsServer, std::uint8_t type) const { return seen_[towardsServer ? 1 : 0][type].load(); }
    /// Pings from the client (towards the server) and from the server.
    int ClientPings() const { return Seen(true, 3); }
    int ServerPings() const { return Seen(false, 3); }

    std::atomic<bool> silent{false};

private:
    std::array<std::array<std::atomic<int>, 256>, 2> seen_{};
};

/// Forwards datagrams between one client and a server, spoiling them by a seeded plan. The client
/// talks to `Address()`; the server sees the proxy's upstream socket as its peer.
class LossyProxy {
public:
    struct Plan {
        double drop = 0;
        double duplicate = 0;
        double delay = 0;            ///< share of datagrams held back (which reorders them)
        int maxDelayMs = 30;
        bool blackhole = false;      ///< drop everything
        /// When set, decides per datagram (direction true = towards the server) to flip a bit.
        std::function<bool(bool towardsServer, const Bytes&)> corrupt;
        /// When set, drops datagrams it answers true for.
        std::function<bool(bool towardsServer, const Bytes&)> filter;
    };

    LossyProxy(platform::UdpAddress server, Plan plan, std::uint32_t seed)
        : server_(server), plan_(std::move(plan)), random_(seed),
          front_(*platform::UdpSocket::Open(0)), back_(*platform::UdpSocket::Open(0)) {
        thread_ = std::thread([this] { Run(); });
    }
    ~LossyProxy() {
        stop_ = true;
        thread_.join();
    }

    platform::UdpAddress Address() const { return platform::UdpAddress::Loopback(front_.Port()); }
    void SetBlackhole(bool on) { blackhole_ = on; }
    std::atomic<int> corrupted{0};

private:
    struct Held {
        bool towardsServer;
        Bytes bytes;
    };

    void Forward(bool towardsServer, Bytes bytes) {
        if (blackhole_ || plan_.blackhole) return;
        if (plan_.filter && plan_.filter(towardsServer, bytes)) return;
        std::uniform_real_distribution<double> chance(0, 1);
        if (chance(random_) < plan_.drop) return;
        if (plan_.corrupt && plan_.corrupt(towardsServer, bytes) && bytes.size() > 1) {
            std::uniform_int_distribution<std::size_t> where(1, bytes.size() * 8 - 1);
            const std::size_t bit = std::max<std::size_t>(where(random_), 8);
            bytes[bit / 8] ^= static_cast<std::uint8_t>(1u << (bit % 8));
            ++corrupted;
        }
        const int copies = chance(random_) < plan_.duplicate ? 2 : 1;
        for (int i = 0; i < copies; ++i) {
            if (chance(random_) < plan_.delay) {
                std::uniform_int_distribution<int> wait(1, plan_.maxDelayMs);
                held_.emplace(Clock::now() + std::chrono::milliseconds(wait(random_)), Held{towardsServer, bytes});
            } else {
                Send(towardsServer, bytes);
            }
        }
    }

    void Send(bool towardsServer, const Bytes& bytes) {
        if (towardsServer) back_.Send(server_, bytes);
        else if (client_) front_.Send(*client_, bytes);
    }

    void ReleaseDue() {
        const auto now = Clock::now();
        while (!held_.empty() && held_.begin()->first <= now) {
            Send(held_.begin()->second.towardsServer, held_.begin()->second.bytes);
            held_.erase(held_.begin());
        }
    }

    void Run() {
        // Drains each side in batches, so that the proxy keeps up with bursts of resends.
        platform::UdpSocket::ReceiveBatch batch(64);
        while (!stop_) {
            bool any = false;
            for (int side = 0; side < 2; ++side) {
                auto& socket = side == 0 ? front_ : back_;
                platform::UdpSocket::ReceiveStatus status;
                socket.ReceiveMany(batch, 0, status);
                for (const auto& datagram : batch.Datagrams()) {
                    any = true;
                    if (side == 0) client_ = datagram.sender;
                    Forward(side == 0, Bytes(datagram.bytes.begin(), datagram.bytes.end()));
                }
            }
            ReleaseDue();
            if (!any) std::this_thread::sleep_for(std::chrono::microseconds(200));
        }
    }

    platform::UdpAddress server_;
    Plan plan_;
    std::mt19937 random_;
    platform::UdpSocket front_;
    platform::UdpSocket back_;
    std::optional<platform::UdpAddress> client_;
    std::multimap<Clock::time_point, Held> held_;
    std::atomic<bool> stop_{false};
    std::atomic<bool> blackhole_{false};
    std::thread thread_;
};

/// The local address (as the kernel lists it, hex: "0100007F" for 127.0.0.1, "00000000" for any)
/// of this machine's IPv4 UDP socket on `port`, from /proc/net/udp; empty when there is none.
inline std::string LocalUdpAddressOfPort(std::uint16_t port) {
    std::ifstream table("/proc/net/udp");
    std::string line;
    std::getline(table, line);  // the heading
    while (std::getline(table, line)) {
        std::istringstream fields(line);
        std::string slot, local;
        fields >> slot >> local;
        const auto colon = local.find(':');
        if (colon != std::string::npos && std::stoul(local.substr(colon + 1), nullptr, 16) == port) return local.substr(0, colon);
    }
    return {};
}

}  // namespace MyFramework::Network::testing

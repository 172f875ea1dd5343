#pragma once
/// `PingToServers`: picks the lobby server. It pings every enabled lobby address (a ping series
/// each, on the lobby port) and the one with the lowest average answer time becomes the
/// process-wide address `PingToServers::ip` that the lobby and room sessions connect to (each
/// address is pinged on its own lobby port, `port` unless the list names another). The
/// results come back on the main thread through the post function; `complite` or `noFound` is
/// then handed to the main thread the same way. A search in which no ping could even start ends at
/// once with `noFound`. Main thread; owns its ping series and joins them when destroyed.

#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "net/transport/ip_end_point.h"
#include "net/transport/main_thread_post.h"
#include "net/transport/server_ping.h"
#include "net/transport/session_transport.h"

namespace MyFramework::Network {

class PingToServers {
public:
    struct Server {
        std::string name;
        std::string ip;
        std::uint32_t ping = 0;
        bool enable = true;
        std::uint16_t port = 0;  ///< the lobby port of this address; 0: the search's `port`
    };

    /// The chosen lobby address; empty at start and after a search without an answer.
    static std::string ip;
    /// Extra lobby addresses announced by the lobby server.
    static std::vector<std::string> advIp;
    /// Relays of the request transport; nothing in the game adds to it.
    static std::vector<MyIPEndPoint> activeProxy;

    std::vector<Server> servers;
    /// The lobby port of the addresses that name none.
    std::uint16_t port = kLobbyPort;
    /// The lobby port of a server of the list.
    std::uint16_t PortOf(const Server& server) const { return server.port != 0 ? server.port : port; }
    /// Drops the open client sessions before a search (the multiplayer controller fills it).
    std::function<void()> dropSessions;
    /// Hands work to the main thread; results and actions go through it.
    MainThreadPost post;
    const NetClock* clock = nullptr;

    /// Starts a search; ignored while one runs.
    void Ping(std::function<void()> complite, std::function<void()> noFound);
    /// One server's result, on the main thread.
    void GetPing(std::size_t server, std::uint32_t ping);
    bool Active() const { return active_; }
    std::optional<std::size_t> MainServer() const { return mainServer_; }

private:
    void Finish();

    std::mutex lock_;
    int activeCount_ = 0;
    bool active_ = false;
    std::optional<std::size_t> mainServer_;
    std::function<void()> complite_;
    std::function<void()> noFound_;
    std::vector<std::unique_ptr<PingSeries>> series_;
};

}  // namespace MyFramework::Network

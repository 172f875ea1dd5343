/*
 * Runs one ping series for each enabled address and keeps the fastest answer as the process-wide
 * `ip`. `Ping` completes the address list, counts the series it starts and returns; each series
 * later reports through `GetPing`, and the result that brings `activeCount_` to zero calls
 * `Finish`, which hands one of the two stored callbacks to the main thread.
 */
#include "net/session/ping_to_servers.h"

#include <algorithm>

#include "platform/log/log_sink.h"

namespace MyFramework::Network {

std::string PingToServers::ip;
std::vector<std::string> PingToServers::advIp;
std::vector<MyIPEndPoint> PingToServers::activeProxy;

void PingToServers::Ping(std::function<void()> complite, std::function<void()> noFound) {
    if (active_) return;
    for (std::size_t i = 0; i < advIp.size(); ++i) {
        const auto& extra = advIp[i];
        if (extra == "0.0.0.0") continue;
        // An address already in the list is not added again, so repeated searches do not make the
        // list grow.
        const bool known = std::any_of(servers.begin(), servers.end(), [&extra](const Server& s) { return s.ip == extra; });
        if (!known) servers.push_back({"add" + std::to_string(i), extra, 0, true});
    }
    if (dropSessions) dropSessions();
    complite_ = std::move(complite);
    noFound_ = std::move(noFound);
    activeCount_ = static_cast<int>(std::count_if(servers.begin(), servers.end(), [](const Server& s) { return s.enable; }));
    if (activeCount_ == 0) {
        if (noFound_) noFound_();
        return;
    }
    mainServer_.reset();
    active_ = true;
    series_.clear();
    for (std::size_t i = 0; i < servers.size(); ++i) {
        if (!servers[i].enable) continue;
        try {
            series_.push_back(PingSeries::Start(
                servers[i].ip, PortOf(servers[i]), [this, i](std::uint32_t ping) { GetPing(i, ping); }, post, clock));
        } catch (const std::exception& error) {
            platform::LogWarning("net", "ping of " + servers[i].ip + " not started: " + error.what());
            // A series that did not start never reports, so it leaves the count here. With three
            // enabled and one failed, two results end the search.
            --activeCount_;
        }
    }
    // Every ping failed to start: no result will ever come, so the search ends here.
    if (activeCount_ == 0) Finish();
}

void PingToServers::GetPing(std::size_t server, std::uint32_t ping) {
    std::lock_guard guard(lock_);
    if (!active_ || server >= servers.size()) return;
    servers[server].ping = ping;
    // A server without an answer lowers the count but cannot win. On equal times the one that
    // reported first stays.
    if (ping < PingSeries::kNoAnswer && (!mainServer_ || ping < servers[*mainServer_].ping)) {
        mainServer_ = server;
        ip = servers[server].ip;
    }
    if (--activeCount_ <= 0) Finish();
}

void PingToServers::Finish() {
    active_ = false;
    auto action = mainServer_ ? complite_ : noFound_;
    if (!mainServer_) ip.clear();
    if (action) PostOrRun(post, std::move(action));
}

}  // namespace MyFramework::Network

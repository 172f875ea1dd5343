#pragma once
/// `PlayerCountLog`: the statistics of player counts. Once a minute it counts the lobby's
/// clients, the rooms and the players in them, and when any of the three has changed appends a
/// line "<time>\tin lobby <n>\trooms <n>\tplayers <n>" to NumberOfPlayers/<year>.<month>.<day>.txt
/// in the server's data folder; its first line of a run is "<time>\tOn". A failed write is
/// logged once and the counting goes on. Main thread (a component of the lobby's object).

#include <cstdint>
#include <filesystem>
#include <functional>

#include "engine/scene/component.h"
#include "net/transport/net_clock.h"

namespace vantrel::server {

class PlayerCountLog : public engine::Component {
public:
    static constexpr std::uint32_t kPeriodMs = 60000;

    struct Counts {
        int lobbyClients = -1;
        int rooms = -1;
        int players = -1;
        bool operator==(const Counts&) const = default;
    };

    void Configure(std::filesystem::path folder, std::function<Counts()> count, const MyFramework::Network::NetClock* clock);
    /// Also told of every changed count (the store keeps them).
    void SetRecord(std::function<void(const Counts&)> record) { record_ = std::move(record); }
    /// Counts now and appends a line when anything changed; answers whether it wrote.
    bool Step();

    void OnFrame() override;

private:
    bool Append(const std::string& line);

    std::filesystem::path folder_;
    std::function<Counts()> count_;
    std::function<void(const Counts&)> record_;
    const MyFramework::Network::NetClock* clock_ = nullptr;
    Counts last_;
    bool started_ = false;
    bool toldFailure_ = false;
    std::uint32_t lastStep_ = 0;
};

}  // namespace vantrel::server

/*
 * Turns a counting callback into a text log with one file per day. `OnFrame` paces the work,
 * `Step` compares the fresh counts with the last ones, and `Append` writes a line with the local
 * time in front. `Configure` has to come first: until there is a folder and a callback, `Step`
 * does nothing.
 */
#include "server/rooms/player_count_log.h"

#include <chrono>
#include <ctime>
#include <fstream>

#include "platform/log/log_sink.h"

namespace vantrel::server {
namespace {

std::tm LocalNow() {
    const std::time_t now = std::chrono::system_clock::to_time_t(std::chrono::system_clock::now());
    std::tm local{};
    localtime_r(&now, &local);
    return local;
}

std::string ShortTime(const std::tm& t) {
    char text[8];
    std::snprintf(text, sizeof text, "%02d:%02d", t.tm_hour, t.tm_min);
    return text;
}

}  // namespace

void PlayerCountLog::Configure(std::filesystem::path folder, std::function<Counts()> count,
                               const MyFramework::Network::NetClock* clock) {
    folder_ = std::move(folder);
    count_ = std::move(count);
    clock_ = clock;
}

bool PlayerCountLog::Append(const std::string& line) {
    const std::tm now = LocalNow();
    const auto directory = folder_ / "NumberOfPlayers";
    // The name is built anew for each line, so the first line after midnight starts a new file.
    // `tm_year` counts from 1900 and `tm_mon` from 0.
    const auto file = directory / (std::to_string(now.tm_year + 1900) + "." + std::to_string(now.tm_mon + 1) + "." +
                                   std::to_string(now.tm_mday) + ".txt");
    std::error_code error;
    std::filesystem::create_directories(directory, error);
    std::ofstream out(file, std::ios::app | std::ios::binary);
    out << ShortTime(now) << line;
    // Flushing brings a write error into the stream state before it is tested.
    out.flush();
    if (!out && !toldFailure_) {
        toldFailure_ = true;
        platform::LogWarning("rooms", "player counts not written to " + file.string());
    }
    return static_cast<bool>(out);
}

bool PlayerCountLog::Step() {
    if (folder_.empty() || !count_) return false;
    if (!started_) {
        started_ = true;
        Append("\tOn\n");
    }
    const Counts now = count_();
    // `last_` starts at -1 for each count, so the first count of a run differs even when it is 0,
    // 0 and 0.
    if (now == last_) return false;
    last_ = now;
    if (record_) record_(now);
    return Append("\tin lobby " + std::to_string(now.lobbyClients) + "\trooms " + std::to_string(now.rooms) + "\tplayers " +
                  std::to_string(now.players) + "\n");
}

void PlayerCountLog::OnFrame() {
    const auto& clock = clock_ ? *clock_ : MyFramework::Network::SystemNetClock();
    const std::uint32_t now = clock.RealtimeMilliseconds();
    // `started_` is set by the first `Step` that gets past its checks, so the first count does not
    // wait a minute.
    if (started_ && MyFramework::Network::Elapsed(now, lastStep_) < kPeriodMs) return;
    lastStep_ = now;
    Step();
}

}  // namespace vantrel::server

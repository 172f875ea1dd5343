// A match as three programs on loopback: a server with its lobby and rooms, and two games that
// play by themselves (`--bot`). B joins the room A is in, and each sees the other's creature
// swim there; A hunts B down, both games see the same falls of B's health, and B comes back
// about two seconds after its death.
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <chrono>
#include <cmath>
#include <csignal>
#include <fstream>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "support/child_process.h"

namespace {

using namespace std::chrono_literals;
using nlohmann::json;
using test_support::ChildProcess;

std::string Program(const char* name) { return test_support::BuildDir() + "/" + name; }

/// The bot's lines that read as JSON.
struct Log {
    std::vector<json> lines;

    /// The id of the player's own creature, from the reports.
    std::optional<int> OwnId() const {
        for (const json& line : lines) {
            if (!line.contains("players")) continue;
            for (const json& player : line["players"])
                if (player["own"].get<bool>()) return player["id"].get<int>();
        }
        return std::nullopt;
    }
};

void Take(ChildProcess& game, Log& log) {
    while (auto line = game.ReadLine(5ms)) {
        json parsed = json::parse(*line, nullptr, false);
        if (!parsed.is_discarded()) log.lines.push_back(std::move(parsed));
    }
}

std::string Script(const test_support::ScratchDir& dir, const std::string& name, const std::string& text) {
    const std::string path = dir.Path() + "/" + name;
    std::ofstream(path) << text;
    return path;
}

TEST(MatchProcesses, TwoGamesMeetInARoomAndSeeEachOther) {
    test_support::ScratchDir serverData, dataA, dataB;
    const int port = test_support::FreeUdpPort();
    const int rooms = test_support::FreeUdpPort();
    ChildProcess server(Program("vantrel-server"),
                        {"--data-dir", serverData.Path(), "--port", std::to_string(port), "--role", "lobby,rooms", "--room-ports",
                         std::to_string(rooms) + "-" + std::to_string(rooms + 9)});
    const auto listening = server.ReadLine(60s);
    ASSERT_TRUE(listening && listening->find("listening") != std::string::npos) << (listening ? *listening : "no line");

    const std::string lobby = "127.0.0.1:" + std::to_string(port);
    const std::string scriptA = Script(dataA, "a.txt", "wait 8\nswim 4 1 0\nwait 20\nquit\n");
    const std::string scriptB = Script(dataB, "b.txt", "wait 60\nquit\n");
    ChildProcess a(Program("vantrel"), {"--data-dir", dataA.Path(), "--server", lobby, "--bot", scriptA});
    Log logA, logB;
    // B comes once A plays, so that the room list shows it the room A is in.
    const auto joinBy = std::chrono::steady_clock::now() + 120s;
    while (!logA.OwnId() && std::chrono::steady_clock::now() < joinBy) Take(a, logA);
    ASSERT_TRUE(logA.OwnId()) << "A joined a room and built its creature";
    std::this_thread::sleep_for(3s);  // the lobby hears of the room's new player
    ChildProcess b(Program("vantrel"), {"--data-dir", dataB.Path(), "--server", lobby, "--bot", scriptB});

    const auto until = std::chrono::steady_clock::now() + 180s;
    bool quit = false;
    while (!quit && std::chrono::steady_clock::now() < until) {
        Take(a, logA);
        Take(b, logB);
        for (const json& line : logA.lines) quit = quit || line.contains("quit");
    }
    a.Signal(SIGTERM);
    b.Signal(SIGTERM);
    server.Signal(SIGTERM);
    const auto idA = logA.OwnId();
    const auto idB = logB.OwnId();
    ASSERT_TRUE(idB) << "B joined a room and built its creature";

    // Each saw the other's creature in its room.
    auto sees = [](const Log& log, int other) {
        for (const json& line : log.lines) {
            if (!line.contains("players")) continue;
            for (const json& player : line["players"])
                if (player["id"] == other && !player["own"].get<bool>()) return true;
        }
        return false;
    };
    EXPECT_TRUE(sees(logA, *idB)) << "A saw B";
    EXPECT_TRUE(sees(logB, *idA)) << "B saw A";
}

/// The events a log holds for one creature, in order.
std::vector<json> EventsOf(const Log& log, int id, const char* kind) {
    std::vector<json> found;
    for (const json& line : log.lines)
        if (line.contains("event") && line["event"] == kind && line["id"] == id) found.push_back(line);
    return found;
}

TEST(MatchProcesses, AHuntsBDownBothSeeTheSameFallsAndBReturnsAfterTwoSeconds) {
    test_support::ScratchDir serverData, dataA, dataB;
    const int port = test_support::FreeUdpPort();
    const int rooms = test_support::FreeUdpPort();
    ChildProcess server(Program("vantrel-server"),
                        {"--data-dir", serverData.Path(), "--port", std::to_string(port), "--role", "lobby,rooms", "--room-ports",
                         std::to_string(rooms) + "-" + std::to_string(rooms + 9)});
    const auto listening = server.ReadLine(60s);
    ASSERT_TRUE(listening && listening->find("listening") != std::string::npos) << (listening ? *listening : "no line");

    const std::string lobby = "127.0.0.1:" + std::to_string(port);
    const std::string scriptA = Script(dataA, "a.txt", "wait 4\nchase 200\nquit\n");
    const std::string scriptB = Script(dataB, "b.txt", "wait 200\nquit\n");
    ChildProcess a(Program("vantrel"), {"--data-dir", dataA.Path(), "--server", lobby, "--bot", scriptA});
    Log logA, logB;
    const auto joinBy = std::chrono::steady_clock::now() + 120s;
    while (!logA.OwnId() && std::chrono::steady_clock::now() < joinBy) Take(a, logA);
    ASSERT_TRUE(logA.OwnId()) << "A joined a room and built its creature";
    std::this_thread::sleep_for(3s);  // the lobby hears of the room's new player
    ChildProcess b(Program("vantrel"), {"--data-dir", dataB.Path(), "--server", lobby, "--bot", scriptB});

    // Until B has died and come back, or time is up.
    auto returned = [&] {
        const auto idB = logB.OwnId();
        return idB && !EventsOf(logB, *idB, "dead").empty() &&
               EventsOf(logB, *idB, "alive").size() == EventsOf(logB, *idB, "dead").size() &&
               !EventsOf(logB, *idB, "alive").empty();
    };
    const auto until = std::chrono::steady_clock::now() + 240s;
    while (!returned() && std::chrono::steady_clock::now() < until) {
        Take(a, logA);
        Take(b, logB);
    }
    std::this_thread::sleep_for(1s);
    Take(a, logA);
    Take(b, logB);
    a.Signal(SIGTERM);
    b.Signal(SIGTERM);
    server.Signal(SIGTERM);
    const auto idB = logB.OwnId();
    ASSERT_TRUE(idB) << "B joined a room and built its creature";

    // The same fall of B's health reaches both games within 0.2 s of each other.
    const std::vector<json> fallsOnB = EventsOf(logB, *idB, "hp");
    const std::vector<json> fallsOnA = EventsOf(logA, *idB, "hp");
    ASSERT_FALSE(fallsOnB.empty()) << "B was hurt";
    int matched = 0;
    for (const json& seenByB : fallsOnB) {
        if (seenByB["hp"].get<double>() >= seenByB["was"].get<double>()) continue;
        for (const json& seenByA : fallsOnA) {
            if (seenByA["hp"] != seenByB["hp"]) continue;
            EXPECT_LE(std::abs(seenByA["wall"].get<double>() - seenByB["wall"].get<double>()), 200.0)
                << "B's health " << seenByB["hp"] << " in both games";
            ++matched;
            break;
        }
    }
    EXPECT_GT(matched, 0) << "A's game showed a fall of B's health that B's game showed";

    // B died and was back about two seconds later, at full health.
    auto last = [](const Log& log) {
        for (auto line = log.lines.rbegin(); line != log.lines.rend(); ++line)
            if (line->contains("players")) return line->dump();
        return std::string("no report");
    };
    const auto idA = logA.OwnId();
    ASSERT_TRUE(returned()) << "B died and came back; A died " << (idA ? EventsOf(logA, *idA, "dead").size() : 0u)
                            << " times, B's health fell " << fallsOnB.size() << " times; A's last report " << last(logA)
                            << "; B's " << last(logB);
    const double died = EventsOf(logB, *idB, "dead").front()["wall"].get<double>();
    const double back = EventsOf(logB, *idB, "alive").front()["wall"].get<double>();
    EXPECT_GE(back - died, 1800.0);
    EXPECT_LE(back - died, 4000.0);
    const double backAt = EventsOf(logB, *idB, "alive").front()["t"].get<double>();
    bool fullAgain = false;
    for (const json& line : logB.lines) {
        if (!line.contains("players") || line["t"].get<double>() < backAt) continue;
        for (const json& player : line["players"])
            if (player["id"] == *idB && !player["dead"].get<bool>() && player["hp"] == player["maxHp"]) fullAgain = true;
    }
    EXPECT_TRUE(fullAgain) << "B is at full health after its return";
}

}  // namespace

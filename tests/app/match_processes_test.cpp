// A match as programs on loopback: a server with its lobby and rooms, and games that play by
// themselves (`--bot`). Two games meet in a room and each sees the other's creature swim there;
// A hunts B down in a room without the server's bots, both games see the same falls of the fallen
// one's health, and it comes back inside the room about two seconds after its death; twenty games play a minute
// through a lossy path and end with the server's health, DNA and teams.
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cmath>
#include <csignal>
#include <fstream>
#include <map>
#include <memory>
#include <optional>
#include <random>
#include <regex>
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
    // Each plays until the test ends it: a slow machine may take long to bring B in.
    const std::string scriptA = Script(dataA, "a.txt", "wait 8\nswim 4 1 0\nwait 300\nquit\n");
    const std::string scriptB = Script(dataB, "b.txt", "wait 300\nquit\n");
    ChildProcess a(Program("vantrel"), {"--data-dir", dataA.Path(), "--server", lobby, "--bot", scriptA});
    Log logA, logB;
    // B comes once A plays, so that the room list shows it the room A is in.
    const auto joinBy = std::chrono::steady_clock::now() + 120s;
    while (!logA.OwnId() && std::chrono::steady_clock::now() < joinBy) Take(a, logA);
    ASSERT_TRUE(logA.OwnId()) << "A joined a room and built its creature";
    std::this_thread::sleep_for(3s);  // the lobby hears of the room's new player
    ChildProcess b(Program("vantrel"), {"--data-dir", dataB.Path(), "--server", lobby, "--bot", scriptB});

    // Each saw the other's creature in its room.
    auto sees = [](const Log& log, int other) {
        for (const json& line : log.lines) {
            if (!line.contains("players")) continue;
            for (const json& player : line["players"])
                if (player["id"] == other && !player["own"].get<bool>()) return true;
        }
        return false;
    };
    const auto idA = logA.OwnId();
    auto met = [&] {
        const auto idB = logB.OwnId();
        return idB && sees(logA, *idB) && sees(logB, *idA);
    };
    const auto until = std::chrono::steady_clock::now() + 180s;
    while (!met() && std::chrono::steady_clock::now() < until) {
        Take(a, logA);
        Take(b, logB);
    }
    a.Signal(SIGTERM);
    b.Signal(SIGTERM);
    server.Signal(SIGTERM);
    const auto idB = logB.OwnId();
    ASSERT_TRUE(idB) << "B joined a room and built its creature";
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

TEST(MatchProcesses, AHuntsBDownBothSeeTheSameFallsAndTheFallenReturnsAfterTwoSeconds) {
    test_support::ScratchDir serverData, dataA, dataB;
    const int port = test_support::FreeUdpPort();
    const int rooms = test_support::FreeUdpPort();
    // No bots of the server's own: the fight is between the two games alone, however slowly the
    // machine lets them swim to each other.
    ChildProcess server(Program("vantrel-server"),
                        {"--data-dir", serverData.Path(), "--port", std::to_string(port), "--role", "lobby,rooms", "--room-ports",
                         std::to_string(rooms) + "-" + std::to_string(rooms + 9), "--room-bots", "0"});
    const auto listening = server.ReadLine(60s);
    ASSERT_TRUE(listening && listening->find("listening") != std::string::npos) << (listening ? *listening : "no line");

    const std::string lobby = "127.0.0.1:" + std::to_string(port);
    const std::string scriptA = Script(dataA, "a.txt", "wait 4\nchase 600\nquit\n");
    ChildProcess a(Program("vantrel"), {"--data-dir", dataA.Path(), "--server", lobby, "--bot", scriptA});
    Log logA, logB;
    const auto joinBy = std::chrono::steady_clock::now() + 120s;
    while (!logA.OwnId() && std::chrono::steady_clock::now() < joinBy) Take(a, logA);
    ASSERT_TRUE(logA.OwnId()) << "A joined a room and built its creature";
    // B goes into A's room, whatever the room list shows it first.
    int roomA = 0;
    for (const json& line : logA.lines)
        if (line.contains("room")) roomA = line["room"].get<int>();
    ASSERT_GT(roomA, 0) << "A reported its room";
    const std::string scriptB = Script(dataB, "b.txt", "room " + std::to_string(roomA) + "\nwait 600\nquit\n");
    ChildProcess b(Program("vantrel"), {"--data-dir", dataB.Path(), "--server", lobby, "--bot", scriptB});

    // The hunter swims into its prey's mouth as often as it bites its back: the fallen is the one
    // of the two whose own game shows its death first. Until it has come back, or time is up.
    struct Side {
        const Log* own;
        const Log* other;
    };
    auto fallen = [&]() -> std::optional<Side> {
        const auto idA = logA.OwnId();
        const auto idB = logB.OwnId();
        if (!idA || !idB) return std::nullopt;
        const auto deathsA = EventsOf(logA, *idA, "dead");
        const auto deathsB = EventsOf(logB, *idB, "dead");
        if (deathsA.empty() && deathsB.empty()) return std::nullopt;
        const bool aFirst = deathsB.empty() ||
                            (!deathsA.empty() && deathsA.front()["wall"].get<double>() < deathsB.front()["wall"].get<double>());
        return aFirst ? Side{&logA, &logB} : Side{&logB, &logA};
    };
    auto returned = [&] {
        const auto side = fallen();
        if (!side) return false;
        const int id = *side->own->OwnId();
        return !EventsOf(*side->own, id, "alive").empty();
    };
    const auto until = std::chrono::steady_clock::now() + 400s;
    while (!returned() && std::chrono::steady_clock::now() < until) {
        Take(a, logA);
        Take(b, logB);
    }
    a.Signal(SIGTERM);
    b.Signal(SIGTERM);
    server.Signal(SIGTERM);
    ASSERT_TRUE(logB.OwnId()) << "B joined a room and built its creature";
    for (const json& line : logA.lines) {
        if (line.contains("bots")) {
            ASSERT_TRUE(line["bots"].empty()) << "a room without bots: " << line.dump();
        }
    }
    auto last = [](const Log& log) {
        for (auto line = log.lines.rbegin(); line != log.lines.rend(); ++line)
            if (line->contains("players")) return line->dump();
        return std::string("no report");
    };
    ASSERT_TRUE(returned()) << "one of them died and came back; A's last report " << last(logA) << "; B's " << last(logB);
    const Side side = *fallen();
    const int id = *side.own->OwnId();

    // The same falls of the fallen's health reach both games within 0.2 s of each other.
    const std::vector<json> fallsOwn = EventsOf(*side.own, id, "hp");
    const std::vector<json> fallsOther = EventsOf(*side.other, id, "hp");
    int matched = 0;
    for (const json& seenOwn : fallsOwn) {
        if (seenOwn["hp"].get<double>() >= seenOwn["was"].get<double>()) continue;
        for (const json& seenOther : fallsOther) {
            if (seenOther["hp"] != seenOwn["hp"]) continue;
            EXPECT_LE(std::abs(seenOther["wall"].get<double>() - seenOwn["wall"].get<double>()), 200.0)
                << "the health " << seenOwn["hp"] << " in both games";
            ++matched;
            break;
        }
    }
    EXPECT_GT(matched, 0) << "the other game showed a fall of the fallen's health that its own game showed";

    // It died and was back about two seconds later, at full health, inside the room's square.
    const double died = EventsOf(*side.own, id, "dead").front()["wall"].get<double>();
    const json comeBack = EventsOf(*side.own, id, "alive").front();
    EXPECT_GE(comeBack["wall"].get<double>() - died, 1800.0);
    EXPECT_LE(comeBack["wall"].get<double>() - died, 4000.0);
    EXPECT_EQ(comeBack["hp"], comeBack["maxHp"]) << "at full health as it returns: " << comeBack.dump();
    const json* room = nullptr;
    for (const json& line : side.own->lines)
        if (line.contains("centre")) room = &line;
    ASSERT_NE(room, nullptr) << "the fallen's game reported its room";
    const double half = (*room)["size"].get<double>();
    EXPECT_LE(std::abs(comeBack["pos"][0].get<double>() - (*room)["centre"][0].get<double>()), half) << comeBack.dump();
    EXPECT_LE(std::abs(comeBack["pos"][1].get<double>() - (*room)["centre"][1].get<double>()), half) << comeBack.dump();
}

/// A UDP relay on a loopback address of its own that loses a tenth of the datagrams both ways,
/// drawn from a seeded generator. It listens on `listen` at each of `ports` and forwards each
/// sender's datagrams to the same port of `target` from a socket of the sender's own, bound to an
/// address of 127.0.1.x, so the server sees every game as a host of its own.
class LossyRelay {
public:
    LossyRelay(const std::string& listen, const std::string& target, const std::vector<int>& ports, std::uint32_t seed)
        : random_(seed) {
        inet_pton(AF_INET, target.c_str(), &target_);
        for (int port : ports) {
            const int socket = Bound(listen, port);
            if (socket < 0) return;
            listeners_.push_back({socket, port});
        }
        ok_ = true;
        thread_ = std::thread([this] { Run(); });
    }
    ~LossyRelay() {
        stop_ = true;
        if (thread_.joinable()) thread_.join();
        for (const auto& listener : listeners_) close(listener.socket);
        for (const auto& flow : flows_) close(flow.upstream);
    }
    LossyRelay(const LossyRelay&) = delete;
    LossyRelay& operator=(const LossyRelay&) = delete;

    bool Ok() const { return ok_; }
    std::uint64_t Passed() const { return passed_; }
    std::uint64_t Lost() const { return lost_; }

private:
    struct Listener {
        int socket;
        int port;
    };
    struct Flow {
        int listener;  ///< index into listeners_
        sockaddr_in game;
        int upstream;
    };

    static int Bound(const std::string& address, int port) {
        const int descriptor = socket(AF_INET, SOCK_DGRAM, 0);
        sockaddr_in at{};
        at.sin_family = AF_INET;
        at.sin_port = htons(static_cast<std::uint16_t>(port));
        inet_pton(AF_INET, address.c_str(), &at.sin_addr);
        if (descriptor < 0 || bind(descriptor, reinterpret_cast<sockaddr*>(&at), sizeof at) != 0) {
            if (descriptor >= 0) close(descriptor);
            return -1;
        }
        return descriptor;
    }

    bool Lose() {
        if (std::uniform_real_distribution<double>(0.0, 1.0)(random_) < 0.1) {
            ++lost_;
            return true;
        }
        ++passed_;
        return false;
    }

    void Run() {
        std::vector<std::uint8_t> buffer(65536);
        while (!stop_) {
            std::vector<pollfd> watched;
            for (const auto& listener : listeners_) watched.push_back({listener.socket, POLLIN, 0});
            for (const auto& flow : flows_) watched.push_back({flow.upstream, POLLIN, 0});
            if (poll(watched.data(), watched.size(), 20) <= 0) continue;
            for (std::size_t i = 0; i < watched.size(); ++i) {
                if ((watched[i].revents & POLLIN) == 0) continue;
                sockaddr_in from{};
                socklen_t length = sizeof from;
                const ssize_t size = recvfrom(watched[i].fd, buffer.data(), buffer.size(), 0, reinterpret_cast<sockaddr*>(&from),
                                              &length);
                if (size < 0) continue;
                if (i < listeners_.size()) {
                    Flow* flow = FlowOf(int(i), from);
                    if (flow == nullptr || Lose()) continue;
                    sockaddr_in to{};
                    to.sin_family = AF_INET;
                    to.sin_port = htons(static_cast<std::uint16_t>(listeners_[i].port));
                    to.sin_addr = target_;
                    sendto(flow->upstream, buffer.data(), std::size_t(size), 0, reinterpret_cast<sockaddr*>(&to), sizeof to);
                } else {
                    const Flow& flow = flows_[i - listeners_.size()];
                    if (Lose()) continue;
                    sendto(listeners_[std::size_t(flow.listener)].socket, buffer.data(), std::size_t(size), 0,
                           reinterpret_cast<const sockaddr*>(&flow.game), sizeof flow.game);
                }
            }
        }
    }

    Flow* FlowOf(int listener, const sockaddr_in& game) {
        for (auto& flow : flows_) {
            if (flow.listener == listener && flow.game.sin_port == game.sin_port &&
                flow.game.sin_addr.s_addr == game.sin_addr.s_addr)
                return &flow;
        }
        const std::size_t n = flows_.size() + 1;
        const int upstream = Bound("127.0.1." + std::to_string(n % 250 + 1), 0);
        if (upstream < 0) return nullptr;
        flows_.push_back({listener, game, upstream});
        return &flows_.back();
    }

    std::mt19937 random_;
    in_addr target_{};
    std::vector<Listener> listeners_;
    std::vector<Flow> flows_;
    std::atomic<bool> stop_{false};
    std::atomic<std::uint64_t> passed_{0}, lost_{0};
    bool ok_ = false;
    std::thread thread_;
};

/// What the room server held of a player when it stopped, from its log.
struct OnServer {
    double hp = 0, maxHp = 0;
    int dna = 0, team = 0;
    bool dead = false;
};

/// The server's last word on every player, by room port and creature id.
std::map<std::pair<int, int>, OnServer> ServerRecords(const std::string& logFile) {
    std::map<std::pair<int, int>, OnServer> records;
    std::ifstream in(logFile);
    const std::regex pattern(R"(room (\d+) stops: player (-?\d+) hp (\S+) maxHp (\S+) dna (-?\d+) team (-?\d+) (dead|alive))");
    std::string line;
    while (std::getline(in, line)) {
        std::smatch match;
        if (!std::regex_search(line, match, pattern)) continue;
        records[{std::stoi(match[1]), std::stoi(match[2])}] = OnServer{
            std::stod(match[3]), std::stod(match[4]), std::stoi(match[5]), std::stoi(match[6]), match[7] == "dead"};
    }
    return records;
}

// Twenty games through a relay that loses 10 % of the datagrams both ways play a minute in the
// server's rooms: they chase, bite, fire and hunt bots, then swim no more. When the server stops,
// every game shows each player of its room with the server's own health, DNA, team and death.
TEST(MatchProcesses, TwentyGamesThroughALossyPathEndWithTheServersHealthDnaAndTeams) {
    constexpr int kGames = 20;
    constexpr auto kPlay = std::chrono::seconds(44);
    constexpr auto kCalm = std::chrono::seconds(16);
    test_support::ScratchDir serverData;
    const int port = test_support::FreeUdpPort();
    const int rooms = test_support::FreeUdpPort();
    std::vector<int> ports{port};
    for (int i = 0; i < 10; ++i) ports.push_back(rooms + i);
    ChildProcess server(Program("vantrel-server"),
                        {"--data-dir", serverData.Path(), "--port", std::to_string(port), "--role", "lobby,rooms", "--room-ports",
                         std::to_string(rooms) + "-" + std::to_string(rooms + 9)});
    const auto listening = server.ReadLine(60s);
    ASSERT_TRUE(listening && listening->find("listening") != std::string::npos) << (listening ? *listening : "no line");
    LossyRelay relay("127.0.0.2", "127.0.0.1", ports, 2212u);
    ASSERT_TRUE(relay.Ok()) << "the relay binds the server's ports on 127.0.0.2";

    // Each game plays its part of the minute, then waits long past the test's end.
    std::string play = "wait 2\n";
    for (int i = 0; i < 4; ++i) play += "chase 3\nfire A\nhunt 3\nfire X\nswim 2 0.6 0.8\nfire B\nchase 2\nfire Y\n";
    play += "wait 600\n";
    const std::string lobby = "127.0.0.2:" + std::to_string(port);
    std::vector<std::unique_ptr<test_support::ScratchDir>> data;
    std::vector<std::unique_ptr<ChildProcess>> games;
    std::vector<Log> logs(kGames);
    std::vector<std::optional<std::chrono::steady_clock::time_point>> joined(kGames);
    auto takeAll = [&] {
        for (int i = 0; i < int(games.size()); ++i) {
            Take(*games[std::size_t(i)], logs[std::size_t(i)]);
            if (!joined[std::size_t(i)] && logs[std::size_t(i)].OwnId())
                joined[std::size_t(i)] = std::chrono::steady_clock::now();
        }
    };
    for (int i = 0; i < kGames; ++i) {
        data.push_back(std::make_unique<test_support::ScratchDir>());
        const std::string script = Script(*data.back(), "play.txt", play);
        games.push_back(std::make_unique<ChildProcess>(
            Program("vantrel"), std::vector<std::string>{"--data-dir", data.back()->Path(), "--server", lobby, "--bot", script}));
        // Started a moment apart, so that the lobby counts each one in before the next chooses.
        const auto next = std::chrono::steady_clock::now() + 1500ms;
        while (std::chrono::steady_clock::now() < next) takeAll();
    }
    const auto joinBy = std::chrono::steady_clock::now() + 240s;
    auto allJoined = [&] {
        for (const auto& at : joined)
            if (!at) return false;
        return true;
    };
    while (!allJoined() && std::chrono::steady_clock::now() < joinBy) takeAll();
    for (int i = 0; i < kGames; ++i) {
        const auto& lines = logs[std::size_t(i)].lines;
        ASSERT_TRUE(joined[std::size_t(i)]) << "game " << i << " joined a room and built its creature; it said last "
                                            << (lines.empty() ? "nothing" : lines.back().dump());
    }
    // Every game has played its minute: the last to join, too, has played and then been calm.
    auto last = *joined[0];
    for (const auto& at : joined) last = std::max(last, *at);
    while (std::chrono::steady_clock::now() < last + kPlay + kCalm) takeAll();

    // What each game shows now, then what the server held as it stopped.
    std::vector<json> shown(kGames);
    for (int i = 0; i < kGames; ++i) {
        for (const json& line : logs[std::size_t(i)].lines)
            if (line.contains("players") && line.value("room", 0) != 0) shown[std::size_t(i)] = line;
    }
    server.Signal(SIGTERM);
    ASSERT_TRUE(server.Wait(60s)) << "the server stops";
    for (auto& game : games) game->Signal(SIGTERM);
    const auto records = ServerRecords(serverData.Path() + "/vantrel-server.log");
    ASSERT_FALSE(records.empty()) << "the server told what its rooms held";
    EXPECT_GT(relay.Lost(), relay.Passed() / 20) << "the relay lost datagrams";

    std::map<int, int> gamesInRoom;
    for (int i = 0; i < kGames; ++i) {
        const json& report = shown[std::size_t(i)];
        ASSERT_TRUE(report.is_object()) << "game " << i << " reported its room";
        const int room = report["room"].get<int>();
        ++gamesInRoom[room];
        std::size_t onServer = 0;
        for (const auto& [key, record] : records) onServer += key.first == room ? 1 : 0;
        EXPECT_EQ(report["players"].size(), onServer) << "game " << i << " shows every player of room " << room;
        for (const json& player : report["players"]) {
            const int id = player["id"].get<int>();
            const auto found = records.find({room, id});
            if (found == records.end()) {
                ADD_FAILURE() << "game " << i << " shows player " << id << " whom the server does not hold in room " << room;
                continue;
            }
            const OnServer& record = found->second;
            const std::string who = "game " + std::to_string(i) + ", player " + std::to_string(id);
            EXPECT_DOUBLE_EQ(player["hp"].get<double>(), record.hp) << who;
            EXPECT_DOUBLE_EQ(player["maxHp"].get<double>(), record.maxHp) << who;
            EXPECT_EQ(player["dna"].get<int>(), record.dna) << who;
            EXPECT_EQ(player["team"].get<int>(), record.team) << who;
            EXPECT_EQ(player["dead"].get<bool>(), record.dead) << who;
        }
    }
    // The minute was a match: games shared rooms, and health and DNA changed on the way.
    int fullest = 0;
    for (const auto& [room, count] : gamesInRoom) fullest = std::max(fullest, count);
    EXPECT_GE(fullest, kGames / 2) << "most games met in one room";
    int wounds = 0, meals = 0;
    for (const Log& log : logs) {
        for (const json& line : log.lines) {
            const std::string event = line.value("event", "");
            wounds += event == "hp" && line.value("hp", 0.0) < line.value("was", 0.0) ? 1 : 0;
            meals += event == "dna" && line.value("dna", 0) > 0 ? 1 : 0;
        }
    }
    EXPECT_GT(wounds, 0) << "creatures were hurt";
    EXPECT_GT(meals, 0) << "creatures ate";
}

}  // namespace

// The server: lobby, rooms and cloud saves in one process without a window. The engine's
// frame loop runs at the physics rate, one physics step a frame.
#include "app/common/game_setup.h"
#include "app/common/options.h"
#include "app/common/stop_signals.h"
#include "app/common/udp_port.h"
#include "content/scenes/game_layers.h"
#include "content/scenes/match_scene.h"
#include "engine/physics2d/physics2d_world.h"
#include "engine/runtime/runtime.h"
#include "engine/time/clock.h"
#include "framework/core/my_time.h"
#include "framework/text/byte_converter.h"
#include "multiplayer/match/bots_pool.h"
#include "net/session/framework_clock.h"
#include "platform/log/log_sink.h"
#include "platform/net/udp_address.h"
#include "server/lobby/server_host.h"
#include "server/store/server_store.h"
#include "storage/saves/settings_record.h"

#include <cstdint>
#include <exception>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <memory>
#include <mutex>
#include <sstream>

namespace {

constexpr const char* kDescription =
    "Vantrel server: lobby, rooms and cloud saves in one process.\n\n"
    "Roles (--role, any of them, comma-separated; all three by default):\n"
    "  lobby  the lobby on UDP port 20021 (--port): players connect here with their user id and\n"
    "         secret, see the room list, ask for rooms and chat; the lobby keeps each kind of\n"
    "         room open and closes idle ones\n"
    "  rooms  the matches: room servers in this process, each on a port of --room-ports\n"
    "         (20100-20199), listed by the lobby of this process\n"
    "         --room-processes N also starts N child processes that host rooms on shares of\n"
    "         the range and report them to the lobby; a crashing one takes only its rooms down\n"
    "         --room-bots N keeps at most N of the server's own bots in each room (12, the most,\n"
    "         by default; 0 for rooms of players alone)\n"
    "  cloud  the cloud-save port 42992 (--cloud-port) of the request protocol\n\n"
    "Players, their secrets (hashed), flags, ledgers, bans and mutes are kept in the store\n"
    "(--database: an SQLite file, server.db in the data folder by default, or postgresql://...).\n"
    "Only the loopback address is bound unless --bind names another.";

/// "20100-20199" -> (20100, 20199).
bool ParseRange(const std::string& text, std::uint16_t& first, std::uint16_t& last) {
    std::istringstream in(text);
    unsigned a = 0, b = 0;
    char dash = 0;
    // Both numbers are read into types wider than a port, so 70000 is still seen as too large here
    // instead of wrapping in the 16-bit casts below. A first port of 0 and a reversed range such
    // as 20199-20100 are refused, while a range of one port, 20100-20100, passes. On failure
    // neither output is touched.
    if (!(in >> a >> dash >> b) || dash != '-' || a == 0 || a > b || b > 65535) return false;
    first = static_cast<std::uint16_t>(a);
    last = static_cast<std::uint16_t>(b);
    return true;
}

/// "a.b.c.d" or "a.b.c.d:SLOT" -> the extra lobby address the clients are told and its slot (0 by default).
bool ParseExtraLobby(const std::string& text, std::string& address, std::int32_t& slot) {
    // Without a colon, substr(0, npos) takes the whole text as the address and the slot stays 0;
    // "a.b.c.d:3" is cut into the address and slot 3. Both outputs are written before the checks
    // are done, so they mean something only when the result is true.
    const auto colon = text.find(':');
    address = text.substr(0, colon);
    slot = 0;
    if (colon != std::string::npos) {
        std::istringstream in(text.substr(colon + 1));
        int n = -1;
        char rest = 0;
        // Reading one more character must fail: "3x" leaves an x behind and is refused, as are a
        // colon with nothing after it and a number outside 0 to kMaxExtraAddresses - 1.
        if (!(in >> n) || in >> rest || n < 0 || n >= vantrel::SettingsParam::kMaxExtraAddresses) return false;
        slot = n;
    }
    return vantrel::SettingsParam::IsExtraAddress(address);
}

/// The administrator's marks: ROLE:ID for each, ID in the base-62 form players see.
bool MarkPlayers(::server::ServerStore& store, const std::vector<std::string>& marks, const std::vector<std::string>& unmarks) {
    // Each mark stands alone: a bad one is reported and skipped, the rest are still applied, and
    // ok remembers the failure so that Run can turn it into exit code 1.
    bool ok = true;
    auto apply = [&](const std::string& mark, bool set) {
        const auto colon = mark.find(':');
        const std::string role = mark.substr(0, colon);
        std::uint32_t flag = 0;
        if (role == "moderator") flag = ::server::kModerator;
        if (role == "premium") flag = ::server::kPremium;
        if (role == "creator") flag = ::server::kPartyCreator;
        if (role == "operator") flag = ::server::kOperator;
        // The flag is still 0 here when the role matched none of the four names. This test has to
        // come before the ID is cut out: with no colon, colon + 1 wraps round to 0 and the whole
        // mark would be looked up as an ID.
        if (colon == std::string::npos || flag == 0 || colon + 1 == mark.size()) {
            std::cerr << "vantrel-server: --mark takes ROLE:ID with ROLE moderator, premium, creator or operator, not " << mark
                      << "\n";
            ok = false;
            return;
        }
        const auto userId = MyFramework::MyBitConverter::StringToBytes(mark.substr(colon + 1));
        const auto player = store.GetPlayer(userId);
        if (!player) {
            std::cerr << "vantrel-server: no player " << mark.substr(colon + 1)
                      << " on record (they must have played online once)\n";
            ok = false;
            return;
        }
        // SetFlags takes the complete set of flags, so the new value is built from the stored one
        // and the player's other roles survive. With stored bits 0101 and a role bit 0010, marking
        // gives 0111, and unmarking from there gives 0101 again.
        const std::uint32_t flags = set ? (player->flags | flag) : (player->flags & ~flag);
        if (!store.SetFlags(userId, flags)) {
            ok = false;
            return;
        }
        std::cout << "vantrel-server: " << mark.substr(colon + 1) << (set ? " is now " : " is no longer ") << role << std::endl;
    };
    // Marks go first, so a role named for the same player in both lists ends up taken away.
    for (const auto& mark : marks) apply(mark, true);
    for (const auto& mark : unmarks) apply(mark, false);
    return ok;
}

// Checks every option, then builds the log, the store, the runtime and the host in that order, and
// stays in the frame loop until a stop. The order of the locals matters, since they are destroyed
// in reverse and the later ones hold pointers or references to the earlier ones. Returns 0 after a
// clean stop or after successful marking, 2 for option values refused here, and 1 for failures
// such as a busy port or a store that does not open.
int Run(int argc, char** argv) {
    CLI::App cli{kDescription, "vantrel-server"};
    app::CommonOptions options;
    std::uint16_t port = MyFramework::Network::kLobbyPort;
    std::uint16_t cloudPort = 42992;
    std::string roles = "lobby,rooms,cloud";
    std::string roomPorts = "20100-20199";
    std::string bind = "127.0.0.1";
    std::string database;
    int roomProcesses = 0;
    // Negative means that no channel was given; 0 or more lets this process run rooms without a
    // lobby of its own, as the role checks below show.
    int roomChannel = -1;
    app::AddCommonOptions(cli, options);
    cli.add_option("--port", port, "UDP port of the lobby")->check(CLI::Range(1, 65535));
    cli.add_option("--role", roles, "roles to run: lobby, rooms, cloud (comma-separated)");
    cli.add_option("--room-ports", roomPorts, "UDP ports the room servers take, FIRST-LAST");
    cli.add_option("--cloud-port", cloudPort, "UDP port of the cloud saves")->check(CLI::Range(1, 65535));
    cli.add_option("--bind", bind, "numeric IP address to bind (loopback by default)");
    cli.add_option("--room-processes", roomProcesses,
                   "also run rooms in this many child processes, each on a share of --room-ports")
        ->check(CLI::Range(0, 64));
    std::int32_t roomBots = vantrel::multiplayer::BotsPool::kMaxBot;
    cli.add_option("--room-bots", roomBots, "the most bots each room keeps, 0 (none) to 12")
        ->check(CLI::Range(0, vantrel::multiplayer::BotsPool::kMaxBot));
    cli.add_option("--room-channel", roomChannel, "(used by the lobby for its room processes)")->group("");
    std::vector<std::string> marks;
    std::vector<std::string> unmarks;
    cli.add_option("--mark", marks,
                   "ROLE:ID marks a player on record (moderator, premium, creator or operator; ID as the game's \"-id\" shows "
                   "it), then exits");
    cli.add_option("--unmark", unmarks, "ROLE:ID takes the role back, then exits");
    std::string extraLobby;
    cli.add_option("--extra-lobby", extraLobby,
                   "ADDRESS[:SLOT] another lobby (a.b.c.d) that clients add to their server search and keep in slot SLOT (0-99, "
                   "0 by default)");
    cli.add_option("--database", database,
                   "the players' store: postgresql://... or an SQLite file (default: server.db in the data folder)");
    // A result of 0 or more is an exit code and ends the program here; a negative one means that
    // the options were read and the start goes on.
    if (int code = app::ParseCommandLine(cli, argc, argv); code >= 0) return code;
    app::StopSignals signals;  // first, so that a stop during start-up is a clean stop too
    try {
        app::ResolveDataDir(options);
    } catch (const std::exception& error) {
        std::cerr << "vantrel-server: " << error.what() << "\n";
        return 1;
    }

    vantrel::server::ServerHost::Options host;
    host.lobby = roles.find("lobby") != std::string::npos;
    host.rooms = roles.find("rooms") != std::string::npos;
    host.cloud = roles.find("cloud") != std::string::npos;
    // Rooms alone are enough only with a room channel. "rooms,cloud" without a channel passes this
    // test because of the cloud role, and is caught by the next one.
    if (!host.lobby && !host.cloud && !(host.rooms && roomChannel >= 0)) {
        std::cerr << "vantrel-server: --role names no role this program runs (lobby, rooms, cloud)\n";
        return 2;
    }
    if (host.rooms && !host.lobby && roomChannel < 0) {
        std::cerr << "vantrel-server: rooms are listed by the lobby of their process: add the lobby role\n";
        return 2;
    }
    if (!ParseRange(roomPorts, host.firstRoomPort, host.lastRoomPort)) {
        std::cerr << "vantrel-server: --room-ports takes FIRST-LAST, such as 20100-20199\n";
        return 2;
    }
    if (!extraLobby.empty() && !ParseExtraLobby(extraLobby, host.extraAddress, host.extraSlot)) {
        std::cerr << "vantrel-server: --extra-lobby takes a.b.c.d or a.b.c.d:SLOT (slot 0-99, first number not 0), not "
                  << extraLobby << "\n";
        return 2;
    }
    // Parsed with port 0 because only the address matters here; the lobby and cloud ports reach
    // the host in fields of their own.
    auto address = platform::UdpAddress::Parse(bind, 0);
    if (!address) {
        std::cerr << "vantrel-server: --bind takes a numeric IP address, not " << bind << "\n";
        return 2;
    }
    // Only this exact text counts as loopback. Any other value of --bind is handed to the host as
    // an explicit address and skips the port check below.
    const bool loopback = bind == "127.0.0.1";
    // On loopback a port in use is told plainly before anything starts.
    for (auto [wanted, check] : {std::pair{port, host.lobby}, std::pair{cloudPort, host.cloud}}) {
        // A port is tried only when its role runs, so a busy cloud port does not keep a server
        // with the lobby role alone from starting.
        if (!check || !loopback) continue;
        std::string error;
        if (!app::UdpPort::BindLoopback(wanted, error)) {
            std::cerr << "vantrel-server: " << error << "\n";
            return 1;
        }
    }
    // An empty optional tells the host that no address besides loopback was asked for.
    host.bindAddress = loopback ? std::nullopt : std::optional(*address);
    host.lobbyPort = port;
    host.cloudPort = cloudPort;
    host.dataDir = options.dataDir.string();
    host.roomChannel = roomChannel;
    host.roomBots = roomBots;

    // What the server reports goes to its log file, not to the terminal: hostile traffic is
    // logged line by line, and a full pipe must never hold the server up.
    std::ofstream logFile(options.dataDir / "vantrel-server.log", std::ios::app);
    std::mutex logLock;
    const auto toLogFile = [&logFile, &logLock](platform::LogLevel, std::string_view module, std::string_view message) {
        // The lock keeps lines whole when several threads report at once. The flush hands each
        // line to the system straight away, so a crash of the process does not lose lines that
        // were already reported.
        std::lock_guard guard(logLock);
        logFile << module << ": " << message << '\n';
        logFile.flush();
    };
    platform::SetLogSink(toLogFile);
    // Declared after the log file and its mutex and therefore destroyed before them. The sink
    // refers to both, so it has to be taken out first, and the destructor does that on each return
    // path below as well as on an exception.
    struct RestoreSink {
        ~RestoreSink() { platform::SetLogSink({}); }
    } restoreSink;

    // The players' record: identity, flags, ledgers, bans and mutes live there and only there.
    std::unique_ptr<::server::ServerStore> store;
    // A process that only hosts rooms opens no store, and the pointer stays null.
    if (host.lobby || host.cloud) {
        std::string storeError;
        store = ::server::OpenServerStore(database.empty() ? (options.dataDir / "server.db").string() : database, storeError);
        if (!store) {
            std::cerr << "vantrel-server: " << storeError << "\n";
            return 1;
        }
        // The host gets a plain pointer while this function keeps ownership. The store is declared
        // outside the try block below, so it outlives the server that uses it.
        host.store = store.get();
    }

    // Marking ends the run before the runtime and the host are built. Without the lobby or cloud
    // role there is no store to write to, and the result is 1.
    if (!marks.empty() || !unmarks.empty()) return store && MarkPlayers(*store, marks, unmarks) ? 0 : 1;

    MyFramework::MyTime::Init();
    host.clock = &MyFramework::Network::FrameworkClock();

    engine::SteadyClock clock;
    engine::Runtime runtime(clock);
    // The cap is the inverse of the physics step: a step of 0.02 s would give 50 frames a second.
    // Changing one without the other would break the pairing of one step with one frame.
    runtime.Time().SetFrameCap(1.0 / runtime.Time().FixedStep());
    // The rooms run the creatures headless in the process's one world, each room at its centre.
    engine::Physics2DWorld physics(runtime);
    vantrel::content::ApplyGameLayers(physics);
    if (host.rooms) {
        app::AddServerFrameworkManager(runtime.GetWorld());
        vantrel::content::SetUpMatchServerWorld(runtime.GetWorld());
        // The framework's manager makes the game's debug log the sink as it starts; a server keeps
        // writing to its own file.
        platform::SetLogSink(toLogFile);
    }
    try {
        // The server lives inside this block, so it is destroyed before the physics world, the
        // runtime and the store it works with, also when something below throws.
        vantrel::server::ServerHost server(runtime.GetWorld(), host);
        if (host.lobby) std::cout << "vantrel-server: listening on " << bind << ":" << server.LobbyPort() << std::endl;
        if (host.rooms) std::cout << "vantrel-server: rooms on ports " << roomPorts << std::endl;
        // Child processes report to this process's lobby and are attached to its room pool, so
        // --room-processes has no effect unless both roles run here.
        if (host.lobby && host.rooms && roomProcesses > 0) {
            auto& processes = server.Pool()->GetObject().AddComponent<vantrel::server::RoomProcesses>();
            // On Linux this link names the running executable, so the children run the same
            // program whatever the working directory or argv[0] is. If it cannot be read, the
            // filesystem error is a std::runtime_error and ends in the handler below.
            const auto program = std::filesystem::read_symlink("/proc/self/exe").string();
            for (const auto& line : processes.Start(program, roomProcesses, host.firstRoomPort, host.lastRoomPort,
                                                    options.dataDir.string(), host.roomBots, *server.Pool())) {
                std::cout << "vantrel-server: " << line << std::endl;
            }
        }
        if (host.cloud) std::cout << "vantrel-server: cloud on " << bind << ":" << server.CloudPort() << std::endl;
        // Holds the thread here until a stop signal sets the flag; the flag may already be set if
        // the signal came during start-up.
        runtime.RunUntilStopped(app::StopSignals::Flag());
    } catch (const std::runtime_error& error) {
        // Only runtime errors are handled here; other standard exceptions travel on to main, which
        // prints them in the same form and also returns 1.
        std::cerr << "vantrel-server: " << error.what() << "\n";
        return 1;
    }
    std::cout << "vantrel-server: stopped" << std::endl;
    return 0;
}

}  // namespace

// Whatever escapes the run is told in one line instead of ending the program unexplained.
int main(int argc, char** argv) {
    try {
        return Run(argc, argv);
    } catch (const std::exception& error) {
        std::cerr << "vantrel-server: " << error.what() << "\n";
        return 1;
    }
}

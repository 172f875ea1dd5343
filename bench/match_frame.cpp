// frame_ms_match: a client frame in a busy room, drawn offscreen at 1280x720 with a read-back at
// the end of each frame. A server with its lobby and rooms runs as its own program, three games
// that play by themselves chase and fire in the room, and this process is the real online scene:
// it finds the lobby, joins the room the others are in by the lobby's flow, and plays there with
// its creature while the room's bots, food, decor and the other players swim about it.
// The room fills over the first seconds (the server's bots and food come in one by one), so the
// frames are measured only once what the client holds has stopped growing.
// match_frame_ratio is its ratio to frame_ms_reference's frame, measured in batches taken in turn
// with the match's own (the best of each), so both see the machine under the same load; the goal
// is at most 1.3.
#include "figures.h"

#include "app/common/game_setup.h"
#include "content/scenes/game_layers.h"
#include "content/scenes/multiplayer_scene.h"
#include "engine/physics2d/physics2d_world.h"
#include "engine/render/gl.h"
#include "engine/render/render_system.h"
#include "engine/render/renderer.h"
#include "engine/render/renderer_component.h"
#include "engine/runtime/runtime.h"
#include "engine/time/clock.h"
#include "engine/ui/canvas.h"
#include "framework/core/my_screen.h"
#include "framework/scenes/scenes.h"
#include "multiplayer/connection/network_game_controller.h"
#include "multiplayer/lobby/lobby_manager.h"
#include "multiplayer/lobby/room_list.h"
#include "multiplayer/match/new_monstr_control.h"

#include <arpa/inet.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <sys/socket.h>

#include <algorithm>
#include <chrono>
#include <csignal>
#include <filesystem>
#include <fstream>
#include <spawn.h>
#include <string>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>
#include <vector>

extern char** environ;

namespace {

constexpr int kWidth = 1280;
constexpr int kHeight = 720;
constexpr int kOtherPlayers = 3;
constexpr int kSettleFrames = 240;
/// The room counts as filled once the client's count of drawn things has not grown for this long.
constexpr auto kFilledAfter = std::chrono::seconds(3);
/// The longest wait for the room to fill.
constexpr auto kFillingAtMost = std::chrono::seconds(40);
constexpr int kBatches = 12;
constexpr int kFramesPerBatch = 20;
/// The most frames the join may take; the checked builds are slow to build the room's world.
constexpr int kJoinFrames = 20000;

std::filesystem::path Beside(const char* program) {
    std::error_code error;
    const auto self = std::filesystem::read_symlink("/proc/self/exe", error);
    return error ? std::filesystem::path(program) : self.parent_path() / program;
}

/// A program of ours running beside the benchmark, stopped when it goes.
class Child {
public:
    explicit Child(const std::vector<std::string>& arguments) {
        std::vector<char*> argv;
        for (const std::string& argument : arguments) argv.push_back(const_cast<char*>(argument.c_str()));
        argv.push_back(nullptr);
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
        if (posix_spawn(&pid_, argv[0], &actions, nullptr, argv.data(), environ) != 0) pid_ = -1;
        posix_spawn_file_actions_destroy(&actions);
    }
    ~Child() {
        if (pid_ <= 0) return;
        kill(pid_, SIGTERM);
        int status = 0;
        waitpid(pid_, &status, 0);
    }
    Child(const Child&) = delete;
    Child& operator=(const Child&) = delete;
    bool Running() const { return pid_ > 0; }

private:
    pid_t pid_ = -1;
};

/// A UDP port of the loopback that was free a moment ago.
std::uint16_t FreePort() {
    const int descriptor = socket(AF_INET, SOCK_DGRAM, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    bind(descriptor, reinterpret_cast<sockaddr*>(&address), sizeof address);
    socklen_t length = sizeof address;
    getsockname(descriptor, reinterpret_cast<sockaddr*>(&address), &length);
    close(descriptor);
    return ntohs(address.sin_port);
}

class MatchFrame {
public:
    MatchFrame() {
        std::filesystem::create_directories(folder);
        const std::uint16_t port = FreePort();
        const std::uint16_t rooms = FreePort();
        const std::string lobby = "127.0.0.1:" + std::to_string(port);
        server = std::make_unique<Child>(std::vector<std::string>{
            Beside("vantrel-server").string(), "--data-dir", (folder / "server").string(), "--port", std::to_string(port),
            "--role", "lobby,rooms", "--room-ports", std::to_string(rooms) + "-" + std::to_string(rooms + 9)});
        std::ofstream(folder / "chase.txt") << "wait 2\n"
                                            << [] {
                                                   std::string turns;
                                                   for (int i = 0; i < 200; ++i)
                                                       turns += "chase 3\nfire A\nswim 2 0.6 0.8\nfire X\n";
                                                   return turns;
                                               }();
        for (int i = 0; i < kOtherPlayers; ++i) {
            others.push_back(std::make_unique<Child>(std::vector<std::string>{
                Beside("vantrel").string(), "--data-dir", (folder / ("player" + std::to_string(i))).string(), "--server", lobby,
                "--bot", (folder / "chase.txt").string()}));
        }

        app::CommonOptions common;
        common.dataDir = folder / "game";
        app::SetUpGame(common, {});
        engine::ui::Canvas::SetScreenSize({kWidth, kHeight});
        MyFramework::MyScreen::SetSource([] { return MyFramework::MyScreen::Reading{kWidth, kHeight, {0, 0, kWidth, kHeight}}; });
        runtime.Time().SetFrameCap(60.0);
        vantrel::content::ApplyGameLayers(physics);
        runtime.RegisterScene(int(MyFramework::Scene::Multiplayer), "Multiplayer", [](engine::World& world) {
            app::AddFrameworkManager(world);
            vantrel::content::BuildMultiplayerScene(world);
        });
        vantrel::multiplayer::NetworkGameController::SetLobby(lobby);
        runtime.LoadScene(int(MyFramework::Scene::Multiplayer));
        joined = Join();
        for (int i = 0; joined && i < kSettleFrames; ++i) Draw();
        if (joined) WaitUntilFilled();
    }
    ~MatchFrame() {
        runtime.Quit();
        others.clear();
        server.reset();
        std::error_code ignored;
        std::filesystem::remove_all(folder, ignored);
    }

    /// The lobby's flow: the room list arrives, the room the others fill is joined, the creature
    /// is built there.
    bool Join() {
        using vantrel::multiplayer::LobbyManager;
        using vantrel::multiplayer::NetworkGameController;
        using vantrel::multiplayer::NewMonstrControl;
        bool asked = false;
        for (int i = 0; i < kJoinFrames; ++i) {
            Draw();
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
            if (NewMonstrControl* own = NewMonstrControl::localObj.TryGet(); own != nullptr && own->wasInit) return true;
            LobbyManager* manager = LobbyManager::lobbyManager;
            if (asked || manager == nullptr) continue;
            const vantrel::multiplayer::Room* fullest = nullptr;
            for (const auto& room : manager->rooms) {
                if (room.IsReadyToDestroy() || room.count >= room.roomData.maxPlayers) continue;
                if (fullest == nullptr || room.count > fullest->count) fullest = &room;
            }
            // Wait until the other players are in a room, then join theirs.
            if (fullest == nullptr || fullest->count < kOtherPlayers) continue;
            vantrel::multiplayer::RoomNameData::roomData = fullest->roomData;
            NetworkGameController::ConnectClientToGame(fullest->port);
            asked = true;
        }
        return false;
    }

    /// Plays on until the count of the client's renderers has not grown for a while: the room's
    /// bots, food and decor have all arrived.
    void WaitUntilFilled() {
        using Clock = std::chrono::steady_clock;
        const auto start = Clock::now();
        auto grown = start;
        std::size_t most = engine::RendererComponent::All().size();
        while (Clock::now() - grown < kFilledAfter && Clock::now() - start < kFillingAtMost) {
            Draw();
            if (const std::size_t count = engine::RendererComponent::All().size(); count > most) {
                most = count;
                grown = Clock::now();
            }
        }
    }

    void Draw() {
        runtime.RunFrame();
        engine::RenderSystem::RenderFrame(renderer, kWidth, kHeight, float(runtime.Time().Time()));
        unsigned char pixel[4];
        glReadPixels(0, 0, 1, 1, GL_RGBA, GL_UNSIGNED_BYTE, pixel);
    }

    bool joined = false;

private:
    std::filesystem::path folder = std::filesystem::temp_directory_path() / ("vantrel-bench-match-" + std::to_string(::getpid()));
    std::unique_ptr<Child> server;
    std::vector<std::unique_ptr<Child>> others;
    engine::ManualClock clock;
    engine::Runtime runtime{clock};
    engine::Physics2DWorld physics{runtime};
    engine::Renderer renderer;
};

struct MatchCosts {
    double match = 0.0;
    double reference = 0.0;  ///< the reference frame's, measured in turn with the match's
};

const MatchCosts& MeasuredMatchCosts() {
    static const MatchCosts costs = [] {
        MatchCosts result;
        // The reference figure opens the offscreen window whose context this frame draws with.
        if (bench::Figure("frame_ms_reference") <= 0.0) return result;
        MatchFrame match;
        if (!match.joined) return result;
        // The best batch of each, as the reference is measured: on a shared machine the other
        // batches measure the machine's load as much as the frame.
        result.match = result.reference = 1e9;
        for (int batch = 0; batch < kBatches; ++batch) {
            result.match = std::min(result.match, bench::MillisecondsPerCall(kFramesPerBatch, [&] { match.Draw(); }));
            result.reference = std::min(result.reference, bench::ReferenceBatchMilliseconds());
        }
        return result;
    }();
    return costs;
}

}  // namespace

VANTREL_FIGURE(frame_ms_match) { return MeasuredMatchCosts().match; }

VANTREL_FIGURE(match_frame_ratio) {
    const MatchCosts& costs = MeasuredMatchCosts();
    return costs.reference > 0.0 ? costs.match / costs.reference : 0.0;
}

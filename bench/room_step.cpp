// room_step_ms: one 10 Hz step of the heaviest room, as the room server runs it. The world is the
// server program's (the part catalogue, the creatures' headless look, the room templates), with
// one party room session on loopback holding its 50 players: each a real connection of the
// session transport, whose creature of 20 parts (jaw, tail, poison, discharge, eyes,
// accelerators, spikes and darts) the server builds from the record its client sends. Every step
// each player's stick turns towards a point of the field of its own, the darts, discharges,
// spikes and poison are fired as soon as they are recharged and a dead player asks for the
// restart, all as the server hears them from a client; the room's bots, food and decor run
// beside them. The step is the main thread's processor time of one server frame (the frame is
// the 10 Hz step: the players, bots, food, decor, the physics and what is sent to the 50
// clients); the figure is the median over the measured steps.
// room_step_share is that time over the step's 100 ms; the goal is at most 0.02 (50 such rooms
// a core).
#include "figures.h"

#include "app/common/game_setup.h"
#include "content/scenes/game_layers.h"
#include "content/scenes/match_scene.h"
#include "creature/combat/specifications.h"
#include "creature/model/creature_bytes.h"
#include "creature/model/part_catalogue.h"
#include "creature/parts/ability_controller.h"
#include "designed_creature.h"
#include "engine/physics2d/physics2d_world.h"
#include "engine/runtime/runtime.h"
#include "engine/scene/object.h"
#include "engine/time/clock.h"
#include "framework/core/my_time.h"
#include "multiplayer/lobby/connect_data.h"
#include "multiplayer/lobby/room_records.h"
#include "multiplayer/match/bots_multiplayer_bot.h"
#include "multiplayer/match/decor_control.h"
#include "multiplayer/match/decor_sprites.h"
#include "multiplayer/match/food_network_control.h"
#include "multiplayer/match/network_pregraga.h"
#include "multiplayer/match/new_monstr_control.h"
#include "multiplayer/match/sterla_position_control.h"
#include "multiplayer/match/wire_code.h"
#include "net/transport/session_transport.h"
#include "platform/log/log_sink.h"
#include "server/rooms/room_session.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdint>
#include <ctime>
#include <map>
#include <memory>
#include <thread>
#include <vector>

namespace {

using MyFramework::Network::ReliableUdpClient_OLD;
using vantrel::multiplayer::NewMonstrControl;

constexpr int kPlayers = 50;
constexpr int kWarmUpSteps = 30;
constexpr int kMeasuredSteps = 150;
constexpr double kStepMs = 100.0;
/// The most steps the players may take to connect and be built.
constexpr int kJoinSteps = 600;

/// A player's end of the wire: a connection of the session transport that takes whatever the
/// room sends (the transport acknowledges it) and says nothing of its own.
std::unique_ptr<ReliableUdpClient_OLD> Connect(std::uint16_t port, int player) {
    ReliableUdpClient_OLD::Callbacks callbacks;
    callbacks.getData = [](std::span<const std::uint8_t>, std::size_t, const ReliableUdpClient_OLD::ConnectionPtr&) {};
    callbacks.getReliableData = [](std::span<const std::uint8_t>, std::size_t, const ReliableUdpClient_OLD::ConnectionPtr&) {};
    auto client = std::make_unique<ReliableUdpClient_OLD>(callbacks, ReliableUdpClient_OLD::Options{});
    client->SetCrypt(true);
    vantrel::multiplayer::ConnectData data;
    data.userId = {'r', static_cast<std::uint8_t>(player)};
    data.secret.fill(static_cast<std::uint8_t>(player + 1));
    client->ConnectTo(platform::UdpAddress::Loopback(port), data.ToBytes(), false);
    return client;
}

/// A small seeded generator for the players' wandering.
struct Scatter {
    std::uint32_t state;
    explicit Scatter(std::uint32_t seed) : state(seed) {}
    float Next() {
        state = state * 1664525u + 1013904223u;
        return static_cast<float>(state >> 8) / static_cast<float>(1u << 24);
    }
};

class HeaviestRoom {
public:
    HeaviestRoom() {
        // As the server program sets its world up.
        MyFramework::MyTime::Init();
        runtime.Time().SetFrameCap(1.0 / runtime.Time().FixedStep());
        vantrel::content::ApplyGameLayers(physics);
        app::AddServerFrameworkManager(runtime.GetWorld());
        vantrel::content::SetUpMatchServerWorld(runtime.GetWorld());
        auto& object = runtime.GetWorld().CreateObject("Room");
        session = &object.AddComponent<vantrel::server::RoomSession>();
        using RoomData = vantrel::multiplayer::NetworkConstants::RoomData;
        session->SetRoomData(RoomData(1, 255, RoomData::RoomType::Simple, false, true));
        session->StartConnect(0);
        for (int i = 0; i < 20 && session->Port() == 0; ++i) runtime.RunFrame();

        design.parts = 20;
        vantrel::Creature record = bench::MakeDesignedCreature(1, design);
        const auto bytes = vantrel::creature_bytes::ToArray(record, 3, vantrel::ChastiTela::Current());
        recordBytes.assign(bytes.begin(), bytes.end());

        // The half-open connections an address may hold are few: the players come in small groups.
        for (int step = 0; step < kJoinSteps && Built() < kPlayers; ++step) {
            if (clients.size() < std::size_t(kPlayers) && session->ClientCount() + 8 > clients.size()) {
                for (int i = 0; i < 4 && clients.size() < std::size_t(kPlayers); ++i)
                    clients.push_back(Connect(session->Port(), int(clients.size())));
            }
            Step();
        }
    }
    ~HeaviestRoom() {
        for (auto& client : clients) client->Close();
        runtime.Quit();
    }

    /// Player creatures the server has built.
    int Built() {
        int built = 0;
        for (NewMonstrControl* creature : Creatures())
            if (creature->wasInit) ++built;
        return built;
    }

    /// One server frame, after the players' input of this step; its processor time.
    double Step() {
        Input();
        const double start = bench::ThreadProcessorMs();
        runtime.RunFrame();
        return bench::ThreadProcessorMs() - start;
    }

    /// Darts, bots, pieces of food and decor in play now.
    int Darts() const { return Count<vantrel::multiplayer::SterlaPositionControl>(); }
    int Bots() const { return Count<vantrel::multiplayer::MultiplayerBot>(); }
    int Food() const { return Count<vantrel::multiplayer::NewObjectNetworkControl>(); }
    int Decor() const { return Count<vantrel::multiplayer::DecorControl>() + Count<vantrel::multiplayer::SpriteControlll>(); }

    vantrel::server::RoomSession* session = nullptr;

private:
    std::vector<NewMonstrControl*> Creatures() const {
        std::vector<NewMonstrControl*> found;
        for (auto* object : session->Objects())
            if (auto* creature = dynamic_cast<NewMonstrControl*>(object)) found.push_back(creature);
        return found;
    }
    template <class T>
    int Count() const {
        int count = 0;
        for (auto* object : session->Objects())
            if (dynamic_cast<T*>(object) != nullptr && object->GetObject().ActiveInHierarchy()) ++count;
        return count;
    }

    /// What each player's client says this step, as the server hears it.
    void Input() {
        using vantrel::multiplayer::UnitCode;
        const float field = session->RoomData().roomSize * 0.8f;
        for (NewMonstrControl* creature : Creatures()) {
            Wanderer& player = wanderers[creature->id];
            if (!player.greeted) {
                // The join: call 23, then call 0 with the creature's record.
                player.greeted = true;
                creature->BanOrMute(0, 0, false, {});
                creature->SendMonstr(recordBytes, {0, 0, 0, 0}, true, false,
                                     {0.5f + 0.01f * float(creature->id % 40), 0.6f, 0.8f});
                continue;
            }
            if (!creature->wasInit || !creature->spec) continue;
            if (creature->spec->isDead()) {
                if (!player.askedRestart) creature->ResetMobFromClient();
                player.askedRestart = true;
                continue;
            }
            player.askedRestart = false;
            const glm::vec3 centre{session->centrGame[0], session->centrGame[1], 0};
            const glm::vec2 at = glm::vec2(creature->GetObject().transform.Position() - centre);
            if (--player.turnIn <= 0 || glm::length(player.goal - at) < 2.0f) {
                player.goal = {(scatter.Next() * 2 - 1) * field, (scatter.Next() * 2 - 1) * field};
                player.turnIn = 40 + int(scatter.Next() * 40);
            }
            glm::vec2 way = player.goal - at;
            const float length = std::max(glm::length(way), 0.001f);
            way /= length;
            creature->clientToServer = {-2, UnitCode(way.y), UnitCode(way.x), UnitCode(1.0f)};
            creature->GetFromClient();
            // Every ability as soon as it may run again, as the room's rights gate lets it through.
            for (std::uint8_t call : {NewMonstrControl::kOnStrelaFromClient, NewMonstrControl::kOnElectricalDischargeFromClient,
                                      NewMonstrControl::kOnShipFromClient, NewMonstrControl::kOnPoisonFromClient}) {
                const vantrel::AbilityController* controller = creature->Ability(call);
                if (controller == nullptr || !controller->enable || !controller->IsActivaliable()) continue;
                if (call == NewMonstrControl::kOnStrelaFromClient) creature->OnStrelaFromClient();
                if (call == NewMonstrControl::kOnElectricalDischargeFromClient) creature->OnElectricalDischargeFromClient();
                if (call == NewMonstrControl::kOnShipFromClient) creature->OnShipFromClient();
                if (call == NewMonstrControl::kOnPoisonFromClient) creature->OnPoisonFromClient();
            }
        }
    }

    struct Wanderer {
        bool greeted = false;
        bool askedRestart = false;
        glm::vec2 goal{0};
        int turnIn = 0;
    };

    engine::SteadyClock clock;
    engine::Runtime runtime{clock};
    engine::Physics2DWorld physics{runtime};
    bench::DesignedCreature design;
    std::vector<std::uint8_t> recordBytes;
    std::vector<std::unique_ptr<ReliableUdpClient_OLD>> clients;
    std::map<std::int16_t, Wanderer> wanderers;
    Scatter scatter{20261230u};
};

}  // namespace

VANTREL_FIGURE(room_step_ms) {
    platform::SetLogSink([](platform::LogLevel, std::string_view, std::string_view) {});
    double result = 0.0;
    {
        HeaviestRoom room;
        if (room.Built() == kPlayers) {
            for (int i = 0; i < kWarmUpSteps; ++i) room.Step();
            std::vector<double> steps;
            int darts = 0;
            for (int i = 0; i < kMeasuredSteps; ++i) {
                steps.push_back(room.Step());
                darts = std::max(darts, room.Darts());
            }
            result = bench::Median(steps);
            std::fprintf(stderr, "room_step_ms: %d players, %d bots, %d pieces of food, %d decor, up to %d darts in flight\n",
                         room.Built(), room.Bots(), room.Food(), room.Decor(), darts);
        } else {
            std::fprintf(stderr, "room_step_ms: only %d of %d players were built\n", room.Built(), kPlayers);
        }
    }
    platform::SetLogSink({});
    return result;
}

VANTREL_FIGURE(room_step_share) { return bench::Figure("room_step_ms") / kStepMs; }

// A room server session and the game's own client sessions in one world on loopback: the join,
// the state on both ends, and the calls a modified client sends refused with nothing changed.
#include <gtest/gtest.h>

#include <glm/geometric.hpp>

#include <algorithm>
#include <array>
#include <chrono>
#include <cmath>
#include <functional>
#include <initializer_list>
#include <string>
#include <thread>
#include <vector>

#include "content/scenes/game_layers.h"
#include "content/scenes/match_scene.h"
#include "creature/combat/specifications.h"
#include "creature/parts/ability_controller.h"
#include "creature/parts/discharge.h"
#include "creature/parts/discharge_controller.h"
#include "creature/parts/mouth_biting.h"
#include "creature/parts/net_move.h"
#include "engine/physics2d/physics2d_world.h"
#include "engine/physics2d/rigidbody2d.h"
#include "engine/runtime/runtime.h"
#include "engine/scene/object.h"
#include "engine/scene/world.h"
#include "engine/time/clock.h"
#include "framework/core/my_frameworks_manager.h"
#include "framework/core/my_time.h"
#include "framework/input/control_settings.h"
#include "framework/input/joy.h"
#include "framework/text/shipped_tables.h"
#include "framework/text/xml_io.h"
#include "multiplayer/chat/network_chat.h"
#include "multiplayer/lobby/connect_data.h"
#include "multiplayer/lobby/room_records.h"
#include "multiplayer/lobby/session_templates.h"
#include "multiplayer/match/bots_multiplayer_bot.h"
#include "multiplayer/match/bots_pool.h"
#include "multiplayer/match/local_gamer.h"
#include "multiplayer/match/network_pregraga.h"
#include "multiplayer/match/new_monstr_control.h"
#include "multiplayer/match/sterla_position_control.h"
#include "net/session/client.h"
#include "platform/log/log_sink.h"
#include "server/rooms/room_session.h"
#include "storage/prefs/player_prefs.h"
#include "storage/scratch_store.h"

namespace vantrel::multiplayer {
namespace {

using MyFramework::Network::Client;
using MyFramework::Network::SendFunctionType;

class Room {
public:
    Room() {
        runtime.Time().SetFrameCap(60.0);
        MyFramework::XmlIO::SetTablesDirectory(ShippedTablesDirectory());
        MyFramework::MyPlayerPrefs::Configure(storage_test::FastSettings(storage_test::ScratchFolder("match")));
        MyFramework::MyPlayerPrefs::Load();
        content::ApplyGameLayers(physics);
        content::SetUpMatchServerWorld(world());
        // As in the server program: the framework's clock follows this world's frames.
        world().CreateObject("MyFrameworksManager").AddComponent<MyFramework::MyFrameworksManager>();
        auto& object = world().CreateObject("Room");
        session = &object.AddComponent<server::RoomSession>();
        session->SetRoomData(NetworkConstants::RoomData(1, 50, NetworkConstants::RoomData::RoomType::Simple, false, false));
        session->StartConnect(0);
    }
    ~Room() {
        platform::SetLogSink({});
        world().DestroyAll();
    }

    engine::World& world() { return runtime.GetWorld(); }

    Client* Connect(std::uint8_t who) {
        auto& object = world().CreateObject("Client");
        auto* client = &object.AddComponent<Client>();
        client->networkObjects = RoomSessionTemplates(world());
        ConnectData data;
        data.userId = {'p', who};
        data.secret.fill(who);
        const auto bytes = data.ToBytes();
        client->SetConnectDataSource([bytes] { return bytes; });
        client->StartConnect("127.0.0.1", session->Port());
        return client;
    }

    /// Connects the players `who` and plays until each one's creature is built on the server and
    /// in every player's game: their clients in order, or none when that does not come.
    std::vector<Client*> Join(std::initializer_list<std::uint8_t> who) {
        std::vector<Client*> clients;
        for (const std::uint8_t one : who) clients.push_back(Connect(one));
        const bool built = FramesUntil([&] {
            for (Client* owner : clients) {
                const NewMonstrControl* onServer = Creature(*session, owner->id);
                if (onServer == nullptr || !onServer->wasInit) return false;
                for (Client* seen : clients) {
                    const NewMonstrControl* shown = Creature(*seen, owner->id);
                    if (shown == nullptr || !shown->wasInit) return false;
                }
            }
            return true;
        });
        if (!built) clients.clear();
        return clients;
    }

    /// No bound on the frames: what is awaited comes by the transport, on the wall clock.
    static constexpr int kAnyFrames = 0;
    /// However slow the machine, what the transport carries arrives well inside this.
    static constexpr auto kWallClockLimit = std::chrono::seconds(20);

    /// Plays frames until `done`. `limit` frames bound the game time when it is what is checked
    /// (a restart within ten seconds); waits for the transport give none. Either way the wait
    /// ends after `kWallClockLimit`. `pause` between frames: the default runs the game's time
    /// far ahead of the transport's; a frame's length (16 ms) keeps them together, as in a real
    /// game.
    bool FramesUntil(const std::function<bool()>& done, int limit = kAnyFrames,
                     std::chrono::microseconds pause = std::chrono::microseconds(300)) {
        const auto deadline = std::chrono::steady_clock::now() + kWallClockLimit;
        for (int i = 0; limit == kAnyFrames || i < limit; ++i) {
            if (done()) return true;
            if (std::chrono::steady_clock::now() > deadline) break;
            runtime.RunFrame();
            std::this_thread::sleep_for(pause);
        }
        return done();
    }
    void Frames(int count) {
        for (int i = 0; i < count; ++i) {
            runtime.RunFrame();
            std::this_thread::sleep_for(std::chrono::microseconds(300));
        }
    }

    /// The creature of connection `owner` as the server or a client holds it.
    NewMonstrControl* Creature(MyFramework::Network::Net& side, std::int16_t owner) {
        for (auto* object : side.Objects()) {
            auto* creature = dynamic_cast<NewMonstrControl*>(object);
            if (creature != nullptr && creature->userId == owner) return creature;
        }
        return nullptr;
    }

    engine::ManualClock clock;
    engine::Runtime runtime{clock};
    engine::Physics2DWorld physics{runtime};
    server::RoomSession* session = nullptr;
};

TEST(RoomSession, AJoinedPlayerIsBuiltOnBothEndsFromTheServersCheckedRecord) {
    Room room;
    const auto joined = room.Join({1});
    ASSERT_EQ(joined.size(), 1u);
    Client* client = joined[0];
    NewMonstrControl* onServer = room.Creature(*room.session, client->id);
    NewMonstrControl* onClient = room.Creature(*client, client->id);
    EXPECT_TRUE(onClient->isLocal);
    EXPECT_EQ(LocalGamer::localGameObject.TryGet(), onClient);
    ASSERT_TRUE(onServer->spec && onClient->spec);
    EXPECT_TRUE(onServer->spec->onRoomServer);
    EXPECT_FALSE(onClient->spec->onRoomServer);
    EXPECT_EQ(onClient->creature.name(), onServer->creature.name());
    EXPECT_EQ(onClient->creature.statistic.level, onServer->creature.statistic.level);
    EXPECT_EQ(onServer->userIDNow, (std::vector<std::uint8_t>{'p', 1})) << "the identity is the connection's";

    // The server's health reaches the client.
    EXPECT_GT(onServer->spec->maxHp, 1.0f);
    ASSERT_TRUE(room.FramesUntil([&] { return onClient->spec->maxHp == onServer->spec->maxHp; }));
    EXPECT_EQ(onClient->spec->hp, onServer->spec->hp);

    // The room object is the session's main object on both ends.
    auto* serverRoom = dynamic_cast<NetworkPregraga*>(room.session->mainGameObject);
    ASSERT_NE(serverRoom, nullptr);
    EXPECT_EQ(serverRoom->PlayerCount(), 1u);
    EXPECT_EQ(NetworkPregraga::networkPregraga.TryGet(), client->mainGameObject);
    ASSERT_TRUE(room.FramesUntil([&] { return serverRoom->objs0[3] && NetworkPregraga::networkPregraga->objs0[3]; }))
        << "the obstacles reach the client";

    // The client shows the server's place of the creature, relative to the room's centre.
    ASSERT_TRUE(room.FramesUntil([&] {
        const glm::vec3 server = onServer->GetObject().transform.Position() - serverRoom->Centre();
        const glm::vec3 shown = onClient->GetObject().transform.Position();
        return glm::length(glm::vec2(server - shown)) < 0.05f;
    }));
}

// Match lines: a team line reaches the sender's team and players without a team, never another
// team; a line to all reaches everyone; the name is the sender's creature's, not the line's.
TEST(RoomSession, ATeamLineReachesTheTeamAndTheTeamlessAndALineToAllReachesEveryone) {
    Room room;
    std::array<Client*, 3> clients = {room.Connect(11), room.Connect(12), room.Connect(13)};
    std::array<NetworkChat*, 3> chats{};
    ASSERT_TRUE(room.FramesUntil([&] {
        for (std::size_t i = 0; i < clients.size(); ++i) {
            NewMonstrControl* onServer = room.Creature(*room.session, clients[i]->id);
            if (onServer == nullptr || !onServer->wasInit || !onServer->spec) return false;
            for (auto* object : clients[i]->Objects()) {
                if (auto* chat = dynamic_cast<NetworkChat*>(object)) chats[i] = chat;
            }
            if (chats[i] == nullptr) return false;
        }
        return true;
    }));
    const std::array<std::int16_t, 3> teams = {1, 2, -1};
    for (std::size_t i = 0; i < clients.size(); ++i) room.Creature(*room.session, clients[i]->id)->spec->team = teams[i];

    ASSERT_TRUE(chats[0]->Send("for my team", SendToChatType::ToTeam));
    ASSERT_TRUE(room.FramesUntil([&] { return !chats[0]->lines.empty() && !chats[2]->lines.empty(); }));
    ASSERT_TRUE(chats[1]->Send("to everyone", SendToChatType::ToAll));
    ASSERT_TRUE(room.FramesUntil([&] { return chats[1]->lines.size() == 1 && chats[0]->lines.size() == 2; }));
    ASSERT_TRUE(room.FramesUntil([&] { return chats[2]->lines.size() == 2; }));
    room.Frames(100);
    EXPECT_EQ(chats[1]->lines.size(), 1u) << "team 2 never sees team 1's line";
    EXPECT_EQ(chats[1]->lines[0].text, "to everyone");
    EXPECT_EQ(chats[2]->lines[0].text, "for my team");
    const std::string senderName = room.Creature(*room.session, clients[0]->id)->creature.name();
    EXPECT_EQ(chats[2]->lines[0].nickName.rfind(senderName, 0), 0u) << "the server names the sender";
    EXPECT_EQ(chats[2]->lines[0].userId, (std::vector<std::uint8_t>{'p', 11}));
}

TEST(RoomSession, TheStickGoesUpAndTheServersCreatureSwims) {
    Room room;
    const auto joined = room.Join({2});
    ASSERT_EQ(joined.size(), 1u);
    NewMonstrControl* onServer = room.Creature(*room.session, joined[0]->id);
    const glm::vec3 start = onServer->GetObject().transform.Position();
    MyFramework::ControlSettings::JoyContrl = true;
    MyFramework::Joy::joyParam = MyFramework::JoyParameters(1.0f, 1.0f, 0.0f, true, 100.0f);
    const bool swam = room.FramesUntil(
        [&] { return glm::length(glm::vec2(onServer->GetObject().transform.Position() - start)) > 0.5f; });
    MyFramework::Joy::joyParam = MyFramework::JoyParameters::ResetValue();
    MyFramework::ControlSettings::JoyContrl = false;
    EXPECT_TRUE(swam) << "the server moves the creature by the client's stick";
}

TEST(RoomSession, AModifiedClientsRequestsAreRefusedAndChangeNothing) {
    Room room;
    const auto joined = room.Join({3, 4});
    ASSERT_EQ(joined.size(), 2u);
    Client* first = joined[0];
    Client* second = joined[1];
    NewMonstrControl* mine = room.Creature(*first, first->id);
    NewMonstrControl* theirs = room.Creature(*first, second->id);
    NewMonstrControl* mineOnServer = room.Creature(*room.session, first->id);
    std::vector<std::string> refusals;
    platform::SetLogSink([&refusals](platform::LogLevel, std::string_view, std::string_view message) {
        if (message.find("refused") != std::string_view::npos) refusals.emplace_back(message);
    });
    const glm::vec3 before = mineOnServer->GetObject().transform.Position();
    const float hp = mineOnServer->spec->hp;

    struct Case {
        const char* what;
        std::function<void()> send;
    };
    const Case cases[] = {
        {"a respawn while alive", [&] { mine->SendFunction(NewMonstrControl::kResetMobFromClient, SendFunctionType::Send, {}); }},
        {"an ability before its recharge",
         [&] {
             // The starter kit lends every creature a launcher: of two darts at once the second waits for the reload.
             mine->SendFunction(NewMonstrControl::kOnStrelaFromClient, SendFunctionType::Send, {});
             room.Frames(30);
             mine->SendFunction(NewMonstrControl::kOnStrelaFromClient, SendFunctionType::Send, {});
         }},
        {"a kick without rights",
         [&] {
             mine->SendFunction(NewMonstrControl::kKick, SendFunctionType::Send, {std::vector<std::uint8_t>{'p', 4}});
         }},
        {"a ban without rights",
         [&] {
             mine->SendFunction(NewMonstrControl::kModerationBan, SendFunctionType::Send,
                                {std::uint8_t{2}, std::int32_t{30}, std::vector<std::uint8_t>{'p', 4}, std::string("x")});
         }},
        {"a total without rights",
         [&] {
             mine->SendFunction(NewMonstrControl::kResetTotal, SendFunctionType::Send,
                                {std::int32_t{5000}, std::vector<std::uint8_t>{'p', 4}});
         }},
        {"a team of its own choosing",
         [&] { mine->SendFunction(NewMonstrControl::kChangeTeam, SendFunctionType::Send, {std::int16_t{3}}); }},
        {"a respawn of another's creature",
         [&] { theirs->SendFunction(NewMonstrControl::kResetMobFromClient, SendFunctionType::Send, {}); }},
        {"a second creature",
         [&] {
             mine->SendFunction(NewMonstrControl::kSendMonstr, SendFunctionType::Send,
                                {std::vector<std::uint8_t>{1, 2}, std::vector<std::uint8_t>{}, true, true, std::vector<float>{}});
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const std::size_t seen = refusals.size();
        c.send();
        EXPECT_TRUE(room.FramesUntil([&] { return refusals.size() > seen; }));
    }
    room.Frames(30);
    EXPECT_EQ(mineOnServer->spec->hp, hp);
    EXPECT_TRUE(mineOnServer->spec->isAlive());
    EXPECT_EQ(mineOnServer->spec->team, -1);
    EXPECT_LT(glm::length(mineOnServer->GetObject().transform.Position() - before), 0.01f) << "no respawn happened";
    EXPECT_TRUE(room.Creature(*room.session, second->id) != nullptr) << "no one was kicked";
}

// Death and return: the server tells the owner (call 1), the owner's game asks back about 2 s
// later (call 2), and the server restarts the creature on every end at full health. The frames
// run at the pace of real ones, so that the health calls keep up with the game's time.
TEST(RoomSession, ADeadPlayerIsBackAtFullHealthAboutTwoSecondsAfterItsDeath) {
    Room room;
    const auto joined = room.Join({7, 8});
    ASSERT_EQ(joined.size(), 2u);
    Client* owner = joined[0];
    NewMonstrControl* onServer = room.Creature(*room.session, owner->id);
    NewMonstrControl* onOwner = room.Creature(*owner, owner->id);
    NewMonstrControl* onWatcher = room.Creature(*joined[1], owner->id);
    Specifications* body = onServer->spec.TryGet();
    ASSERT_NE(body, nullptr);
    ASSERT_TRUE(room.FramesUntil([&] { return onOwner->spec->maxHp == body->maxHp && onWatcher->spec->maxHp == body->maxHp; }));
    const float full = body->maxHp;
    constexpr auto kRealFrame = std::chrono::microseconds(16000);

    // Twice: once with the game's time far ahead of the transport's, where the owner hears of
    // the death (call 1) before its health call shows it, and once at the pace of real frames.
    for (const auto pause : {std::chrono::microseconds(300), kRealFrame}) {
        SCOPED_TRACE(pause.count());
        body->ChangeHp(-body->hp, 0);
        ASSERT_TRUE(body->isDead());
        const double diedAt = room.runtime.Time().Time();
        bool ownerSawDeath = false, watcherSawDeath = false;
        auto watch = [&] {
            ownerSawDeath = ownerSawDeath || onOwner->spec->isDead();
            watcherSawDeath = watcherSawDeath || onWatcher->spec->isDead();
        };
        // Ten simulated seconds are far more than the wait; the restart must come well inside them.
        ASSERT_TRUE(room.FramesUntil(
            [&] {
                watch();
                return body->isAlive();
            },
            600, pause))
            << "the server restarts the creature";
        const double back = room.runtime.Time().Time() - diedAt;
        EXPECT_GT(back, 1.8) << "the owner waits out the server's two seconds";
        EXPECT_LT(back, 4.0);
        EXPECT_EQ(room.Creature(*room.session, owner->id), onServer) << "the same creature returns";
        EXPECT_EQ(body->hp, full);
        ASSERT_TRUE(room.FramesUntil(
            [&] {
                watch();
                return onOwner->spec->isAlive() && onWatcher->spec->isAlive() && onOwner->spec->hp == full &&
                       onWatcher->spec->hp == full;
            },
            600, pause))
            << "both games see the creature back at full health";
        if (pause == kRealFrame) {
            EXPECT_TRUE(ownerSawDeath && watcherSawDeath) << "both games saw the death";
        }
        // Past the spawn protection before the next death.
        room.FramesUntil([] { return false; }, 120);
    }
    const glm::vec3 at = onServer->GetObject().transform.Position() -
                         dynamic_cast<NetworkPregraga*>(room.session->mainGameObject)->Centre();
    EXPECT_LT(std::max(std::abs(at.x), std::abs(at.y)), 165.0f) << "inside the room";
}

// A's weapons on the room server: a discharge with B beside one of its organs, and a dart with
// B on its way, each take health off B there and in B's own game.
TEST(RoomSession, APlayersDischargeAndDartHurtAnotherPlayer) {
    Room room;
    const auto joined = room.Join({9, 10});
    ASSERT_EQ(joined.size(), 2u);
    Client* hunter = joined[0];
    Client* prey = joined[1];
    NewMonstrControl* a = room.Creature(*room.session, hunter->id);
    NewMonstrControl* b = room.Creature(*room.session, prey->id);
    NewMonstrControl* aOnItsClient = room.Creature(*hunter, hunter->id);
    NewMonstrControl* bOnItsClient = room.Creature(*prey, prey->id);
    Specifications* victim = b->spec.TryGet();
    ASSERT_NE(victim, nullptr);
    ASSERT_TRUE(room.FramesUntil([&] { return bOnItsClient->spec->maxHp == victim->maxHp; }));

    glm::vec2 spot{0};
    auto heldUntil = [&](const std::function<bool()>& done, int limit) {
        return room.FramesUntil(
            [&] {
                b->GetObject().transform.SetPosition({spot.x, spot.y, 0.0f});
                if (engine::Rigidbody2D* body = victim->rig.TryGet()) {
                    body->MovePosition(spot);
                    body->SetVelocity({0, 0});
                }
                return done();
            },
            limit);
    };
    auto darts = [&] {
        std::vector<SterlaPositionControl*> found;
        for (auto* object : room.session->Objects())
            if (auto* dart = dynamic_cast<SterlaPositionControl*>(object)) found.push_back(dart);
        return found;
    };

    // The discharge: B just outside A's body, within the reach of A's first organ.
    auto* discharge = dynamic_cast<ElectricalDischargeController*>(
        a->Ability(NewMonstrControl::kOnElectricalDischargeFromClient));
    ASSERT_TRUE(discharge != nullptr && !discharge->razriads.empty()) << "a match creature carries discharge organs";
    const glm::vec2 body{a->GetObject().transform.Position()};
    const glm::vec2 organ{discharge->razriads.front()->CentrePosition()};
    const float reach = ElectricalDischargeController::kRadius * a->GetObject().transform.LocalScale().x;
    spot = organ + glm::normalize(organ - body) * reach;
    const float before = victim->hp;
    ASSERT_FALSE(heldUntil([&] { return victim->hp < before; }, 120)) << "nothing else hurts B at that spot";
    // A fresh creature's weapons start reloading.
    auto ready = [](const AbilityController& controller) {
        return controller.lastTimeActiv + controller.timeReload < MyFramework::MyTime::time.load();
    };
    ASSERT_TRUE(heldUntil([&] { return ready(*discharge); }, 1200)) << "the discharge reloads";
    aOnItsClient->SendFunction(NewMonstrControl::kOnElectricalDischargeFromClient, SendFunctionType::Send, {});
    ASSERT_TRUE(heldUntil([&] { return victim->hp < before; }, Room::kAnyFrames))
        << "the discharge hurts B on the server: reloaded at " << discharge->lastTimeActiv << " clock "
        << MyFramework::MyTime::time.load();
    EXPECT_EQ(victim->attaker.TryGet(), a->spec.TryGet());
    const float afterDischarge = victim->hp;
    EXPECT_TRUE(room.FramesUntil([&] { return bOnItsClient->spec->hp == afterDischarge; })) << "B's game shows the fall";

    // The dart: B three units ahead of it, where it flies.
    const AbilityController* launcher = a->Ability(NewMonstrControl::kOnStrelaFromClient);
    ASSERT_NE(launcher, nullptr);
    ASSERT_TRUE(heldUntil([&] { return ready(*launcher); }, 1200)) << "the launcher reloads";
    aOnItsClient->SendFunction(NewMonstrControl::kOnStrelaFromClient, SendFunctionType::Send, {});
    ASSERT_TRUE(heldUntil([&] { return !darts().empty(); }, Room::kAnyFrames)) << "the server launches a dart";
    SterlaPositionControl* dart = darts().front();
    engine::Rigidbody2D* flight = dart->GetObject().GetComponent<engine::Rigidbody2D>().TryGet();
    ASSERT_NE(flight, nullptr);
    ASSERT_TRUE(room.FramesUntil([&] { return glm::length(flight->Velocity()) > 0.1f; }, 60)) << "the dart flies";
    spot = glm::vec2(dart->GetObject().transform.Position()) + glm::normalize(flight->Velocity()) * 3.0f;
    ASSERT_TRUE(heldUntil([&] { return victim->hp < afterDischarge; }, 600)) << "the dart hurts B on the server";
    const float afterDart = victim->hp;
    EXPECT_TRUE(room.FramesUntil([&] { return bOnItsClient->spec->hp == afterDart; })) << "B's game shows the fall";
}

TEST(RoomSession, ARecordIsClampedToItsBounds) {
    struct Case {
        std::int32_t level, stat;
        std::int32_t builtLevel, builtStat;
    };
    for (const Case c : {Case{0, 30, 1, 25}, Case{99, 0, 50, 1}, Case{17, 12, 17, 12}}) {
        vantrel::Creature record(false);
        record.statistic.level = {c.level, c.stat, c.stat, c.stat, c.stat};
        NewMonstrControl::ClampRecord(record);
        EXPECT_EQ(record.statistic.level[0], c.builtLevel);
        for (std::size_t i = 1; i < 5; ++i) EXPECT_EQ(record.statistic.level[i], c.builtStat);
    }
}

TEST(RoomSession, APlayersJawsBiteAnotherPlayerToDeath) {
    Room room;
    const auto joined = room.Join({5, 6});
    ASSERT_EQ(joined.size(), 2u);
    Client* prey = joined[1];
    NewMonstrControl* a = room.Creature(*room.session, joined[0]->id);
    NewMonstrControl* b = room.Creature(*room.session, prey->id);
    NewMonstrControl* bOnItsClient = room.Creature(*prey, prey->id);
    // No bots: the kill must be A's alone, and on a loaded machine a bot has time to join in.
    int pools = 0;
    for (engine::Object* root : room.world().Roots())
        for (const auto& pool : root->GetComponentsInChildren<BotsPool>(true))
            if (BotsPool* bots = pool.TryGet()) {
                ++pools;
                bots->maxBot = 0;
                for (const auto& bot : std::vector(bots->botsUse))
                    if (MultiplayerBot* swimming = bot.TryGet()) room.session->DestroyObject(*swimming);
            }
    ASSERT_GT(pools, 0) << "the room keeps its bots in a pool";
    auto jaws = a->GetObject().GetComponentsInChildren<RotActive>();
    ASSERT_FALSE(jaws.empty()) << "a match creature carries jaws";
    Specifications* victim = b->spec.TryGet();
    ASSERT_NE(victim, nullptr);
    const float full = victim->hp;
    ASSERT_GT(full, 0.0f);

    // B is held in A's mouth; the server alone decides the bites.
    auto holdInMouth = [&] {
        if (RotActive* mouth = jaws.front().TryGet()) {
            const glm::vec3 at = mouth->GetObject().transform.Position();
            b->GetObject().transform.SetPosition(at);
            if (engine::Rigidbody2D* body = victim->rig.TryGet()) {
                body->MovePosition(glm::vec2(at));
                body->SetVelocity({0, 0});
            }
        }
    };
    auto heldUntil = [&](const std::function<bool()>& done, int limit) {
        return room.FramesUntil(
            [&] {
                if (!victim->isDead()) holdInMouth();
                return done();
            },
            limit);
    };
    auto mouthState = [&] {
        const RotActive* mouth = jaws.front().TryGet();
        if (mouth == nullptr) return std::string("the jaws are gone");
        return "outer " + std::to_string(mouth->enter1) + " inner " + std::to_string(mouth->enter2) + " food " +
               std::to_string(mouth->eat) + " prey " + std::to_string(mouth->targetSpecifications.TryGet() == victim) + " task " +
               std::to_string(mouth->corRun) + " seen " + std::to_string(a->spec->visible) + " hp " + std::to_string(victim->hp) +
               " bite " + std::to_string(mouth->damage) + " clock " + std::to_string(MyFramework::MyTime::time.load()) +
               " born " + std::to_string(victim->timeDead);
    };
    ASSERT_TRUE(heldUntil([&] { return victim->hp < full; }, 1200)) << "the jaws hurt another player: " << mouthState();
    ASSERT_TRUE(room.FramesUntil([&] { return bOnItsClient->spec->hp < full; })) << "the fall reaches B's own game";
    ASSERT_TRUE(heldUntil([&] { return victim->isDead(); }, 20000)) << "bitten on, B dies";
    EXPECT_EQ(victim->attaker.TryGet(), a->spec.TryGet()) << "the kill is A's";
    // B's game follows: the server's calls of the death and of the return about two seconds
    // later reach it (that each game shows the death itself, at the pace of real frames, is
    // ADeadPlayerIsBackAtFullHealthAboutTwoSecondsAfterItsDeath).
    EXPECT_TRUE(room.FramesUntil([&] {
        return bOnItsClient->spec->isDead() == victim->isDead() && bOnItsClient->spec->hp == victim->hp && victim->isAlive();
    })) << "B's game agrees with the server once B is back";
}

}  // namespace
}  // namespace vantrel::multiplayer

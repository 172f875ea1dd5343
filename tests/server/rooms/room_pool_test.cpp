/*
 * Checks when a room pool opens, closes, numbers and announces rooms, and when it refuses a
 * request. Most tests use a fixture whose host callbacks stand in for room processes: they put a
 * record into the pool's own list and note the call, so a single pass or request can be judged by
 * the vectors opened, closed and announced. Idle and waiting times there move only with the
 * fixture's net clock. The last two tests open real server sessions instead, and run engine frames
 * until an ended session has left the list.
 */
#include "server/rooms/room_pool.h"

#include <gtest/gtest.h>

#include "engine/runtime/runtime.h"
#include "engine/scene/object.h"
#include "engine/scene/world.h"
#include "engine/time/clock.h"
#include "net/session/server.h"
#include "platform/log/log_sink.h"
#include "support/child_process.h"

namespace vantrel::server {
namespace {

using Room = RoomPool::Room;
using RoomData = RoomPool::RoomData;
using RoomType = RoomData::RoomType;

// A pool whose rooms are records only: opening appends one, closing notes it.
class PoolFixture {
public:
    PoolFixture() {
        pool = &runtime.GetWorld().CreateObject("Lobby").AddComponent<RoomPool>();
        RoomPool::Options options;
        options.clock = &netClock;
        pool->Configure(options);
        pool->SetRoomHost(
            [this](const RoomData& data) {
                Room room;
                room.port = nextPort++;
                room.roomData = data;
                room.state = Room::RoomState::WaitPlayers;
                room.lastActiveTime = netClock.RealtimeMilliseconds();
                pool->rooms.push_back(room);
                opened.push_back(data);
                return true;
            },
            [this](Room& room) { closed.push_back(room.port); });
        pool->SetAnnounce([this](const Room& room) { announced.push_back({room.port, room.state, room.count}); });
    }

    /// The pool's port range.
    void Ports(std::uint16_t first, std::uint16_t last) {
        RoomPool::Options options;
        options.clock = &netClock;
        options.firstPort = first;
        options.lastPort = last;
        pool->Configure(options);
    }

    /// A room of template `index` with `count` players, in the list as it is.
    Room& Add(std::size_t index, std::uint8_t count = 0) {
        Room room;
        room.port = nextPort++;
        room.roomData = multiplayer::RoomTemplates()[index];
        room.roomData.id = static_cast<std::uint8_t>(room.port);
        room.count = count;
        room.state = Room::RoomState::WaitPlayers;
        room.lastActiveTime = netClock.RealtimeMilliseconds();
        pool->rooms.push_back(room);
        return pool->rooms.back();
    }

    struct Told {
        std::uint16_t port;
        Room::RoomState state;
        std::uint8_t count;
    };

    engine::ManualClock clock;
    engine::Runtime runtime{clock};
    MyFramework::Network::ManualNetClock netClock;
    RoomPool* pool = nullptr;
    std::uint16_t nextPort = 100;
    std::vector<RoomData> opened;
    std::vector<std::uint16_t> closed;
    std::vector<Told> announced;
};

int TemplateIndex(const RoomData& data) {
    const auto& maps = multiplayer::RoomTemplates();
    for (std::size_t i = 0; i < maps.size(); ++i) {
        // SameKind is asked instead of comparing whole records, because an opened room carries its
        // own id and perhaps a party's name. The result -1 matches no template index, so an
        // unknown room fails the comparison in the test.
        if (maps[i].SameKind(data)) return static_cast<int>(i);
    }
    return -1;
}

/// Supplies every template the pool opens without being asked (the two open cheat templates
/// need an empty room, the others a room with space), so that only the case's rooms decide.
void SupplyAllBut(PoolFixture& f, const std::vector<std::size_t>& except) {
    // With nothing left out this adds twelve rooms at positions 0 to 11, so the next Add lands at
    // 12; with one left out it adds eleven and the next lands at 11. The closedRooms of the cases
    // count on that.
    for (std::size_t i = 3; i < 15; ++i) {
        if (std::find(except.begin(), except.end(), i) == except.end()) f.Add(i, i == 5 || i == 6 ? 0 : 1);
    }
}

TEST(RoomPool, TheControllersEdgeCases) {
    struct Case {
        const char* what;
        std::function<void(PoolFixture&)> setUp;
        int openedTemplate;                    // -1: nothing opened
        std::vector<std::size_t> closedRooms;  // positions in the list before the pass
    };
    const std::vector<Case> cases = {
        {"with 50 rooms nothing is opened, whatever the templates need",
         [](PoolFixture& f) {
             // Templates 3 to 14 have no room here, so the pool has reasons to open one and only
             // the number of rooms holds it back.
             for (int i = 0; i < 50; ++i) f.Add(0, 1);
         },
         -1,
         {}},
        {"an all-level solo room with 15 of 20 players does not supply its template",
         [](PoolFixture& f) {
             SupplyAllBut(f, {3});
             f.Add(3, 15);
         },
         3,
         {}},
        {"with 14 of 20 it does",
         [](PoolFixture& f) {
             SupplyAllBut(f, {3});
             f.Add(3, 14);
         },
         -1,
         {}},
        {"of two empty open cheat rooms idle for five minutes the first is shut down",
         [](PoolFixture& f) {
             SupplyAllBut(f, {5});
             f.Add(5);
             f.Add(5);
             // One millisecond past the limit, since a room idle for exactly kIdleMilliseconds
             // stays, as a later case shows. The lone empty room of template 6 ages just as long
             // and is kept, so idleness alone does not close a cheat room.
             f.netClock.Advance(RoomPool::kIdleMilliseconds + 1);
         },
         -1,
         {11}},
        {"an empty simple room idle for five minutes is shut down even when alone in its band",
         [](PoolFixture& f) {
             SupplyAllBut(f, {});
             f.Add(0);
             f.netClock.Advance(RoomPool::kIdleMilliseconds + 1);
         },
         -1,
         {12}},
        {"an empty simple room idle for under five minutes stays",
         [](PoolFixture& f) {
             SupplyAllBut(f, {});
             f.Add(0);
             f.netClock.Advance(RoomPool::kIdleMilliseconds);
         },
         -1,
         {}},
        {"the party template is not opened unless asked for", [](PoolFixture& f) { SupplyAllBut(f, {}); }, -1, {}},
        {"and opened under the party's name while asked for",
         [](PoolFixture& f) {
             SupplyAllBut(f, {});
             f.pool->needCreatePartyRoom = true;
             f.pool->partyName = "Весна";
         },
         2,
         {}},
        {"an empty party room not asked for is shut down at once",
         [](PoolFixture& f) {
             SupplyAllBut(f, {});
             // The clock is not advanced, so the closing cannot come from idleness.
             f.Add(2);
         },
         -1,
         {12}},
    };
    for (const auto& c : cases) {
        PoolFixture f;
        c.setUp(f);
        std::vector<std::uint16_t> portsBefore;
        // Taken before the pass, because the positions in closedRooms refer to the list as setUp
        // left it.
        for (const auto& room : f.pool->rooms) portsBefore.push_back(room.port);
        const bool opened = f.pool->CreateNewRoomController();
        EXPECT_EQ(opened, c.openedTemplate >= 0) << c.what;
        if (c.openedTemplate >= 0) {
            ASSERT_EQ(f.opened.size(), 1u) << c.what;
            EXPECT_EQ(TemplateIndex(f.opened[0]), c.openedTemplate) << c.what;
            if (f.opened[0].partyRoom) {
                EXPECT_EQ(f.opened[0].roomName, "Весна") << c.what;
            }
        } else {
            EXPECT_TRUE(f.opened.empty()) << c.what;
        }
        std::vector<std::uint16_t> expectedClosed;
        for (auto position : c.closedRooms) expectedClosed.push_back(portsBefore.at(position));
        EXPECT_EQ(f.closed, expectedClosed) << c.what;
    }
}

// The pool keeps thirteen kinds of room open by itself; a small port range must still leave ports
// for the rooms players ask for and for a party's room.
TEST(RoomPool, StandingRoomsLeaveAQuarterOfThePortsAndAtLeastTwoToAskedRooms) {
    struct Case {
        std::uint16_t ports;
        std::size_t most;      // standing rooms the range allows
        std::size_t standing;  // standing rooms opened (twelve kinds at most)
    };
    // Worked from the table: 3 ports keep back 2 and leave 1; 10 keep back a quarter rounded down,
    // 2, and leave 8; 20 keep back 5 and leave 15, of which the standing kinds use 12. For 100
    // ports the answer is 38 and not 75, so there something other than the ports sets the limit.
    for (const Case& c : {Case{1, 0, 0}, Case{3, 1, 1}, Case{10, 8, 8}, Case{20, 15, 12}, Case{100, 38, 12}}) {
        PoolFixture f;
        f.Ports(30000, static_cast<std::uint16_t>(30000 + c.ports - 1));
        EXPECT_EQ(f.pool->MaxStandingRooms(), c.most) << c.ports << " ports";
        // The condition does the work: a pass that opens a room leads to another, and the first
        // that opens none ends the loop. The bound of 40 makes a pool that never settles fail the
        // count below instead of hanging.
        for (int pass = 0; pass < 40 && f.pool->CreateNewRoomController(); ++pass) {
        }
        EXPECT_EQ(f.opened.size(), c.standing) << c.ports << " ports";
        if (c.ports < 3) continue;
        EXPECT_TRUE(f.pool->NeedRoom(1, 3, 0)) << c.ports << " ports";
        f.pool->needCreatePartyRoom = true;
        f.pool->partyName = "Весна";
        EXPECT_TRUE(f.pool->CreateNewRoomController())
            << "a party's room opens beside the standing ones, " << c.ports << " ports";
        // The two ports kept back are now in use: with 3 ports 1 + 2 fills the range, with 10
        // ports 8 + 2 does. The asked room sits at index standing, right after the standing ones,
        // and the party's is last.
        ASSERT_EQ(f.opened.size(), c.standing + 2) << c.ports << " ports";
        EXPECT_EQ(f.opened[c.standing].roomType, RoomType::Simple) << c.ports << " ports";
        EXPECT_TRUE(f.opened.back().partyRoom) << c.ports << " ports";
    }
}

TEST(RoomPool, RoomNumbersSkipThoseStillInUseWhenTheyWrap) {
    PoolFixture f;
    f.Add(0).roomData.id = 1;
    f.Add(0).roomData.id = 2;
    // idRoom is the number tried next, not the one given last: the first room below gets 255
    // itself.
    f.pool->idRoom = 255;
    ASSERT_TRUE(f.pool->NewRoom(multiplayer::RoomTemplates()[3]));
    ASSERT_TRUE(f.pool->NewRoom(multiplayer::RoomTemplates()[3]));
    ASSERT_EQ(f.opened.size(), 2u);
    EXPECT_EQ(f.opened[0].id, 255);
    EXPECT_EQ(f.opened[1].id, 3) << "0 is no number, 1 and 2 are in use";
}

TEST(RoomPool, ARoomRequestOpensTheAskersBandOnlyWhenNoSimpleRoomFits) {
    struct Case {
        std::uint8_t level;
        std::uint8_t minLevel, maxLevel;
    };
    // Bands inside the range run in fives from a multiple of five: 12 falls in 10 to 14, 47 in 45
    // to 49. The ends differ: level 0 gets 1 to 4, and levels 50 and 200 both get the band of 50
    // alone.
    for (const Case& c : {Case{0, 1, 4}, Case{47, 45, 49}, Case{50, 50, 50}, Case{200, 50, 50}, Case{12, 10, 14}}) {
        PoolFixture f;
        EXPECT_TRUE(f.pool->NeedRoom(1, c.level, 0));
        ASSERT_EQ(f.opened.size(), 1u) << int(c.level);
        EXPECT_EQ(f.opened[0].minLevel, c.minLevel) << int(c.level);
        EXPECT_EQ(f.opened[0].maxLevel, c.maxLevel) << int(c.level);
        EXPECT_FALSE(f.opened[0].isTeamPlay);
        // Asked by client 2, so that the limit of one open request per client has no part in the
        // answer; true with nothing opened means an existing room serves.
        EXPECT_TRUE(f.pool->NeedRoom(2, c.level, 0));
        EXPECT_EQ(f.opened.size(), 1u) << "the room just opened fits the same asker";
    }
    PoolFixture team;
    team.pool->NeedRoom(1, 3, 2);
    ASSERT_EQ(team.opened.size(), 1u);
    EXPECT_TRUE(team.opened[0].isTeamPlay);
}

// A room process reports the room it was asked for later: until then the asker's request is
// open and its next one refused. Requests never take the pool past its most rooms.
TEST(RoomPool, RoomRequestsStopAtTheMostRoomsAndAtOneOpenRequestPerClient) {
    struct Case {
        const char* what;
        std::size_t roomsBefore;
        bool reported;                                                // the room process reports each room it is asked for
        std::uint32_t waitMs;                                         // between the two requests
        std::vector<std::pair<std::int32_t, std::uint8_t>> requests;  // asker, level
        std::vector<bool> answered;
        std::size_t opened;
    };
    const std::vector<Case> cases = {
        {"a second request while the first is open", 0, false, 0, {{1, 3}, {1, 12}}, {true, false}, 1},
        {"another client's request", 0, false, 0, {{1, 3}, {2, 12}}, {true, true}, 2},
        {"a request after its room opened", 0, true, 0, {{1, 3}, {1, 12}}, {true, true}, 2},
        {"a request after the wait for the room ran out",
         0,
         false,
         RoomPool::kWaitForProcessMs,
         {{1, 3}, {1, 12}},
         {true, true},
         2},
        {"the pool holds its most rooms", RoomPool::kMaxPoolRooms, true, 0, {{1, 3}}, {false}, 0},
        {"the last room taken by an unreported request",
         RoomPool::kMaxPoolRooms - 1,
         false,
         0,
         {{1, 3}, {2, 12}},
         {true, false},
         1},
    };
    for (const Case& c : cases) {
        PoolFixture f;
        // Full rooms of another band, which no request can join.
        for (std::size_t i = 0; i < c.roomsBefore; ++i) {
            Room& full = f.Add(3, 255);
            full.roomData.minLevel = full.roomData.maxLevel = 40;
        }
        std::vector<RoomData> asked;
        // Replaces the fixture's host, so opened stays empty and asked counts instead. Without the
        // report the host's true leaves nothing in the list: the room exists only as an open
        // request, and the pool has to count it toward its limit. With kMaxPoolRooms - 1 rooms
        // listed and one such request, the next client is refused.
        f.pool->SetRoomHost(
            [&](const RoomData& data) {
                asked.push_back(data);
                if (c.reported) {
                    Room room;
                    room.port = f.nextPort++;
                    room.roomData = data;
                    f.pool->Upsert(room, 1);
                }
                return true;
            },
            [](Room&) {});
        for (std::size_t i = 0; i < c.requests.size(); ++i) {
            // The wait falls between requests and not before the first. Advancing by exactly
            // kWaitForProcessMs is already enough to expire the open one.
            if (i > 0) f.netClock.Advance(c.waitMs);
            EXPECT_EQ(f.pool->NeedRoom(c.requests[i].first, c.requests[i].second, 0), c.answered[i])
                << c.what << ", request " << i;
        }
        EXPECT_EQ(asked.size(), c.opened) << c.what;
        EXPECT_LE(f.pool->rooms.size(), RoomPool::kMaxPoolRooms) << c.what;
    }
}

TEST(RoomPool, EveryChangeOfARoomIsToldAndItsEndRemovesIt) {
    PoolFixture f;
    Room& room = f.Add(3);
    // Copied first, because DeleteRoomData removes the record that room refers to.
    const std::uint16_t port = room.port;
    f.pool->SetCount(port, 4);
    f.pool->SetCount(port, 4);  // no change, nothing told
    f.pool->SetState(port, Room::RoomState::GameStart);
    f.pool->DeleteRoomData(port);
    ASSERT_EQ(f.announced.size(), 3u);
    EXPECT_EQ(f.announced[0].count, 4);
    EXPECT_EQ(f.announced[1].state, Room::RoomState::GameStart);
    EXPECT_EQ(f.announced[2].state, Room::RoomState::GameDestroy);
    EXPECT_TRUE(f.pool->rooms.empty());
}

// Real room sessions: each on a port of the range, at its own centre of the one world.
TEST(RoomPool, LocalRoomServersTakeFreePortsOfTheRangeEachAtItsOwnCentre) {
    engine::ManualClock clock;
    engine::Runtime runtime{clock};
    auto& pool = runtime.GetWorld().CreateObject("Lobby").AddComponent<RoomPool>();
    RoomPool::Options options;
    options.firstPort = 0;  // let the system choose: the test must not depend on free fixed ports
    options.lastPort = 0;
    pool.Configure(options);
    // An inactive pool still drops ended sessions in its frames, which the second half relies on.
    pool.active = false;  // no rooms of its own: this test opens them
    std::vector<Room> told;
    pool.SetAnnounce([&told](const Room& room) { told.push_back(room); });
    auto* first = pool.AddLocalServer(multiplayer::RoomTemplates()[3]);
    ASSERT_NE(first, nullptr);
    ASSERT_EQ(pool.rooms.size(), 1u);
    EXPECT_EQ(pool.rooms[0].port, first->Port());
    EXPECT_EQ(pool.rooms[0].state, Room::RoomState::WaitPlayers);
    EXPECT_EQ(first->centrGame, MyFramework::Network::Server::GetGameCenter(first->Port()));
    ASSERT_EQ(told.size(), 1u);

    first->TurnOffNetwork();
    clock.Advance(2.0);
    runtime.RunFrame();
    runtime.RunFrame();
    EXPECT_TRUE(pool.rooms.empty()) << "an ended session leaves the list";
    ASSERT_GE(told.size(), 2u);
    EXPECT_EQ(told[1].state, Room::RoomState::GameDestroy);
}

// A range of one port: while a room holds it, the pool's every try says so once, and it says
// so again only when the port is free and a room opens on it.
TEST(RoomPool, AllPortsTakenIsLoggedOnceUntilOneIsFreeAgain) {
    engine::ManualClock clock;
    engine::Runtime runtime{clock};
    auto& pool = runtime.GetWorld().CreateObject("Lobby").AddComponent<RoomPool>();
    RoomPool::Options options;
    options.firstPort = options.lastPort = static_cast<std::uint16_t>(test_support::FreeUdpPort());
    pool.Configure(options);
    pool.active = false;
    std::vector<std::string> taken, freed;
    // The messages are told apart by their wording, so rewording either one in the pool breaks the
    // counts below.
    platform::SetLogSink([&](platform::LogLevel, std::string_view, std::string_view message) {
        if (message.find("no free port") != std::string_view::npos) taken.emplace_back(message);
        if (message.find("free again") != std::string_view::npos) freed.emplace_back(message);
    });
    auto* first = pool.AddLocalServer(multiplayer::RoomTemplates()[3]);
    ASSERT_NE(first, nullptr) << "the range's port was free";
    // Each try fails because the first room still holds the range's one port; frames run between
    // tries so that a message repeated per frame would show up in the count.
    for (int frame = 0; frame < 5; ++frame) {
        EXPECT_EQ(pool.AddLocalServer(multiplayer::RoomTemplates()[3]), nullptr);
        runtime.RunFrame();
    }
    EXPECT_EQ(taken.size(), 1u);
    EXPECT_TRUE(freed.empty());

    first->TurnOffNetwork();
    // Gives the session up to ten simulated seconds to end, one frame for each, and stops as soon
    // as the list is empty. The next AddLocalServer counts on the port being free by then.
    for (int frame = 0; frame < 10 && !pool.rooms.empty(); ++frame) {
        clock.Advance(1.0);
        runtime.RunFrame();
    }
    ASSERT_TRUE(pool.rooms.empty());
    EXPECT_NE(pool.AddLocalServer(multiplayer::RoomTemplates()[3]), nullptr);
    // Success after a failure reports the port as free once, which also arms the taken message
    // again: the two tries below add one more, making 2.
    ASSERT_EQ(freed.size(), 1u);
    EXPECT_NE(freed[0].find(std::to_string(options.firstPort)), std::string::npos) << freed[0];
    // Taken again: told again, once.
    EXPECT_EQ(pool.AddLocalServer(multiplayer::RoomTemplates()[3]), nullptr);
    EXPECT_EQ(pool.AddLocalServer(multiplayer::RoomTemplates()[3]), nullptr);
    EXPECT_EQ(taken.size(), 2u);
    platform::SetLogSink({});
}

}  // namespace
}  // namespace vantrel::server

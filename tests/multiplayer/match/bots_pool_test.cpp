/*
 * Tests how the pool fills a match with bots: how many may play beside the players present, which
 * rooms have them at all, and which levels they get. Bots are either in use or free, and AddBot
 * decides between the two by the current player count. StartPool sets the limit from the kind of
 * room, so the room's name and party flag have to be set before it.
 */
#include "multiplayer/match/bots_pool.h"

#include <set>

#include <gtest/gtest.h>

#include "multiplayer/match/bots_multiplayer_bot.h"
#include "multiplayer/match/match_room_support.h"

namespace vantrel::multiplayer {
namespace {

using testing::MatchRoom;

// The callback keeps a pointer to this object and reads players at the moment of the call, so a
// test can change the number at any time. The object must therefore not be copied or moved after
// construction.
struct Pool {
    explicit Pool(MatchRoom& room) {
        auto& holder = room.world().CreateObject("Bots");
        pool = &holder.AddComponent<BotsPool>();
        pool->server = room.server;
        pool->field.centre = {room.server->centrGame[0], room.server->centrGame[1]};
        pool->playerCount = [this] { return players; };
    }
    BotsPool* pool;
    std::size_t players = 0;
};

TEST(MatchBotPool, BotsPlayWhileAtMostTheLimitLessThePlayersArePlaying) {
    MatchRoom room;
    Pool bots(room);
    std::vector<MultiplayerBot*> made;
    for (int i = 0; i < 12; ++i) made.push_back(room.Make<MultiplayerBot>(RoomTemplate::MultiplayerBot));

    // No players: every bot waits, hidden.
    bots.pool->AddBot(*made[0]);
    EXPECT_EQ(bots.pool->botsFree.size(), 1u);
    EXPECT_FALSE(made[0]->active);
    EXPECT_FALSE(made[0]->GetObject().Children()[0]->ActiveSelf());

    bots.players = 3;
    // The first bot is added a second time and moves out of the waiting list. It is not counted
    // twice: 10 in use and 2 free make 12.
    for (auto* bot : made) bots.pool->AddBot(*bot);
    // A bot joins while the number in play is not above the limit less the players. At 9 the next
    // one is still let in, at 10 it has to wait.
    EXPECT_EQ(bots.pool->botsUse.size(), 10u) << "12 - 3 = 9 in play before the last one joins";
    EXPECT_EQ(bots.pool->botsFree.size(), 2u);
    for (const auto& bot : bots.pool->botsUse) {
        EXPECT_TRUE(bot->active);
        EXPECT_FALSE(bot->field.Outside(bot->GetObject().transform.Position()));
    }
}

TEST(MatchBotPool, PartyRoomsHaveNoBotsButThePeaceRoom) {
    struct Case {
        bool party;
        const char* name;
        std::int32_t expected;
    };
    // The party flag alone sets the limit to 0, and only the name "Peace Room" brings back the
    // usual 12.
    for (const Case& c : {Case{false, "", 12}, Case{true, "Ocean Cup", 0}, Case{true, "Peace Room", 12}}) {
        MatchRoom room;
        Pool bots(room);
        bots.pool->partyRoom = c.party;
        bots.pool->roomName = c.name;
        bots.pool->StartPool();
        EXPECT_EQ(bots.pool->maxBot, c.expected) << c.name;
    }
}

TEST(MatchBotPool, LevelsComeFromTheRoomsBandCappedAtFifty) {
    MatchRoom room;
    Pool bots(room);
    struct Case {
        std::int32_t low, high, least, most;
    };
    // A lower bound of 0 is raised to 1 and an upper bound of 255 is cut to 50. Both bounds can be
    // drawn.
    for (const Case& c : {Case{1, 1, 1, 1}, Case{0, 1, 1, 1}, Case{30, 40, 30, 40}, Case{45, 255, 45, 50}}) {
        bots.pool->minLevel = c.low;
        bots.pool->maxLevel = c.high;
        std::set<std::int32_t> seen;
        // The widest band has 11 levels, so 400 draws are plenty for both ends to turn up. The set
        // is sorted, which puts them first and last.
        for (int i = 0; i < 400; ++i) seen.insert(bots.pool->DrawLevel());
        EXPECT_EQ(*seen.begin(), c.least) << c.low << ".." << c.high;
        EXPECT_EQ(*seen.rbegin(), c.most) << c.low << ".." << c.high;
    }
}

TEST(MatchBotPool, ABotThatCannotBeGeneratedIsRemovedAndTheLoopTriesAgain) {
    MatchRoom room;
    auto client = room.Join();
    Pool bots(room);
    // With no players the pool would let no bot play, so one is needed for the loop to try at all.
    bots.players = 1;
    bots.pool->StartPool();  // no mob generator in this world
    room.Frames(200);
    EXPECT_TRUE(bots.pool->Records().empty());
    EXPECT_TRUE(bots.pool->botsUse.empty());
    // The extra frames let the last removals reach the client, which must be left without any bot
    // objects.
    room.Frames(30);
    EXPECT_EQ(client->ObjectCount(), 0u);
}

}  // namespace
}  // namespace vantrel::multiplayer

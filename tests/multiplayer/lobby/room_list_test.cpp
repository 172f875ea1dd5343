/*
 * Exercises the logic behind the room list screen without any interface: which rooms become
 * buttons and in what order, which ones quick join may pick, and what the texts and counters say.
 * Rooms are built in memory and identified by port. The player's level selects a band, the band
 * and the map filter decide which rooms fit, and a null room stands for the button that opens a
 * new one.
 */
#include "multiplayer/lobby/room_list.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace vantrel::multiplayer {
namespace {

using RoomData = NetworkConstants::RoomData;
using RoomType = RoomData::RoomType;

// A non-empty name also makes the room a party room, the way the sorting recognises its named
// rooms. Rooms start out waiting for players, and a test changes the state afterwards if it needs
// another.
Room MakeRoom(std::uint16_t port, std::uint8_t lo, std::uint8_t hi, RoomType type, bool team = false, std::string name = "",
              std::uint8_t count = 0) {
    Room room;
    room.port = port;
    // The name is tested here before the next line moves it away. In the other order the party
    // flag would be read from a moved-from string.
    room.roomData = RoomData(lo, hi, type, team, !name.empty());
    room.roomData.roomName = std::move(name);
    room.roomData.id = static_cast<std::uint8_t>(port % 100);
    room.count = count;
    room.state = Room::RoomState::WaitPlayers;
    return room;
}

// Turns buttons into ports so that an order can be compared at a glance. The new-room button is a
// null pointer and becomes 0, so the rooms in these tests use ports from 1 upwards.
std::vector<int> Ports(const std::vector<const Room*>& buttons) {
    std::vector<int> out;
    for (const Room* r : buttons) out.push_back(r == nullptr ? 0 : r->port);
    return out;
}

// Used in place of the translation. The angle brackets show which pieces of a text were looked up
// as keys and which, like a party name, were used as they are.
std::string Key(const std::string& key) { return "<" + key + ">"; }

TEST(RoomListScreen, LevelBandsOfTheNewRoomButtonAndTheLobby) {
    struct Case {
        int level, lo, hi;
    };
    // Bands are five levels wide from 5 on, so 47 falls into 45-49. The ends differ: 0 joins the
    // first band of 1-4, and everything from 50 up shares a band of one level.
    for (const Case c : {Case{0, 1, 4}, Case{1, 1, 4}, Case{4, 1, 4}, Case{5, 5, 9}, Case{7, 5, 9}, Case{47, 45, 49},
                         Case{49, 45, 49}, Case{50, 50, 50}, Case{200, 50, 50}}) {
        const LevelBand band = BandOf(static_cast<std::uint8_t>(c.level));
        EXPECT_EQ(band, (LevelBand{static_cast<std::uint8_t>(c.lo), static_cast<std::uint8_t>(c.hi)})) << c.level;
    }
}

TEST(RoomListScreen, ButtonsComeInTheirPassesWithTheNewRoomButtonAfterTheOwnBand) {
    const std::vector<Room> rooms = {
        MakeRoom(1, 5, 9, RoomType::Cheat),                       // other kind, own band: pass 4
        MakeRoom(2, 1, 50, RoomType::AllLevel),                   // all-level: pass 5
        MakeRoom(3, 10, 14, RoomType::Simple),                    // other band: pass 6
        MakeRoom(4, 1, 255, RoomType::Cheat, true, "Black Sea"),  // named: first, whatever its band
        MakeRoom(5, 5, 9, RoomType::Simple),                      // own band: pass 2
    };
    // Level 7 belongs to the band 5-9. Port 5 is an ordinary room of that band, so no new-room
    // button appears and the result has no 0.
    EXPECT_EQ(Ports(SortButtons(rooms, 7, 0)), (std::vector<int>{4, 5, 1, 2, 3}));
    // Without a room of the own band the new-room button follows the named rooms.
    const std::vector<Room> noOwn(rooms.begin(), rooms.begin() + 4);
    EXPECT_EQ(Ports(SortButtons(noOwn, 7, 0)), (std::vector<int>{4, 0, 1, 2, 3}));
    // Filter 3 passes no unnamed room; the named one stays, and the new-room button.
    EXPECT_EQ(Ports(SortButtons(rooms, 7, 3)), (std::vector<int>{4, 0}));
    // An ended room is never shown.
    std::vector<Room> ended = rooms;
    // Index 4 is port 5, the only ordinary room of the player's band. Once it has ended, the
    // new-room button comes back in its place.
    ended[4].state = Room::RoomState::GameEnd;
    EXPECT_EQ(Ports(SortButtons(ended, 7, 0)), (std::vector<int>{4, 0, 1, 2, 3}));
}

TEST(RoomListScreen, MapFilterAndTheFilterOfARoomRequest) {
    const RoomData solo(1, 3, RoomType::Simple, false, false);
    const RoomData team(1, 3, RoomType::Simple, true, false);
    // Filter 0 lets both kinds through, 1 only rooms without teams, 2 only team rooms, and 3
    // neither.
    EXPECT_TRUE(MapEnterToFilter(solo, 0) && MapEnterToFilter(team, 0));
    EXPECT_TRUE(MapEnterToFilter(solo, 1) && !MapEnterToFilter(team, 1));
    EXPECT_TRUE(!MapEnterToFilter(solo, 2) && MapEnterToFilter(team, 2));
    EXPECT_FALSE(MapEnterToFilter(solo, 3));
    // The drawn team mode only speaks for a player who chose no filter.
    EXPECT_EQ(RequestFilter(true, 0), 2);
    // The player asked for rooms without teams, and the drawn team mode must not override that.
    EXPECT_EQ(RequestFilter(true, 1), 1);
    EXPECT_EQ(RequestFilter(false, 0), 0);
    EXPECT_EQ(RequestFilter(false, 2), 2);
}

TEST(RoomListScreen, QuickJoinTakesOnlyOrdinaryRoomsWithAPlaceForTheLevel) {
    const std::vector<Room> rooms = {
        MakeRoom(1, 5, 9, RoomType::Simple, false, "", 20),  // full
        MakeRoom(2, 5, 9, RoomType::Cheat),                  // another kind
        MakeRoom(3, 10, 14, RoomType::Simple),               // another band
        MakeRoom(4, 1, 50, RoomType::AllLevel),
    };
    // Each room fails for its own reason at level 7. Port 4 would accept the level, but all-level
    // rooms are left to AllLevelCandidates and do not count here.
    EXPECT_TRUE(QuickJoinCandidates(rooms, 7, 0).empty()) << "a full room of the band asks for a new one";
    EXPECT_EQ(Ports(QuickJoinCandidates(rooms, 12, 0)), (std::vector<int>{3}));
    EXPECT_EQ(Ports(AllLevelCandidates(rooms, 0)), (std::vector<int>{4}));
    // The all-level room is not a team room, so filter 2 removes it.
    EXPECT_TRUE(AllLevelCandidates(rooms, 2).empty());
}

TEST(RoomListScreen, ButtonTextsOfRoomKinds) {
    Room cheat = MakeRoom(1, 10, 60, RoomType::Cheat);
    Room simple = MakeRoom(2, 10, 60, RoomType::Simple, false, "", 3);
    Room party = MakeRoom(3, 1, 255, RoomType::Cheat, true, "Halloween");
    const auto c = ButtonTexts(&cheat, 12, 0, false, Key);
    EXPECT_EQ(c.name, "<Все против всех>\n<Удивительные мутации>");
    EXPECT_EQ(c.level, "<Уровень>\n10-50") << "a mutation room's band shows up to 50";
    // The icon text is filled in even though the icon is hidden, so a caller has to look at
    // iconShown first.
    EXPECT_TRUE(!c.iconShown && c.iconText == "MAX");
    const auto s = ButtonTexts(&simple, 12, 0, false, Key);
    EXPECT_EQ(s.level, "<Уровень>\n10-60");
    EXPECT_EQ(s.count, "3/20");
    EXPECT_TRUE(s.interactable);
    EXPECT_FALSE(ButtonTexts(&simple, 9, 0, false, Key).interactable) << "a band without the level";
    const auto p = ButtonTexts(&party, 200, 0, false, Key);
    EXPECT_EQ(p.name, "Halloween");
    EXPECT_TRUE(p.iconShown && p.iconText == "Party" && p.level.empty());
    // Without a room the texts come from the player: level 47 gives the band 45-49, and the drawn
    // team mode gives the name because filter 0 leaves the choice open.
    const auto fresh = ButtonTexts(nullptr, 47, 0, true, Key);
    EXPECT_EQ(fresh.name, "<Командный бой>");
    EXPECT_EQ(fresh.level, "<Уровень>\n45-49");
    EXPECT_EQ(fresh.count, "0/15");
    EXPECT_TRUE(fresh.interactable) << "the new-room button can always be pressed";
    // Filter 1 beats the drawn team mode, the same rule that RequestFilter follows.
    EXPECT_EQ(ButtonTexts(nullptr, 47, 1, true, Key).name, "<Все против всех>");
    EXPECT_EQ(HeaderTexts(simple.roomData, Key).level, "10-60") << "headers show the band without the word";
    // A mutation room keeps the word and the upper limit of 50 in its header too, unlike the
    // ordinary room above.
    EXPECT_EQ(HeaderTexts(cheat.roomData, Key).level, "<Уровень>\n10-50");
}

// The counters come from the list: players waiting and playing, and rooms, without ended ones.
TEST(RoomListScreen, CountersAddUpTheListedRooms) {
    std::vector<Room> rooms = {MakeRoom(1, 1, 4, RoomType::Simple, false, "", 3),
                               MakeRoom(2, 5, 9, RoomType::Simple, false, "", 7),
                               MakeRoom(3, 1, 50, RoomType::AllLevel, false, "", 2)};
    rooms[1].state = Room::RoomState::GameStart;
    rooms[2].state = Room::RoomState::GameEnd;
    // Players come to 3 + 7 = 10, of whom the 7 in the started room are playing, in 2 rooms. The
    // ended room adds neither its 2 players nor itself.
    EXPECT_EQ(CountsOf(rooms), (LobbyCounts{10, 7, 2}));
    EXPECT_EQ(CountsOf({}), (LobbyCounts{0, 0, 0}));
}

TEST(RoomListScreen, OnlyPartyRoomsNamedBlackAnywhereAreDrawnInBlackAndWhite) {
    EXPECT_TRUE(IsBlackAndWhite(MakeRoom(1, 1, 255, RoomType::Cheat, true, "Deep Black Night").roomData));
    // Built without a name, so the party flag stays off. Setting the name afterwards does not turn
    // it on, and the name alone is not enough.
    Room named = MakeRoom(2, 1, 3, RoomType::Simple);
    named.roomData.roomName = "Black";
    EXPECT_FALSE(IsBlackAndWhite(named.roomData));
}

}  // namespace
}  // namespace vantrel::multiplayer

/*
 * Covers single room records, the package that carries a list of them, and the merging of received
 * rooms into a known list. A package is one count byte followed by the records, read until the
 * count is reached or a record turns out to be incomplete. The port identifies a room when lists
 * are merged, and the state decides whether it stays.
 */
#include "multiplayer/lobby/room.h"

#include <gtest/gtest.h>

namespace vantrel::multiplayer {
namespace {

// The room data comes from a template, so the tests only vary what the list itself looks at.
Room MakeRoom(std::uint16_t port, Room::RoomState state, std::uint8_t count = 0) {
    Room room;
    room.port = port;
    room.state = state;
    room.count = count;
    room.roomData = RoomTemplates()[3];
    return room;
}

TEST(RoomList, ARoomRecordComesBackWithPortStateAndCount) {
    auto room = MakeRoom(20105, Room::RoomState::GameStart, 12);
    room.roomData.roomName = "p";
    const auto bytes = room.ToBytes();
    // The room data after the header takes 12 bytes: the fixed eleven and one for the name "p".
    // This has nothing to do with the player count, which is also 12.
    EXPECT_EQ(bytes.size(), Room::kHeaderBytes + 12);
    std::size_t offset = 0;
    auto back = Room::ToRoomData(bytes, offset);
    ASSERT_TRUE(back);
    EXPECT_EQ(back->port, 20105);
    EXPECT_EQ(back->state, Room::RoomState::GameStart);
    EXPECT_EQ(back->count, 12);
    EXPECT_EQ(back->roomData.roomName, "p");
    std::size_t shortOffset = 0;
    EXPECT_FALSE(Room::ToRoomData(std::span(bytes).first(bytes.size() - 1), shortOffset));
}

TEST(RoomList, APackageHoldsAtMost255RoomsAndNoneWhenThereIsNoRoom) {
    // An empty list gives no bytes at all, not a package with a count of 0.
    EXPECT_TRUE(RoomListPackage({}).empty());
    std::vector<Room> many;
    for (std::uint16_t i = 0; i < 300; ++i)
        many.push_back(MakeRoom(static_cast<std::uint16_t>(20000 + i), Room::RoomState::WaitPlayers));
    const auto package = RoomListPackage(many);
    ASSERT_FALSE(package.empty());
    EXPECT_EQ(package[0], 255);
    const auto rooms = ReadRoomListPackage(package);
    ASSERT_EQ(rooms.size(), 255u);
    // The first 255 rooms are the ones kept, so the last port is 20000 + 254 = 20254.
    EXPECT_EQ(rooms.back().port, 20254);
}

TEST(RoomList, AShortRecordEndsThePackageKeepingTheRoomsBeforeIt) {
    std::vector<Room> two = {MakeRoom(1, Room::RoomState::WaitPlayers), MakeRoom(2, Room::RoomState::WaitPlayers)};
    auto package = RoomListPackage(two);
    package.pop_back();
    // The count still says two, but the second record lacks its last byte, so reading stops after
    // the first.
    EXPECT_EQ(ReadRoomListPackage(package).size(), 1u);
    package[0] = 200;  // a count larger than the records
    EXPECT_EQ(ReadRoomListPackage(package).size(), 1u);
}

TEST(RoomList, MergingUpdatesByPortAndDropsEndedRooms) {
    std::vector<Room> rooms;
    MergeRoom(rooms, MakeRoom(5, Room::RoomState::GameEnd));
    EXPECT_TRUE(rooms.empty()) << "an unknown room that has ended is appended and removed at once";
    MergeRoom(rooms, MakeRoom(5, Room::RoomState::WaitPlayers));
    MergeRoom(rooms, MakeRoom(6, Room::RoomState::WaitPlayers));
    // Port 5 is already listed, so its entry is overwritten where it stands: it stays at index 0
    // and the list does not grow.
    MergeRoom(rooms, MakeRoom(5, Room::RoomState::GameStart, 3));
    ASSERT_EQ(rooms.size(), 2u);
    EXPECT_EQ(rooms[0].count, 3);
    EXPECT_EQ(rooms[0].state, Room::RoomState::GameStart);
    // A destroyed room leaves the list just like an ended one.
    MergeRoom(rooms, MakeRoom(6, Room::RoomState::GameDestroy));
    ASSERT_EQ(rooms.size(), 1u);
    EXPECT_EQ(rooms[0].port, 5);
}

TEST(RoomList, TheTemplatesLevelBandsShareLevel25) {
    const auto& maps = RoomTemplates();
    Room r8;
    r8.roomData = maps[8];
    Room r9;
    r9.roomData = maps[9];
    // Both bounds of a band are inclusive, so level 25 fits two templates, and code that looks for
    // the first match depends on their order.
    EXPECT_TRUE(r8.CanPlayForLevel(25));
    EXPECT_TRUE(r9.CanPlayForLevel(25));
    EXPECT_EQ(maps[2].maxPlayers, 50);
    EXPECT_EQ(maps[2].maxTeam, 8);
    EXPECT_TRUE(maps[2].partyRoom);
}

}  // namespace
}  // namespace vantrel::multiplayer

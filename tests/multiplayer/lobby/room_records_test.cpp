/*
 * Pins down the byte layout of the room and party reward records by writing them, reading them
 * back and damaging them. Both have a fixed part of eleven bytes, including the counts of their
 * variable parts. Readers take an offset into a larger buffer: success moves it past the record,
 * which lets records follow one another, and a refused room record leaves it where it was.
 */
#include "multiplayer/lobby/room_records.h"

#include <gtest/gtest.h>

namespace vantrel::multiplayer {
namespace {

using RoomData = NetworkConstants::RoomData;
using PartyReward = NetworkConstants::PartyReward;

TEST(RoomRecords, ARoomDataIsElevenBytesPlusItsNameAndSprites) {
    RoomData plain;
    EXPECT_EQ(plain.ToBytes().size(), 11u);

    RoomData named(11, 25, RoomData::RoomType::Cheat, true, false);
    named.id = 7;
    named.roomName = "abc";
    named.gameSpriteIndexs = {4, 9};
    const auto bytes = named.ToBytes();
    // Eleven fixed bytes, three for "abc" and two sprites make 16.
    ASSERT_EQ(bytes.size(), 16u);

    std::size_t offset = 0;
    auto back = RoomData::FromBytes(bytes, offset);
    ASSERT_TRUE(back);
    EXPECT_EQ(offset, 16u);
    EXPECT_EQ(back->minLevel, 11);
    EXPECT_EQ(back->maxLevel, 25);
    EXPECT_EQ(back->roomType, RoomData::RoomType::Cheat);
    EXPECT_EQ(back->id, 7);
    EXPECT_TRUE(back->isTeamPlay);
    // Neither the player limit nor the size was set above, so these are the defaults carried
    // through the bytes.
    EXPECT_EQ(back->maxPlayers, 20);
    EXPECT_EQ(back->roomSize, 55);
    EXPECT_EQ(back->roomName, "abc");
    EXPECT_EQ(back->gameSpriteIndexs, (std::vector<std::uint8_t>{4, 9}));
}

TEST(RoomRecords, AFlagByteOtherThanOneReadsFalse) {
    auto bytes = RoomData(1, 3, RoomData::RoomType::Simple, false, false).ToBytes();
    bytes[6] = 2;  // team play
    bytes[8] = 2;  // party room
    std::size_t offset = 0;
    auto back = RoomData::FromBytes(bytes, offset);
    ASSERT_TRUE(back);
    EXPECT_FALSE(back->isTeamPlay);
    EXPECT_FALSE(back->partyRoom);
}

// Counts on the wire that promise more bytes than there are: refused, the offset unmoved.
TEST(RoomRecords, RecordsWhoseCountsRunPastTheEndAreRefused) {
    RoomData room;
    room.roomName = "abc";
    room.gameSpriteIndexs = {1, 2};
    // In these 16 bytes the name count is at index 9 and the name at 10 to 12. The sprite count
    // follows at 13 and the sprites at 14 and 15, so its position depends on the length of the
    // name.
    const auto whole = room.ToBytes();
    struct Case {
        const char* what;
        std::vector<std::uint8_t> bytes;
    };
    std::vector<Case> cases = {
        {"under the fixed eleven bytes", {whole.begin(), whole.begin() + 10}},
        {"name count past the end",
         [&] {
             auto b = whole;
             b[9] = 200;
             return b;
         }()},
        {"sprite count past the end",
         [&] {
             auto b = whole;
             // Promises three sprites where only two bytes are left.
             b[13] = 3;
             return b;
         }()},
        {"cut inside the sprites", {whole.begin(), whole.end() - 1}},
    };
    for (const auto& c : cases) {
        std::size_t offset = 0;
        EXPECT_FALSE(RoomData::FromBytes(c.bytes, offset)) << c.what;
        EXPECT_EQ(offset, 0u) << c.what;
    }
    // An offset beyond the buffer must be caught before the remaining length is worked out, since
    // an unsigned subtraction would wrap round to a huge number.
    std::size_t pastEnd = whole.size() + 1;
    EXPECT_FALSE(RoomData::FromBytes(whole, pastEnd));
}

TEST(RoomRecords, ANameOfMoreThan255BytesIsCutAtACharacterBoundary) {
    RoomData room;
    // A plain cut at 255 bytes would keep the first half of the last character, so the whole
    // character goes and 254 bytes remain.
    room.roomName = std::string(254, 'a') + "\xD0\x96";  // 256 bytes, the last character two bytes wide
    std::size_t offset = 0;
    auto back = RoomData::FromBytes(room.ToBytes(), offset);
    ASSERT_TRUE(back);
    EXPECT_EQ(back->roomName, std::string(254, 'a'));
}

TEST(RoomRecords, APartyRewardCarriesEverythingButTheWinner) {
    PartyReward empty;
    // The winner's id is set but adds nothing to the size, and it comes back empty below.
    empty.userID = {1, 2, 3};
    EXPECT_EQ(empty.ToBytes().size(), 11u);

    PartyReward prize{"Весна", 2, static_cast<PartyReward::RewardType>(5), 300, "X7", {9}};
    const auto bytes = prize.ToBytes();
    std::size_t offset = 0;
    auto back = PartyReward::FromBytes(bytes, offset);
    ASSERT_TRUE(back);
    EXPECT_EQ(offset, bytes.size());
    EXPECT_EQ(back->partyName, "Весна");
    EXPECT_EQ(back->place, 2);
    EXPECT_EQ(static_cast<int>(back->rewardType), 5);
    EXPECT_EQ(back->reward, 300);
    EXPECT_EQ(back->code, "X7");
    EXPECT_TRUE(back->userID.empty());

    // Tries each shorter length from 0 up to one byte less than the whole, so a cut in the fixed
    // part, the name or the code is refused alike.
    for (std::size_t cut = 0; cut < bytes.size(); ++cut) {
        std::size_t at = 0;
        EXPECT_FALSE(PartyReward::FromBytes(std::span(bytes).first(cut), at)) << cut;
    }
}

}  // namespace
}  // namespace vantrel::multiplayer

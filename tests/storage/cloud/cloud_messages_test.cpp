/*
 * Builds requests and replies with the writer functions, reads them back with ReadRequest and
 * ReadReply, and checks that the fields survive. Damaged replies must come back empty as a whole,
 * since a reader that kept the good part would pass off a cut list as complete. The last two tests
 * cover the text inside the messages: which record names are accepted, and how a player's id and
 * secret share one field.
 */
#include "storage/cloud/cloud_messages.h"

#include <gtest/gtest.h>

namespace MyFramework::Network::CloudMessages {
namespace {

TEST(CloudMessages, RequestsAndRepliesReadBackAsWritten) {
    const Bytes record = {9, 8, 7};
    auto get = ReadRequest(GetRequest("gpg_a:00ff", "MainData", 41));
    ASSERT_TRUE(get);
    EXPECT_EQ(get->kind, RequestKind::Get);
    EXPECT_EQ(get->player, "gpg_a:00ff");
    EXPECT_EQ(get->name, "MainData");
    EXPECT_EQ(get->requestId, 41);
    auto store = ReadRequest(StoreRequest("p:01", "Creature.Singleplayer.-4", record));
    ASSERT_TRUE(store);
    EXPECT_EQ(store->data, record);
    auto all = ReadRequest(GetAllRequest("p:01", -3));
    ASSERT_TRUE(all);
    // Request ids are signed, so a negative one must come back unchanged.
    EXPECT_EQ(all->requestId, -3);
    EXPECT_EQ(ReadRequest(DeleteRequest("p:01", "MainData"))->kind, RequestKind::Delete);

    auto data = ReadReply(DataReply(5, record));
    ASSERT_TRUE(data);
    EXPECT_EQ(data->requestId, 5);
    EXPECT_EQ(data->data, record);
    EXPECT_EQ(ReadReply(NoFoundReply(6))->kind, ReplyKind::NoFoundData);
    // An empty list is a valid reply of its own, unlike NoFoundData or a failed read.
    auto none = ReadReply(AllDataReply(7, {}));
    ASSERT_TRUE(none);
    EXPECT_TRUE(none->records.empty());
}

TEST(CloudMessages, AnAllDataReplyCutAtAnyLengthIsRefusedWhole) {
    const Bytes whole = AllDataReply(
        3, {{"MainData", Bytes(20, 1)}, {"Creature.Multiplayer.12", {}}, {"Creature.Singleplayer.-1", {4, 5}}});
    const auto read = ReadReply(whole);
    ASSERT_TRUE(read);
    ASSERT_EQ(read->records.size(), 3U);
    EXPECT_EQ(read->records[2].data, (Bytes{4, 5}));
    // Tries each prefix, from no bytes to one byte short, so cuts fall in the header, the names,
    // the lengths and the data.
    for (std::size_t length = 0; length < whole.size(); ++length) {
        EXPECT_FALSE(ReadReply(std::span(whole).first(length))) << length;
    }
    // A single byte left over is refused too: the reader must use up the reply exactly.
    Bytes longer = whole;
    longer.push_back(0);
    EXPECT_FALSE(ReadReply(longer));
    // A count past what the bytes can hold, and a negative length, are refused before allocating.
    Bytes hugeCount = AllDataReply(3, {});
    // Read low byte first, these four bytes give 0x7fffffff, or 2147483647 records, with none
    // behind them.
    hugeCount[5] = 0xff, hugeCount[6] = 0xff, hugeCount[7] = 0xff, hugeCount[8] = 0x7f;
    EXPECT_FALSE(ReadReply(hugeCount));
    Bytes negative = AllDataReply(3, {{"MainData", {1}}});
    // The length 1 becomes 0xff000001, which is -16777215 as a signed number.
    negative[negative.size() - 2] = 0xff;  // the length's high byte, the record's byte after it
    EXPECT_FALSE(ReadReply(negative));
    EXPECT_FALSE(ReadReply(Bytes{7, 0, 0, 0, 0}));
}

TEST(CloudMessages, OnlyTheGamesOwnRecordNamesAreKept) {
    // Numbers must fit a signed 32-bit integer, so 2147483647 passes and 2147483648 does not. Each
    // number has one accepted spelling: leading zeros, a plus sign and -0 are refused.
    const std::pair<const char*, bool> cases[] = {
        {"MainData", true},
        {"Creature.Singleplayer.7", true},
        {"Creature.Singleplayer.-4", true},
        {"Creature.Multiplayer.2147483647", true},
        {"Creature.Multiplayer.-2147483648", true},
        {"Creature.Multiplayer.2147483648", false},
        {"Creature.Singleplayer.007", false},
        {"Creature.Singleplayer.+7", false},
        {"Creature.Singleplayer.-0", false},
        {"Creature.Singleplayer.", false},
        {"Creature.Singleplayer.7 ", false},
        {"Creature.Other.7", false},
        {"maindata", false},
        {"../MainData", false},
        {"", false},
    };
    for (const auto& [name, kept] : cases) EXPECT_EQ(IsRecordName(name), kept) << name;
}

TEST(CloudMessages, ThePlayerFieldCarriesTheIdAndTheSecret) {
    const Bytes secret = {0x00, 0xab, 0x7f};
    const std::string field = PlayerField("gpg_player_1", secret);
    EXPECT_EQ(field, "gpg_player_1:00ab7f");
    const auto pair = SplitPlayerField(field);
    ASSERT_TRUE(pair);
    EXPECT_EQ(pair->id, "gpg_player_1");
    EXPECT_EQ(pair->secret, secret);
    // In order: no colon, an empty secret, an empty id, an odd digit count, letters outside hex,
    // and a sign that a lenient number parser would take.
    for (const char* bad : {"gpg_player_1", "gpg:", ":00", "gpg:0", "gpg:zz", "gpg:+1"})
        EXPECT_FALSE(SplitPlayerField(bad)) << bad;
}

}  // namespace
}  // namespace MyFramework::Network::CloudMessages

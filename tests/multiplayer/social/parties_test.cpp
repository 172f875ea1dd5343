/*
 * Tests party records from their compressed bytes to the cache that keeps them between runs.
 * Records are made with the same writer the program uses, then read back through Party or handed
 * to Parties. A Party reads its head at once and its entries only when they are asked for, so a
 * damaged entry shows up later than a damaged record. Parties is built as a server, which answers
 * clients with what they lack, or as a client cache, which loads stored records when it is made.
 */
#include "multiplayer/social/parties.h"

#include "creature/model/creature_bytes.h"
#include "creature/model/part_catalogue.h"
#include "platform/deflate/raw_deflate.h"
#include "storage/prefs/player_prefs.h"
#include "storage/scratch_store.h"

#include <gtest/gtest.h>

namespace vantrel::multiplayer {
namespace {

using MyFramework::MyPlayerPrefs;

class PartiesTest : public storage_test::ScratchStore {
protected:
    static std::vector<std::uint8_t> CreatureBytes(const std::string& name) {
        Creature creature(false);
        creature.set_name(name);
        return creature_bytes::ToArray(creature, 3, ChastiTela::Current());
    }

    /// A compressed record of `count` entries named "c1", "c2", ...
    static std::vector<std::uint8_t> Record(std::int32_t id, std::int32_t version, int count, std::string name = "Party") {
        PartyRecordHead head;
        head.name = std::move(name);
        // The remainder keeps the day between 1 and 28 for any id that is not negative, so the
        // date is always valid; id 4 gives the 5th.
        head.dateTicks = TicksFromDate({2026, 12, 1 + id % 28});
        head.partyID = id;
        head.partyVersion = version;
        std::vector<PartyRecordEntry> entries;
        // Entry i gets the name "c" plus i, one owner byte and the id i * 10, so index 1 is "c2"
        // with id 20 and a mix-up of entries would show.
        for (int i = 1; i <= count; ++i) entries.push_back({CreatureBytes("c" + std::to_string(i)), {std::uint8_t(i)}, i * 10});
        return platform::RawDeflate(WritePartyRecord(head, entries));
    }
};

TEST_F(PartiesTest, EntriesStayPendingUntilAskedAndCreaturesAreBuiltOnce) {
    Party party(Record(4, 9, 3));
    EXPECT_EQ(party.name, "Party");
    EXPECT_EQ(party.countCreature, 3);
    EXPECT_TRUE(party.HasPendingEntries());
    ASSERT_EQ(party.creatures().size(), 3u);
    EXPECT_FALSE(party.HasPendingEntries());
    EXPECT_EQ(party.creatures()[1].creatureID, 20);
    EXPECT_EQ(party.creatures()[1].creature().name(), "c2");
    // The same address twice means that the creature is kept after the first call and not built
    // again.
    EXPECT_EQ(&party.creatures()[1].creature(), &party.creatures()[1].creature());

    Party empty(Record(5, 1, 0));
    EXPECT_TRUE(empty.creatures().empty());

    // Written again, the record reads back the same, its creatures in version 3.
    Party again(party.ToBytesToSave());
    EXPECT_EQ(again.partyID, 4);
    EXPECT_EQ(again.partyVersion, 9);
    EXPECT_EQ(again.date, party.date);
    ASSERT_EQ(again.creatures().size(), 3u);
    EXPECT_EQ(again.creatures()[2].creature().name(), "c3");
    EXPECT_EQ(&party.ToBytesToSave(), &party.ToBytesToSave());

    // The first input is not a whole deflate stream; the second inflates well, but its ten zero
    // bytes are not a record. Both end in the same error type.
    EXPECT_THROW(Party(std::vector<std::uint8_t>{1, 2, 3}), PartyRecordError);
    EXPECT_THROW(Party(platform::RawDeflate(std::vector<std::uint8_t>(10, 0))), PartyRecordError);
}

TEST_F(PartiesTest, ASecondOfThreeEntriesCutShortLeavesTheFirstAndNoError) {
    PartyRecordHead head;
    head.name = "cut";
    head.partyID = 1;
    std::vector<PartyRecordEntry> entries{
        {CreatureBytes("a"), {1}, 1}, {CreatureBytes("b"), {2}, 2}, {CreatureBytes("c"), {3}, 3}};
    auto plain = WritePartyRecord(head, entries);
    // The second entry claims a creature of 2^30 bytes.
    const std::size_t second = 3 + kPartyHeadBytes + kPartyEntryFixedBytes + entries[0].creatureData.size() + 1;
    // The offset skips the three letters of "cut", the fixed head, and the first entry with its
    // creature bytes and one owner byte. The length there is little-endian, so 0x40 in its fourth
    // byte adds 2^30.
    plain[second + 3] = 0x40;
    Party party(platform::RawDeflate(plain));
    ASSERT_EQ(party.creatures().size(), 1u);
    EXPECT_EQ(party.creatures()[0].creature().name(), "a");
    // The count comes from the head and is not corrected, so it can be larger than the number of
    // entries that were read.
    EXPECT_EQ(party.countCreature, 3);
}

TEST_F(PartiesTest, TheServerSendsWhatTheClientLacks) {
    Parties server(true);
    server.parties.emplace_back(Record(7, 5, 1));
    server.parties.emplace_back(Record(8, Parties::kHiddenVersion, 1));
    server.parties.emplace_back(Record(9, 2, 0));
    auto count = [](const auto& answer) {
        return std::count_if(answer.begin(), answer.end(), [](auto& a) { return a.has_value(); });
    };

    // No ids: everything but the hidden party.
    auto answer = server.GetBytesToClient({}, {});
    ASSERT_EQ(answer.size(), 3u);
    EXPECT_TRUE(answer[0] && !answer[1] && answer[2]);

    const std::vector<std::int32_t> ids{7, 8, 9};
    // Versions are passed first and ids second, matched by position. The same versions as the
    // server's mean that nothing needs sending.
    EXPECT_EQ(count(server.GetBytesToClient(std::vector<std::int32_t>{5, -1, 2}, ids)), 0);
    answer = server.GetBytesToClient(std::vector<std::int32_t>{4, 3, 2}, ids);
    // A client that holds another version of the hidden party does get it; only a client that
    // names no ids is left without it.
    EXPECT_TRUE(answer[0] && answer[1] && !answer[2]);
    EXPECT_EQ(*answer[0], server.parties[0].ToBytesToSave());
    // An id without its version is sent in full.
    EXPECT_EQ(count(server.GetBytesToClient(std::vector<std::int32_t>{5}, ids)), 2);
}

TEST_F(PartiesTest, AReceivedRecordReplacesItsPartyInPlaceAndIsKeptInDocument5) {
    Parties cache(false);
    EXPECT_TRUE(cache.parties.empty());
    EXPECT_FALSE(Parties::GetRandomParty());
    ASSERT_TRUE(cache.LoadParty(Record(1, 1, 1, "one")));
    ASSERT_TRUE(cache.LoadParty(Record(2, 1, 2, "two")));
    // Id 1 is known already, so the new record takes over slot 0 and the order of ids stays 1, 2.
    ASSERT_TRUE(cache.LoadParty(Record(1, 2, 3, "one again")));
    // Bytes that cannot be read give false instead of an error, and the two parties loaded before
    // stay as they were.
    EXPECT_FALSE(cache.LoadParty(std::vector<std::uint8_t>{9, 9, 9}));
    EXPECT_EQ(cache.GetPartyIDsInClient(), (std::vector<std::int32_t>{1, 2}));
    EXPECT_EQ(cache.GetPartyVersionsInClient(), (std::vector<std::int32_t>{2, 1}));
    EXPECT_EQ(cache.parties[0].name, "one again");

    // After the restart the parties can only come from the store, so this shows that LoadParty
    // wrote them there.
    Restart();
    Parties reloaded(false);
    ASSERT_EQ(reloaded.parties.size(), 2u);
    EXPECT_EQ(reloaded.parties[0].name, "one again");
    EXPECT_EQ(reloaded.parties[1].creatures().size(), 2u);

    // A random party comes with its entries decoded; a party of no entries is never one.
    for (int i = 0; i < 10; ++i) {
        auto party = Parties::GetRandomParty();
        ASSERT_TRUE(party);
        EXPECT_FALSE(party->HasPendingEntries());
        EXPECT_FALSE(party->creatures().empty());
    }
    // A broken stored record is skipped when the cache loads.
    MyPlayerPrefs::SetBytesFromFile(Parties::kDocument, "Party2", std::vector<std::uint8_t>{1, 2});
    Parties damaged(false);
    // The broken bytes replaced the record of party 2, so party 1 is the only one left to load.
    ASSERT_EQ(damaged.parties.size(), 1u);
    EXPECT_EQ(damaged.parties[0].partyID, 1);
}

TEST_F(PartiesTest, ANewPartyDrawsAVersionInItsRange) {
    std::vector<CreatureUserData> entries;
    entries.emplace_back(Creature(false), std::vector<std::uint8_t>{1}, 1);
    Party party(std::move(entries), "new", 0, 3);
    EXPECT_GE(party.partyVersion, 1);
    // The upper limit is one less than the largest 32-bit signed number.
    EXPECT_LE(party.partyVersion, 2147483646);
    // The entries were handed over as objects, so there is nothing left to decode.
    EXPECT_FALSE(party.HasPendingEntries());
    EXPECT_EQ(Party(party.ToBytesToSave()).creatures().size(), 1u);
}

}  // namespace
}  // namespace vantrel::multiplayer

/*
 * Writes party records, vote records and vote files, then reads them back whole, cut short and
 * with damaged length fields. Head and ThreeEntries supply the sample party, and ReadAll reads it
 * as the party does: the head first, then one entry after another through a shared offset. The cut
 * tests try every length of a sample, so each field boundary is crossed. The last test ties dates,
 * ticks and date texts together.
 */
#include "multiplayer/social/party_records.h"

#include "platform/bytes/byte_reader.h"
#include "platform/deflate/raw_deflate.h"

#include <gtest/gtest.h>

namespace vantrel::multiplayer {
namespace {

// The count is left unset on purpose of the tests: WritePartyRecord takes it from the entries it
// is given, as the expected count of 3 below shows.
PartyRecordHead Head(std::string name, std::int32_t id, std::int32_t version) {
    PartyRecordHead head;
    head.name = std::move(name);
    head.dateTicks = TicksFromDate({2026, 12, 30, 18, 0, 0});
    head.partyID = id;
    head.partyVersion = version;
    return head;
}

// The data sizes 40, 25 and 9 and the owner sizes 3, 2 and 1 all differ, so an offset that moves
// by the wrong amount cannot land on the next entry by chance.
std::vector<PartyRecordEntry> ThreeEntries() {
    return {{std::vector<std::uint8_t>(40, 7), {1, 2, 3}, 11},
            {std::vector<std::uint8_t>(25, 8), {4, 5}, 12},
            {std::vector<std::uint8_t>(9, 9), {6}, 13}};
}

/// Reads every entry the head announces, the way the party does.
std::vector<PartyRecordEntry> ReadAll(std::span<const std::uint8_t> plain) {
    std::vector<PartyRecordEntry> entries;
    auto head = ReadPartyHead(plain);
    if (!head) return entries;
    std::size_t offset = head->entriesOffset;
    // The loop never moves offset itself, so ReadPartyEntry has to advance it past what it reads.
    // A refused entry does not end the loop, therefore later calls must not yield entries from a
    // misplaced offset either.
    for (std::int32_t i = 0; i < head->count; ++i) {
        auto entry = ReadPartyEntry(plain, offset);
        if (entry) entries.push_back(*entry);
    }
    return entries;
}

TEST(PartyRecords, ALengthOfNamePlus21PlusEachEntryRoundTrips) {
    const std::vector<PartyRecordEntry> one{{std::vector<std::uint8_t>(100, 1), std::vector<std::uint8_t>(10, 2), 5}};
    // The sum is 3 name bytes, 21 fixed head bytes and one entry of 100 + 10 + 12, where the 12
    // are two lengths and the creature id at four bytes each.
    EXPECT_EQ(WritePartyRecord(Head("abc", 7, 3), one).size(), 146u);

    // The name has 11 characters but 21 bytes in UTF-8, so the stored length must count bytes for
    // the fields after it to line up.
    const auto plain = WritePartyRecord(Head("Осенний бал", 7, 3), ThreeEntries());
    auto head = ReadPartyHead(plain);
    ASSERT_TRUE(head);
    EXPECT_EQ(head->name, "Осенний бал");
    EXPECT_EQ(head->partyID, 7);
    EXPECT_EQ(head->partyVersion, 3);
    EXPECT_EQ(head->count, 3);
    EXPECT_EQ(DateFromTicks(head->dateTicks), (PartyDate{2026, 12, 30, 18, 0, 0}));
    EXPECT_EQ(ReadAll(plain), ThreeEntries());

    const auto compressed = platform::RawDeflate(plain);
    EXPECT_EQ(InflatePartyRecord(compressed), plain);
}

// Every cut of a record reads as far as its bytes go: the head refuses, or the entries that are
// whole are kept, and nothing is read past the end.
TEST(PartyRecords, EveryCutReadsOnlyWholeParts) {
    const auto plain = WritePartyRecord(Head("abc", 1, 2), ThreeEntries());
    const std::size_t headBytes = 3 + kPartyHeadBytes;
    for (std::size_t length = 0; length <= plain.size(); ++length) {
        const std::vector<std::uint8_t> cut(plain.begin(), plain.begin() + static_cast<std::ptrdiff_t>(length));
        auto head = ReadPartyHead(cut);
        // With a 3-byte name this is 24 + 3 * 12 = 60 bytes. The head is refused below that even
        // when all its own fields are present.
        const std::size_t needed = headBytes + 3 * kPartyEntryFixedBytes;
        if (length < needed) {
            // A count of three needs at least three fixed entries behind it.
            EXPECT_FALSE(head) << length;
            continue;
        }
        ASSERT_TRUE(head) << length;
        const auto entries = ReadAll(cut);
        std::size_t whole = 0;
        std::size_t end = headBytes;
        for (const auto& entry : ThreeEntries()) {
            // The entries end at bytes 79, 118 and 140, so a cut at 100 has room for the first one
            // only.
            end += kPartyEntryFixedBytes + entry.creatureData.size() + entry.userID.size();
            if (end <= length) ++whole;
        }
        // This is an upper bound for the cuts in between. The full count is demanded only at the
        // uncut length.
        EXPECT_LE(entries.size(), whole) << length;
        for (std::size_t i = 0; i < entries.size(); ++i) EXPECT_EQ(entries[i], ThreeEntries()[i]) << length;
        if (length == plain.size()) {
            EXPECT_EQ(entries.size(), 3u);
        }
    }
}

// One damaged record: the count and the two lengths it claims, and what the readers may still get
// from it. The bytes actually written are the same for every case.
struct Hostile {
    const char* what;
    std::int32_t count;
    std::int32_t creatureLength;
    std::int32_t ownerLength;
    bool headReads;
    std::size_t entriesRead;
};

TEST(PartyRecords, HostileCountsAndLengthsAreRefusedBeforeCopying) {
    // A count has to be checked against the remaining bytes without 32-bit overflow: INT32_MAX
    // entries of at least 12 bytes would wrap in that width. The sound case shows that the
    // hand-written layout is itself readable.
    const Hostile cases[] = {
        {"negative count", -1, 4, 1, false, 0},
        {"count beyond the bytes", 1'000'000, 4, 1, false, 0},
        {"huge count", INT32_MAX, 4, 1, false, 0},
        {"creature length beyond the bytes", 1, 1'000'000, 1, true, 0},
        {"negative creature length", 1, -5, 1, true, 0},
        {"negative owner length", 1, 4, -1, true, 0},
        {"owner length beyond the bytes", 1, 4, 999, true, 0},
        {"sound", 1, 4, 1, true, 1},
    };
    for (const auto& c : cases) {
        // The record is built field by field because WritePartyRecord derives counts and lengths
        // from real data and could not produce these. The order is name length, name, ticks, id,
        // version, count, then the single entry.
        platform::ByteWriter writer;
        writer.U8(1);
        writer.Chars("p");
        writer.I64(0);
        writer.I32(1);
        writer.I32(1);
        writer.I32(c.count);
        writer.I32(c.creatureLength);
        writer.Bytes(std::vector<std::uint8_t>(4, 0));
        writer.I32(c.ownerLength);
        writer.U8(9);
        writer.I32(42);
        const auto plain = writer.Take();
        auto head = ReadPartyHead(plain);
        EXPECT_EQ(head.has_value(), c.headReads) << c.what;
        EXPECT_EQ(ReadAll(plain).size(), c.entriesRead) << c.what;
    }
}

TEST(PartyRecords, ARecordWhoseSecondOfThreeEntriesIsCutYieldsTheFirstOnly) {
    auto plain = WritePartyRecord(Head("abc", 1, 2), ThreeEntries());
    // The second entry's creature length claims more than the record holds.
    const std::size_t second = 3 + kPartyHeadBytes + kPartyEntryFixedBytes + 40 + 3;
    // Lengths are little-endian, so offset 3 is the top byte: 25 becomes 0x7F000019, still
    // positive but far beyond the record. The third entry is intact, yet its start is known only
    // through the second one's lengths.
    plain[second + 3] = 0x7f;
    const auto entries = ReadAll(plain);
    ASSERT_EQ(entries.size(), 1u);
    EXPECT_EQ(entries[0], ThreeEntries()[0]);
}

TEST(PartyRecords, InflatingStopsAtTheCap) {
    // Zeros deflate to very little, so the size of the compressed input gives no warning. The cap
    // has to be enforced on the output, and one byte over it is enough to refuse.
    const std::vector<std::uint8_t> big(kPartyInflateCap + 1, 0);
    EXPECT_FALSE(InflatePartyRecord(platform::RawDeflate(big)));
    // The first byte announces a stored block, whose length 0x0302 and check value 0x0504 are not
    // complements, so the stream is invalid.
    const std::vector<std::uint8_t> junk{1, 2, 3, 4, 5};
    EXPECT_FALSE(InflatePartyRecord(junk));
}

TEST(PartyRecords, ANameLongerThan255BytesIsCutOnACharacter) {
    std::string name;
    for (int i = 0; i < 200; ++i) name += "ж";  // 400 bytes
    const auto plain = WritePartyRecord(Head(name, 1, 1), {});
    auto head = ReadPartyHead(plain);
    ASSERT_TRUE(head);
    // The length is kept in one byte, so 255 is the most it can say. That would split the 128th
    // two-byte letter, and the cut falls back to 127 letters, 254 bytes.
    EXPECT_EQ(head->name.size(), 254u);
    EXPECT_EQ(head->name, name.substr(0, 254));
}

TEST(PartyVoteRecords, PairsAreReadToTheLastWholeOneAtEveryLength) {
    const PartyVoteRecord record{3, 9, 0, {{5, 2}, {8, 4}}};
    const auto bytes = WritePartyVoteRecord(record);
    // Three head fields of four bytes make 12, and two pairs of eight make 16. A cut at 27
    // therefore still gives one pair, as (27 - 12) / 8 is 1.
    ASSERT_EQ(bytes.size(), 28u);
    for (std::size_t length = 0; length <= bytes.size(); ++length) {
        auto read = ReadPartyVoteRecord(std::span(bytes).first(length));
        if (length < kVoteRecordHeadBytes) {
            EXPECT_FALSE(read) << length;
            continue;
        }
        ASSERT_TRUE(read) << length;
        EXPECT_EQ(read->counts.size(), (length - kVoteRecordHeadBytes) / kVoteRecordPairBytes) << length;
    }
    EXPECT_EQ(ReadPartyVoteRecord(bytes), record);
}

TEST(PartyVoteFiles, VotersRoundTripAndADamagedTreeKeepsWhatWasRead) {
    // The tree maps a voter's id bytes to the chosen creature. Two ids share the prefix "gpg_" and
    // the third shares nothing, so both branching and separate paths are stored.
    MyFramework::TreeByteCollection voters;
    const std::string a = "gpg_alice", b = "gpg_bob", x = "xavier";
    voters.AddAndGetPrevData(std::span(reinterpret_cast<const std::uint8_t*>(a.data()), a.size()), 4);
    voters.AddAndGetPrevData(std::span(reinterpret_cast<const std::uint8_t*>(b.data()), b.size()), 4);
    voters.AddAndGetPrevData(std::span(reinterpret_cast<const std::uint8_t*>(x.data()), x.size()), 4);
    auto plain = WritePartyVoteFile(12, 7, voters);
    ASSERT_TRUE(plain);

    auto file = ReadPartyVoteFile(*plain);
    ASSERT_TRUE(file);
    EXPECT_EQ(file->partyID, 12);
    EXPECT_EQ(file->voteVersion, 7);
    EXPECT_TRUE(file->complete);
    // The voter whose id does not start with 'g' is not counted.
    ASSERT_EQ(file->counts.size(), 1u);
    EXPECT_EQ(file->counts[0], (CreatureVotes{4, 2}));

    for (std::size_t length = 0; length < plain->size(); ++length) {
        auto cut = ReadPartyVoteFile(std::span(*plain).first(length));
        // The first 8 bytes hold the party id and the vote version. Once they are there the file
        // reads, with whatever voters could be recovered.
        EXPECT_EQ(cut.has_value(), length >= 8) << length;
        // Only cuts off a multiple of six bytes after the head must be reported as incomplete: 17
        // is checked, since 9 % 6 is 3, while 14 is left open.
        if (cut && length > 8 && (length - 8) % 6 != 0) {
            EXPECT_FALSE(cut->complete) << length;
        }
    }
}

TEST(PartyDates, TicksAndTextsAgree) {
    EXPECT_EQ(TicksFromDate({1, 1, 1, 0, 0, 0}), 0);
    // 2000-01-01 is 730119 days after 0001-01-01.
    EXPECT_EQ(TicksFromDate({2000, 1, 1, 0, 0, 0}), 730119LL * 86400 * 10'000'000);
    // These are a leap day, the day after a February without a 29th (1900 is divisible by 100 but
    // not by 400), and the last day of a four-digit year.
    for (const PartyDate date : {PartyDate{2024, 2, 29, 23, 59, 59}, PartyDate{1900, 3, 1}, PartyDate{9999, 12, 31}}) {
        EXPECT_EQ(DateFromTicks(TicksFromDate(date)), date);
    }
    EXPECT_EQ(ParsePartyDate("2026-12-30"), (PartyDate{2026, 12, 30}));
    EXPECT_EQ(ParsePartyDate("2026-12-30T18:30"), (PartyDate{2026, 12, 30, 18, 30, 0}));
    EXPECT_EQ(ParsePartyDate("30.12.2026"), (PartyDate{2026, 12, 30}));
    // Besides impossible dates and hours, single-digit months and two-digit years are refused, so
    // a text is never read with a guessed century.
    for (const char* bad : {"", "2026-02-30", "2026-13-01", "2026-1-1", "soon", "2026-12-30T25:00", "30.12.26"}) {
        EXPECT_FALSE(ParsePartyDate(bad)) << bad;
    }
}

}  // namespace
}  // namespace vantrel::multiplayer

#pragma once
/// The byte forms of parties and votes, as plain functions on plain data: the party record (sent
/// to clients and kept by them, raw-Deflate compressed), the vote record one client receives for
/// one party, and the vote file that holds every voter of a party. The lobby server, the client
/// caches and the tools all read through these, so every count and length taken from the data is
/// checked against the bytes that are there before anything is copied or allocated. Any thread.
///
/// Party record, before compression (little-endian):
///   [uint8 n][n bytes name, UTF-8][int64 date ticks][int32 partyID][int32 partyVersion][int32 count]
///   count x ([int32 c][c bytes creature record][int32 u][u bytes owner id][int32 creatureID])
/// Its length is n + 21 plus c + u + 12 for each entry.
///
/// Vote record: [int32 partyID][int32 voteVersion][int32 own vote] then (int32 creatureID, int32
/// votes) pairs to the end; bytes beyond the last whole pair are ignored.
///
/// Vote file, before compression: [int32 partyID][int32 voteVersion] then the voter tree in the
/// byte form of `TreeByteCollection` (user id bytes -> creature id).

#include "framework/collections/tree_byte_collection.h"

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace vantrel::multiplayer {

/// Inflating a party record stops here: fifty entries of the largest creature records fit with
/// room to spare, a crafted stream does not.
inline constexpr std::size_t kPartyInflateCap = std::size_t{16} * 1024 * 1024;
/// One entry's creature record and owner id are each at most this long.
inline constexpr std::size_t kPartyEntryCap = std::size_t{1024} * 1024;
/// Vote files inflate to at most this (a million voters of 40-byte ids is far below it).
inline constexpr std::size_t kVoteFileInflateCap = std::size_t{64} * 1024 * 1024;
/// The bytes of a party record before its first entry, with an empty name.
inline constexpr std::size_t kPartyHeadBytes = 21;
/// The fixed bytes of one entry: creature length, owner length, creature id.
inline constexpr std::size_t kPartyEntryFixedBytes = 12;
/// The fixed bytes of a vote record, and of one counted creature in it.
inline constexpr std::size_t kVoteRecordHeadBytes = 12;
inline constexpr std::size_t kVoteRecordPairBytes = 8;

// ---- Dates
/// A party's date and time of day, without time zone.
struct PartyDate {
    int year = 1;
    int month = 1;
    int day = 1;
    int hour = 0;
    int minute = 0;
    int second = 0;
    bool operator==(const PartyDate&) const = default;
};
/// Ticks of 100 ns since 0001-01-01 00:00, the date's form in a record.
std::int64_t TicksFromDate(const PartyDate& date);
/// The date of a tick count; counts outside year 1 to 9999 are clamped to that range.
PartyDate DateFromTicks(std::int64_t ticks);
/// Reads "2026-12-30", "2026-12-30T18:00[:00]", "2026-12-30 18:00" or "30.12.2026"; nullopt for
/// anything else or a day that does not exist.
std::optional<PartyDate> ParsePartyDate(std::string_view text);

// ---- Party records
/// One entry of a party as the record holds it: the creature record is not parsed here.
struct PartyRecordEntry {
    std::vector<std::uint8_t> creatureData;
    std::vector<std::uint8_t> userID;
    std::int32_t creatureID = 0;
    bool operator==(const PartyRecordEntry&) const = default;
};

/// The fields of a party record before its entries.
struct PartyRecordHead {
    std::string name;
    std::int64_t dateTicks = 0;
    std::int32_t partyID = 0;
    std::int32_t partyVersion = 0;
    /// The entry count the record states (0 or more; never more than the bytes can hold).
    std::int32_t count = 0;
    /// Where the first entry starts in the inflated record.
    std::size_t entriesOffset = 0;
};

/// The inflated record; nullopt (logged) when the stream is corrupt or inflates past the cap.
std::optional<std::vector<std::uint8_t>> InflatePartyRecord(std::span<const std::uint8_t> compressed);
/// Reads the head of an inflated record; nullopt when it is shorter than its fields or states a
/// negative count or more entries than its bytes can hold.
std::optional<PartyRecordHead> ReadPartyHead(std::span<const std::uint8_t> plain);
/// Reads one entry at `offset` and moves `offset` past it. On a broken entry returns nullopt
/// with `offset` at the position reached (the next entry is tried from there).
std::optional<PartyRecordEntry> ReadPartyEntry(std::span<const std::uint8_t> plain, std::size_t& offset);
/// The inflated record of a head and its entries (the head's count and offset are not used).
/// The name is cut to 255 bytes, never inside a character.
std::vector<std::uint8_t> WritePartyRecord(const PartyRecordHead& head, std::span<const PartyRecordEntry> entries);

// ---- Vote records
using CreatureVotes = MyFramework::TreeByteCollection::CreatureData;

/// The votes of one party as one client sees them.
struct PartyVoteRecord {
    std::int32_t partyID = 0;
    std::int32_t voteVersion = 0;
    /// The creature the receiving player voted for, 0 when none.
    std::int32_t ownVote = 0;
    std::vector<CreatureVotes> counts;
    bool operator==(const PartyVoteRecord&) const = default;
};
/// nullopt when shorter than 12 bytes.
std::optional<PartyVoteRecord> ReadPartyVoteRecord(std::span<const std::uint8_t> bytes);
std::vector<std::uint8_t> WritePartyVoteRecord(const PartyVoteRecord& record);

/// Every voter of one party.
struct PartyVoteFile {
    std::int32_t partyID = 0;
    std::int32_t voteVersion = 0;
    MyFramework::TreeByteCollection voters;
    /// The counts the tree gives (creatures with an id above 0 only).
    std::vector<CreatureVotes> counts;
    /// False when the tree was damaged: the voters read so far are kept.
    bool complete = true;
};
/// Reads an inflated vote file; nullopt when shorter than 8 bytes.
std::optional<PartyVoteFile> ReadPartyVoteFile(std::span<const std::uint8_t> plain);
/// The inflated vote file; nullopt when the tree has a node of more than 255 children.
std::optional<std::vector<std::uint8_t>> WritePartyVoteFile(std::int32_t partyID, std::int32_t voteVersion,
                                                            const MyFramework::TreeByteCollection& voters);

}  // namespace vantrel::multiplayer

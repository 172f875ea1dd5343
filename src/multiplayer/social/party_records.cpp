/*
 * Converts party records, vote records and vote files between bytes and plain structs, and dates
 * between calendar fields and tick counts. A party record is read in steps: `InflatePartyRecord`,
 * then `ReadPartyHead`, whose `entriesOffset` starts the caller's run of `ReadPartyEntry` calls,
 * with the offset carried from one call to the next. The readers and writers repeat the same field
 * order by hand, so a change to a layout has to be made on both sides.
 */
#include "multiplayer/social/party_records.h"

#include "platform/bytes/byte_reader.h"
#include "platform/deflate/raw_deflate.h"
#include "platform/log/log_sink.h"

#include <array>
#include <charconv>
#include <string>

namespace vantrel::multiplayer {
namespace {

constexpr std::int64_t kTicksPerSecond = 10'000'000;
constexpr std::int64_t kSecondsPerDay = 86'400;
constexpr int kMinYear = 1;
constexpr int kMaxYear = 9999;
// The name's length is stored in one byte, which can state no more than 255.
constexpr std::size_t kMaxNameBytes = 255;
// Two int32 fields, the party id and the vote version; the voter tree starts right behind them.
constexpr std::size_t kVoteFileHeadBytes = 8;

bool IsLeapYear(int year) { return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0; }

int DaysInMonth(int year, int month) {
    static constexpr std::array<int, 12> kDays{31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    if (month == 2 && IsLeapYear(year)) return 29;
    // The month indexes the table directly, so it must already be 1 to 12.
    return kDays[static_cast<std::size_t>(month - 1)];
}

/// Days from 0001-01-01 to the given day (the proleptic Gregorian calendar).
std::int64_t DaysBefore(int year, int month, int day) {
    const std::int64_t y = year - 1;
    // Counts the `y` full years before this one, with a leap day for every 4th, none for the 100th
    // and one again for the 400th. For year 5, `y` is 4 and 1 January is day 1460 + 1 = 1461.
    std::int64_t days = y * 365 + y / 4 - y / 100 + y / 400;
    for (int m = 1; m < month; ++m) days += DaysInMonth(year, m);
    return days + day - 1;
}

bool ValidDate(const PartyDate& date) {
    if (date.year < kMinYear || date.year > kMaxYear || date.month < 1 || date.month > 12) return false;
    // Has to follow the month check, because `DaysInMonth` uses the month as an index.
    if (date.day < 1 || date.day > DaysInMonth(date.year, date.month)) return false;
    return date.hour >= 0 && date.hour < 24 && date.minute >= 0 && date.minute < 60 && date.second >= 0 && date.second < 60;
}

/// Reads a run of digits at `pos` of exactly `width` characters (any count when width is 0).
std::optional<int> Digits(std::string_view text, std::size_t& pos, std::size_t width) {
    const std::size_t start = pos;
    while (pos < text.size() && text[pos] >= '0' && text[pos] <= '9' && (width == 0 || pos - start < width)) ++pos;
    // With a fixed width the loop stops after that many digits and leaves the rest to the caller:
    // "123" at width 2 reads 12, and the "3" then fails the caller's next check. With width 0 the
    // limit of four digits keeps the value far from int overflow.
    if (pos == start || (width != 0 && pos - start != width) || pos - start > 4) return std::nullopt;
    int value = 0;
    std::from_chars(text.data() + start, text.data() + pos, value);
    return value;
}

bool Expect(std::string_view text, std::size_t& pos, char c) {
    if (pos >= text.size() || text[pos] != c) return false;
    ++pos;
    return true;
}

/// "HH:MM[:SS]" at `pos` to the end.
bool ReadTime(std::string_view text, std::size_t pos, PartyDate& date) {
    auto hour = Digits(text, pos, 2);
    if (!hour || !Expect(text, pos, ':')) return false;
    auto minute = Digits(text, pos, 2);
    if (!minute) return false;
    // Only the shape is checked here. "25:00" passes and is refused later by `ValidDate`.
    date.hour = *hour;
    date.minute = *minute;
    if (pos == text.size()) return true;
    if (!Expect(text, pos, ':')) return false;
    auto second = Digits(text, pos, 2);
    if (!second || pos != text.size()) return false;
    date.second = *second;
    return true;
}

std::string CutName(std::string_view name) {
    if (name.size() <= kMaxNameBytes) return std::string(name);
    // `name[cut]` is the first byte to be dropped. While it is a UTF-8 continuation byte
    // (10xxxxxx) the cut would split a character, so it moves back. A two-byte character at bytes
    // 254 and 255 moves the cut to 254 and goes as a whole.
    std::size_t cut = kMaxNameBytes;
    while (cut > 0 && (static_cast<unsigned char>(name[cut]) & 0xC0) == 0x80) --cut;
    return std::string(name.substr(0, cut));
}

}  // namespace

std::int64_t TicksFromDate(const PartyDate& date) {
    // The date is not checked, so the caller must pass one that exists. Day 1 of year 1 counts as
    // 0, so 0001-01-02 00:00 gives 864,000,000,000 ticks; year 9999 still fits well within int64.
    const std::int64_t days = DaysBefore(date.year, date.month, date.day);
    const std::int64_t seconds = days * kSecondsPerDay + std::int64_t{date.hour} * 3600 + std::int64_t{date.minute} * 60 +
                                 date.second;
    return seconds * kTicksPerSecond;
}

PartyDate DateFromTicks(std::int64_t ticks) {
    // The upper clamp is the last whole second of year 9999; fractions of a second are dropped
    // further down anyway.
    const std::int64_t maxTicks = TicksFromDate({kMaxYear, 12, 31, 23, 59, 59});
    if (ticks < 0) ticks = 0;
    if (ticks > maxTicks) ticks = maxTicks;
    std::int64_t seconds = ticks / kTicksPerSecond;
    std::int64_t days = seconds / kSecondsPerDay;
    seconds %= kSecondsPerDay;
    PartyDate date;
    date.hour = static_cast<int>(seconds / 3600);
    date.minute = static_cast<int>(seconds / 60 % 60);
    date.second = static_cast<int>(seconds % 60);
    // Dividing by the mean Gregorian year gives an estimate that can miss near a year's edge, and
    // the two loops correct it. Day 365 gives 0.999, so year 1, but year 2 starts on day 365 and
    // the second loop moves on to it.
    int year = static_cast<int>(static_cast<double>(days) / 365.2425) + 1;
    while (year > kMinYear && DaysBefore(year, 1, 1) > days) --year;
    while (year < kMaxYear && DaysBefore(year + 1, 1, 1) <= days) ++year;
    days -= DaysBefore(year, 1, 1);
    // Whole months are taken off until the rest fits in one. Day 59 of a common year loses 31 and
    // 28, which leaves 0 in month 3, so 1 March.
    int month = 1;
    while (month < 12 && days >= DaysInMonth(year, month)) days -= DaysInMonth(year, month++);
    date.year = year;
    date.month = month;
    date.day = static_cast<int>(days) + 1;
    return date;
}

std::optional<PartyDate> ParsePartyDate(std::string_view text) {
    PartyDate date;
    std::size_t pos = 0;
    // The character after the first run of digits picks the form: a dot makes that run the day,
    // which may have one digit ("5.01.2026"); otherwise it must be a four-digit year and a dash.
    auto first = Digits(text, pos, 0);
    if (!first) return std::nullopt;
    if (pos < text.size() && text[pos] == '.') {
        // Day first: 30.12.2026
        ++pos;
        auto month = Digits(text, pos, 2);
        if (!month || !Expect(text, pos, '.')) return std::nullopt;
        auto year = Digits(text, pos, 4);
        if (!year || pos != text.size()) return std::nullopt;
        date = {*year, *month, *first};
    } else {
        if (pos != 4 || !Expect(text, pos, '-')) return std::nullopt;
        auto month = Digits(text, pos, 2);
        if (!month || !Expect(text, pos, '-')) return std::nullopt;
        auto day = Digits(text, pos, 2);
        if (!day) return std::nullopt;
        date = {*first, *month, *day};
        if (pos != text.size()) {
            if (text[pos] != 'T' && text[pos] != ' ') return std::nullopt;
            if (!ReadTime(text, pos + 1, date)) return std::nullopt;
        }
    }
    // `Digits` accepts a 30.02.2026 or a month 13, so this check is what turns away days and times
    // that do not exist.
    if (!ValidDate(date)) return std::nullopt;
    return date;
}

std::optional<std::vector<std::uint8_t>> InflatePartyRecord(std::span<const std::uint8_t> compressed) {
    return platform::RawInflate(compressed, kPartyInflateCap);
}

std::optional<PartyRecordHead> ReadPartyHead(std::span<const std::uint8_t> plain) {
    try {
        platform::ByteReader reader(plain);
        PartyRecordHead head;
        const std::size_t nameBytes = reader.U8();
        head.name = std::string(reader.Chars(nameBytes));
        head.dateTicks = reader.I64();
        head.partyID = reader.I32();
        head.partyVersion = reader.I32();
        const std::int32_t count = reader.I32();
        // Comes before the cast below, which would turn a negative count into a huge unsigned one.
        if (count < 0) return std::nullopt;
        // Called for its throw alone; the result is not used. Each entry needs at least 12 bytes,
        // so 120 bytes after the head allow at most 10 entries.
        reader.CheckedCount(static_cast<std::uint64_t>(count), kPartyEntryFixedBytes, static_cast<std::size_t>(INT32_MAX));
        head.count = count;
        head.entriesOffset = reader.Offset();
        return head;
    } catch (const platform::ByteReadError&) {
        return std::nullopt;
    }
}

std::optional<PartyRecordEntry> ReadPartyEntry(std::span<const std::uint8_t> plain, std::size_t& offset) {
    // Declared outside the `try` because the handler takes the offset from it.
    platform::ByteReader reader(plain);
    try {
        reader.Seek(offset);
        PartyRecordEntry entry;
        const std::int32_t creatureBytes = reader.I32();
        // Thrown into the handler below, so a negative length is logged and moves `offset` like
        // any other broken entry. With the entry at 40, `offset` becomes 44, just past the length.
        if (creatureBytes < 0) throw platform::ByteReadError("negative creature length");
        // The length is checked against the remaining bytes and the cap before the copy allocates
        // anything.
        entry.creatureData = reader.CopyBytes(reader.CheckedCount(static_cast<std::uint64_t>(creatureBytes), 1, kPartyEntryCap));
        const std::int32_t ownerBytes = reader.I32();
        if (ownerBytes < 0) throw platform::ByteReadError("negative owner length");
        entry.userID = reader.CopyBytes(reader.CheckedCount(static_cast<std::uint64_t>(ownerBytes), 1, kPartyEntryCap));
        entry.creatureID = reader.I32();
        offset = reader.Offset();
        return entry;
    } catch (const platform::ByteReadError& error) {
        offset = reader.Offset();
        platform::LogWarning("parties", std::string("a party entry was left out: ") + error.what());
        return std::nullopt;
    }
}

std::vector<std::uint8_t> WritePartyRecord(const PartyRecordHead& head, std::span<const PartyRecordEntry> entries) {
    // Cut before the length is written; a 256-byte name would otherwise state length 0 and shift
    // every field after it.
    const std::string name = CutName(head.name);
    platform::ByteWriter writer;
    writer.U8(static_cast<std::uint8_t>(name.size()));
    writer.Chars(name);
    writer.I64(head.dateTicks);
    writer.I32(head.partyID);
    writer.I32(head.partyVersion);
    // The count comes from `entries`, so it matches what follows. A 5-byte name and one entry with
    // 100 creature bytes and 16 owner bytes make 5 + 21 + 100 + 16 + 12 = 154 bytes.
    writer.I32(static_cast<std::int32_t>(entries.size()));
    for (const auto& entry : entries) {
        writer.I32(static_cast<std::int32_t>(entry.creatureData.size()));
        writer.Bytes(entry.creatureData);
        writer.I32(static_cast<std::int32_t>(entry.userID.size()));
        writer.Bytes(entry.userID);
        writer.I32(entry.creatureID);
    }
    return writer.Take();
}

std::optional<PartyVoteRecord> ReadPartyVoteRecord(std::span<const std::uint8_t> bytes) {
    // After this check the three head reads cannot run out, and the loop below reads only whole
    // pairs, so no `try` is needed.
    if (bytes.size() < kVoteRecordHeadBytes) return std::nullopt;
    platform::ByteReader reader(bytes);
    PartyVoteRecord record;
    record.partyID = reader.I32();
    record.voteVersion = reader.I32();
    record.ownVote = reader.I32();
    // The record holds no pair count; it follows from the length. With 20 bytes after the head
    // this gives 2, and the last 4 bytes are not read. The reserve is bounded by the input in the
    // same way.
    const std::size_t pairs = reader.Remaining() / kVoteRecordPairBytes;
    record.counts.reserve(pairs);
    for (std::size_t i = 0; i < pairs; ++i) {
        CreatureVotes count;
        count.creatureID = reader.I32();
        count.votes = reader.I32();
        record.counts.push_back(count);
    }
    return record;
}

std::vector<std::uint8_t> WritePartyVoteRecord(const PartyVoteRecord& record) {
    platform::ByteWriter writer;
    writer.I32(record.partyID);
    writer.I32(record.voteVersion);
    writer.I32(record.ownVote);
    for (const auto& count : record.counts) {
        writer.I32(count.creatureID);
        writer.I32(count.votes);
    }
    return writer.Take();
}

std::optional<PartyVoteFile> ReadPartyVoteFile(std::span<const std::uint8_t> plain) {
    if (plain.size() < kVoteFileHeadBytes) return std::nullopt;
    platform::ByteReader reader(plain);
    PartyVoteFile file;
    file.partyID = reader.I32();
    file.voteVersion = reader.I32();
    // Exactly 8 bytes means a party without voters: the tree stays empty and `complete` stays
    // true.
    if (plain.size() > kVoteFileHeadBytes) {
        // A damaged tree still returns a file, so the caller has to look at `complete` before
        // treating the voters as the full set.
        file.complete = file.voters.GetData(plain, static_cast<int>(kVoteFileHeadBytes), file.counts);
    }
    return file;
}

std::optional<std::vector<std::uint8_t>> WritePartyVoteFile(std::int32_t partyID, std::int32_t voteVersion,
                                                            const MyFramework::TreeByteCollection& voters) {
    // The tree is written with 8 bytes left in front, which the copy below fills with the two head
    // fields without touching the tree.
    auto bytes = voters.ToBytes({}, static_cast<int>(kVoteFileHeadBytes));
    if (!bytes) return std::nullopt;
    platform::ByteWriter head;
    head.I32(partyID);
    head.I32(voteVersion);
    std::copy(head.Data().begin(), head.Data().end(), bytes->begin());
    return bytes;
}

}  // namespace vantrel::multiplayer

/*
 * Turns room and prize records into flat byte strings and back. Writers append the fields in a
 * fixed order, store a text as one length byte followed by its bytes, and cap the variable parts
 * at 255 so that a length fits its byte. Readers take the same order from the caller's offset and
 * move that offset only once the whole record is read, so records can be read one after another
 * from one buffer.
 */
#include "multiplayer/lobby/room_records.h"

#include <algorithm>

namespace vantrel::multiplayer {
namespace {

constexpr std::size_t kMaxCount = 255;

/// The longest start of `text` that fits in 255 bytes without splitting a UTF-8 character.
std::string_view CutToCount(std::string_view text) {
    if (text.size() <= kMaxCount) return text;
    // `end` is the first byte to be dropped. While it is a continuation byte the cut would split a
    // character, so it moves back to the lead byte: a three-byte character at bytes 254 to 256
    // gives a cut of 254 bytes.
    std::size_t end = kMaxCount;
    while (end > 0 && (static_cast<unsigned char>(text[end]) & 0xC0) == 0x80) --end;
    return text.substr(0, end);
}

void SmallString(platform::ByteWriter& writer, std::string_view text) {
    const auto cut = CutToCount(text);
    writer.U8(static_cast<std::uint8_t>(cut.size()));
    writer.Chars(cut);
}

}  // namespace

using RoomData = NetworkConstants::RoomData;
using PartyReward = NetworkConstants::PartyReward;

RoomData::RoomData(std::uint8_t minLevel, std::uint8_t maxLevel, RoomType roomType, bool isTeamPlay, bool partyRoom)
    : minLevel(minLevel),
      maxLevel(maxLevel),
      maxTeam(partyRoom ? 8 : 5),
      partyRoom(partyRoom),
      isTeamPlay(isTeamPlay),
      roomType(roomType),
      maxPlayers(partyRoom ? 50 : 20),
      roomSize(55) {}

// `FromBytes` finds these fields by index, so a field added or moved here must change there too,
// together with `kFixedBytes` (nine fields, the name length and the sprite count).
void RoomData::ToBytes(platform::ByteWriter& writer) const {
    writer.U8(minLevel);
    writer.U8(maxLevel);
    writer.U8(static_cast<std::uint8_t>(roomType));
    writer.U8(maxPlayers);
    writer.U8(roomSize);
    writer.U8(id);
    writer.Bool(isTeamPlay);
    writer.U8(maxTeam);
    writer.Bool(partyRoom);
    SmallString(writer, roomName);
    // The count byte and the bytes after it use the same capped number, or the reader would lose
    // its place.
    const std::size_t sprites = std::min(gameSpriteIndexs.size(), kMaxCount);
    writer.U8(static_cast<std::uint8_t>(sprites));
    writer.Bytes(std::span(gameSpriteIndexs).first(sprites));
}

std::vector<std::uint8_t> RoomData::ToBytes() const {
    platform::ByteWriter writer;
    ToBytes(writer);
    return writer.Take();
}

std::optional<RoomData> RoomData::FromBytes(std::span<const std::uint8_t> data, std::size_t& offset) {
    // The offset is compared first, because the unsigned subtraction would wrap to a huge number
    // for an offset past the end.
    if (offset > data.size() || data.size() - offset < kFixedBytes) return std::nullopt;
    const auto record = data.subspan(offset);
    const std::size_t n = record[9];
    if (record.size() < kFixedBytes + n) return std::nullopt;
    // The sprite count follows the name, so its place is known to exist only after the check
    // above. A 4-byte name with 3 sprites has the count at 14, the sprites at 15 to 17 and 18
    // bytes in all.
    const std::size_t m = record[10 + n];
    if (record.size() < kFixedBytes + n + m) return std::nullopt;
    RoomData room;
    room.minLevel = record[0];
    room.maxLevel = record[1];
    room.roomType = static_cast<RoomType>(record[2]);
    room.maxPlayers = record[3];
    room.roomSize = record[4];
    room.id = record[5];
    room.isTeamPlay = record[6] == 1;
    room.maxTeam = record[7];
    room.partyRoom = record[8] == 1;
    room.roomName.assign(reinterpret_cast<const char*>(record.data() + 10), n);
    room.gameSpriteIndexs.assign(record.begin() + static_cast<std::ptrdiff_t>(11 + n),
                                 record.begin() + static_cast<std::ptrdiff_t>(11 + n + m));
    offset += kFixedBytes + n + m;
    return room;
}

bool RoomData::SameKind(const RoomData& other) const {
    return roomType == other.roomType && isTeamPlay == other.isTeamPlay && partyRoom == other.partyRoom &&
           minLevel == other.minLevel && maxLevel == other.maxLevel;
}

std::vector<std::uint8_t> PartyReward::ToBytes() const {
    platform::ByteWriter writer;
    SmallString(writer, partyName);
    writer.I32(place);
    writer.U8(static_cast<std::uint8_t>(rewardType));
    writer.I32(reward);
    SmallString(writer, code);
    return writer.Take();
}

std::optional<PartyReward> PartyReward::FromBytes(std::span<const std::uint8_t> data, std::size_t& offset) {
    if (offset > data.size()) return std::nullopt;
    try {
        platform::ByteReader reader(data.subspan(offset));
        PartyReward reward;
        reward.partyName = std::string(reader.Chars(reader.U8()));
        reward.place = reader.I32();
        reward.rewardType = static_cast<RewardType>(reader.U8());
        reward.reward = reader.I32();
        reward.code = std::string(reader.Chars(reader.U8()));
        // The reader counts from the start of the subspan, so its offset is added to the caller's,
        // and only after the last field was read without a throw.
        offset += reader.Offset();
        return reward;
    } catch (const platform::ByteReadError&) {
        return std::nullopt;
    }
}

}  // namespace vantrel::multiplayer

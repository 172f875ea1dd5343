/*
 * Writes and reads the byte form of a room, singly or as a counted list, and keeps a client's list
 * up to date. The list functions go through the single-record ones, so the record layout is set in
 * one place for each direction and the two must agree. Reading moves a shared offset from record
 * to record, which works only because a record's end is known once its room data has been read.
 */
#include "multiplayer/lobby/room.h"

#include <algorithm>

namespace vantrel::multiplayer {

using RoomData = NetworkConstants::RoomData;
using RoomType = RoomData::RoomType;

// These first four bytes are the header that kHeaderBytes counts and ToRoomData reads by position.
// Server, process, needSendToPlayers and lastActiveTime are not written.
void Room::ToBytes(platform::ByteWriter& writer) const {
    writer.U16(port);
    writer.U8(static_cast<std::uint8_t>(state));
    writer.U8(count);
    roomData.ToBytes(writer);
}

std::vector<std::uint8_t> Room::ToBytes() const {
    platform::ByteWriter writer;
    ToBytes(writer);
    return writer.Take();
}

// The offset moves only on success; after a refusal the caller still has the old position.
std::optional<Room> Room::ToRoomData(std::span<const std::uint8_t> data, std::size_t& offset) {
    // The first test protects the second: with an offset past the end the unsigned subtraction
    // would wrap to a huge number.
    if (offset > data.size() || data.size() - offset < kHeaderBytes) return std::nullopt;
    std::size_t dataOffset = offset + kHeaderBytes;
    auto roomData = RoomData::FromBytes(data, dataOffset);
    if (!roomData) return std::nullopt;
    Room room;
    // Low byte first: 0x39 then 0x30 gives 0x3039, port 12345.
    room.port = static_cast<std::uint16_t>(data[offset] | (data[offset + 1] << 8));
    room.state = static_cast<RoomState>(data[offset + 2]);
    room.count = data[offset + 3];
    room.roomData = std::move(*roomData);
    offset = dataOffset;
    return room;
}

const std::array<RoomData, 15>& RoomTemplates() {
    // Built on the first call and kept until the program ends, so the returned reference stays
    // valid. Callers use the index order, so moving an entry changes which template they get.
    static const std::array<RoomData, 15> maps = {
        RoomData(1, 3, RoomType::Simple, false, false),   RoomData(1, 3, RoomType::Simple, true, false),
        RoomData(1, 255, RoomType::Cheat, true, true),    RoomData(1, 50, RoomType::AllLevel, false, false),
        RoomData(1, 50, RoomType::AllLevel, true, false), RoomData(1, 255, RoomType::Cheat, false, false),
        RoomData(1, 255, RoomType::Cheat, true, false),   RoomData(1, 10, RoomType::Cheat, false, false),
        RoomData(11, 25, RoomType::Cheat, false, false),  RoomData(25, 49, RoomType::Cheat, false, false),
        RoomData(50, 255, RoomType::Cheat, false, false), RoomData(1, 10, RoomType::Cheat, true, false),
        RoomData(11, 25, RoomType::Cheat, true, false),   RoomData(25, 49, RoomType::Cheat, true, false),
        RoomData(50, 255, RoomType::Cheat, true, false),
    };
    return maps;
}

std::vector<std::uint8_t> RoomListPackage(std::span<const Room> rooms) {
    if (rooms.empty()) return {};
    // The limit must come before the cast to one byte: 300 rooms would otherwise be announced as
    // 44.
    const std::size_t count = std::min(rooms.size(), kMaxRoomsInList);
    platform::ByteWriter writer;
    writer.U8(static_cast<std::uint8_t>(count));
    for (std::size_t i = 0; i < count; ++i) rooms[i].ToBytes(writer);
    return writer.Take();
}

std::vector<Room> ReadRoomListPackage(std::span<const std::uint8_t> data) {
    std::vector<Room> rooms;
    if (data.empty()) return rooms;
    // The count is only what the sender announced. With a count of 5 and bytes for two rooms, the
    // loop stops at the third and returns two.
    const std::size_t count = data[0];
    std::size_t offset = 1;
    for (std::size_t i = 0; i < count; ++i) {
        auto room = Room::ToRoomData(data, offset);
        // Where the next record starts is unknown after a failed one, so reading cannot skip it
        // and go on.
        if (!room) break;
        rooms.push_back(std::move(*room));
    }
    return rooms;
}

void MergeRoom(std::vector<Room>& rooms, const Room& received) {
    auto entry = std::find_if(rooms.begin(), rooms.end(), [&received](const Room& room) { return room.port == received.port; });
    if (entry == rooms.end()) {
        // The iterator is taken from insert because growing the vector may invalidate the old one.
        entry = rooms.insert(rooms.end(), Room{});
        entry->port = received.port;
    }
    // Only the fields that travel in a record are copied; an existing entry keeps its server,
    // process and other local fields.
    entry->roomData = received.roomData;
    entry->count = received.count;
    entry->state = received.state;
    // A finished room that was not in the list is appended above and removed here, which leaves
    // the list as it was.
    if (entry->IsReadyToDestroy()) rooms.erase(entry);
}

}  // namespace vantrel::multiplayer

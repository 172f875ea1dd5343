#pragma once
/// `Room`: one running match as the lobby knows it (the controller's room record), with its
/// state and its byte form, the fifteen room templates rooms are opened from, the room-list
/// package a new lobby client receives and the merge of a received room into a client's list.
/// Plain data: whoever shares a list of rooms between threads holds its own lock around it.

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "multiplayer/lobby/room_records.h"

namespace MyFramework::Network {
class Server;
}

namespace vantrel::multiplayer {

struct Room {
    enum class RoomState : std::uint8_t {
        WaitPlayers = 255,
        StartInProcess = 254,
        GameStart = 253,
        GameEnd = 252,
        GameDestroy = 251,
        None = 250
    };
    /// Bytes before the room data in a record: port, state, count.
    static constexpr std::size_t kHeaderBytes = 4;

    std::uint16_t port = 0;  ///< the room server's port on the lobby's host; identifies the room
    NetworkConstants::RoomData roomData;
    std::uint8_t count = 0;  ///< players now in the room
    RoomState state = RoomState::None;
    /// Server role: the room's session when it runs in this process, else null.
    MyFramework::Network::Server* server = nullptr;
    /// Server role: the room process that runs it (its index), or -1 for this process.
    int process = -1;
    /// Server role: tell the lobby clients when the room ends.
    bool needSendToPlayers = true;
    /// Milliseconds of the last change (the pool's idle test).
    std::uint32_t lastActiveTime = 0;

    bool IsReadyToDestroy() const { return state == RoomState::GameEnd || state == RoomState::GameDestroy; }
    /// `minLevel` 1 and `maxLevel` at least 50.
    bool IsAllLevel() const { return roomData.minLevel == 1 && roomData.maxLevel >= 50; }
    bool CanPlayForLevel(std::uint8_t level) const { return level >= roomData.minLevel && level <= roomData.maxLevel; }

    /// [int16 port][uint8 state][uint8 count][room data].
    void ToBytes(platform::ByteWriter& writer) const;
    std::vector<std::uint8_t> ToBytes() const;
    /// Reads a record at `offset` and moves past it; refuses a short one.
    static std::optional<Room> ToRoomData(std::span<const std::uint8_t> data, std::size_t& offset);
};

/// The templates rooms are opened from, in index order (the pool and room requests walk them so).
const std::array<NetworkConstants::RoomData, 15>& RoomTemplates();

/// Most records one room-list package holds: its count is one byte.
inline constexpr std::size_t kMaxRoomsInList = 255;
/// [uint8 N][N records]: the first 255 rooms; empty when there is no room. Rooms past the 255th
/// reach the client as single room calls after the package.
std::vector<std::uint8_t> RoomListPackage(std::span<const Room> rooms);
/// Reads a room-list package; a short record ends the reading (the rooms before it are kept).
std::vector<Room> ReadRoomListPackage(std::span<const std::uint8_t> data);

/// Merges a received room into a client's list, keyed by port: updates the entry or appends it,
/// and removes it when the room is ready to destroy.
void MergeRoom(std::vector<Room>& rooms, const Room& received);

}  // namespace vantrel::multiplayer

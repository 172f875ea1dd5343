#pragma once
/// The small records that travel between the lobby server, the room servers and the clients:
/// `NetworkConstants::RoomData` (what a room is), `NetworkConstants::PartyReward` (the prize of a
/// party event) and `NetworkConstants::BanType`. Plain data with their byte forms; any thread.
///
/// Readers check every count against the bytes that are there: a short or inflated record is
/// refused (no value, the offset left where it was), never read past its end.

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include <glm/vec3.hpp>

#include "platform/bytes/byte_reader.h"

namespace MyFramework::Network {
class Net;
}

namespace vantrel::multiplayer {

struct NetworkConstants {
    /// One room: its level band, kind, capacity and field size.
    struct RoomData {
        enum class RoomType : std::uint8_t { Simple = 0, AllLevel = 1, Cheat = 2 };
        /// Bytes of a record with an empty name and no sprites.
        static constexpr std::size_t kFixedBytes = 11;

        std::int32_t minCount = 1;  ///< not on the wire
        std::uint8_t minLevel = 0;
        std::uint8_t maxLevel = 0;  ///< 255: no upper bound
        std::uint8_t id = 0;        ///< the room number shown in the list
        std::uint8_t maxTeam = 5;
        bool partyRoom = false;
        std::string roomName;                        ///< "" for ordinary rooms; at most 255 bytes of UTF-8 travel
        std::vector<std::uint8_t> gameSpriteIndexs;  ///< at most 255 travel
        bool isTeamPlay = false;
        RoomType roomType = RoomType::Simple;
        std::uint8_t maxPlayers = 0;
        std::uint8_t roomSize = 0;  ///< half the side of the square field, world units

        RoomData() = default;
        /// A room template: field 55, party rooms 8 teams and 50 players, others 5 and 20.
        RoomData(std::uint8_t minLevel, std::uint8_t maxLevel, RoomType roomType, bool isTeamPlay, bool partyRoom);

        /// Appends the record (11 + name bytes + sprite count bytes).
        void ToBytes(platform::ByteWriter& writer) const;
        std::vector<std::uint8_t> ToBytes() const;
        /// Reads a record at `offset` and moves it past; refuses a record whose counts run past the end.
        static std::optional<RoomData> FromBytes(std::span<const std::uint8_t> data, std::size_t& offset);
        /// The same level band, kind, team mode and party flag (how the room pool matches templates).
        bool SameKind(const RoomData& other) const;
    };

    /// The prize of one party event.
    struct PartyReward {
        enum class RewardType : std::int32_t { Premium = 0, DNK = 1 };
        static constexpr std::size_t kFixedBytes = 11;

        std::string partyName;
        std::int32_t place = 0;
        RewardType rewardType = RewardType::DNK;
        std::int32_t reward = 0;           ///< DNA points, or premium time
        std::string code;                  ///< the activation code
        std::vector<std::uint8_t> userID;  ///< the winner; kept in memory only

        /// [small string name][int32 place][uint8 type][int32 reward][small string code].
        std::vector<std::uint8_t> ToBytes() const;
        static std::optional<PartyReward> FromBytes(std::span<const std::uint8_t> data, std::size_t& offset);
    };

    /// The first argument of the moderation calls.
    enum class BanType : std::uint8_t { None = 0, Mute = 1, Ban = 2 };

    /// Disconnect codes of a refused lobby connection: (kRefused, reason). Nothing of the
    /// player's record is changed by a refusal.
    static constexpr std::uint8_t kRefused = 6;
    static constexpr std::uint8_t kRefusedIdentity = 1;     ///< the user id is registered with another secret
    static constexpr std::uint8_t kRefusedTooMany = 2;      ///< too many connections from one address
    static constexpr std::uint8_t kRefusedConnectData = 3;  ///< the connect data is not an id and a secret

    // Spawn points in the room of a room-server session: its field is the square of half side
    // `roomSize` around `centrGame` (multiplayer/connection/spawn_points.cpp). Main thread.

    /// Tries at most this many places before taking the last one, free or not.
    static constexpr int kSpawnTries = 10;
    /// The radius kept free around a spawn point by `GetPosition`, in world units.
    static constexpr float kSpawnRadius = 2.0f;
    /// Spawn points fall in this middle share of the field's side.
    static constexpr float kSpawnShare = 0.85f;

    /// A uniformly random point of the middle 85 % of the field.
    static glm::vec3 GetSimplePosition(const MyFramework::Network::Net& network);
    /// The first of up to ten random points with no collider within `radius`; the tenth even
    /// when occupied.
    static glm::vec3 FindPosition(MyFramework::Network::Net& network, float radius);
    /// `FindPosition` with the usual radius of 2.
    static glm::vec3 GetPosition(MyFramework::Network::Net& network);
};

}  // namespace vantrel::multiplayer

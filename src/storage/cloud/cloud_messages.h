#pragma once
/// The messages between the game's cloud-save client and the cloud role of the server, as plain
/// functions on bytes; each message is the payload of one connectionless reliable transfer.
/// Integers are little-endian; a long string is an int16 byte count and that many UTF-8 bytes.
///
/// Requests (byte 0 the kind): 0 get [player][name][int32 request id]; 1 store [player][name]
/// [record bytes to the end]; 2 delete [player][name]; 3 get-all [player][int32 request id].
/// Replies: 0 `Data` [int32 request id][record bytes to the end]; 1 `NoFoundData` [int32 request
/// id]; 2 `AllData` [int32 request id][int32 count] then count times [name][int32 length][bytes].
/// The player field holds the player's id and the account's secret as "id:hex(secret)"; the
/// server answers only a pair it knows (or registers on first sight).
///
/// Every reader is bounds-checked and returns nothing for a message that does not read whole.

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace MyFramework::Network::CloudMessages {

using Bytes = std::vector<std::uint8_t>;

enum class RequestKind : std::uint8_t { Get = 0, Store = 1, Delete = 2, GetAll = 3 };
enum class ReplyKind : std::uint8_t { Data = 0, NoFoundData = 1, AllData = 2 };

/// The largest record the server stores (compressed bytes), and the most records of one player.
inline constexpr std::size_t kMaxRecordBytes = 8 * 1024;
inline constexpr std::size_t kMaxRecordsPerPlayer = 600;
inline constexpr std::size_t kMaxNameBytes = 64;

struct Request {
    RequestKind kind = RequestKind::Get;
    std::string player;  // the "id:secret" field as sent
    std::string name;    // empty for get-all
    std::int32_t requestId = 0;
    Bytes data;  // store only
};

struct Record {
    std::string name;
    Bytes data;
};

struct Reply {
    ReplyKind kind = ReplyKind::Data;
    std::int32_t requestId = 0;
    Bytes data;                   // Data
    std::vector<Record> records;  // AllData
};

Bytes GetRequest(std::string_view player, std::string_view name, std::int32_t requestId);
Bytes StoreRequest(std::string_view player, std::string_view name, std::span<const std::uint8_t> data);
Bytes DeleteRequest(std::string_view player, std::string_view name);
Bytes GetAllRequest(std::string_view player, std::int32_t requestId);

Bytes DataReply(std::int32_t requestId, std::span<const std::uint8_t> data);
Bytes NoFoundReply(std::int32_t requestId);
Bytes AllDataReply(std::int32_t requestId, const std::vector<Record>& records);

std::optional<Request> ReadRequest(std::span<const std::uint8_t> message);
/// `AllData` is read whole or not at all: a count or length past the payload's end refuses it.
std::optional<Reply> ReadReply(std::span<const std::uint8_t> message);

/// The player field: "id:" and the secret in lower-case hex.
std::string PlayerField(std::string_view playerId, std::span<const std::uint8_t> secret);
struct PlayerPair {
    std::string id;
    Bytes secret;
};
/// Splits a player field; nothing when it has no ':' or the secret is not even-length hex.
std::optional<PlayerPair> SplitPlayerField(std::string_view field);

/// Whether `name` is a record name the cloud keeps: "MainData", or "Creature.Singleplayer." or
/// "Creature.Multiplayer." followed by an int32 in its plain decimal form.
bool IsRecordName(std::string_view name);

}  // namespace MyFramework::Network::CloudMessages

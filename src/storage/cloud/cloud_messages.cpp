/*
 * Builds and reads the cloud-save messages as plain byte vectors and keeps no state between calls.
 * The builders write a kind byte and then the fields in a fixed order; ReadRequest and ReadReply
 * take the same fields back in that order, so a change to a builder needs the matching change in
 * its reader. A read error anywhere inside those two readers surfaces as ByteReadError and becomes
 * an empty optional. The last functions join and split the player field and judge record names.
 */
#include "storage/cloud/cloud_messages.h"

#include <charconv>
#include <limits>

#include "platform/bytes/byte_reader.h"

namespace MyFramework::Network::CloudMessages {
namespace {

constexpr std::string_view kMainData = "MainData";
constexpr std::string_view kSinglePrefix = "Creature.Singleplayer.";
constexpr std::string_view kMultiPrefix = "Creature.Multiplayer.";
constexpr std::size_t kMaxLongString = std::numeric_limits<std::int16_t>::max();
// A two-byte name length plus a four-byte data length; ReadReply passes it on when it checks a
// record count.
constexpr std::size_t kMinRecordSize = 6;  // an empty name, a zero length

// Cuts text longer than 32767 bytes, the most an int16 prefix can state, so the written length
// matches the bytes after it and cannot turn negative.
void LongString(platform::ByteWriter& writer, std::string_view text) {
    const std::size_t size = std::min(text.size(), kMaxLongString);
    writer.I16(static_cast<std::int16_t>(size));
    writer.Chars(text.substr(0, size));
}

std::string ReadLongString(platform::ByteReader& reader) {
    const std::int16_t size = reader.I16();
    // Cast to size_t, a negative count would become a huge length. Throwing the reader's own error
    // type lets the catch in ReadRequest and ReadReply turn it into an empty result.
    if (size < 0) throw platform::ByteReadError("negative string length");
    return std::string(reader.Chars(static_cast<std::size_t>(size)));
}

// Takes what is left without a length prefix, so it only fits the last field of a message.
Bytes Rest(platform::ByteReader& reader) { return reader.CopyBytes(reader.Remaining()); }

}  // namespace

// For the player field "a:01" and the name "MainData" this gives 1 + (2 + 4) + (2 + 8) + 4 = 21
// bytes. The reply repeats the id, which is how the client finds the waiting callback.
Bytes GetRequest(std::string_view player, std::string_view name, std::int32_t requestId) {
    platform::ByteWriter writer;
    writer.U8(static_cast<std::uint8_t>(RequestKind::Get));
    LongString(writer, player);
    LongString(writer, name);
    writer.I32(requestId);
    return writer.Take();
}

// Carries no request id because no reply is matched to a store; the client goes by the transport's
// acknowledgement.
Bytes StoreRequest(std::string_view player, std::string_view name, std::span<const std::uint8_t> data) {
    platform::ByteWriter writer;
    writer.U8(static_cast<std::uint8_t>(RequestKind::Store));
    LongString(writer, player);
    LongString(writer, name);
    writer.Bytes(data);
    return writer.Take();
}

Bytes DeleteRequest(std::string_view player, std::string_view name) {
    platform::ByteWriter writer;
    writer.U8(static_cast<std::uint8_t>(RequestKind::Delete));
    LongString(writer, player);
    LongString(writer, name);
    return writer.Take();
}

Bytes GetAllRequest(std::string_view player, std::int32_t requestId) {
    platform::ByteWriter writer;
    writer.U8(static_cast<std::uint8_t>(RequestKind::GetAll));
    LongString(writer, player);
    writer.I32(requestId);
    return writer.Take();
}

Bytes DataReply(std::int32_t requestId, std::span<const std::uint8_t> data) {
    platform::ByteWriter writer;
    writer.U8(static_cast<std::uint8_t>(ReplyKind::Data));
    writer.I32(requestId);
    writer.Bytes(data);
    return writer.Take();
}

// Keeps "no such record" apart from a `Data` reply whose record is empty.
Bytes NoFoundReply(std::int32_t requestId) {
    platform::ByteWriter writer;
    writer.U8(static_cast<std::uint8_t>(ReplyKind::NoFoundData));
    writer.I32(requestId);
    return writer.Take();
}

// Each record states its length because others may follow it, unlike the open-ended `Data` reply.
// With no records the message is still valid: 1 + 4 + 4 = 9 bytes.
Bytes AllDataReply(std::int32_t requestId, const std::vector<Record>& records) {
    platform::ByteWriter writer;
    writer.U8(static_cast<std::uint8_t>(ReplyKind::AllData));
    writer.I32(requestId);
    writer.I32(static_cast<std::int32_t>(records.size()));
    for (const Record& record : records) {
        LongString(writer, record.name);
        writer.I32(static_cast<std::int32_t>(record.data.size()));
        writer.Bytes(record.data);
    }
    return writer.Take();
}

std::optional<Request> ReadRequest(std::span<const std::uint8_t> message) {
    try {
        platform::ByteReader reader(message);
        Request request;
        const std::uint8_t kind = reader.U8();
        // Checked before the cast, so the switch below meets only the four declared kinds.
        if (kind > static_cast<std::uint8_t>(RequestKind::GetAll)) return std::nullopt;
        request.kind = static_cast<RequestKind>(kind);
        request.player = ReadLongString(reader);
        switch (request.kind) {
            case RequestKind::Get:
                request.name = ReadLongString(reader);
                request.requestId = reader.I32();
                break;
            case RequestKind::Store:
                request.name = ReadLongString(reader);
                request.data = Rest(reader);
                break;
            case RequestKind::Delete: request.name = ReadLongString(reader); break;
            case RequestKind::GetAll: request.requestId = reader.I32(); break;
        }
        // Bytes left over after a get, delete or get-all refuse the message; a store has already
        // taken them as its record.
        if (!reader.AtEnd()) return std::nullopt;
        return request;
    } catch (const platform::ByteReadError&) {
        return std::nullopt;
    }
}

std::optional<Reply> ReadReply(std::span<const std::uint8_t> message) {
    try {
        platform::ByteReader reader(message);
        Reply reply;
        const std::uint8_t kind = reader.U8();
        if (kind > static_cast<std::uint8_t>(ReplyKind::AllData)) return std::nullopt;
        reply.kind = static_cast<ReplyKind>(kind);
        reply.requestId = reader.I32();
        if (reply.kind == ReplyKind::Data) reply.data = Rest(reader);
        if (reply.kind == ReplyKind::AllData) {
            const std::int32_t count = reader.I32();
            if (count < 0) return std::nullopt;
            // The count goes through the reader's check, with 6 bytes per record and a ceiling of
            // 600 * 2 = 1200, before memory is reserved for it.
            reply.records.reserve(
                reader.CheckedCount(static_cast<std::uint64_t>(count), kMinRecordSize, kMaxRecordsPerPlayer * 2));
            for (std::int32_t i = 0; i < count; ++i) {
                Record record;
                record.name = ReadLongString(reader);
                const std::int32_t length = reader.I32();
                // Refused before the cast below, which would turn -1 into an enormous size.
                if (length < 0) return std::nullopt;
                record.data = reader.CopyBytes(static_cast<std::size_t>(length));
                reply.records.push_back(std::move(record));
            }
        }
        if (!reader.AtEnd()) return std::nullopt;
        return reply;
    } catch (const platform::ByteReadError&) {
        return std::nullopt;
    }
}

// Each secret byte becomes two digits, high half first, so 0x0a gives "0a". An empty secret gives
// "id:", which SplitPlayerField refuses.
std::string PlayerField(std::string_view playerId, std::span<const std::uint8_t> secret) {
    static constexpr char kHex[] = "0123456789abcdef";
    std::string field(playerId);
    field.push_back(':');
    for (const std::uint8_t byte : secret) {
        field.push_back(kHex[byte >> 4]);
        field.push_back(kHex[byte & 15]);
    }
    return field;
}

std::optional<PlayerPair> SplitPlayerField(std::string_view field) {
    // Searches from the end because the hex part holds no ':' while the id may: "a:b:0aff" splits
    // into "a:b" and the bytes 0x0a and 0xff.
    const std::size_t colon = field.rfind(':');
    if (colon == std::string_view::npos || colon == 0) return std::nullopt;
    const std::string_view hex = field.substr(colon + 1);
    if (hex.empty() || hex.size() % 2 != 0) return std::nullopt;
    PlayerPair pair{std::string(field.substr(0, colon)), {}};
    for (std::size_t i = 0; i < hex.size(); i += 2) {
        std::uint8_t byte = 0;
        const auto [end, error] = std::from_chars(hex.data() + i, hex.data() + i + 2, byte, 16);
        // Both characters must be used up: "0g" parses as 0 but stops after one, so the whole
        // field is refused. Upper-case digits pass.
        if (error != std::errc() || end != hex.data() + i + 2) return std::nullopt;
        pair.secret.push_back(byte);
    }
    return pair;
}

bool IsRecordName(std::string_view name) {
    if (name == kMainData) return true;
    std::string_view number;
    if (name.starts_with(kSinglePrefix)) {
        number = name.substr(kSinglePrefix.size());
    } else if (name.starts_with(kMultiPrefix)) {
        number = name.substr(kMultiPrefix.size());
    } else {
        return false;
    }
    std::int32_t value = 0;
    const auto [end, error] = std::from_chars(number.data(), number.data() + number.size(), value);
    // Fails for an empty number, for one beyond int32 such as 2147483648, and for one with a tail
    // such as "12a".
    if (error != std::errc() || end != number.data() + number.size()) return false;
    return std::to_string(value) == number;  // the plain form: no '+', no leading zeros, no "-0"
}

}  // namespace MyFramework::Network::CloudMessages

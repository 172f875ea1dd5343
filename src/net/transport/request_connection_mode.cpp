// The receive-only connection mode of a server: opening, in-order delivery with fragments,
// pings, silence and the disconnect.
#include "net/transport/request_core.h"

#include "net/transport/packet_seal.h"

namespace MyFramework::Network::detail {

// Reached from Deliver when a server takes a connection request. A repeated request from a known
// endpoint reuses its connection: the return address is replaced and another reply queued, but the
// callback stays silent.
void RequestCore::OpenConnection(const ReliableUdpClient::Address& from) {
    ConnectionPtr connection = FindConnection(from.address.Endpoint());
    const bool fresh = connection == nullptr;
    if (fresh) {
        connection = std::make_shared<ReliableUdpClient::Connection>();
        connection->endpoint = from.address.Endpoint();
        // Set before the connection is listed, since Upkeep measures silence from this value and
        // the default of 0 could read as a long silence.
        connection->lastActiveTime = Now();
        std::lock_guard guard(connectionsLock);
        connections.push_back(connection);
    }
    connection->address = from;
    Queue(from.address.Endpoint(), DataType::COMPLITE_CONNECTION, {}, false, {}, {});
    if (fresh && compliteConnectionCallback) compliteConnectionCallback(connection);
}

// Hands reliable messages over strictly by id. With 5 expected, 7 and 6 are held when they come
// first; 5 then releases 5, 6 and 7, and 8 is expected next. A negative distance means already
// delivered and is dropped.
void RequestCore::AcceptInOrder(const ConnectionPtr& connection, std::int16_t id, Bytes payload) {
    // The distance wraps at 16 bits: with 32767 expected, id -32768 is 1 ahead, not far behind.
    const std::int32_t ahead = Ahead(id, connection->nowReliableDataId);
    if (ahead < 0 || ahead >= kReceiveWindow) return;
    if (ahead > 0) {
        // An id already held is skipped, so its bytes are not charged twice. The budget is shared
        // with the unfinished fragments of this connection.
        if (!connection->held.contains(id) && connection->heldBytes + payload.size() <= kMaxHeldBytes) {
            connection->heldBytes += payload.size();
            connection->held.emplace(id, std::move(payload));
        }
        return;
    }
    auto step = [&] { connection->nowReliableDataId = static_cast<std::int16_t>(static_cast<std::uint16_t>(connection->nowReliableDataId) + 1); };
    // The id moves on before the callback runs, so a callback that throws leaves this message
    // counted as delivered.
    step();
    if (getReliableDataCallback) getReliableDataCallback(payload, connection);
    for (auto next = connection->held.find(connection->nowReliableDataId); next != connection->held.end();
         next = connection->held.find(connection->nowReliableDataId)) {
        // The message is taken out, its bytes returned and its entry erased before the callback
        // runs. The erased iterator is dead, so the loop looks the next id up anew.
        Bytes message = std::move(next->second);
        connection->heldBytes -= message.size();
        connection->held.erase(next);
        step();
        if (getReliableDataCallback) getReliableDataCallback(message, connection);
    }
}

// The packet is the type, two id bytes with the low one first, the checksum and the payload. The
// payload is copied because it may be held longer than the datagram.
void RequestCore::ConnectionReliable(std::span<std::uint8_t> packet, const ConnectionPtr& connection) {
    if (packet.size() < 3 + kChecksumSize || !UnsealRequestPacket(packet, 2)) return;
    const auto id = static_cast<std::int16_t>(packet[1] | (packet[2] << 8));
    // Only the far edge is tested: with 10 expected, 4105 passes and 4106 goes unanswered. Ids
    // already delivered pass too, so they are acknowledged again before AcceptInOrder drops them.
    if (Ahead(id, connection->nowReliableDataId) >= kReceiveWindow) return;
    const std::array<std::uint8_t, 3> ack = {kAcknowledgement, packet[1], packet[2]};
    Answer(connection->address, ack);
    AcceptInOrder(connection, id, Bytes(packet.begin() + 3 + kChecksumSize, packet.end()));
}

// Collects parts by message id until the last distinct one arrives, then passes the joined message
// to AcceptInOrder, so fragmented and whole messages share one sequence.
void RequestCore::ConnectionFragment(std::span<std::uint8_t> packet, const ConnectionPtr& connection) {
    if (packet.size() < 7 + kChecksumSize || !UnsealRequestPacket(packet, 2)) return;
    platform::ByteReader reader(packet);
    reader.Skip(1);
    const std::int16_t id = reader.I16();
    reader.Skip(kChecksumSize);
    const std::int16_t index = reader.I16();
    const std::int16_t count = reader.I16();
    if (count < 1 || count > kMaxFragmentCount || index < 0 || index >= count) return;
    const std::int32_t ahead = Ahead(id, connection->nowReliableDataId);
    const std::array<std::uint8_t, 5> ack = {kFragmentAcknowledgement, packet[1], packet[2], packet[3 + kChecksumSize],
                                             packet[4 + kChecksumSize]};
    // The message is already delivered, or whole and waiting for its turn, so the repeat is
    // acknowledged without opening a new record.
    if (ahead < 0 || connection->held.contains(id)) {
        Answer(connection->address, ack);
        return;
    }
    if (ahead >= kReceiveWindow) return;
    auto record = connection->records.find(id);
    if (record == connection->records.end()) {
        if (connection->records.size() >= kMaxOpenRecords) return;
        Reassembly fresh;
        fresh.targetCount = count;
        fresh.parts.resize(static_cast<std::size_t>(count));
        record = connection->records.emplace(id, std::move(fresh)).first;
    }
    Reassembly& r = record->second;
    // The first fragment fixed the count and the size of `parts`; a later one claiming a larger
    // count must still fit that size.
    if (index >= r.targetCount) return;
    auto& slot = r.parts[static_cast<std::size_t>(index)];
    // A repeated part leaves the counters alone but is still acknowledged below.
    if (slot.empty()) {
        const auto part = packet.subspan(reader.Offset());
        if (connection->heldBytes + part.size() + 1 > kMaxHeldBytes) return;
        // This marker keeps the slot non-empty even for an empty part, and joining skips it. A
        // part of 100 bytes therefore costs 101.
        slot.push_back(1);
        slot.insert(slot.end(), part.begin(), part.end());
        connection->heldBytes += slot.size();
        r.bytes += slot.size();
        ++r.nowCount;
    }
    Answer(connection->address, ack);
    if (r.nowCount < r.targetCount) return;
    Bytes message;
    for (const auto& piece : r.parts) message.insert(message.end(), piece.begin() + 1, piece.end());
    // Must come before the erase, which destroys what `r` refers to, and before AcceptInOrder,
    // which charges the joined message afresh if it has to wait.
    connection->heldBytes -= r.bytes;
    connection->records.erase(record);
    AcceptInOrder(connection, id, std::move(message));
}

void RequestCore::Disconnect(const ConnectionPtr& connection, std::uint8_t type1, std::uint8_t type2, bool tellPeer) {
    // The exchange lets one caller through, so the callback runs at most once per connection even
    // when a timeout and a received disconnect coincide.
    if (!connection->active.exchange(false)) return;
    {
        std::lock_guard guard(connectionsLock);
        // Callers pass their own pointer, not a reference into `connections`, which this erase
        // would invalidate. The lock is released before the callback.
        std::erase(connections, connection);
    }
    if (disconnectCallback) disconnectCallback(connection, type1, type2);
    if (tellPeer) {
        const std::array<std::uint8_t, 3> packet = {kDisconnect, type1, type2};
        Answer(connection->address, packet);
    }
}

void RequestCore::HandleInConnection(std::span<std::uint8_t> datagram, const ConnectionPtr& connection) {
    switch (datagram[0]) {
        case kUnreliable:
            if (getDataCallback) getDataCallback(datagram.subspan(1), connection);
            break;
        case kReliable: ConnectionReliable(datagram, connection); break;
        case kFragment: ConnectionFragment(datagram, connection); break;
        case kPing: {
            if (datagram.size() < 2) return;
            const std::array<std::uint8_t, 2> answer = {kPingAnswer, datagram[1]};
            Answer(connection->address, answer);
            break;
        }
        case kPingAnswer:
            // Only an answer to the latest ping is measured; one carrying an older index is
            // ignored. Samples have a floor of 5, so 2 ms is added as 5.
            if (datagram.size() >= 2 && connection->pingSent && datagram[1] == connection->pingIndex) {
                connection->ping.Add(std::max<std::uint32_t>(5, Elapsed(Now(), connection->pingTime)));
            }
            break;
        case kDisconnect:
            if (datagram.size() >= 3) Disconnect(connection, datagram[1], datagram[2], false);
            break;
        default: break;  // 2 and 6 acknowledge sends, and this mode sends nothing reliable
    }
}

void RequestCore::Upkeep() {
    const std::uint32_t now = Now();
    std::vector<ConnectionPtr> snapshot;
    {
        std::lock_guard guard(connectionsLock);
        // The loop works on a copy because Disconnect takes the same lock and erases from the
        // list.
        snapshot = connections;
    }
    for (const auto& connection : snapshot) {
        if (Elapsed(now, connection->lastActiveTime.load()) > kSilenceMs) {
            Disconnect(connection, static_cast<std::uint8_t>(ReliableUdpClient::DisconnectType::CONNECTION_TIME_OUT), 3, true);
            continue;
        }
        // A new connection is pinged on its first pass, later ones follow once more than a second
        // has gone by.
        if (!connection->pingSent || Elapsed(now, connection->pingTime) > kPingPeriodMs) {
            connection->pingSent = true;
            connection->pingTime = now;
            const std::array<std::uint8_t, 2> ping = {kPing, ++connection->pingIndex};
            Answer(connection->address, ping);
        }
    }
    Prune();
}

}  // namespace MyFramework::Network::detail

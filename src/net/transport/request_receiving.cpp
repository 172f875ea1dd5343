// Receiving: the dispatch of every datagram, connectionless messages and their fragments with
// duplicate filtering, acknowledgements, the relay, and the pruning of old records.
#include "net/transport/request_core.h"

#include <string>

#include "net/transport/packet_seal.h"
#include "platform/log/log_sink.h"

namespace MyFramework::Network::detail {

// After the type come four id bytes, the checksum and a stream whose first byte is the data type.
// The acknowledgement echoes the raw id bytes, so it needs no encoding of its own.
void RequestCore::GetMessage(std::span<std::uint8_t> packet, const ReliableUdpClient::Address& from, const ConnectionPtr& connection) {
    if (!UnsealRequestPacket(packet, 4)) return;  // damaged: no acknowledgement, the sender repeats it
    platform::ByteReader reader(packet);
    reader.Skip(1);
    const std::int32_t id = reader.I32();
    reader.Skip(kChecksumSize);
    // Deliver reads the type from `stream[0]`; this test guarantees that byte for a message sent
    // whole.
    if (reader.AtEnd()) return;  // no data type
    const std::array<std::uint8_t, 5> ack = {kMessageAcknowledgement, packet[1], packet[2], packet[3], packet[4]};
    // Acknowledged means handled: the sender hears of it only once the callback has returned.
    if (Deliver(id, packet.subspan(reader.Offset()), from, connection)) Answer(from, ack);
}

// Filters repeats by sender and id, then acts on the data type. The id is marked as received under
// the lock, the lock is released, and only then does the callback run; a refusal takes the mark
// away again.
bool RequestCore::Deliver(std::int32_t id, std::span<const std::uint8_t> stream, const ReliableUdpClient::Address& from,
                          const ConnectionPtr& connection) {
    const std::uint32_t now = Now();
    const auto key = KeyOf(from.address.Endpoint(), id);
    {
        std::lock_guard guard(inLock);
        auto seen = received.find(key);
        // An expired mark that Prune has not removed yet counts as unseen, so the result does not
        // depend on when pruning runs.
        if (seen != received.end() && !seen->second.Expired(now)) {
            seen->second = {now, kLastSightingMs};
            return true;  // handled before: acknowledge again, the first acknowledgement was lost
        }
        // Marked before the callback, so a repeat arriving meanwhile does not start it a second
        // time. A message seen once at 0 ms is remembered for 5000 ms; a repeat at 4000 ms extends
        // that to 14000 ms.
        received[key] = {now, kFirstSightingMs};
    }
    const auto type = static_cast<DataType>(stream[0]);
    const auto payload = stream.subspan(1);
    if (type == DataType::OTHER_DATA) {
        // Without a callback the message still counts as handled and is acknowledged, which ends
        // the sender's repeats.
        if (!messageCallback) return true;
        try {
            // `inLock` is not held here: the handler below takes it, and a std::mutex cannot be
            // locked twice by one thread.
            messageCallback(payload, from, connection);
        } catch (const std::exception& refusal) {
            // Refused: not acknowledged and forgotten, so the sender's next repeat is handled anew.
            platform::LogWarning(kModule,
                                 std::string("message from ") + from.address.ToString() + " not taken: " + refusal.what());
            std::lock_guard guard(inLock);
            received.erase(key);
            return false;
        }
    } else if (type == DataType::CONNECTION_REQEST && options.isServer) {
        OpenConnection(from);
    }
    // COMPLITE_CONNECTION: a server ignores it, and a client opens a connection only to an endpoint
    // it asked for one, which this game never does.
    return true;
}

// Stores the part under `inLock` and answers after releasing it. A part of a delivered or still
// incomplete message is acknowledged at once, while the completing part waits for Deliver's
// verdict. The early returns under the lock send no acknowledgement.
void RequestCore::GetMessageFragment(std::span<std::uint8_t> packet, const ReliableUdpClient::Address& from,
                                     const ConnectionPtr& connection) {
    if (!UnsealRequestPacket(packet, 4)) return;
    platform::ByteReader reader(packet);
    reader.Skip(1);
    const std::int32_t id = reader.I32();
    reader.Skip(kChecksumSize);
    const std::int16_t index = reader.I16();
    const std::int16_t count = reader.I16();
    if (count < 1 || count > kMaxFragmentCount || index < 0 || index >= count) {
        platform::LogWarning(kModule, "fragment with a bad count or index from " + from.address.ToString());
        return;
    }
    const auto part = packet.subspan(reader.Offset());
    const std::array<std::uint8_t, 7> ack = {kMessageFragmentAcknowledgement, packet[1], packet[2], packet[3], packet[4],
                                             packet[5 + kChecksumSize], packet[6 + kChecksumSize]};
    const std::uint32_t now = Now();
    const auto key = KeyOf(from.address.Endpoint(), id);
    Bytes rebuilt;
    std::vector<Bytes> heldParts;
    bool complete = false;
    {
        std::lock_guard guard(inLock);
        auto seen = received.find(key);
        if (seen != received.end() && !seen->second.Expired(now)) {
            // `complete` stays false, so a late repeat of a delivered message falls through to the
            // plain acknowledgement below.
            seen->second = {now, kLastSightingMs};
        } else {
            auto record = reassembly.find(key);
            // A stale record gives its bytes back and is replaced, so this part starts a new
            // collection instead of joining old ones.
            if (record != reassembly.end() && record->second.timer.Expired(now)) {
                heldBytes -= record->second.bytes;
                reassembly.erase(record);
                record = reassembly.end();
            }
            if (record == reassembly.end()) {
                if (reassembly.size() >= kMaxOpenRecords) return;  // not accepted, so not acknowledged
                Reassembly fresh;
                fresh.targetCount = count;
                fresh.parts.resize(static_cast<std::size_t>(count));
                fresh.timer = {now, kFirstSightingMs};
                record = reassembly.emplace(key, std::move(fresh)).first;
            } else {
                // Each further fragment, repeats included, gives the record another ten seconds
                // from now.
                record->second.timer = {now, kLastSightingMs};
            }
            Reassembly& r = record->second;
            // The count of the first fragment holds for the whole record, so the index is tested
            // against it and not only against this packet's own count.
            if (index >= r.targetCount) return;
            auto& slot = r.parts[static_cast<std::size_t>(index)];
            if (slot.empty()) {
                // `heldBytes` spans the unfinished messages of all senders here, up to 32 MiB. A
                // part that does not fit is not acknowledged, so it can be taken from a later
                // repeat.
                if (heldBytes + part.size() + 1 > kMaxHeldBytes) return;
                slot.push_back(1);  // marks the slot filled even for an empty part
                slot.insert(slot.end(), part.begin(), part.end());
                r.bytes += slot.size();
                heldBytes += slot.size();
                ++r.nowCount;
            }
            // `nowCount` grows only when an empty slot is filled, so equality means every part is
            // present, in whatever order they came.
            if (r.nowCount == r.targetCount) {
                // The parts are copied without their marker bytes rather than moved, because
                // HoldAgainWithout needs them intact if the callback refuses.
                for (const auto& piece : r.parts) rebuilt.insert(rebuilt.end(), piece.begin() + 1, piece.end());
                heldBytes -= r.bytes;
                // Taken before the erase, which destroys the record behind `r`.
                heldParts = std::move(r.parts);
                reassembly.erase(record);
                complete = true;
            }
        }
    }
    if (!complete) {
        Answer(from, ack);
        return;
    }
    // The last fragment is acknowledged only once the whole message was handled. When it was
    // refused, the other fragments are held again without this one, which its repeat completes.
    if (Deliver(id, rebuilt, from, connection)) {
        Answer(from, ack);
        return;
    }
    HoldAgainWithout(key, std::move(heldParts), static_cast<std::size_t>(index));
}

// Puts a refused message back one part short. Of three parts with index 2 arriving last, 0 and 1
// return with `nowCount` 2; the repeat of 2 completes the message and calls Deliver again. Deliver
// has already removed its received mark, otherwise that repeat would pass for a duplicate.
void RequestCore::HoldAgainWithout(const PeerKey& key, std::vector<Bytes> parts, std::size_t missing) {
    std::lock_guard guard(inLock);
    // Giving up here loses only the stored copies: SendOnce repeats every part until the whole
    // message is acknowledged.
    if (reassembly.size() >= kMaxOpenRecords) return;
    Reassembly again;
    again.targetCount = static_cast<std::int16_t>(parts.size());
    // An empty slot is what GetMessageFragment takes as not yet received. Clearing it before the
    // loop also keeps it out of the recomputed totals.
    parts[missing].clear();
    for (const Bytes& slot : parts) {
        if (slot.empty()) continue;
        again.bytes += slot.size();
        ++again.nowCount;
    }
    if (heldBytes + again.bytes > kMaxHeldBytes) return;
    again.parts = std::move(parts);
    again.timer = {Now(), kLastSightingMs};
    heldBytes += again.bytes;
    reassembly[key] = std::move(again);
}

// Only records the acknowledgement; IsAcknowledged looks it up on a later tick of the send
// controller. Index -1 stands for a message sent whole, matching the default of KeyOf.
void RequestCore::GetAcknowledgement(std::span<const std::uint8_t> packet, const platform::UdpAddress& sender, bool fragment) {
    platform::ByteReader reader(packet);
    reader.Skip(1);
    const std::int32_t id = reader.I32();
    const std::int32_t index = fragment ? reader.I16() : -1;
    // Kept only for a message that waits for it from that very endpoint: acknowledgements from
    // anyone else, or of messages not (yet) sent, would only fill the table.
    if (!AwaitsAcknowledgement(sender, id, index)) return;
    const std::uint32_t now = Now();
    const auto key = KeyOf(sender, id, index);
    std::lock_guard guard(inLock);
    // A full table refuses new keys but still refreshes those it has. AwaitsAcknowledgement has
    // released `outLock` by now, so the two locks are not nested.
    if (acknowledged.size() >= kMaxAcknowledgements && !acknowledged.contains(key)) return;
    // Ten seconds outlast many send ticks of 500 ms, which matters for fragments: all their
    // entries must be present in the same check.
    acknowledged[key] = {now, kLastSightingMs};
}

bool RequestCore::AwaitsAcknowledgement(const platform::UdpAddress& sender, std::int32_t id, std::int32_t index) {
    std::lock_guard guard(outLock);
    for (const auto& record : allReliableDataToSendWithoutConnect) {
        if (record->id != id || !(record->target == sender)) continue;
        // An acknowledgement must match how the message was sent: -1 fits only one without parts,
        // and a message of six parts accepts indexes 0 to 5.
        if (index < 0) return record->parts.empty();
        return static_cast<std::size_t>(index) < record->parts.size();
    }
    return false;
}

// --- the relay ---

void RequestCore::Relay(std::span<const std::uint8_t> packet, const platform::UdpAddress& sender) {
    if (!options.isServer) return;
    platform::ByteReader reader(packet);
    reader.Skip(1);
    const auto target = MyIPEndPoint::FromBytes(reader);
    bool known = false;
    {
        std::lock_guard guard(configLock);
        // Runs under `configLock`, so the predicate must not take that lock itself. While none is
        // set, nothing is forwarded.
        known = relayTargets && relayTargets(target);
    }
    if (!known || reader.AtEnd()) return;
    platform::ByteWriter forwarded;
    forwarded.U8(kRelayed);
    // The target's address in the request is replaced by the sender's, which is how the receiver
    // learns whom the inner datagram came from.
    MyIPEndPoint::WriteBytes(sender, forwarded);
    forwarded.Bytes(reader.Bytes(reader.Remaining()));
    SendTo(target, forwarded.Data());
}

void RequestCore::Relayed(std::span<std::uint8_t> packet, const platform::UdpAddress& relay) {
    // The inner sender address is taken from the packet as written, so only configured relays may
    // supply it.
    if (!IsRelay(relay)) return;
    platform::ByteReader reader(packet);
    reader.Skip(1);
    const auto firstSender = MyIPEndPoint::FromBytes(reader);
    if (reader.AtEnd()) return;
    // Naming the relay as proxy makes Answer reply along the same path. The final true stops
    // HandleDatagram from unwrapping a second layer.
    HandleDatagram(packet.subspan(reader.Offset()), {MyIPEndPoint(firstSender), true, relay}, true);
}

// Needs at least one byte, as the type is read at once. Relay packets are handled before the
// connection lookup; for a connected endpoint, types below `kMessage` then go to connection mode,
// and messages continue into the switch with their connection.
void RequestCore::HandleDatagram(std::span<std::uint8_t> datagram, const ReliableUdpClient::Address& from, bool relayed) {
    const std::uint8_t type = datagram[0];
    if (type == kRelayRequest) {
        if (!relayed) Relay(datagram, from.address.Endpoint());
        return;
    }
    if (type == kRelayed) {
        if (!relayed) Relayed(datagram, from.address.Endpoint());
        return;
    }
    const auto& sender = from.address.Endpoint();
    ConnectionPtr connection = FindConnection(sender);
    try {
        if (connection) {
            // Any datagram from the endpoint, whatever its type, resets the silence that Upkeep
            // measures.
            connection->lastActiveTime = Now();
            if (type < kMessage) {
                HandleInConnection(datagram, connection);
                return;
            }
        }
        switch (type) {
            case kPing:
                if (datagram.size() >= 2) {
                    const std::array<std::uint8_t, 2> answer = {kPingAnswer, datagram[1]};
                    Answer(from, answer);
                }
                break;
            case kDisconnect:
                if (!options.isServer && datagram.size() >= 3 && disconnectCallback) disconnectCallback(nullptr, datagram[1], datagram[2]);
                break;
            case kMessage:
            case kMessageFragment:
                // A client takes replies only from endpoints it asked.
                if (!options.isServer && !WasAsked(sender)) return;
                if (type == kMessage) GetMessage(datagram, from, connection);
                else GetMessageFragment(datagram, from, connection);
                break;
            case kMessageAcknowledgement:
            case kMessageFragmentAcknowledgement: GetAcknowledgement(datagram, sender, type == kMessageFragmentAcknowledgement); break;
            default: break;
        }
    } catch (const std::exception& error) {
        platform::LogWarning(kModule, std::string("request datagram from ") + sender.ToString() + " dropped: " + error.what());
        // Exceptions from connection-mode callbacks end up here and cost the peer its connection,
        // with the packet type as second code. Those of `messageCallback` are caught earlier, in
        // Deliver.
        if (connection) Disconnect(connection, static_cast<std::uint8_t>(ReliableUdpClient::DisconnectType::ERROR_GET_DATA), type, true);
    }
}

// Runs at the end of Upkeep. Lookups in `received` and `reassembly` test the timer themselves, but
// IsAcknowledged only asks whether a key exists, so acknowledgements lapse through this removal.
void RequestCore::Prune() {
    const std::uint32_t now = Now();
    std::lock_guard guard(inLock);
    std::erase_if(received, [now](const auto& entry) { return entry.second.Expired(now); });
    std::erase_if(acknowledged, [now](const auto& entry) { return entry.second.Expired(now); });
    for (auto it = reassembly.begin(); it != reassembly.end();) {
        if (it->second.timer.Expired(now)) {
            // Unfinished messages need their own loop because their bytes must return to the
            // shared budget before the entry goes.
            heldBytes -= it->second.bytes;
            it = reassembly.erase(it);
        } else {
            ++it;
        }
    }
}

}  // namespace MyFramework::Network::detail

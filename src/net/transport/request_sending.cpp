// Queueing a connectionless message and the send controller that repeats it until it is
// acknowledged or out of sends.
#include "net/transport/request_core.h"

#include "net/transport/packet_seal.h"

namespace MyFramework::Network::detail {

// Builds and seals the packets but sends nothing; the first send comes with the next
// SendControllerTick, and repeats reuse the same bytes.
void RequestCore::Queue(const platform::UdpAddress& target, DataType type, std::span<const std::uint8_t> data, bool endless,
                        std::function<void()> onError, std::function<void()> onComplite) {
    auto record = std::make_shared<Outgoing>();
    record->target = target;
    record->endlessSending = endless;
    record->errorCallback = std::move(onError);
    record->compliteCallback = std::move(onComplite);
    {
        std::lock_guard guard(lockObj);
        record->id = idReliableDataWithoutConnect++;
    }
    if (data.size() <= kMaxPart) {
        platform::ByteWriter packet;
        packet.U8(kMessage);
        packet.I32(record->id);
        // Keeps the checksum's place, which receivers skip over. Sealing comes last, once the
        // packet is filled.
        packet.U64(0);
        packet.U8(static_cast<std::uint8_t>(type));
        packet.Bytes(data);
        record->single = packet.Take();
        SealRequestPacket(record->single, 4);
    } else {
        Bytes stream;
        stream.reserve(data.size() + 1);
        stream.push_back(static_cast<std::uint8_t>(type));
        stream.insert(stream.end(), data.begin(), data.end());
        // Both divisions round up, giving nearly equal parts. For 3000 bytes the stream is 3001
        // with its type: 3 parts of at most 1001, so 1001, 1001 and 999.
        const std::size_t count = (stream.size() + kMaxPart - 1) / kMaxPart;
        const std::size_t partSize = (stream.size() + count - 1) / count;
        for (std::size_t index = 0; index < count; ++index) {
            const std::size_t begin = index * partSize;
            const std::size_t size = std::min(partSize, stream.size() - begin);
            platform::ByteWriter packet;
            packet.U8(kMessageFragment);
            packet.I32(record->id);
            packet.U64(0);
            packet.I16(static_cast<std::int16_t>(index));
            packet.I16(static_cast<std::int16_t>(count));
            packet.Bytes(std::span(stream).subspan(begin, size));
            record->parts.push_back(packet.Take());
            SealRequestPacket(record->parts.back(), 4);
        }
    }
    std::lock_guard guard(outLock);
    // WasAsked consults this list, so a client accepts messages only from endpoints it has queued
    // something for.
    if (std::find(asked.begin(), asked.end(), target) == asked.end()) asked.push_back(target);
    allReliableDataToSendWithoutConnect.push_back(std::move(record));
}

bool RequestCore::IsAcknowledged(const Outgoing& record) {
    std::lock_guard guard(inLock);
    // A message sent whole is keyed with index -1; a fragmented one counts only when every index
    // is in the table.
    if (record.parts.empty()) return acknowledged.contains(KeyOf(record.target, record.id));
    for (std::size_t index = 0; index < record.parts.size(); ++index) {
        if (!acknowledged.contains(KeyOf(record.target, record.id, static_cast<std::int32_t>(index)))) return false;
    }
    return true;
}

void RequestCore::SendOnce(const Outgoing& record) {
    std::vector<platform::UdpAddress> throughRelays;
    // `sendCount` holds the sends already made, so the first three go directly and the fourth, at
    // 3, adds the relays. They are copied so that `configLock` is free while sending.
    if (record.sendCount >= kRelayFromSend) {
        std::lock_guard guard(configLock);
        throughRelays = relays;
    }
    auto sendPacket = [&](const Bytes& packet) {
        SendTo(record.target, packet);  // a failed send is skipped; the next tick repeats it
        for (const auto& relay : throughRelays) {
            Answer({MyIPEndPoint(record.target), true, relay}, packet);
        }
    };
    if (record.parts.empty()) sendPacket(record.single);
    for (const auto& part : record.parts) sendPacket(part);
}

// Works on a copy, so neither sending nor callbacks run under `outLock` and a callback may queue a
// new message.
void RequestCore::SendControllerTick() {
    std::vector<std::shared_ptr<Outgoing>> snapshot;
    {
        std::lock_guard guard(outLock);
        snapshot = allReliableDataToSendWithoutConnect;
    }
    auto remove = [this](const std::shared_ptr<Outgoing>& record) {
        std::lock_guard guard(outLock);
        std::erase(allReliableDataToSendWithoutConnect, record);
    };
    for (const auto& record : snapshot) {
        if (!active.load()) return;
        // Checked before the send limit: ten ticks send, and the eleventh still accepts an
        // acknowledgement of the last send before reporting an error.
        if (IsAcknowledged(*record)) {
            remove(record);
            if (record->compliteCallback) record->compliteCallback();
            continue;
        }
        if (record->sendCount < kMaxSends) {
            SendOnce(*record);
            ++record->sendCount;
            continue;
        }
        // Ten sends and, looked at once more just now, still no acknowledgement.
        remove(record);
        if (active.load() && record->errorCallback) record->errorCallback();
    }
}

}  // namespace MyFramework::Network::detail

// The request transport: connectionless reliable messages with their fragments and
// acknowledgements, the relay, and the receive-only connection mode of a server.
//
// Sections: keys and timed entries; the shared core; building packets; the send controller;
// receiving connectionless messages; the relay; the connection mode; threads and the public class.
#include "net/transport/request_transport.h"

#include <algorithm>
#include <array>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <map>
#include <mutex>
#include <string>
#include <unordered_map>

#include "net/transport/packet_seal.h"
#include "net/transport/trimmed_average.h"
#include "platform/bytes/byte_reader.h"
#include "platform/log/log_sink.h"
#include "platform/net/udp_socket.h"

namespace MyFramework::Network {
namespace {

constexpr const char* kModule = "net";
constexpr std::size_t kMaxPart = 1400;
constexpr std::size_t kLargestDatagram = 4351;
constexpr std::uint32_t kSendTickMs = 500;
constexpr std::int32_t kMaxSends = 10;
constexpr std::int32_t kRelayFromSend = 3;  // sends before the relays are tried too
constexpr std::uint32_t kFirstSightingMs = 5000;
constexpr std::uint32_t kLastSightingMs = 10000;
constexpr std::uint32_t kUpkeepPeriodMs = 100;
constexpr std::uint32_t kSilenceMs = 5000;
constexpr std::uint32_t kPingPeriodMs = 1000;
constexpr std::int32_t kMaxFragmentCount = 4096;
constexpr std::size_t kMaxOpenRecords = 256;
constexpr std::size_t kMaxHeldBytes = 32u << 20;
constexpr std::int32_t kReceiveWindow = 4096;

enum Type : std::uint8_t {
    kUnreliable = 0,
    kReliable = 1,
    kAcknowledgement = 2,
    kPing = 3,
    kPingAnswer = 4,
    kDisconnect = 5,
    kFragmentAcknowledgement = 6,
    kFragment = 7,
    kMessage = 8,
    kMessageFragment = 9,
    kMessageAcknowledgement = 10,
    kMessageFragmentAcknowledgement = 11,
    kRelayRequest = 12,
    kRelayed = 13,
};

using Bytes = std::vector<std::uint8_t>;
using DataType = ReliableUdpClient::ReliableDataWithoutConnectType;

/// (endpoint, message id, fragment index) as a map key.
struct PeerKey {
    std::array<std::uint8_t, 16> bytes{};
    std::uint8_t length = 0;
    std::uint16_t port = 0;
    std::int32_t id = 0;
    std::int32_t index = -1;
    auto operator<=>(const PeerKey&) const = default;
};

PeerKey KeyOf(const platform::UdpAddress& endpoint, std::int32_t id, std::int32_t index = -1) {
    return {endpoint.bytes, endpoint.length, endpoint.port, id, index};
}

struct Timer {
    std::uint32_t start;
    std::uint32_t period;
    bool Expired(std::uint32_t now) const { return Elapsed(now, start) > period; }
};

struct Reassembly {
    std::int16_t targetCount = 0;
    std::int16_t nowCount = 0;
    std::vector<Bytes> parts;
    std::size_t bytes = 0;
    Timer timer;
};

struct Outgoing {
    platform::UdpAddress target;
    Bytes single;
    std::vector<Bytes> parts;
    std::int32_t id = 0;
    std::int32_t sendCount = 0;
    bool endlessSending = false;
    std::function<void()> errorCallback;
    std::function<void()> compliteCallback;
};

std::int32_t Ahead(std::int16_t id, std::int16_t next) {
    return static_cast<std::int16_t>(static_cast<std::uint16_t>(id) - static_cast<std::uint16_t>(next));
}

}  // namespace

struct ReliableUdpClient::Connection {
    Address address;
    platform::UdpAddress endpoint;
    std::int16_t nowReliableDataId = INT16_MIN;
    std::atomic<bool> active{true};
    std::uint8_t pingIndex = 0;
    TrimmedAverage ping{5, 500, 10};
    std::atomic<std::uint32_t> lastActiveTime{0};
    std::uint32_t pingTime = 0;
    bool pingSent = false;
    std::unordered_map<std::int16_t, Bytes> held;
    std::unordered_map<std::int16_t, Reassembly> records;
    std::size_t heldBytes = 0;
};

namespace detail {

struct RequestCore {
    using ConnectionPtr = ReliableUdpClient::ConnectionPtr;

    RequestCore(ReliableUdpClient::Options options, platform::UdpSocket socket)
        : options(std::move(options)), clock(this->options.clock ? *this->options.clock : SystemNetClock()), socket(std::move(socket)) {}

    ReliableUdpClient::Options options;
    const NetClock& clock;
    platform::UdpSocket socket;
    std::mutex udpClientLock;
    std::atomic<bool> active{true};
    std::atomic<bool> started{false};

    std::mutex lockObj;
    std::int32_t idReliableDataWithoutConnect = 0;

    std::mutex outLock;
    std::vector<std::shared_ptr<Outgoing>> allReliableDataToSendWithoutConnect;
    std::vector<platform::UdpAddress> asked;  // endpoints this endpoint has sent messages to

    std::mutex inLock;
    std::map<PeerKey, Timer> received;        // (sender, id) of delivered messages
    std::map<PeerKey, Timer> acknowledged;    // (sender, id) and (sender, id, index) of acknowledgements
    std::map<PeerKey, Reassembly> reassembly; // (sender, id) of unfinished fragmented messages
    std::size_t heldBytes = 0;

    std::mutex configLock;
    std::function<bool(const platform::UdpAddress&)> relayTargets;
    std::vector<platform::UdpAddress> relays;

    mutable std::mutex connectionsLock;
    std::vector<ConnectionPtr> connections;

    ReliableUdpClient::MessageCallback messageCallback;
    std::function<void(const ConnectionPtr&)> compliteConnectionCallback;
    std::function<void(const ConnectionPtr&, std::uint8_t, std::uint8_t)> disconnectCallback;
    std::function<void(std::span<const std::uint8_t>, const ConnectionPtr&)> getDataCallback;
    std::function<void(std::span<const std::uint8_t>, const ConnectionPtr&)> getReliableDataCallback;

    std::mutex wakeLock;
    std::condition_variable wake;

    std::uint32_t Now() const { return clock.RealtimeMilliseconds(); }

    void Nap(std::uint32_t milliseconds) {
        std::unique_lock guard(wakeLock);
        wake.wait_for(guard, std::chrono::milliseconds(milliseconds), [this] { return !active.load(); });
    }

    bool SendTo(const platform::UdpAddress& target, std::span<const std::uint8_t> datagram) {
        std::lock_guard guard(udpClientLock);
        return active.load() && socket.Send(target, datagram);
    }

    /// Sends an answer to `to`: directly, or wrapped as a relay request through its relay.
    void Answer(const ReliableUdpClient::Address& to, std::span<const std::uint8_t> datagram) {
        if (!to.useProxy || !to.proxyAddress) {
            SendTo(to.address.Endpoint(), datagram);
            return;
        }
        platform::ByteWriter wrapped;
        wrapped.U8(kRelayRequest);
        MyIPEndPoint::WriteBytes(to.address.Endpoint(), wrapped);
        wrapped.Bytes(datagram);
        SendTo(*to.proxyAddress, wrapped.Data());
    }

    bool IsRelay(const platform::UdpAddress& source) {
        std::lock_guard guard(configLock);
        return std::find(relays.begin(), relays.end(), source) != relays.end();
    }

    bool WasAsked(const platform::UdpAddress& sender) {
        std::lock_guard guard(outLock);
        return std::find(asked.begin(), asked.end(), sender) != asked.end();
    }

    ConnectionPtr FindConnection(const platform::UdpAddress& sender) const {
        std::lock_guard guard(connectionsLock);
        for (const auto& connection : connections) {
            if (connection->endpoint == sender) return connection;
        }
        return nullptr;
    }

    // --- queueing and the send controller ---

    void Queue(const platform::UdpAddress& target, DataType type, std::span<const std::uint8_t> data, bool endless,
               std::function<void()> onError, std::function<void()> onComplite);
    bool IsAcknowledged(const Outgoing& record);
    void SendOnce(const Outgoing& record);
    void SendControllerTick();

    // --- receiving ---

    void HandleDatagram(std::span<std::uint8_t> datagram, const ReliableUdpClient::Address& from, bool relayed);
    void GetMessage(std::span<std::uint8_t> packet, const ReliableUdpClient::Address& from, const ConnectionPtr& connection);
    void GetMessageFragment(std::span<std::uint8_t> packet, const ReliableUdpClient::Address& from, const ConnectionPtr& connection);
    void Deliver(std::int32_t id, std::span<const std::uint8_t> stream, const ReliableUdpClient::Address& from,
                 const ConnectionPtr& connection);
    void GetAcknowledgement(std::span<const std::uint8_t> packet, const platform::UdpAddress& sender, bool fragment);
    void Relay(std::span<const std::uint8_t> packet, const platform::UdpAddress& sender);
    void Relayed(std::span<std::uint8_t> packet, const platform::UdpAddress& relay);

    // --- connection mode ---

    void OpenConnection(const ReliableUdpClient::Address& from);
    void HandleInConnection(std::span<std::uint8_t> datagram, const ConnectionPtr& connection);
    void ConnectionReliable(std::span<std::uint8_t> packet, const ConnectionPtr& connection);
    void ConnectionFragment(std::span<std::uint8_t> packet, const ConnectionPtr& connection);
    void AcceptInOrder(const ConnectionPtr& connection, std::int16_t id, Bytes payload);
    void Disconnect(const ConnectionPtr& connection, std::uint8_t type1, std::uint8_t type2, bool tellPeer);
    void Upkeep();
    void Prune();
};

// --- queueing and the send controller ---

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
    if (std::find(asked.begin(), asked.end(), target) == asked.end()) asked.push_back(target);
    allReliableDataToSendWithoutConnect.push_back(std::move(record));
}

bool RequestCore::IsAcknowledged(const Outgoing& record) {
    std::lock_guard guard(inLock);
    if (record.parts.empty()) return acknowledged.contains(KeyOf(record.target, record.id));
    for (std::size_t index = 0; index < record.parts.size(); ++index) {
        if (!acknowledged.contains(KeyOf(record.target, record.id, static_cast<std::int32_t>(index)))) return false;
    }
    return true;
}

void RequestCore::SendOnce(const Outgoing& record) {
    std::vector<platform::UdpAddress> throughRelays;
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

// --- receiving connectionless messages ---

void RequestCore::GetMessage(std::span<std::uint8_t> packet, const ReliableUdpClient::Address& from, const ConnectionPtr& connection) {
    if (!UnsealRequestPacket(packet, 4)) return;  // damaged: no acknowledgement, the sender repeats it
    platform::ByteReader reader(packet);
    reader.Skip(1);
    const std::int32_t id = reader.I32();
    reader.Skip(kChecksumSize);
    if (reader.AtEnd()) return;  // no data type
    const std::array<std::uint8_t, 5> ack = {kMessageAcknowledgement, packet[1], packet[2], packet[3], packet[4]};
    Answer(from, ack);
    Deliver(id, packet.subspan(reader.Offset()), from, connection);
}

void RequestCore::Deliver(std::int32_t id, std::span<const std::uint8_t> stream, const ReliableUdpClient::Address& from,
                          const ConnectionPtr& connection) {
    const std::uint32_t now = Now();
    {
        std::lock_guard guard(inLock);
        const auto key = KeyOf(from.address.Endpoint(), id);
        auto seen = received.find(key);
        if (seen != received.end() && !seen->second.Expired(now)) {
            seen->second = {now, kLastSightingMs};
            return;
        }
        received[key] = {now, kFirstSightingMs};
    }
    const auto type = static_cast<DataType>(stream[0]);
    const auto payload = stream.subspan(1);
    if (type == DataType::OTHER_DATA) {
        if (messageCallback) messageCallback(payload, from, connection);
    } else if (type == DataType::CONNECTION_REQEST && options.isServer) {
        OpenConnection(from);
    }
    // COMPLITE_CONNECTION: a server ignores it, and a client opens a connection only to an endpoint
    // it asked for one, which this game never does.
}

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
    {
        std::lock_guard guard(inLock);
        auto seen = received.find(key);
        if (seen != received.end() && !seen->second.Expired(now)) {
            seen->second = {now, kLastSightingMs};
        } else {
            auto record = reassembly.find(key);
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
                record->second.timer = {now, kLastSightingMs};
            }
            Reassembly& r = record->second;
            if (index >= r.targetCount) return;
            auto& slot = r.parts[static_cast<std::size_t>(index)];
            if (slot.empty()) {
                if (heldBytes + part.size() + 1 > kMaxHeldBytes) return;
                slot.push_back(1);  // marks the slot filled even for an empty part
                slot.insert(slot.end(), part.begin(), part.end());
                r.bytes += slot.size();
                heldBytes += slot.size();
                ++r.nowCount;
            }
            if (r.nowCount == r.targetCount) {
                for (const auto& piece : r.parts) rebuilt.insert(rebuilt.end(), piece.begin() + 1, piece.end());
                heldBytes -= r.bytes;
                reassembly.erase(record);
            }
        }
    }
    Answer(from, ack);
    if (!rebuilt.empty()) Deliver(id, rebuilt, from, connection);
}

void RequestCore::GetAcknowledgement(std::span<const std::uint8_t> packet, const platform::UdpAddress& sender, bool fragment) {
    platform::ByteReader reader(packet);
    reader.Skip(1);
    const std::int32_t id = reader.I32();
    const std::int32_t index = fragment ? reader.I16() : -1;
    const std::uint32_t now = Now();
    std::lock_guard guard(inLock);
    acknowledged[KeyOf(sender, id, index)] = {now, kLastSightingMs};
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
        known = relayTargets && relayTargets(target);
    }
    if (!known || reader.AtEnd()) return;
    platform::ByteWriter forwarded;
    forwarded.U8(kRelayed);
    MyIPEndPoint::WriteBytes(sender, forwarded);
    forwarded.Bytes(reader.Bytes(reader.Remaining()));
    SendTo(target, forwarded.Data());
}

void RequestCore::Relayed(std::span<std::uint8_t> packet, const platform::UdpAddress& relay) {
    if (!IsRelay(relay)) return;
    platform::ByteReader reader(packet);
    reader.Skip(1);
    const auto firstSender = MyIPEndPoint::FromBytes(reader);
    if (reader.AtEnd()) return;
    HandleDatagram(packet.subspan(reader.Offset()), {MyIPEndPoint(firstSender), true, relay}, true);
}

// --- the connection mode ---

void RequestCore::OpenConnection(const ReliableUdpClient::Address& from) {
    ConnectionPtr connection = FindConnection(from.address.Endpoint());
    const bool fresh = connection == nullptr;
    if (fresh) {
        connection = std::make_shared<ReliableUdpClient::Connection>();
        connection->endpoint = from.address.Endpoint();
        connection->lastActiveTime = Now();
        std::lock_guard guard(connectionsLock);
        connections.push_back(connection);
    }
    connection->address = from;
    Queue(from.address.Endpoint(), DataType::COMPLITE_CONNECTION, {}, false, {}, {});
    if (fresh && compliteConnectionCallback) compliteConnectionCallback(connection);
}

void RequestCore::AcceptInOrder(const ConnectionPtr& connection, std::int16_t id, Bytes payload) {
    const std::int32_t ahead = Ahead(id, connection->nowReliableDataId);
    if (ahead < 0 || ahead >= kReceiveWindow) return;
    if (ahead > 0) {
        if (!connection->held.contains(id) && connection->heldBytes + payload.size() <= kMaxHeldBytes) {
            connection->heldBytes += payload.size();
            connection->held.emplace(id, std::move(payload));
        }
        return;
    }
    auto step = [&] { connection->nowReliableDataId = static_cast<std::int16_t>(static_cast<std::uint16_t>(connection->nowReliableDataId) + 1); };
    step();
    if (getReliableDataCallback) getReliableDataCallback(payload, connection);
    for (auto next = connection->held.find(connection->nowReliableDataId); next != connection->held.end();
         next = connection->held.find(connection->nowReliableDataId)) {
        Bytes message = std::move(next->second);
        connection->heldBytes -= message.size();
        connection->held.erase(next);
        step();
        if (getReliableDataCallback) getReliableDataCallback(message, connection);
    }
}

void RequestCore::ConnectionReliable(std::span<std::uint8_t> packet, const ConnectionPtr& connection) {
    if (packet.size() < 3 + kChecksumSize || !UnsealRequestPacket(packet, 2)) return;
    const auto id = static_cast<std::int16_t>(packet[1] | (packet[2] << 8));
    if (Ahead(id, connection->nowReliableDataId) >= kReceiveWindow) return;
    const std::array<std::uint8_t, 3> ack = {kAcknowledgement, packet[1], packet[2]};
    Answer(connection->address, ack);
    AcceptInOrder(connection, id, Bytes(packet.begin() + 3 + kChecksumSize, packet.end()));
}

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
    if (index >= r.targetCount) return;
    auto& slot = r.parts[static_cast<std::size_t>(index)];
    if (slot.empty()) {
        const auto part = packet.subspan(reader.Offset());
        if (connection->heldBytes + part.size() + 1 > kMaxHeldBytes) return;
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
    connection->heldBytes -= r.bytes;
    connection->records.erase(record);
    AcceptInOrder(connection, id, std::move(message));
}

void RequestCore::Disconnect(const ConnectionPtr& connection, std::uint8_t type1, std::uint8_t type2, bool tellPeer) {
    if (!connection->active.exchange(false)) return;
    {
        std::lock_guard guard(connectionsLock);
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
        if (connection) Disconnect(connection, static_cast<std::uint8_t>(ReliableUdpClient::DisconnectType::ERROR_GET_DATA), type, true);
    }
}

void RequestCore::Prune() {
    const std::uint32_t now = Now();
    std::lock_guard guard(inLock);
    std::erase_if(received, [now](const auto& entry) { return entry.second.Expired(now); });
    std::erase_if(acknowledged, [now](const auto& entry) { return entry.second.Expired(now); });
    for (auto it = reassembly.begin(); it != reassembly.end();) {
        if (it->second.timer.Expired(now)) {
            heldBytes -= it->second.bytes;
            it = reassembly.erase(it);
        } else {
            ++it;
        }
    }
}

void RequestCore::Upkeep() {
    const std::uint32_t now = Now();
    std::vector<ConnectionPtr> snapshot;
    {
        std::lock_guard guard(connectionsLock);
        snapshot = connections;
    }
    for (const auto& connection : snapshot) {
        if (Elapsed(now, connection->lastActiveTime.load()) > kSilenceMs) {
            Disconnect(connection, static_cast<std::uint8_t>(ReliableUdpClient::DisconnectType::CONNECTION_TIME_OUT), 3, true);
            continue;
        }
        if (!connection->pingSent || Elapsed(now, connection->pingTime) > kPingPeriodMs) {
            connection->pingSent = true;
            connection->pingTime = now;
            const std::array<std::uint8_t, 2> ping = {kPing, ++connection->pingIndex};
            Answer(connection->address, ping);
        }
    }
    Prune();
}

}  // namespace detail

// --- threads and the public class ---

namespace {

void ReceiveLoop(std::shared_ptr<detail::RequestCore> core) {
    Bytes buffer(kLargestDatagram);
    while (core->active.load()) {
        auto got = core->socket.Receive(buffer, 50);
        using Status = platform::UdpSocket::ReceiveStatus;
        if (got.status == Status::Closed) break;
        if (got.status == Status::TimedOut || (got.status == Status::Datagram && got.size == 0)) continue;
        if (got.status == Status::Failed) {
            platform::LogWarning(kModule, "SocketException " + std::to_string(core->socket.Port()) + " " + core->socket.LastError());
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
            continue;
        }
        try {
            core->HandleDatagram(std::span(buffer.data(), got.size), {MyIPEndPoint(got.sender), false, std::nullopt}, false);
        } catch (const std::exception& error) {
            platform::LogWarning(kModule, std::string("Exception ") + std::to_string(core->socket.Port()) + " " + error.what());
        }
    }
}

void UpkeepLoop(std::shared_ptr<detail::RequestCore> core) {
    while (core->active.load()) {
        try {
            core->Upkeep();
        } catch (const std::exception& error) {
            platform::LogWarning(kModule, std::string("request upkeep: ") + error.what());
        }
        core->Nap(kUpkeepPeriodMs);
    }
}

void SendLoop(std::shared_ptr<detail::RequestCore> core) {
    bool first = true;
    std::uint32_t lastTick = 0;
    while (core->active.load()) {
        // Ticks follow the transport's clock, so a test clock can step through the sends.
        if (first || Elapsed(core->Now(), lastTick) >= kSendTickMs) {
            first = false;
            lastTick = core->Now();
            try {
                core->SendControllerTick();
            } catch (const std::exception& error) {
                platform::LogWarning(kModule, std::string("SendReliableDataWithoutConnectController Exception ") + error.what());
            }
        }
        core->Nap(10);
    }
}

}  // namespace

ReliableUdpClient::ReliableUdpClient(Options options) {
    auto socket = platform::UdpSocket::Open(options.port, options.bindAddress);
    if (!socket) throw std::runtime_error("cannot bind UDP port " + std::to_string(options.port));
    core_ = std::make_shared<detail::RequestCore>(std::move(options), std::move(*socket));
}

ReliableUdpClient::~ReliableUdpClient() { Close(); }

void ReliableUdpClient::SetGetWithoutConnectionReliableDataCallback(MessageCallback callback) {
    if (!core_->started.load()) core_->messageCallback = std::move(callback);
}

void ReliableUdpClient::SetConnectionCallbacks(std::function<void(const ConnectionPtr&)> complite,
                                               std::function<void(const ConnectionPtr&, std::uint8_t, std::uint8_t)> disconnect,
                                               std::function<void(std::span<const std::uint8_t>, const ConnectionPtr&)> getData,
                                               std::function<void(std::span<const std::uint8_t>, const ConnectionPtr&)> getReliableData) {
    if (core_->started.load()) return;
    core_->compliteConnectionCallback = std::move(complite);
    core_->disconnectCallback = std::move(disconnect);
    core_->getDataCallback = std::move(getData);
    core_->getReliableDataCallback = std::move(getReliableData);
}

void ReliableUdpClient::SetRelayTargets(std::function<bool(const platform::UdpAddress&)> known) {
    std::lock_guard guard(core_->configLock);
    core_->relayTargets = std::move(known);
}

void ReliableUdpClient::SetRelays(std::vector<platform::UdpAddress> relays) {
    std::lock_guard guard(core_->configLock);
    core_->relays = std::move(relays);
}

void ReliableUdpClient::Start() {
    if (core_->started.exchange(true) || !core_->active.load()) return;
    receiveThread_ = std::thread(ReceiveLoop, core_);
    upkeepThread_ = std::thread(UpkeepLoop, core_);
    sendThread_ = std::thread(SendLoop, core_);
}

void ReliableUdpClient::SendReliableDataWithoutConnect_new(const MyIPEndPoint& target, std::span<const std::uint8_t> dataToSend,
                                                           bool endlessSending, std::function<void()> errorCallback,
                                                           std::function<void()> compliteCallback) {
    core_->Queue(target.Endpoint(), DataType::OTHER_DATA, dataToSend, endlessSending, std::move(errorCallback), std::move(compliteCallback));
}

void ReliableUdpClient::Close() {
    if (core_->active.load()) {
        const auto code = core_->options.isServer ? DisconnectType::SERVER_OFF : DisconnectType::CLIENT_OUT;
        std::vector<ConnectionPtr> all;
        {
            std::lock_guard guard(core_->connectionsLock);
            all = core_->connections;
        }
        for (const auto& connection : all) core_->Disconnect(connection, static_cast<std::uint8_t>(code), 0, true);
        {
            std::lock_guard guard(core_->udpClientLock);
            core_->active = false;
            core_->socket.Close();
        }
        {
            std::lock_guard guard(core_->wakeLock);
            core_->wake.notify_all();
        }
        std::lock_guard guard(core_->outLock);
        core_->allReliableDataToSendWithoutConnect.clear();
    }
    for (auto* thread : {&receiveThread_, &upkeepThread_, &sendThread_}) {
        if (!thread->joinable()) continue;
        if (thread->get_id() == std::this_thread::get_id()) thread->detach();
        else thread->join();
    }
}

void ReliableUdpClient::Dispatch(std::span<std::uint8_t> datagram, const platform::UdpAddress& sender) {
    if (datagram.empty()) return;
    try {
        core_->HandleDatagram(datagram, {MyIPEndPoint(sender), false, std::nullopt}, false);
    } catch (const std::exception& error) {
        platform::LogWarning(kModule, std::string("Exception ") + error.what());
    }
}

std::uint16_t ReliableUdpClient::Port() const { return core_->socket.Port(); }
bool ReliableUdpClient::IsActive() const { return core_->active.load(); }
std::size_t ReliableUdpClient::ConnectionCount() const {
    std::lock_guard guard(core_->connectionsLock);
    return core_->connections.size();
}

}  // namespace MyFramework::Network

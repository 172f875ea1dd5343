/*
 * Plays the client's side of the session protocol over a plain UDP socket. It runs no thread:
 * datagrams are read only while Connect or Pump runs, so a caller connects, queues messages with
 * SendReliable, and then pumps to have them acknowledged and to collect replies. Both loops pass
 * what they receive to one handler, which sends the acknowledgements and updates the outcome, the
 * delivered messages and the list of packets still unacknowledged. The accessors show the state
 * left by the last of these calls.
 */
#pragma once
// A lobby client written from the wire formats alone: the session packets (connect, connect
// answer, reliable packets and fragments with their acknowledgements, pings, disconnect), the
// packet seal, and the call records of the lobby object and the chat. It knows nothing of the
// game's session or transport classes, so it sees what any other client would see.

#include <chrono>
#include <cstdint>
#include <map>
#include <optional>
#include <set>
#include <span>
#include <string>
#include <vector>

#include "net/transport/packet_seal.h"
#include "platform/bytes/byte_reader.h"
#include "platform/net/udp_socket.h"

namespace vantrel::server::testing {

class WireClient {
public:
    // The first byte of a datagram. Numbers after it are sent low byte first, and reliable packets
    // and fragments have a checksum between the header and the payload.
    enum : std::uint8_t {
        kUnreliable = 0,
        kReliable = 1,
        kAck = 2,
        kPing = 3,
        kPingAnswer = 4,
        kDisconnect = 5,
        kConnect = 6,
        kAnswer = 7,
        kFragmentAck = 8,
        kFragment = 9
    };

    // Opens a socket on any free local port. The result is dereferenced at once, so opening has to
    // succeed.
    explicit WireClient(std::uint16_t serverPort)
        : socket_(*platform::UdpSocket::Open(0)), server_(platform::UdpAddress::Loopback(serverPort)) {}

    // Neither accepted nor disconnected means that no deciding answer has come.
    struct Outcome {
        bool accepted = false;
        std::optional<std::pair<std::uint8_t, std::uint8_t>> disconnect;
        std::int16_t id = 0;
    };

    /// Sends connect requests until an answer or a disconnect comes (at most `tries` of them).
    Outcome Connect(std::int32_t version, std::span<const std::uint8_t> connectData, int tries = 10) {
        platform::ByteWriter request;
        request.U8(kConnect);
        request.I32(version);
        request.Bytes(connectData);
        // Each try sends the same request and listens for one second, so the default of 10 tries
        // gives up after about 10 seconds.
        for (int i = 0; i < tries; ++i) {
            Send(request.Data());
            const auto until = std::chrono::steady_clock::now() + std::chrono::milliseconds(1000);
            while (std::chrono::steady_clock::now() < until) {
                auto datagram = Receive(50);
                if (!datagram) continue;
                // An answer is the type, the id in two bytes and a byte that is 1 when accepted;
                // id bytes 34 12 (hex) give 0x1234. With any other last byte the loop keeps
                // listening for a disconnect.
                if ((*datagram)[0] == kAnswer && datagram->size() >= 4) {
                    outcome_.accepted = (*datagram)[3] == 1;
                    outcome_.id = static_cast<std::int16_t>((*datagram)[1] | ((*datagram)[2] << 8));
                    if (outcome_.accepted) return outcome_;
                }
                // Other datagrams get their normal handling even here, so a message that overtakes
                // the answer is acknowledged and kept.
                Handle(*datagram);
                if (outcome_.disconnect) return outcome_;
            }
        }
        return outcome_;
    }

    /// Handles what arrives for `duration`: answers pings, acknowledges and collects messages.
    void Pump(std::chrono::milliseconds duration) {
        const auto until = std::chrono::steady_clock::now() + duration;
        while (std::chrono::steady_clock::now() < until) {
            if (auto datagram = Receive(20)) Handle(*datagram);
            Resend();
            // lastPing_ starts at the clock's zero, so the first ping normally goes out at once
            // and later ones about every half second.
            if (std::chrono::steady_clock::now() - lastPing_ > std::chrono::milliseconds(500)) {
                const std::uint8_t ping[2] = {kPing, pingIndex_++};
                Send(ping);
                lastPing_ = std::chrono::steady_clock::now();
            }
        }
    }

    /// Sends one reliable message (sealed), resent by `Pump` until acknowledged.
    void SendReliable(std::span<const std::uint8_t> payload) {
        // Three header bytes, room for the checksum, then the payload. The checksum stays zero
        // until the packet is sealed, which therefore comes after the payload is copied in.
        std::vector<std::uint8_t> packet(3 + MyFramework::Network::kChecksumSize + payload.size(), 0);
        packet[0] = kReliable;
        // The first id is -32768, or 0x8000 as unsigned, and goes out as the bytes 00 80.
        packet[1] = static_cast<std::uint8_t>(nextId_);
        packet[2] = static_cast<std::uint8_t>(static_cast<std::uint16_t>(nextId_) >> 8);
        std::copy(payload.begin(), payload.end(), packet.begin() + 3 + MyFramework::Network::kChecksumSize);
        MyFramework::Network::SealSessionPacket(packet, 3);
        // The sealed packet is kept whole, so a resend repeats the same bytes under the same id.
        unacknowledged_[nextId_] = packet;
        ++nextId_;
        Send(packet);
    }

    // Sends the bytes as given, with no id, seal or resend, for datagrams that the other methods
    // would not produce.
    void SendRaw(std::span<const std::uint8_t> datagram) { Send(datagram); }
    /// Ends the connection as a client does: [5][4][0].
    void Disconnect() {
        const std::uint8_t packet[3] = {kDisconnect, 4, 0};
        Send(packet);
    }

    const Outcome& State() const { return outcome_; }
    /// Every message delivered, in order of arrival.
    const std::vector<std::vector<std::uint8_t>>& Messages() const { return messages_; }
    int FragmentedMessages() const { return fragmented_; }
    bool AllAcknowledged() const { return unacknowledged_.empty(); }

private:
    void Send(std::span<const std::uint8_t> datagram) { socket_.Send(server_, datagram); }

    std::optional<std::vector<std::uint8_t>> Receive(int timeoutMs) {
        // Larger than any UDP datagram, so nothing is cut off.
        std::vector<std::uint8_t> buffer(65536);
        auto got = socket_.Receive(buffer, timeoutMs);
        // A timeout, an empty datagram and a stranger's datagram all count as nothing received.
        // Callers may therefore read the first byte without checking the size.
        if (got.status != platform::UdpSocket::ReceiveStatus::Datagram || got.size == 0 || !(got.sender == server_))
            return std::nullopt;
        buffer.resize(got.size);
        return buffer;
    }

    void Resend() {
        // Pump calls this on each turn, but the pending packets are repeated at most once every
        // 200 ms.
        if (std::chrono::steady_clock::now() - lastResend_ < std::chrono::milliseconds(200)) return;
        lastResend_ = std::chrono::steady_clock::now();
        for (auto& [id, packet] : unacknowledged_) Send(packet);
    }

    void Handle(std::vector<std::uint8_t>& datagram) {
        switch (datagram[0]) {
            case kPing: {
                if (datagram.size() < 2) break;
                const std::uint8_t answer[2] = {kPingAnswer, datagram[1]};
                Send(answer);
                break;
            }
            case kDisconnect:
                if (datagram.size() >= 3) outcome_.disconnect = {datagram[1], datagram[2]};
                break;
            case kAck:
                // Erasing an id that is no longer in the map does nothing, so a repeated
                // acknowledgement is harmless.
                if (datagram.size() >= 3) unacknowledged_.erase(static_cast<std::int16_t>(datagram[1] | (datagram[2] << 8)));
                break;
            case kReliable: {
                // A packet that fails the seal is dropped without an acknowledgement, so the
                // sender still counts it as undelivered.
                if (!MyFramework::Network::UnsealSessionPacket(datagram, 3)) break;
                const std::uint8_t ack[3] = {kAck, datagram[1], datagram[2]};
                // The acknowledgement goes out for repeats too, since the earlier one may have
                // been lost; the set below keeps the repeat from being delivered twice.
                Send(ack);
                const auto id = static_cast<std::int16_t>(datagram[1] | (datagram[2] << 8));
                if (delivered_.insert(id).second) {
                    messages_.emplace_back(datagram.begin() + 3 + MyFramework::Network::kChecksumSize, datagram.end());
                }
                break;
            }
            case kFragment: {
                if (datagram.size() < 7 || !MyFramework::Network::UnsealSessionPacket(datagram, 7)) break;
                const std::uint8_t ack[5] = {kFragmentAck, datagram[1], datagram[2], datagram[3], datagram[4]};
                Send(ack);
                const auto id = static_cast<std::int16_t>(datagram[1] | (datagram[2] << 8));
                const auto index = static_cast<std::int16_t>(datagram[3] | (datagram[4] << 8));
                const auto count = static_cast<std::int16_t>(datagram[5] | (datagram[6] << 8));
                // A late repeat of a finished message stops here; otherwise it would open a new,
                // never completed entry in fragments_.
                if (delivered_.contains(id)) break;
                auto& parts = fragments_[id];
                parts[index].assign(datagram.begin() + 7 + MyFramework::Network::kChecksumSize, datagram.end());
                // The map counts distinct indexes, so repeats do not finish a message early: with
                // a count of 3, arrivals 2, 0, 0, 1 complete it at the fourth. Walking the map
                // then joins the parts in index order, whatever order they came in.
                if (static_cast<std::int16_t>(parts.size()) == count) {
                    std::vector<std::uint8_t> message;
                    for (auto& [i, part] : parts) message.insert(message.end(), part.begin(), part.end());
                    messages_.push_back(std::move(message));
                    delivered_.insert(id);
                    // `parts` refers into this map, so the entry is erased after the message has
                    // been put together.
                    fragments_.erase(id);
                    ++fragmented_;
                }
                break;
            }
            default: break;
        }
    }

    platform::UdpSocket socket_;
    platform::UdpAddress server_;
    Outcome outcome_;
    std::int16_t nextId_ = INT16_MIN;
    std::map<std::int16_t, std::vector<std::uint8_t>> unacknowledged_;
    std::set<std::int16_t> delivered_;
    std::map<std::int16_t, std::map<std::int16_t, std::vector<std::uint8_t>>> fragments_;
    std::vector<std::vector<std::uint8_t>> messages_;
    int fragmented_ = 0;
    std::uint8_t pingIndex_ = 0;
    std::chrono::steady_clock::time_point lastPing_{};
    std::chrono::steady_clock::time_point lastResend_{};
};

}  // namespace vantrel::server::testing

// One peer of the session transport: the reliable channel (send, acknowledge, resend, deliver in
// id order, fragments) and the liveness upkeep.
#include "net/transport/session_connection.h"

#include <algorithm>
#include <array>

#include "net/transport/packet_seal.h"
#include "net/transport/session_core.h"
#include "platform/bytes/byte_reader.h"
#include "platform/log/log_sink.h"

namespace MyFramework::Network {
namespace {

constexpr std::uint8_t kReliable = 1;
constexpr std::uint8_t kAcknowledgement = 2;
constexpr std::uint8_t kPing = 3;
constexpr std::uint8_t kFragmentAcknowledgement = 8;
constexpr std::uint8_t kFragment = 9;
constexpr std::size_t kReliableHeader = 3;   // [1][int16 id]
constexpr std::size_t kFragmentHeader = 7;   // [9][int16 id][int16 index][int16 count]
constexpr std::uint32_t kMinimumResendMs = 66;
constexpr std::uint32_t kMinimumPingPeriodMs = 1000;
constexpr std::uint32_t kMinimumPingSampleMs = 5;
constexpr std::uint8_t kLostPacket = 3;
constexpr std::uint8_t kLostFragment = 6;

// Low byte first: 0x34 0x12 reads as 0x1234, and 0xFF 0xFF as -1. Callers check the length
// beforehand.
std::int16_t ReadId(std::span<const std::uint8_t> datagram, std::size_t offset) {
    return static_cast<std::int16_t>(datagram[offset] | (datagram[offset + 1] << 8));
}

void WriteId(std::uint8_t* target, std::int16_t id) {
    target[0] = static_cast<std::uint8_t>(id);
    target[1] = static_cast<std::uint8_t>(static_cast<std::uint16_t>(id) >> 8);
}

// Signed distance from `next` to `id` on the 16-bit circle, so the order survives the wrap: id
// -32768 with next 32767 gives 1, and the reverse gives -1. Comparing the ids directly would take
// the first id after the wrap for an old one.
std::int32_t Ahead(std::int16_t id, std::int16_t next) {
    return static_cast<std::int16_t>(static_cast<std::uint16_t>(id) - static_cast<std::uint16_t>(next));
}

}  // namespace

// Keeps the lane that is current at construction, and `Send` and `Post` use it from then on.
// `lastGetData_` starts at the present time, so a new peer gets the full time-out before `Update`
// gives it up.
ReliableUdpClient_OLD::Connection::Connection(std::shared_ptr<detail::SessionCore> core, const platform::UdpAddress& address,
                                              std::int16_t connectionId, std::vector<std::uint8_t> connectionData,
                                              std::vector<std::uint8_t> userId)
    : core_(std::move(core)),
      address_(address),
      myAddress_(address),
      lane_(detail::SessionCore::currentLane),
      connectionId_(connectionId),
      connectionData_(std::move(connectionData)),
      userId_(std::move(userId)),
      lastGetData_(core_->Now()) {}

// Short packets stay inside the object and only longer ones allocate. The size is held in 16 bits,
// so a packet must not exceed 65535 bytes.
ReliableUdpClient_OLD::Connection::PacketBytes::PacketBytes(std::span<const std::uint8_t> bytes)
    : size_(static_cast<std::uint16_t>(bytes.size())) {
    if (bytes.size() <= kInline) std::copy(bytes.begin(), bytes.end(), inline_.begin());
    else heap_.assign(bytes.begin(), bytes.end());
}

// Must use the same limit as the constructor to pick the right store. The span points into this
// object, so it is valid only while the queue entry stays where it is.
std::span<const std::uint8_t> ReliableUdpClient_OLD::Connection::PacketBytes::View() const {
    if (size_ <= kInline) return {inline_.data(), size_};
    return heap_;
}

std::uint32_t ReliableUdpClient_OLD::Connection::AveragePing() const { return averagePing_.load(std::memory_order_relaxed); }

// Twice the average ping, but at least 66 ms: an average of 20 gives 66, an average of 50 gives
// 100.
std::uint32_t ReliableUdpClient_OLD::Connection::ResendPeriod() const {
    return std::max(kMinimumResendMs, 2 * AveragePing());
}

// With `crypt` on, room for the checksum lies between the plain header and the payload, so both
// ends must agree on the setting to find the payload.
std::size_t ReliableUdpClient_OLD::Connection::HeaderSize(std::size_t plain) const {
    return plain + (core_->crypt.load() ? kChecksumSize : 0);
}

// Whole and fragmented messages draw from this one counter, because the receiver puts both into a
// single order. The atomic step gives concurrent senders different ids.
std::int16_t ReliableUdpClient_OLD::Connection::NextId() {
    return static_cast<std::int16_t>(nowId_.fetch_add(1, std::memory_order_relaxed));
}

// Drops the datagram silently when the peer or the core is inactive, but throws `TransportError`
// when the socket refuses it. `evenInactive` skips only the check of the peer.
void ReliableUdpClient_OLD::Connection::Send(std::span<const std::uint8_t> datagram, bool evenInactive) {
    if (!evenInactive && !active_.load()) return;
    std::lock_guard guard(core_->lockUdpClient);
    if (!core_->softActive.load()) return;
    if (!core_->RawSend(lane_, address_, datagram)) throw TransportError("send failed: " + core_->sockets[lane_].LastError());
}

void ReliableUdpClient_OLD::Connection::Post(std::span<const std::uint8_t> datagram) {
    if (active_.load()) core_->Post(lane_, address_, datagram);
}

// Adds the acknowledgement to the current batch if there is one; without a batch, or above 5
// bytes, it is sent directly. The batch's three lists run in parallel, so each entry must be
// pushed to all of them. A 3-byte acknowledgement is padded with zeros and its size recorded as 3.
void ReliableUdpClient_OLD::Connection::SendAck(std::span<const std::uint8_t> datagram) {
    auto* batch = detail::SessionCore::currentAckBatch;
    if (batch == nullptr || datagram.size() > 5) {
        Send(datagram);
        return;
    }
    if (!active_.load()) return;
    std::array<std::uint8_t, 5> bytes{};
    std::copy(datagram.begin(), datagram.end(), bytes.begin());
    batch->targets.push_back(address_);
    batch->bytes.push_back(bytes);
    batch->sizes.push_back(static_cast<std::uint8_t>(datagram.size()));
}

void ReliableUdpClient_OLD::Connection::Queue(std::vector<OutPacket>& queue, std::span<const std::uint8_t> packet,
                                              std::int16_t id, std::int16_t index) {
    // Listed before it leaves, so that an acknowledgement that beats the send still finds it; it
    // is posted from the caller's bytes, outside the lock.
    const std::uint32_t now = core_->Now();
    const std::uint32_t period = ResendPeriod();
    {
        std::lock_guard guard(outLock_);
        // Both times start equal but part ways later: a resend restarts `timerStart`, while
        // `sendTimeStart` stays and measures how long the packet has gone unacknowledged.
        queue.push_back({PacketBytes(packet), id, index, now, now, period});
    }
    Post(packet);
}

// Data up to `maxPackageLength`, empty data included, goes as one packet; anything longer is cut
// into fragments that share one id. Each packet is queued on its own and stays there until its own
// acknowledgement arrives.
void ReliableUdpClient_OLD::Connection::SendReliableData(std::span<const std::uint8_t> data) {
    if (wasDestroy_.load() || !active_.load()) return;
    const bool crypt = core_->crypt.load();
    const std::int16_t id = NextId();
    if (data.size() <= maxPackageLength) {
        // Built in a buffer on the stack: the queued copy is the only allocation of a send.
        std::array<std::uint8_t, maxPackageLength + kReliableHeader + kChecksumSize> packet;
        const std::size_t header = HeaderSize(kReliableHeader);
        const std::span<std::uint8_t> bytes(packet.data(), header + data.size());
        std::fill_n(bytes.begin(), header, std::uint8_t{0});
        bytes[0] = kReliable;
        WriteId(&bytes[1], id);
        std::copy(data.begin(), data.end(), bytes.begin() + static_cast<std::ptrdiff_t>(header));
        if (crypt) SealSessionPacket(bytes, kReliableHeader);
        Queue(reliableDataOut_, bytes, id, 0);
        return;
    }
    // Rounded up. If `maxPackageLength` were 1000, 2500 bytes would give 3 parts with a `partSize`
    // of 833, and the last part would carry 2500 - 1666 = 834.
    const std::size_t count = (data.size() + maxPackageLength - 1) / maxPackageLength;
    const std::size_t partSize = data.size() / count;
    const std::size_t header = HeaderSize(kFragmentHeader);
    // The last part takes the remainder of the division too, so it may be the longest.
    std::vector<std::uint8_t> packet(header + data.size() - (count - 1) * partSize);
    for (std::size_t index = 0; index < count; ++index) {
        const std::size_t begin = index * partSize;
        const std::size_t size = index + 1 == count ? data.size() - begin : partSize;
        const std::span<std::uint8_t> bytes(packet.data(), header + size);
        // The buffer is reused, so the header bytes of the previous fragment are cleared before
        // the new ones go in.
        std::fill_n(bytes.begin(), header, std::uint8_t{0});
        bytes[0] = kFragment;
        WriteId(&bytes[1], id);
        WriteId(&bytes[3], static_cast<std::int16_t>(index));
        WriteId(&bytes[5], static_cast<std::int16_t>(count));
        std::copy_n(data.begin() + static_cast<std::ptrdiff_t>(begin), size, bytes.begin() + static_cast<std::ptrdiff_t>(header));
        if (crypt) SealSessionPacket(bytes, kFragmentHeader);
        Queue(reliableCutDataOut_, bytes, id, static_cast<std::int16_t>(index));
    }
}

// Overwrites byte 0 with the packet type, so the caller must leave that byte free for it. Nothing
// is queued, so a lost packet is not sent again.
void ReliableUdpClient_OLD::Connection::SendData(std::span<std::uint8_t> data) {
    if (wasDestroy_.load() || data.empty()) return;
    data[0] = 0;
    Post(data);
}

void ReliableUdpClient_OLD::Connection::Disconnect(std::uint8_t type1, std::uint8_t type2) {
    core_->Disconnect(shared_from_this(), type1, type2, true);
}

// `nowReliableDataId_` is the next id due, so whatever lies behind it has already been handed
// over.
bool ReliableUdpClient_OLD::Connection::IsDelivered(std::int16_t id) const { return Ahead(id, nowReliableDataId_) < 0; }

bool ReliableUdpClient_OLD::Connection::IsBeyondWindow(std::int16_t id) const {
    return Ahead(id, nowReliableDataId_) >= kReceiveWindow;
}

// The message is passed with its header still in front, together with the header's size, so the
// callback has to skip that many bytes.
void ReliableUdpClient_OLD::Connection::Deliver(std::span<const std::uint8_t> message) {
    if (core_->callbacks.getReliableData) core_->callbacks.getReliableData(message, HeaderSize(kReliableHeader), shared_from_this());
}

// Hands messages to the owner in id order. With 5 due, 7 and then 6 are held; when 5 arrives, 5, 6
// and 7 are delivered in turn and 8 is due. `Copy` means the id was already delivered or is
// already held, `Refused` that it was not kept.
ReliableUdpClient_OLD::Connection::Acceptance ReliableUdpClient_OLD::Connection::Accept(std::int16_t id,
                                                                                         std::span<const std::uint8_t> message,
                                                                                         bool rebuilt) {
    if (IsDelivered(id)) return Acceptance::Copy;
    if (IsBeyondWindow(id)) return Acceptance::Refused;
    if (id != nowReliableDataId_) {
        if (reliableDataIn_.contains(id)) return Acceptance::Copy;
        // A rebuilt message was acknowledged fragment by fragment, so it is always kept.
        if (!rebuilt && heldBytes_ + message.size() > kMaxHeldBytes) return Acceptance::Refused;
        heldBytes_ += message.size();
        reliableDataIn_.emplace(id, std::vector<std::uint8_t>(message.begin(), message.end()));
        return Acceptance::Taken;
    }
    // Advanced before the callback runs, so if the callback throws, a repeat of this id counts as
    // a copy and is not delivered twice.
    nowReliableDataId_ = static_cast<std::int16_t>(static_cast<std::uint16_t>(nowReliableDataId_) + 1);
    Deliver(message);
    // Looks up the next id afresh each round, and stops if a callback has made the connection
    // inactive.
    for (auto held = reliableDataIn_.find(nowReliableDataId_); held != reliableDataIn_.end() && active_.load();
         held = reliableDataIn_.find(nowReliableDataId_)) {
        auto next = std::move(held->second);
        heldBytes_ -= next.size();
        // Taken out of the map before delivery, so no iterator into the map is in use while the
        // owner's callback runs.
        reliableDataIn_.erase(held);
        nowReliableDataId_ = static_cast<std::int16_t>(static_cast<std::uint16_t>(nowReliableDataId_) + 1);
        Deliver(next);
    }
    return Acceptance::Taken;
}

void ReliableUdpClient_OLD::Connection::GetReliableData(std::span<std::uint8_t> datagram) {
    const std::size_t header = HeaderSize(kReliableHeader);
    if (datagram.size() < header) throw ReceiveFailure("short reliable packet");
    if (core_->crypt.load() && !UnsealSessionPacket(datagram, kReliableHeader)) throw ReceiveFailure("checksum mismatch");
    const std::int16_t id = ReadId(datagram, 1);
    // The acknowledgement goes out first, so that a slow owner callback does not cost a resend;
    // a refused id (beyond the window or the cap) is not acknowledged and comes again.
    const bool refused = !IsDelivered(id) && (IsBeyondWindow(id) || heldBytes_ + datagram.size() > kMaxHeldBytes);
    // These are the limits `Accept` applies, with the same size, so a message acknowledged below
    // is not refused afterwards. An already delivered id passes and is acknowledged again, since
    // the first acknowledgement may have been lost.
    if (refused) return;
    std::array<std::uint8_t, 3> ack = {kAcknowledgement, datagram[1], datagram[2]};
    SendAck(ack);
    // In order, the message is delivered straight from the receive buffer; only one that must
    // wait for an earlier id is copied.
    Accept(id, datagram);
}

// Collects the fragments of one message and passes it to `Accept` once the last gap is filled. A
// fragment is acknowledged only when it is stored or already known; one turned away for lack of
// room gets no answer, so the sender repeats it.
void ReliableUdpClient_OLD::Connection::GetReliableCutData(std::span<std::uint8_t> datagram) {
    const std::size_t header = HeaderSize(kFragmentHeader);
    if (datagram.size() < header) throw ReceiveFailure("short fragment");
    if (core_->crypt.load() && !UnsealSessionPacket(datagram, kFragmentHeader)) throw ReceiveFailure("checksum mismatch");
    const std::int16_t id = ReadId(datagram, 1);
    const std::int16_t index = ReadId(datagram, 3);
    const std::int16_t count = ReadId(datagram, 5);
    if (count < 1 || count > kMaxFragmentCount || index < 0 || index >= count) throw ReceiveFailure("bad fragment count or index");
    const std::array<std::uint8_t, 5> ack = {kFragmentAcknowledgement, datagram[1], datagram[2], datagram[3], datagram[4]};
    // The whole message is already here, so the fragment is only acknowledged again to let the
    // sender drop it from its queue.
    if (IsDelivered(id) || reliableDataIn_.contains(id)) {
        SendAck(ack);
        return;
    }
    if (IsBeyondWindow(id)) return;
    auto record = reliableCutDataIn_.find(id);
    if (record == reliableCutDataIn_.end()) {
        if (reliableCutDataIn_.size() >= kMaxOpenRecords) return;
        Reassembly fresh;
        fresh.targetCount = count;
        fresh.parts.resize(static_cast<std::size_t>(count));
        record = reliableCutDataIn_.emplace(id, std::move(fresh)).first;
    }
    Reassembly& reassembly = record->second;
    // The record keeps the count of the fragment that opened it, and a later one may state
    // another. If the first said 3, a fragment with index 4 of 5 passes the check above but has no
    // slot here.
    if (index >= reassembly.targetCount) throw ReceiveFailure("fragment index beyond its message");
    auto& slot = reassembly.parts[static_cast<std::size_t>(index)];
    // A repeated fragment skips the storing, so `nowCount` counts each index once, yet it still
    // gets its acknowledgement.
    if (slot.empty()) {
        const std::size_t partSize = datagram.size() - header;
        if (heldBytes_ + partSize + 1 > kMaxHeldBytes) return;
        slot.reserve(partSize + 1);
        slot.push_back(1);  // a marker, so that an empty part still fills its slot
        slot.insert(slot.end(), datagram.begin() + static_cast<std::ptrdiff_t>(header), datagram.end());
        heldBytes_ += slot.size();
        ++reassembly.nowCount;
    }
    SendAck(ack);
    if (reassembly.nowCount < reassembly.targetCount) return;

    // Rebuilt in the layout of a plain reliable packet, with any checksum bytes left zero, so that
    // `Deliver` can state the same header size for both kinds.
    std::vector<std::uint8_t> message(HeaderSize(kReliableHeader), 0);
    message[0] = kReliable;
    WriteId(&message[1], id);
    for (const auto& part : reassembly.parts) {
        message.insert(message.end(), part.begin() + 1, part.end());
        // The stored size includes the marker byte, just as it was counted when the part came in,
        // so `heldBytes_` returns to its earlier value.
        heldBytes_ -= part.size();
    }
    // The finished record goes at once: its id comes back 65536 messages later.
    reliableCutDataIn_.erase(record);
    Accept(id, message, true);
}

// Ends the resending of one packet. An id that is no longer queued, as after a repeated
// acknowledgement, is ignored.
void ReliableUdpClient_OLD::Connection::GetPackageId(std::span<const std::uint8_t> datagram) {
    if (datagram.size() < 3) throw ReceiveFailure("short acknowledgement");
    const std::int16_t id = ReadId(datagram, 1);
    std::lock_guard guard(outLock_);
    auto found = std::find_if(reliableDataOut_.begin(), reliableDataOut_.end(), [id](const OutPacket& p) { return p.id == id; });
    if (found != reliableDataOut_.end()) reliableDataOut_.erase(found);
}

void ReliableUdpClient_OLD::Connection::GetCutPackageId(std::span<const std::uint8_t> datagram) {
    if (datagram.size() < 5) throw ReceiveFailure("short fragment acknowledgement");
    const std::int16_t id = ReadId(datagram, 1);
    const std::int16_t index = ReadId(datagram, 3);
    std::lock_guard guard(outLock_);
    // Fragments of one message share the id, so the index is needed to remove just the one that
    // arrived; the others go on being resent.
    auto found = std::find_if(reliableCutDataOut_.begin(), reliableCutDataOut_.end(),
                              [id, index](const OutPacket& p) { return p.id == id && p.index == index; });
    if (found != reliableCutDataOut_.end()) reliableCutDataOut_.erase(found);
}

void ReliableUdpClient_OLD::Connection::GetPingAnswer(std::span<const std::uint8_t> datagram) {
    if (datagram.size() < 2) return;
    std::lock_guard guard(pingLock_);
    // Only the answer to the latest ping counts, because `millisecondsPingTime_` holds the send
    // time of that ping alone.
    if (!pingSent_ || datagram[1] != pingIndex_) return;
    ping_.Add(std::max(kMinimumPingSampleMs, Elapsed(core_->Now(), millisecondsPingTime_)));
    // Published through an atomic so that `ResendPeriod` can read it without `pingLock_`.
    averagePing_.store(ping_.Avg(), std::memory_order_relaxed);
}

// Sends again what has waited longer than its period: with a period of 66, a packet queued at 1000
// is still skipped at 1066 and goes out at 1067. Returns false once a packet has been
// unacknowledged for too long and the connection was closed, so that `Update` stops there.
bool ReliableUdpClient_OLD::Connection::ResendDue(std::vector<OutPacket>& queue, std::uint8_t lostCode) {
    const std::uint32_t now = core_->Now();
    const std::uint32_t period = ResendPeriod();
    std::vector<std::vector<std::uint8_t>> due;
    bool lost = false;
    {
        std::lock_guard guard(outLock_);
        for (auto& entry : queue) {
            if (Elapsed(now, entry.timerStart) <= entry.period) continue;
            if (Elapsed(now, entry.sendTimeStart) >= timeToConnectionLostInSending) {
                lost = true;
                break;
            }
            entry.timerStart = now;
            entry.period = period;
            const auto bytes = entry.bytes.View();
            // Copied because the sends happen after `outLock_` is released, when an
            // acknowledgement may already have erased the entry.
            due.emplace_back(bytes.begin(), bytes.end());
        }
    }
    for (const auto& bytes : due) Send(bytes);
    // Done outside `outLock_`, which `Destroy` takes as well. Packets found due before the lost
    // one have still been sent.
    if (lost) {
        core_->Disconnect(shared_from_this(), DisconnectCodes::kUnacknowledged, lostCode, true);
        return false;
    }
    return true;
}

// Checks for silence first, so a peer that has timed out gets no more resends or pings. Each step
// that closes the connection ends the round.
void ReliableUdpClient_OLD::Connection::Update() {
    if (!active_.load()) return;
    const std::uint32_t now = core_->Now();
    if (Elapsed(now, lastGetData_.load()) > timeToConnectionLostInSending) {
        core_->Disconnect(shared_from_this(), DisconnectCodes::kTimeOut, 3, true);
        return;
    }
    if (!ResendDue(reliableDataOut_, kLostPacket)) return;
    if (!ResendDue(reliableCutDataOut_, kLostFragment)) return;

    std::uint8_t index = 0;
    {
        std::lock_guard guard(pingLock_);
        const std::uint32_t period = std::max(kMinimumPingPeriodMs, 2 * ping_.Avg());
        // The first ping goes out at once. After that the gap is the larger of 1000 ms and twice
        // the average: an average of 40 gives 1000, an average of 600 gives 1200. An unanswered
        // ping does not hold up the next.
        if (pingSent_ && Elapsed(now, millisecondsPingTime_) <= period) return;
        pingSent_ = true;
        millisecondsPingTime_ = now;
        // Copied to a local so that the send runs without `pingLock_`. The index wraps from 255 to
        // 0, which does no harm as it is only compared for equality.
        index = ++pingIndex_;
    }
    const std::array<std::uint8_t, 2> packet = {kPing, index};
    Send(packet);
}

// Runs its work once, however often it is called. The flag is set before the queues are cleared,
// so later calls of `SendReliableData` and `SendData` return at once.
void ReliableUdpClient_OLD::Connection::Destroy() {
    if (wasDestroy_.exchange(true)) return;
    std::lock_guard guard(outLock_);
    reliableDataOut_.clear();
    reliableCutDataOut_.clear();
}

}  // namespace MyFramework::Network

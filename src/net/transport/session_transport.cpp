// The session transport: construction, the receive dispatch, the connect hand-shake, the
// disconnect sequence and the shutdown. The reliable channel of each peer is in
// session_connection.cpp.
#include "net/transport/session_transport.h"

#include <algorithm>
#include <array>
#include <chrono>
#include <exception>
#include <string>

#include "net/transport/session_connection.h"
#include "net/transport/session_core.h"
#include "platform/bytes/byte_reader.h"
#include "platform/log/log_sink.h"

namespace MyFramework::Network {
namespace {

constexpr const char* kModule = "net";
// This is the pause between upkeep passes, not a fixed rate: the time a pass takes comes on top.
// Resends, silence checks and the lapse of half-open entries are therefore noticed up to about
// this much late.
constexpr std::uint32_t kUpkeepPeriodMs = 100;
constexpr std::uint32_t kConnectAttemptPeriodMs = 1000;
constexpr int kConnectAttempts = 10;
// Bounds how long an idle receive thread goes without looking at the active flags again.
constexpr int kReceiveWaitMs = 50;

// The first byte of every datagram. The values are the wire format shared with the peer, so
// renumbering one breaks communication with the other side.
enum PacketType : std::uint8_t {
    kUnreliable = 0,
    kReliable = 1,
    kAcknowledgement = 2,
    kPing = 3,
    kPingAnswer = 4,
    kDisconnectPacket = 5,
    kConnectRequest = 6,
    kConnectAnswer = 7,
    kFragmentAcknowledgement = 8,
    kFragment = 9,
    kConnectRequestWithRegistration = 10,
};

constexpr std::uint8_t kAnswerAccepted = 1;
constexpr std::uint8_t kAnswerWait = 2;

// An owner may close the transport from inside a callback, which runs on one of the transport's
// own threads, and a thread cannot join itself. Such a thread is detached and runs to its end by
// itself; its loop holds its own pointer to the core, so the core outlives it. After either branch
// the thread is no longer joinable, so a second call does nothing.
void JoinUnlessSelf(std::thread& thread) {
    if (!thread.joinable()) return;
    if (thread.get_id() == std::this_thread::get_id()) thread.detach();
    else thread.join();
}

}  // namespace

namespace detail {

// Members are initialised in the order the header declares them: `clock` reads the stored options
// and `connectionId` takes `clock`, so `options` must stay declared before `clock`, and `clock`
// before `connectionId`. `clock` is a reference, so a clock passed in the options has to outlive
// the core.
SessionCore::SessionCore(ReliableUdpClient_OLD::Callbacks callbacks, ReliableUdpClient_OLD::Options options,
                         std::vector<platform::UdpSocket> sockets)
    : callbacks(std::move(callbacks)),
      options(options),
      clock(this->options.clock ? *this->options.clock : SystemNetClock()),
      sockets(std::move(sockets)),
      connectionId(0x7FFF, clock) {}

bool SessionCore::Nap(std::uint32_t milliseconds) {
    std::unique_lock guard(wakeLock);
    wake.wait_for(guard, std::chrono::milliseconds(milliseconds), [this] { return !active.load(); });
    return active.load();
}

void SessionCore::WakeAll() {
    // `active` is changed without this lock. Taking it here keeps the notification from falling
    // between a napper's check of the flag and its going to sleep, where it would be lost and the
    // nap would run its full length.
    std::lock_guard guard(wakeLock);
    wake.notify_all();
}

bool SessionCore::SendTo(std::size_t lane, const platform::UdpAddress& target, std::span<const std::uint8_t> datagram) {
    std::lock_guard guard(lockUdpClient);
    // A soft-closed transport counts as success, so callers do not log a send failure for a socket
    // that was closed on purpose.
    if (!softActive.load()) return true;
    return RawSend(lane, target, datagram);
}

thread_local std::size_t SessionCore::currentLane = 0;

bool SessionCore::RawSend(std::size_t lane, const platform::UdpAddress& target, std::span<const std::uint8_t> datagram) {
    // Only datagrams the socket took are counted.
    if (!sockets[lane].Send(target, datagram)) return false;
    datagramsSent.fetch_add(1, std::memory_order_relaxed);
    bytesSent.fetch_add(datagram.size(), std::memory_order_relaxed);
    return true;
}

thread_local SessionCore::AckBatch* SessionCore::currentAckBatch = nullptr;

void SessionCore::FlushAcks(AckBatch& batch, std::size_t lane) {
    if (batch.targets.empty()) return;
    auto& outgoing = batch.outgoing;
    outgoing.clear();
    std::uint64_t bytes = 0;
    for (std::size_t i = 0; i < batch.targets.size(); ++i) {
        // The spans point into `batch.bytes`, so nothing may be added to or removed from the batch
        // until `SendMany` has returned.
        outgoing.push_back({batch.targets[i], std::span<const std::uint8_t>(batch.bytes[i].data(), batch.sizes[i])});
        bytes += batch.sizes[i];
    }
    {
        std::lock_guard guard(lockUdpClient);
        if (softActive.load()) {
            const std::size_t sent = sockets[lane].SendMany(outgoing);
            datagramsSent.fetch_add(sent, std::memory_order_relaxed);
            // `SendMany` tells how many datagrams went, not how many bytes, so bytes are counted
            // only for a complete run: if 3 of 5 acknowledgements leave, the datagram counter
            // grows by 3 and the byte counter by 0.
            bytesSent.fetch_add(sent == outgoing.size() ? bytes : 0, std::memory_order_relaxed);
        }
    }
    // The batch is emptied whether or not the sends worked, so an acknowledgement that failed to
    // leave is not tried again from here. Clearing keeps the capacity for the next batch.
    batch.targets.clear();
    batch.bytes.clear();
    batch.sizes.clear();
    outgoing.clear();
}

void SessionCore::Post(std::size_t lane, const platform::UdpAddress& target, std::span<const std::uint8_t> datagram) {
    bool wake = false;
    {
        std::lock_guard guard(outbox.lock);
        // Only the post that turns an empty outbox into a filled one has to wake the sender. Later
        // posts find entries already waiting, and the sender takes them all in one go. This must
        // be worked out before the entry is added.
        wake = outbox.senderWaiting && outbox.entries.empty();
        // An entry stores an offset and not a pointer, because `outbox.bytes` may move as it
        // grows. Posts of 10 and then 20 bytes get offsets 0 and 10.
        outbox.entries.push_back({target, static_cast<std::uint32_t>(outbox.bytes.size()), static_cast<std::uint32_t>(datagram.size()), lane});
        outbox.bytes.insert(outbox.bytes.end(), datagram.begin(), datagram.end());
    }
    if (wake) outbox.ready.notify_one();
}

void SessionCore::FlushOutbox(OutboxTaken& taken) {
    // The socket lock comes before the outbox lock and is held until everything is sent. If it
    // were taken after the swap, a second flushing thread could send newer posts ahead of the
    // older ones this thread had taken. Owners posting need only the outbox lock, so they do not
    // wait for the system calls.
    std::lock_guard socketGuard(lockUdpClient);
    {
        std::lock_guard guard(outbox.lock);
        // `taken` must come in empty, because its vectors become the new outbox. The two sets of
        // buffers trade places at each flush, so their capacity is reused and the outbox lock is
        // held only briefly.
        taken.bytes.swap(outbox.bytes);
        taken.entries.swap(outbox.entries);
    }
    // One pass per lane, since a run leaves from a single socket. Entries for lanes 0, 1, 0 go out
    // as the first and third together, then the second; the order within a lane is kept, which is
    // the order any one peer sees.
    for (std::size_t lane = 0; lane < sockets.size() && !taken.entries.empty() && softActive.load(); ++lane) {
        // Nothing leaves a closed socket; what was posted as it closed is dropped.
        if (sockets[lane].IsClosed()) continue;
        taken.outgoing.clear();
        std::uint64_t bytes = 0;
        for (const auto& entry : taken.entries) {
            if (entry.lane != lane) continue;
            taken.outgoing.push_back({entry.target, std::span<const std::uint8_t>(taken.bytes.data() + entry.offset, entry.size)});
            bytes += entry.size;
        }
        if (taken.outgoing.empty()) continue;
        const std::size_t sent = sockets[lane].SendMany(taken.outgoing);
        datagramsSent.fetch_add(sent, std::memory_order_relaxed);
        bytesSent.fetch_add(sent == taken.outgoing.size() ? bytes : 0, std::memory_order_relaxed);
        // A lost datagram is a lost datagram: reliable ones are sent again by the upkeep.
        if (sent < taken.outgoing.size() && !sockets[lane].IsClosed()) {
            platform::LogWarning(kModule, "send failed: " + sockets[lane].LastError());
        }
    }
    taken.bytes.clear();
    taken.entries.clear();
}

bool SessionCore::WaitForPosts() {
    std::unique_lock guard(outbox.lock);
    outbox.senderWaiting = true;
    // Checking the entries as well as the flag covers posts made before the wait began, whose
    // notification nobody was there to hear.
    outbox.ready.wait(guard, [this] { return !outbox.entries.empty() || outbox.stopping; });
    outbox.senderWaiting = false;
    // While entries are left the result is true even when stopping, so the send loop empties the
    // outbox once more before it ends.
    return !outbox.entries.empty();
}

void SessionCore::StopSending() {
    {
        std::lock_guard guard(outbox.lock);
        outbox.stopping = true;
    }
    outbox.ready.notify_all();
}

std::vector<SessionCore::ConnectionPtr> SessionCore::Snapshot() const {
    std::shared_lock guard(connectionsLock);
    // Returns a copy, so callers can walk it without the lock. The pointers keep the connections
    // alive, but any of them may end during the walk.
    return connections;
}

SessionCore::ConnectionPtr SessionCore::Find(const platform::UdpAddress& sender) const {
    std::shared_lock guard(connectionsLock);
    auto found = connectionsByAddress.find(sender);
    return found == connectionsByAddress.end() ? nullptr : found->second;
}

bool SessionCore::Remove(const ConnectionPtr& connection) {
    std::unique_lock guard(connectionsLock);
    auto found = std::find(connections.begin(), connections.end(), connection);
    // False is the normal result during `Close`, which empties the list before it ends the
    // connections.
    if (found == connections.end()) return false;
    connections.erase(found);
    auto indexed = connectionsByAddress.find(connection->Address());
    // The index entry goes only if it still belongs to this connection, so that removing an old
    // connection cannot hide another one at the same endpoint.
    if (indexed != connectionsByAddress.end() && indexed->second == connection) connectionsByAddress.erase(indexed);
    return true;
}

void SessionCore::Add(const ConnectionPtr& connection) {
    // The list and the index change under one exclusive lock, so no reader sees a connection in
    // one and not in the other.
    std::unique_lock guard(connectionsLock);
    connections.push_back(connection);
    connectionsByAddress.emplace(connection->Address(), connection);
}

std::optional<platform::UdpAddress> SessionCore::Target() const {
    std::lock_guard guard(targetLock);
    return connectTarget;
}

void SessionCore::ReportDisconnect(const ConnectionPtr& connection, std::uint8_t type1, std::uint8_t type2) {
    if (callbacks.disconnect) callbacks.disconnect(connection, type1, type2);
}

void SessionCore::Disconnect(const ConnectionPtr& connection, std::uint8_t type1, std::uint8_t type2, bool tellPeer) {
    // Several threads can try to end the same connection at once: the owner, the receive thread,
    // the upkeep or `Close`. Only the one that flips the flag goes on, so the id is given back
    // once and the owner hears of it once.
    if (!connection->Deactivate()) return;
    // Unlisting comes before the report, so a callback that asks for the connections no longer
    // finds this one. This function holds no lock while the callback runs, so the callback may
    // call back into the transport.
    Remove(connection);
    // Only a server hands out ids. A client's connection carries the id the server chose, which
    // its own allocator never gave.
    if (options.isServer) connectionId.GiveBack(connection->ConnectionId());
    ReportDisconnect(connection, type1, type2);
    connection->Destroy();
    if (tellPeer) {
        // The connection is already marked ended, so this one packet bypasses that check; on a
        // client it must leave before the socket closes.
        // What the owner sent before leaves first.
        OutboxTaken taken;
        FlushOutbox(taken);
        const std::array<std::uint8_t, 3> packet = {kDisconnectPacket, type1, type2};
        try {
            connection->Send(packet, true);
        } catch (const std::exception& error) {
            platform::LogWarning(kModule, std::string("disconnect packet not sent: ") + error.what());
        }
    }
    SoftClose();
}

std::optional<SessionCore::HalfOpen> SessionCore::TakeHalfOpen(const platform::UdpAddress& sender) {
    // Finding and erasing under one lock means that two lanes handling the same sender cannot both
    // get the entry. The id passes to the caller and is not given back here.
    std::lock_guard guard(halfOpenLock);
    auto found = halfOpen.find(sender);
    if (found == halfOpen.end()) return std::nullopt;
    HalfOpen entry = std::move(found->second);
    halfOpen.erase(found);
    return entry;
}

void SessionCore::PruneHalfOpen() {
    const std::uint32_t now = Now();
    std::lock_guard guard(halfOpenLock);
    for (auto it = halfOpen.begin(); it != halfOpen.end();) {
        // An entry exactly 10000 ms old stays; at 10001 ms it goes. A repeated request does not
        // renew `since`, so a sender cannot hold an id for longer by asking again.
        if (Elapsed(now, it->second.since) > kHalfOpenMs) {
            connectionId.GiveBack(it->second.id);
            it = halfOpen.erase(it);
        } else {
            ++it;
        }
    }
}

void SessionCore::SoftClose() {
    // A server's sockets serve all its peers, so the end of one connection must not close them;
    // only `Close` does that.
    if (options.isServer) return;
    // Under the socket lock no send can be running on a socket as it closes, and senders that test
    // `softActive` under the same lock see the change before they touch a closed one.
    std::lock_guard guard(lockUdpClient);
    if (!softActive.exchange(false)) return;
    for (auto& socket : sockets) socket.Close();
}

}  // namespace detail

namespace {

using detail::SessionCore;
using ConnectionPtr = ReliableUdpClient_OLD::ConnectionPtr;

void AnswerPing(SessionCore& core, std::span<std::uint8_t> datagram, const platform::UdpAddress& sender) {
    // The answer echoes byte 1 of the ping, so a ping without that byte cannot be answered.
    if (datagram.size() < 2) return;
    const std::array<std::uint8_t, 2> answer = {kPingAnswer, datagram[1]};
    core.SendTo(SessionCore::currentLane, sender, answer);
}

void SendAnswerToConnectionReqest(const ConnectionPtr& connection, std::uint8_t answer) {
    platform::ByteWriter writer;
    writer.U8(kConnectAnswer);
    writer.I16(connection->ConnectionId());
    writer.U8(answer);
    connection->Send(writer.Data());
}

void SendAcceptance(SessionCore& core, const platform::UdpAddress& sender, std::int16_t id) {
    // The answer is four bytes, [7][int16 id][1], which is the minimum length a client demands
    // before it reads one.
    platform::ByteWriter writer;
    writer.U8(kConnectAnswer);
    writer.I16(id);
    writer.U8(kAnswerAccepted);
    core.SendTo(SessionCore::currentLane, sender, writer.Data());
}

bool SameHost(const platform::UdpAddress& a, const platform::UdpAddress& b) {
    // The port is left out on purpose: the per-address cap has to count every port of a host
    // together, or a host could get round it by changing ports. Only the first `length` bytes are
    // part of the address.
    return a.length == b.length && std::equal(a.bytes.begin(), a.bytes.begin() + a.length, b.bytes.begin());
}

/// A connect request: answered at once, but the connection (and the session's news of it) waits
/// until the sender speaks again, which a forged sender never does.
void GetConnectionReqest(const std::shared_ptr<SessionCore>& core, std::span<const std::uint8_t> datagram,
                         const platform::UdpAddress& sender) {
    platform::ByteReader reader(datagram);
    reader.Skip(1);
    const std::int32_t version = reader.I32();
    // A wrong version is refused before anything is stored, so such a request takes up neither an
    // id nor a half-open entry.
    if (version != core->options.netVersion) {
        const std::array<std::uint8_t, 3> refusal = {kDisconnectPacket, DisconnectCodes::kWrongVersion, 0};
        core->SendTo(SessionCore::currentLane, sender, refusal);
        return;
    }
    std::int16_t id = 0;
    {
        std::lock_guard guard(core->halfOpenLock);
        if (auto known = core->halfOpen.find(sender); known != core->halfOpen.end()) {
            id = known->second.id;  // a repeated request: the same answer again
        } else {
            // This walks every entry under the lock, at a cost bounded by the overall cap of 1024
            // entries.
            const auto fromHost = std::count_if(core->halfOpen.begin(), core->halfOpen.end(),
                                                [&](const auto& entry) { return SameHost(entry.first, sender); });
            if (core->halfOpen.size() >= SessionCore::kMaxHalfOpen ||
                static_cast<std::size_t>(fromHost) >= SessionCore::kMaxHalfOpenPerAddress) {
                // Logs the first refusal and then one in a thousand, so a flood of requests does
                // not flood the log as well. The test uses the count before the increment and the
                // message the count after it: the lines say 1, 1001, 2001.
                if (core->halfOpenRefused++ % 1000 == 0) {
                    platform::LogWarning(kModule, "connect requests dropped: too many unanswered hand-shakes (" +
                                                      std::to_string(core->halfOpenRefused) + " so far), latest from " +
                                                      sender.ToString());
                }
                return;
            }
            id = core->connectionId.GetId();
            // The request is copied because the datagram lies in a receive buffer that is used
            // again. The whole request is kept, and separately the part after the version, which
            // is what the reader has left at this point.
            core->halfOpen.emplace(sender, SessionCore::HalfOpen{id, std::vector<std::uint8_t>(datagram.begin(), datagram.end()),
                                                                 reader.CopyBytes(reader.Remaining()), core->Now()});
        }
    }
    // Sent after the half-open lock is released, so the other lanes do not wait for a system call.
    SendAcceptance(*core, sender, id);
}

/// The echo of an accepted answer: an acknowledgement [2][int16 id] naming the connection id the
/// answer gave. The client sends it once the answer arrives, so the server knows the answer got
/// through; an established connection takes it as an acknowledgement of nothing.
std::array<std::uint8_t, 3> AnswerEcho(std::int16_t id) {
    // The id goes low byte first: 300 is 0x012C and gives [2][0x2C][0x01]. The cast to unsigned
    // makes the shift plain for negative ids too: -2 is 0xFFFE and gives 0xFE, 0xFF.
    const auto bits = static_cast<std::uint16_t>(id);
    return {kAcknowledgement, static_cast<std::uint8_t>(bits & 0xffU), static_cast<std::uint8_t>(bits >> 8U)};
}

/// A datagram from a sender whose hand-shake was answered: its echo makes the connection (and the
/// session hears of it); anything else gets the answer again, in case it was lost.
/// Returns whether the sender was half-open.
bool HandleHalfOpen(const std::shared_ptr<SessionCore>& core, std::span<const std::uint8_t> datagram,
                    const platform::UdpAddress& sender) {
    std::optional<std::int16_t> pending;
    {
        std::lock_guard guard(core->halfOpenLock);
        if (auto found = core->halfOpen.find(sender); found != core->halfOpen.end()) pending = found->second.id;
    }
    if (!pending) return false;
    const auto echo = AnswerEcho(*pending);
    // This form of `std::equal` compares lengths too, so a longer datagram that merely starts with
    // the echo does not make a connection.
    if (!std::equal(echo.begin(), echo.end(), datagram.begin(), datagram.end())) {
        SendAcceptance(*core, sender, *pending);
        return true;
    }
    auto entry = core->TakeHalfOpen(sender);
    if (!entry) return true;  // another lane took it meanwhile
    auto connection = std::make_shared<ReliableUdpClient_OLD::Connection>(core, sender, entry->id, std::move(entry->request),
                                                                          std::move(entry->userId));
    // Listed before the callback runs, so the owner already finds the connection in the
    // transport's list when it hears of it.
    core->Add(connection);
    if (core->callbacks.compliteConnection) core->callbacks.compliteConnection(connection);
    return true;
}

void GetConnectionAnswer(const std::shared_ptr<SessionCore>& core, std::span<const std::uint8_t> datagram,
                         const platform::UdpAddress& sender) {
    platform::ByteReader reader(datagram);
    reader.Skip(1);
    const std::int16_t id = reader.I16();
    const std::uint8_t answer = reader.U8();
    // Any value but 0 makes `ConnectLoop` stop repeating the request and keeps it from reporting a
    // time-out. With the wait answer the client just stays ready for a later one.
    core->connectionAnswer = answer;
    if (answer == kAnswerWait) return;
    if (answer != kAnswerAccepted) {
        // No connection object exists yet, so the owner gets a null pointer with the code and its
        // callback must allow for that.
        core->ReportDisconnect(nullptr, DisconnectCodes::kRefused, 0);
        return;
    }
    // The server repeats its answer when it has not seen the echo. A repeat must not make a second
    // connection to the same server.
    if (core->Find(sender)) return;
    auto connection = std::make_shared<ReliableUdpClient_OLD::Connection>(core, sender, id, std::vector<std::uint8_t>{},
                                                                         std::vector<std::uint8_t>{});
    core->Add(connection);
    // The echo goes out before the owner hears of the connection and can start sending. Until the
    // server has it, it drops anything else from this client and only repeats its answer.
    connection->Send(AnswerEcho(id));
    if (core->callbacks.compliteConnection) core->callbacks.compliteConnection(connection);
}

/// The time the receive thread took its current batch of datagrams, read once per batch: the
/// silence time-out it feeds counts in seconds, and the clock is not free on every machine.
thread_local std::optional<std::uint32_t> batchTime;

void DispatchFromConnection(SessionCore& core, const ConnectionPtr& connection, std::span<std::uint8_t> datagram) {
    // Whatever arrives from the peer counts as a sign of life, even a type that is ignored below.
    // The clock is read directly when no batch is running, as when the datagram comes in through
    // `Dispatch`.
    connection->Touch(batchTime ? *batchTime : core.Now());
    switch (datagram[0]) {
        case kUnreliable:
            // The 1 is the offset of the payload behind the type byte. The span is the receive
            // buffer itself, not a copy.
            if (core.callbacks.getData) core.callbacks.getData(datagram, 1, connection);
            break;
        case kReliable: connection->GetReliableData(datagram); break;
        case kAcknowledgement: connection->GetPackageId(datagram); break;
        case kPing:
            if (datagram.size() >= 2) {
                const std::array<std::uint8_t, 2> answer = {kPingAnswer, datagram[1]};
                connection->Send(answer);
            }
            break;
        case kPingAnswer: connection->GetPingAnswer(datagram); break;
        case kDisconnectPacket: {
            if (datagram.size() < 3) throw ReceiveFailure("short disconnect packet");
            // The peer ended the connection itself, so it is not told again.
            core.Disconnect(connection, datagram[1], datagram[2], false);
            break;
        }
        case kConnectRequest:
        case kConnectRequestWithRegistration: SendAnswerToConnectionReqest(connection, kAnswerAccepted); break;
        case kConnectAnswer:
            // The server did not hear the echo: echo again.
            if (!core.options.isServer && datagram.size() >= 4) connection->Send(AnswerEcho(connection->ConnectionId()));
            break;
        case kFragmentAcknowledgement: connection->GetCutPackageId(datagram); break;
        case kFragment: connection->GetReliableCutData(datagram); break;
        default: break;
    }
}

void DispatchConnectionless(const std::shared_ptr<SessionCore>& core, std::span<std::uint8_t> datagram,
                            const platform::UdpAddress& sender) {
    // A client listens only to the endpoint it asked to connect to, so answers and refusals from
    // elsewhere are ignored. Before the first `ConnectTo` the target is empty and equals no
    // sender.
    const bool fromTarget = !core->options.isServer && core->Target() == sender;
    switch (datagram[0]) {
        case kPing: AnswerPing(*core, datagram, sender); break;
        case kConnectRequest:
            if (core->options.isServer && datagram.size() >= 5) GetConnectionReqest(core, datagram, sender);
            break;
        case kConnectAnswer:
            if (fromTarget && datagram.size() >= 4) GetConnectionAnswer(core, datagram, sender);
            break;
        case kDisconnectPacket:
            if (fromTarget && datagram.size() >= 3) {
                core->ReportDisconnect(nullptr, datagram[1], datagram[2]);
                core->SoftClose();
            }
            break;
        default: break;
    }
}

/// Handles one datagram from `sender`, whose connection (or none) the caller looked up.
void HandleDatagram(const std::shared_ptr<SessionCore>& core, std::span<std::uint8_t> datagram,
                    const platform::UdpAddress& sender, const ConnectionPtr& connection) {
    // Read before the dispatch, because handlers and callbacks get writable bytes and could change
    // the first one before the catch block reports it.
    const std::uint8_t type = datagram[0];
    try {
        // Connect requests bypass the half-open step, so a repeated one goes through the version
        // check again and gets the same id. Other datagrams from a half-open sender are used up by
        // `HandleHalfOpen`.
        const bool connectRequest = type == kConnectRequest || type == kConnectRequestWithRegistration;
        if (connection) DispatchFromConnection(*core, connection, datagram);
        else if (!(core->options.isServer && !connectRequest && HandleHalfOpen(core, datagram, sender)))
            DispatchConnectionless(core, datagram, sender);
    } catch (const std::exception& error) {
        if (connection) {
            platform::LogWarning(kModule, std::string(core->options.isServer ? "server" : "client") + ": error and disconnect " +
                                              sender.ToString() + ": " + error.what());
            // An exception from a handler or an owner's callback costs only this one peer its
            // connection; the receive thread goes on with the others.
            core->Disconnect(connection, DisconnectCodes::kReceiveFailure, type, true);
        } else {
            platform::LogWarning(kModule, std::string("dropped datagram from ") + sender.ToString() + ": " + error.what());
        }
    }
}

void ReceiveLoop(const std::shared_ptr<SessionCore>& core, std::size_t lane) {
    // Datagrams are taken in batches: a busy server empties its queue with one call.
    platform::UdpSocket::ReceiveBatch batch(32);
    SessionCore::AckBatch acks;
    SessionCore::currentAckBatch = &acks;
    SessionCore::currentLane = lane;
    auto& socket = core->sockets[lane];
    while (core->active.load() && core->softActive.load()) {
        using Status = platform::UdpSocket::ReceiveStatus;
        Status status = Status::TimedOut;
        socket.ReceiveMany(batch, kReceiveWaitMs, status);
        if (status == Status::Closed) break;
        if (status == Status::Failed) {
            if (!core->active.load()) break;
            platform::LogError(kModule, "receive failed: " + socket.LastError());
            // On a client this ends the loop at its next check. On a server it does nothing, so
            // the loop tries again, and the short sleep keeps a lasting error from using up a
            // core.
            core->SoftClose();
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
            continue;
        }
        batchTime = core->Now();
        ConnectionPtr known;
        platform::UdpAddress knownSender;
        for (const auto& datagram : batch.Datagrams()) {
            // A datagram earlier in the batch may have ended a client's session; the rest of the
            // batch is then dropped.
            if (!core->softActive.load()) break;
            // Everything from here on reads byte 0 without checking, so empty datagrams must stop
            // here.
            if (datagram.bytes.empty()) continue;
            core->datagramsReceived.fetch_add(1, std::memory_order_relaxed);
            core->bytesReceived.fetch_add(datagram.bytes.size(), std::memory_order_relaxed);
            // A coalesced run comes from one sender: its connection is looked up once, and again
            // only when it ended meanwhile.
            if (!(known && known->IsActive() && knownSender == datagram.sender)) {
                // A failed lookup is not remembered: `known` stays null and the next datagram
                // looks again. That matters when one batch holds a client's echo followed by its
                // first message, as the echo makes the connection the message needs.
                known = core->Find(datagram.sender);
                knownSender = datagram.sender;
            }
            HandleDatagram(core, datagram.bytes, datagram.sender, known);
        }
        core->FlushAcks(acks, lane);
        batchTime.reset();
    }
    // The batch is a local of this function, so the thread's pointer to it must not outlive it.
    SessionCore::currentAckBatch = nullptr;
}

void SendLoop(const std::shared_ptr<SessionCore>& core) {
    SessionCore::OutboxTaken taken;
    while (core->WaitForPosts()) core->FlushOutbox(taken);
}

void UpkeepLoop(const std::shared_ptr<SessionCore>& core) {
    while (core->active.load()) {
        if (core->options.isServer) core->PruneHalfOpen();
        // The walk uses a copy because ending a connection takes the list's lock exclusively;
        // holding that lock during the updates would block the thread on itself.
        for (const auto& connection : core->Snapshot()) {
            try {
                connection->Update();
            } catch (const std::exception& error) {
                platform::LogWarning(kModule, std::string("upkeep: ") + error.what());
                break;
            }
        }
        core->Nap(kUpkeepPeriodMs);
    }
}

bool ConnectedTo(const SessionCore& core, const platform::UdpAddress& target) { return core.Find(target) != nullptr; }

void ConnectLoop(const std::shared_ptr<SessionCore>& core, platform::UdpAddress target, std::vector<std::uint8_t> request) {
    for (int attempt = 0; attempt < kConnectAttempts; ++attempt) {
        if (!core->active.load() || ConnectedTo(*core, target)) return;
        // Once any answer but 0 has come the loop sends no more requests and only waits for the
        // connection.
        if (core->connectionAnswer.load() == 0 && !core->SendTo(0, target, request)) {
            platform::LogWarning(kModule, "connect request not sent: " + core->sockets[0].LastError());
        }
        // The pause follows the transport's clock, so a test clock can move through the attempts.
        const std::uint32_t started = core->Now();
        // Ten attempts of 1000 ms each give the server about ten seconds. The short naps in
        // between let a new connection or a close end the thread promptly.
        while (core->active.load() && Elapsed(core->Now(), started) < kConnectAttemptPeriodMs) {
            if (ConnectedTo(*core, target)) return;
            core->Nap(10);
        }
    }
    // An answer other than 0 means that the server was reached, so a time-out would be the wrong
    // news.
    if (!core->active.load() || ConnectedTo(*core, target) || core->connectionAnswer.load() != 0) return;
    core->ReportDisconnect(nullptr, DisconnectCodes::kTimeOut, 0);
}

std::size_t ReceiveLanes(const ReliableUdpClient_OLD::Options& options) {
    if (!options.isServer) return 1;
    // A server's explicit setting is honoured up to 16. Without one, 2 cores give 2 / 4 = 0,
    // raised to 1; 12 cores give 3; 64 cores give 16, cut to 4. An unknown core count reads as 0
    // and also gives 1.
    if (options.receiveThreads > 0) return std::min<std::size_t>(options.receiveThreads, 16);
    // A quarter of the cores, at most four: one receive thread saturates on a busy server, and the
    // rest of the machine runs the rooms.
    return std::clamp<std::size_t>(std::thread::hardware_concurrency() / 4, 1, 4);
}

std::vector<platform::UdpSocket> OpenSockets(const ReliableUdpClient_OLD::Options& options) {
    const std::size_t lanes = ReceiveLanes(options);
    std::vector<platform::UdpSocket> sockets;
    if (lanes > 1 && options.port != 0) {
        // Sockets that share a port let any later sharer of the same user in. A plain socket on the
        // port first makes a port already held by another server fail as "in use", as it would
        // with one socket; it is closed again before the shared ones bind.
        if (!platform::UdpSocket::Open(options.port, options.bindAddress, false)) {
            throw TransportError("cannot bind UDP port " + std::to_string(options.port));
        }
    }
    auto first = platform::UdpSocket::Open(options.port, options.bindAddress, lanes > 1);
    if (!first) throw TransportError("cannot bind UDP port " + std::to_string(options.port));
    sockets.push_back(std::move(*first));
    while (sockets.size() < lanes) {
        // Uses the port the first socket really got: with port 0 in the options the system picks
        // one, and asking for 0 again would put each lane on a different port.
        auto more = platform::UdpSocket::Open(sockets[0].Port(), options.bindAddress, true);
        if (!more) break;  // logged; the lanes there are carry the load
        sockets.push_back(std::move(*more));
    }
    // Runs of datagrams from one peer reach the receive thread as one buffer where the system can.
    for (auto& socket : sockets) socket.EnableCoalescedReceive();
    return sockets;
}

}  // namespace

ReliableUdpClient_OLD::ReliableUdpClient_OLD(Callbacks callbacks, Options options) {
    // Sockets are opened before any thread starts, so a port that cannot be bound throws with
    // nothing to undo.
    auto sockets = OpenSockets(options);
    core_ = std::make_shared<detail::SessionCore>(std::move(callbacks), options, std::move(sockets));
    // The socket list is complete by now and must not change size afterwards, since each receive
    // thread keeps a reference into it. Callbacks can arrive from here on, even before the
    // constructor has returned.
    for (std::size_t lane = 0; lane < core_->sockets.size(); ++lane) receiveThreads_.emplace_back(ReceiveLoop, core_, lane);
    upkeepThread_ = std::thread(UpkeepLoop, core_);
    sendThread_ = std::thread(SendLoop, core_);
}

ReliableUdpClient_OLD::~ReliableUdpClient_OLD() { Close(); }

void ReliableUdpClient_OLD::SetCrypt(bool crypt) { core_->crypt = crypt; }
bool ReliableUdpClient_OLD::Crypt() const { return core_->crypt.load(); }
std::uint16_t ReliableUdpClient_OLD::Port() const { return core_->sockets[0].Port(); }
bool ReliableUdpClient_OLD::IsServer() const { return core_->options.isServer; }
bool ReliableUdpClient_OLD::IsActive() const { return core_->active.load(); }
bool ReliableUdpClient_OLD::IsSoftActive() const { return core_->softActive.load(); }
std::vector<ReliableUdpClient_OLD::ConnectionPtr> ReliableUdpClient_OLD::Connections() const { return core_->Snapshot(); }

ReliableUdpClient_OLD::Traffic ReliableUdpClient_OLD::GetTraffic() const {
    // The four counters are read one after another while traffic goes on, so they need not belong
    // to the same moment.
    return {core_->datagramsSent.load(), core_->bytesSent.load(), core_->datagramsReceived.load(), core_->bytesReceived.load()};
}

void ReliableUdpClient_OLD::Dispatch(std::span<std::uint8_t> datagram, const platform::UdpAddress& sender) {
    if (!datagram.empty()) HandleDatagram(core_, datagram, sender, core_->Find(sender));
}

void ReliableUdpClient_OLD::ConnectTo(const platform::UdpAddress& target, std::vector<std::uint8_t> connectData,
                                      bool registration) {
    if (core_->options.isServer || !core_->active.load()) return;
    core_->connectionAnswer = 0;
    {
        std::lock_guard guard(core_->targetLock);
        // The target has to be set before the connect thread sends its first request, or a quick
        // answer would be taken for a stranger's.
        core_->connectTarget = target;
    }
    platform::ByteWriter request;
    request.U8(registration ? kConnectRequestWithRegistration : kConnectRequest);
    request.I32(core_->options.netVersion);
    request.Bytes(connectData);
    std::lock_guard guard(core_->connectThreadLock);
    // An earlier attempt is waited for, which can take until its own time runs out. When the call
    // comes from that attempt's time-out callback, the old thread is detached instead and a new
    // one starts.
    JoinUnlessSelf(core_->connectThread);
    core_->connectThread = std::thread(ConnectLoop, core_, target, request.Take());
}

void ReliableUdpClient_OLD::Close() {
    // Only the first caller shuts down, but every caller goes on to the joins, so the destructor
    // can run after an explicit `Close`.
    if (core_->active.exchange(false)) {
        core_->WakeAll();
        const std::uint8_t code = core_->options.isServer ? DisconnectCodes::kServerClosed : DisconnectCodes::kClientClosed;
        std::vector<ConnectionPtr> all;
        {
            std::unique_lock guard(core_->connectionsLock);
            // Emptying the list first lets the connections be ended without its lock, which
            // `Remove` takes again inside `Disconnect` and which must not be held during the
            // owner's callbacks.
            all.swap(core_->connections);
            core_->connectionsByAddress.clear();
        }
        for (const auto& connection : all) {
            try {
                // Already unlisted; the sequence still reports, releases and tells the peer.
                core_->Disconnect(connection, code, 0, true);
            } catch (const std::exception& error) {
                platform::LogError(kModule, std::string("close: ") + error.what());
            }
        }
        {
            std::lock_guard guard(core_->lockUdpClient);
            // The sockets close only after every peer has been sent its disconnect packet.
            for (auto& socket : core_->sockets) socket.Close();
        }
        // Comes after the close, so the send thread's last flush finds closed sockets and discards
        // whatever was posted late, then ends.
        core_->StopSending();
    }
    for (auto& thread : receiveThreads_) JoinUnlessSelf(thread);
    JoinUnlessSelf(sendThread_);
    JoinUnlessSelf(upkeepThread_);
    // `ConnectTo` replaces the thread object under this lock, so the join needs it too.
    std::lock_guard guard(core_->connectThreadLock);
    JoinUnlessSelf(core_->connectThread);
}

}  // namespace MyFramework::Network

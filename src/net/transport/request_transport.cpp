// The request transport's threads and its public class; the work they run lives in the other
// request_*.cpp files around the shared core of `request_core.h`.
#include "net/transport/request_transport.h"

#include <string>

#include "net/transport/request_core.h"
#include "platform/log/log_sink.h"

namespace MyFramework::Network {
namespace {

using detail::Bytes;
using detail::DataType;
using detail::kLargestDatagram;
using detail::kModule;
using detail::kSendTickMs;
using detail::kUpkeepPeriodMs;

// Waits at most 50 ms per receive, so a cleared `active` is noticed soon even when nothing
// arrives. The one buffer is reused for each datagram, so a handler must copy whatever it keeps
// beyond its return.
void ReceiveLoop(const std::shared_ptr<detail::RequestCore>& core) {
    Bytes buffer(kLargestDatagram);
    while (core->active.load()) {
        auto got = core->socket.Receive(buffer, 50);
        using Status = platform::UdpSocket::ReceiveStatus;
        if (got.status == Status::Closed) break;
        if (got.status == Status::TimedOut || (got.status == Status::Datagram && got.size == 0)) continue;
        if (got.status == Status::Failed) {
            platform::LogWarning(kModule, "SocketException " + std::to_string(core->socket.Port()) + " " + core->socket.LastError());
            // The pause keeps an error that returns at once from turning the loop into a busy spin
            // that floods the log.
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
            continue;
        }
        try {
            core->HandleDatagram(std::span(buffer.data(), got.size), {MyIPEndPoint(got.sender), false, std::nullopt}, false);
        } catch (const std::exception& error) {
            // Caught per datagram: an exception that left the thread's function would end the
            // whole process, while here only this datagram is given up.
            platform::LogWarning(kModule, std::string("Exception ") + std::to_string(core->socket.Port()) + " " + error.what());
        }
    }
}

// The nap starts after the work, so the true period is `kUpkeepPeriodMs` plus the time `Upkeep`
// takes. A round that throws is logged and the next one still comes.
void UpkeepLoop(const std::shared_ptr<detail::RequestCore>& core) {
    while (core->active.load()) {
        try {
            core->Upkeep();
        } catch (const std::exception& error) {
            platform::LogWarning(kModule, std::string("request upkeep: ") + error.what());
        }
        core->Nap(kUpkeepPeriodMs);
    }
}

// Wakes about every 10 ms but runs a tick only once `kSendTickMs` has passed. `first` lets the
// opening tick run at once, as `lastTick` holds no real time yet.
void SendLoop(const std::shared_ptr<detail::RequestCore>& core) {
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

// Binds the socket before the core is made, so a failed bind leaves nothing behind but the
// exception. No thread exists until `Start`.
ReliableUdpClient::ReliableUdpClient(Options options) {
    auto socket = platform::UdpSocket::Open(options.port, options.bindAddress);
    if (!socket) throw std::runtime_error("cannot bind UDP port " + std::to_string(options.port));
    core_ = std::make_shared<detail::RequestCore>(options, std::move(*socket));
}

ReliableUdpClient::~ReliableUdpClient() { Close(); }

void ReliableUdpClient::SetGetWithoutConnectionReliableDataCallback(MessageCallback callback) {
    // No lock is taken here, so the callback is accepted only before `Start` creates the threads;
    // a later call is ignored silently.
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
    // `exchange` lets one caller through, so a second `Start` makes no second set of threads;
    // after `Close` none are made either.
    if (core_->started.exchange(true) || !core_->active.load()) return;
    // Each thread holds its own shared pointer, which keeps the core alive for a thread that
    // `Close` has to detach.
    receiveThread_ = std::thread(ReceiveLoop, core_);
    upkeepThread_ = std::thread(UpkeepLoop, core_);
    sendThread_ = std::thread(SendLoop, core_);
}

void ReliableUdpClient::SendReliableDataWithoutConnect_new(const MyIPEndPoint& target, std::span<const std::uint8_t> dataToSend,
                                                           bool endlessSending, std::function<void()> errorCallback,
                                                           std::function<void()> compliteCallback) {
    core_->Queue(target.Endpoint(), DataType::OTHER_DATA, dataToSend, endlessSending, std::move(errorCallback), std::move(compliteCallback));
}

// The order matters: connections are disconnected while the socket is still open, then the socket
// closes, then the loops are woken and joined. A repeated call finds `active` false and goes
// straight to the joins.
void ReliableUdpClient::Close() {
    if (core_->active.load()) {
        const auto code = core_->options.isServer ? DisconnectType::SERVER_OFF : DisconnectType::CLIENT_OUT;
        std::vector<ConnectionPtr> all;
        {
            std::lock_guard guard(core_->connectionsLock);
            // Copied so that `connectionsLock` is not held while `Disconnect` runs.
            all = core_->connections;
        }
        for (const auto& connection : all) core_->Disconnect(connection, static_cast<std::uint8_t>(code), 0, true);
        {
            std::lock_guard guard(core_->udpClientLock);
            // Flag and socket change under one hold of `udpClientLock`, so a holder of that lock
            // never sees an active transport with its socket already closed by this call.
            core_->active = false;
            core_->socket.Close();
        }
        {
            std::lock_guard guard(core_->wakeLock);
            core_->wake.notify_all();
        }
        // This guard ends with the block, so `outLock` is free before the joins; a thread waiting
        // for it could otherwise never finish.
        std::lock_guard guard(core_->outLock);
        core_->allReliableDataToSendWithoutConnect.clear();
    }
    for (auto* thread : {&receiveThread_, &upkeepThread_, &sendThread_}) {
        if (!thread->joinable()) continue;
        // `Close` may be called from a callback on one of these threads. A thread cannot join
        // itself, so it is detached and ends when its loop next checks `active`.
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

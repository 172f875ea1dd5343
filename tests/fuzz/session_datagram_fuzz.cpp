// Feeds arbitrary datagrams to a server's session transport, from a peer with a connection (with
// the scramble on) and from a stranger. Nothing may crash or read out of range.
#include <cstdint>
#include <memory>
#include <vector>

#include "net/transport/session_connection.h"
#include "net/transport/session_transport.h"
#include "platform/log/log_sink.h"

using namespace MyFramework::Network;

namespace {

struct Target {
    Target() {
        platform::SetLogSink([](platform::LogLevel, std::string_view, std::string_view) {});
        ReliableUdpClient_OLD::Callbacks callbacks;
        callbacks.getReliableData = [](std::span<const std::uint8_t> data, std::size_t offset,
                                       const ReliableUdpClient_OLD::ConnectionPtr&) {
            if (offset > data.size()) __builtin_trap();
        };
        callbacks.getData = callbacks.getReliableData;
        ReliableUdpClient_OLD::Options options;
        options.isServer = true;
        transport = std::make_unique<ReliableUdpClient_OLD>(callbacks, options);
        transport->SetCrypt(true);
    }
    void EnsureConnection() {
        if (!transport->Connections().empty()) return;
        std::vector<std::uint8_t> request = {6, 21, 0, 0, 0, 'u'};
        transport->Dispatch(request, peer);
        // The hand-shake completes with the echo of the answer's id; ids go out in order.
        const auto id = static_cast<std::uint16_t>(++handShakes);
        std::vector<std::uint8_t> echo = {2, static_cast<std::uint8_t>(id & 0xffU), static_cast<std::uint8_t>(id >> 8U)};
        transport->Dispatch(echo, peer);
    }
    int handShakes = 0;
    std::unique_ptr<ReliableUdpClient_OLD> transport;
    platform::UdpAddress peer = platform::UdpAddress::Loopback(9);
    platform::UdpAddress stranger = platform::UdpAddress::Loopback(10);
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static Target target;
    if (size == 0) return 0;
    target.EnsureConnection();
    std::vector<std::uint8_t> datagram(data, data + size);
    target.transport->Dispatch(datagram, target.peer);
    datagram.assign(data, data + size);
    target.transport->Dispatch(datagram, target.stranger);
    return 0;
}

// Feeds arbitrary datagrams to the request transport in both roles: connectionless messages,
// fragments, acknowledgements, relay headers and the server's connection mode.
#include <atomic>
#include <cstdint>
#include <memory>
#include <vector>

#include "net/transport/request_transport.h"
#include "platform/log/log_sink.h"

using namespace MyFramework::Network;

namespace {

// Built once and kept for all inputs, so what one datagram leaves in either transport is still
// there for the next. Neither transport is started here; input reaches them through Dispatch.
struct Target {
    Target() {
        platform::SetLogSink([](platform::LogLevel, std::string_view, std::string_view) {});
        server = std::make_unique<ReliableUdpClient>(ReliableUdpClient::Options{true, 0, std::nullopt, nullptr});
        client = std::make_unique<ReliableUdpClient>(ReliableUdpClient::Options{false, 0, std::nullopt, nullptr});
        auto check = [](std::span<const std::uint8_t> payload, const ReliableUdpClient::Address&,
                        const ReliableUdpClient::ConnectionPtr&) {
            // Touch every byte, so that a payload reaching past its buffer is caught.
            std::uint8_t sum = 0;
            // The sum wraps at 256, so 200 + 100 gives 44; only the reading matters, not the
            // result.
            for (auto byte : payload) sum = static_cast<std::uint8_t>(sum + byte);
            // Storing the sum makes it observable, so the loop above cannot be optimised away.
            // Both roles share this one sink, and being atomic it allows callbacks on different
            // threads.
            static std::atomic<std::uint8_t> sink{0};
            sink.store(sum, std::memory_order_relaxed);
        };
        server->SetGetWithoutConnectionReliableDataCallback(check);
        client->SetGetWithoutConnectionReliableDataCallback(check);
        // Accepts port 11 alone, so a relay header can meet either answer: a target with port 11
        // passes, one with port 12 does not.
        server->SetRelayTargets([](const platform::UdpAddress& target) { return target.port == 11; });
        // The same address that the datagrams below are dispatched from, so the client gets them
        // from its own relay.
        client->SetRelays({platform::UdpAddress::Loopback(9)});
        const std::vector<std::uint8_t> hello = {1};
        client->SendReliableDataWithoutConnect_new(MyIPEndPoint(platform::UdpAddress::Loopback(9)), hello, false, {}, {});
    }
    std::unique_ptr<ReliableUdpClient> server;
    std::unique_ptr<ReliableUdpClient> client;
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static Target target;
    if (size == 0) return 0;
    std::vector<std::uint8_t> datagram(data, data + size);
    target.server->Dispatch(datagram, platform::UdpAddress::Loopback(9));
    // Filled again from the input, so the client gets the original bytes whatever the server's
    // Dispatch did to the buffer.
    datagram.assign(data, data + size);
    target.client->Dispatch(datagram, platform::UdpAddress::Loopback(9));
    return 0;
}

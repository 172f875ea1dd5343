// Feeds arbitrary requests to the server's cloud role over a real store. An input whose first byte
// is odd goes in as it is; an even one is built into a well-formed request from its bytes (kind,
// a known or fuzzed player pair, a record name or a fuzzed one, the rest as the record), so that
// the store's paths are reached as often as the reader's refusals. Refused requests throw.
#include <cstdint>
#include <filesystem>
#include <memory>
#include <stdexcept>
#include <string>
#include <unistd.h>
#include <vector>

#include "net/transport/request_transport.h"
#include "platform/log/log_sink.h"
#include "server/cloud/cloud_service.h"
#include "server/store/server_store.h"
#include "storage/cloud/cloud_messages.h"

using namespace MyFramework::Network;
namespace Messages = MyFramework::Network::CloudMessages;

namespace {

struct Target {
    Target() {
        platform::SetLogSink([](platform::LogLevel, std::string_view, std::string_view) {});
        folder = std::filesystem::temp_directory_path() / ("cloud-request-fuzz-" + std::to_string(getpid()));
        if (std::filesystem::exists("/dev/shm")) folder = "/dev/shm/cloud-request-fuzz-" + std::to_string(getpid());
        std::filesystem::create_directories(folder);
        std::string error;
        store = ::server::OpenServerStore((folder / "server.db").string(), error);
        if (!store) throw std::runtime_error(error);
        transport = std::make_unique<ReliableUdpClient>(ReliableUdpClient::Options{true, 0, std::nullopt, nullptr});
        transport->Start();
        // Replies go to a client that acknowledges them, so they do not pile up in the sender.
        peer = std::make_unique<ReliableUdpClient>(ReliableUdpClient::Options{false, 0, std::nullopt, nullptr});
        peer->SetGetWithoutConnectionReliableDataCallback(
            [](std::span<const std::uint8_t>, const ReliableUdpClient::Address&, const ReliableUdpClient::ConnectionPtr&) {});
        peer->Start();
        sender.address = MyIPEndPoint(platform::UdpAddress::Loopback(peer->Port()));
        auto limits = vantrel::server::CloudService::DefaultLimits();
        limits.requestsPerSecond = 1u << 30;  // the cap is not what is fuzzed
        limits.maxRecordsPerPlayer = 64;      // reached now and then
        service = std::make_unique<vantrel::server::CloudService>(*transport, *store, nullptr, limits);
    }
    ~Target() {
        service.reset();
        transport->Close();
        peer->Close();
        store.reset();
        std::filesystem::remove_all(folder);
    }

    std::filesystem::path folder;
    std::unique_ptr<::server::ServerStore> store;
    std::unique_ptr<ReliableUdpClient> transport;
    std::unique_ptr<ReliableUdpClient> peer;
    std::unique_ptr<vantrel::server::CloudService> service;
    ReliableUdpClient::Address sender;
};

/// A well-formed request from the fuzzer's bytes.
std::vector<std::uint8_t> Built(const std::uint8_t* data, std::size_t size) {
    std::size_t at = 1;
    auto next = [&]() -> std::uint8_t { return at < size ? data[at++] : 0; };
    const std::uint8_t kind = next() % 4;
    const std::uint8_t shape = next();
    std::string player;
    switch (shape % 4) {
        case 0: player = Messages::PlayerField("gpg_one", std::vector<std::uint8_t>(32, 1)); break;
        case 1: player = Messages::PlayerField("gpg_two", std::vector<std::uint8_t>(32, 2)); break;
        case 2: player = Messages::PlayerField("gpg_one", std::vector<std::uint8_t>(32, next())); break;
        default: {
            const std::size_t length = next() % 80;
            for (std::size_t i = 0; i < length; ++i) player.push_back(static_cast<char>(next()));
        }
    }
    std::string name;
    switch ((shape >> 2) % 4) {
        case 0: name = "MainData"; break;
        case 1: name = "Creature.Singleplayer." + std::to_string(static_cast<std::int8_t>(next())); break;
        case 2: name = "Creature.Multiplayer." + std::to_string(next() * 1000003); break;
        default: {
            const std::size_t length = next() % 80;
            for (std::size_t i = 0; i < length; ++i) name.push_back(static_cast<char>(next()));
        }
    }
    const std::int32_t requestId = next();
    const std::span<const std::uint8_t> rest(data + std::min(at, size), data + size);
    switch (kind) {
        case 0: return Messages::GetRequest(player, name, requestId);
        case 1: return Messages::StoreRequest(player, name, rest);
        case 2: return Messages::DeleteRequest(player, name);
        default: return Messages::GetAllRequest(player, requestId);
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static Target target;
    if (size == 0) return 0;
    const std::vector<std::uint8_t> message = (data[0] & 1) ? std::vector<std::uint8_t>(data + 1, data + size)
                                                            : Built(data, size);
    try {
        target.service->Handle(message, target.sender);
    } catch (const std::runtime_error&) {
        // Refused and logged: what the transport's callback does with it too.
    }
    return 0;
}

// cloud_requests_per_s: the cloud role in this process over an SQLite store in a scratch folder,
// and a client on loopback that sends 500 store requests and then 500 get requests of the same
// records, all at once, as the request transport carries them (sent on its 500 ms ticks). The
// figure is requests a second, from the first send to the last acknowledgement or reply; every
// store is committed to the disk before it is acknowledged.

#include "figures.h"

#include "net/transport/request_transport.h"
#include "server/cloud/cloud_service.h"
#include "server/store/server_store.h"
#include "storage/cloud/cloud_messages.h"

#include <atomic>
#include <chrono>
#include <filesystem>
#include <stdexcept>
#include <string>
#include <thread>
#include <unistd.h>

namespace {

using MyFramework::Network::MyIPEndPoint;
using MyFramework::Network::ReliableUdpClient;
namespace Messages = MyFramework::Network::CloudMessages;

constexpr int kRecords = 500;

template <typename Condition>
void WaitFor(Condition done, const char* what) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(60);
    while (!done()) {
        if (std::chrono::steady_clock::now() > deadline) throw std::runtime_error(what);
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
}

}  // namespace

VANTREL_FIGURE(cloud_requests_per_s) {
    const auto folder = std::filesystem::temp_directory_path() / ("vantrel-bench-cloud-" + std::to_string(getpid()));
    std::filesystem::create_directories(folder);
    double perSecond = 0;
    {
        std::string error;
        auto store = server::OpenServerStore((folder / "server.db").string(), error);
        if (!store) throw std::runtime_error(error);
        ReliableUdpClient host({true, 0, std::nullopt, nullptr});
        auto limits = vantrel::server::CloudService::DefaultLimits();
        limits.requestsPerSecond = 1u << 20;  // one client stands for many players here
        vantrel::server::CloudService service(host, *store, nullptr, limits);
        host.SetGetWithoutConnectionReliableDataCallback(
            [&service](std::span<const std::uint8_t> payload, const ReliableUdpClient::Address& sender,
                       const ReliableUdpClient::ConnectionPtr&) { service.Handle(payload, sender); });
        host.Start();

        std::atomic<int> stored{0}, answered{0};
        ReliableUdpClient client({false, 0, std::nullopt, nullptr});
        client.SetGetWithoutConnectionReliableDataCallback([&answered](std::span<const std::uint8_t> payload,
                                                                       const ReliableUdpClient::Address&,
                                                                       const ReliableUdpClient::ConnectionPtr&) {
            if (auto reply = Messages::ReadReply(payload); reply && reply->kind == Messages::ReplyKind::Data) ++answered;
        });
        client.Start();
        const MyIPEndPoint target(platform::UdpAddress::Loopback(host.Port()));
        const std::string player = Messages::PlayerField("gpg_bench", std::vector<std::uint8_t>(32, 9));
        const std::vector<std::uint8_t> record(300, 7);

        const auto start = std::chrono::steady_clock::now();
        for (int i = 0; i < kRecords; ++i) {
            client.SendReliableDataWithoutConnect_new(
                target, Messages::StoreRequest(player, "Creature.Singleplayer." + std::to_string(i), record), false, {},
                [&stored] { ++stored; });
        }
        WaitFor([&] { return stored.load() == kRecords; }, "cloud_requests_per_s: stores were not all acknowledged");
        for (int i = 0; i < kRecords; ++i) {
            client.SendReliableDataWithoutConnect_new(
                target, Messages::GetRequest(player, "Creature.Singleplayer." + std::to_string(i), i), false, {}, {});
        }
        WaitFor([&] { return answered.load() == kRecords; }, "cloud_requests_per_s: gets were not all answered");
        const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        perSecond = 2.0 * kRecords / seconds;
        client.Close();
        host.Close();
    }
    std::filesystem::remove_all(folder);
    return perSecond;
}

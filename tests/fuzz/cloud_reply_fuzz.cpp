// Feeds arbitrary replies to the game's cloud-save client from its configured server, with a get
// and a get-all waiting: each datagram goes in as it is and once more carrying the waiting
// request's id, so that matched replies reach the callbacks too.
#include <cstdint>
#include <cstring>
#include <memory>
#include <optional>
#include <vector>

#include "framework/core/my_corutine.h"
#include "net/transport/request_transport.h"
#include "platform/log/log_sink.h"
#include "storage/cloud/cloud_save.h"

using namespace MyFramework::Network;

namespace {

volatile std::uint8_t sink = 0;

void Touch(const std::vector<std::uint8_t>& bytes) {
    std::uint8_t sum = 0;
    for (auto byte : bytes) sum = static_cast<std::uint8_t>(sum + byte);
    sink = sum;
}

struct Target {
    Target() {
        platform::SetLogSink([](platform::LogLevel, std::string_view, std::string_view) {});
        MyFramework::MyCorutine::Init();
        // A server that acknowledges every request and answers none: the fuzzer answers.
        server = std::make_unique<ReliableUdpClient>(ReliableUdpClient::Options{true, 0, std::nullopt, nullptr});
        server->SetGetWithoutConnectionReliableDataCallback(
            [](std::span<const std::uint8_t>, const ReliableUdpClient::Address&, const ReliableUdpClient::ConnectionPtr&) {});
        server->Start();
        address = platform::UdpAddress::Loopback(server->Port());
        CloudSave::SetServers({address});
        CloudSave::SetSecret(std::vector<std::uint8_t>(32, 7));
        CloudSave::StartClient();
    }
    ~Target() {
        CloudSave::Close();
        server->Close();
    }

    /// Keeps one get and one get-all waiting; request ids count up from 1 in this process.
    void Arm() {
        if (!getWaiting) {
            getId = ++lastId;
            getWaiting = true;
            CloudSave::GetFromCloud("gpg_fuzz", "MainData",
                                    [this](CloudSave::CloudSaveStatus, std::optional<CloudSave::Bytes> bytes) {
                                        if (bytes) Touch(*bytes);
                                        getWaiting = false;
                                    });
        }
        if (!allWaiting) {
            allId = ++lastId;
            allWaiting = true;
            CloudSave::GetAllDataCloud("gpg_fuzz",
                                       [this](CloudSave::CloudSaveStatus, std::optional<std::vector<CloudSave::Data>> records) {
                                           if (records) {
                                               for (const auto& record : *records) {
                                                   Touch(record.data);
                                                   Touch(std::vector<std::uint8_t>(record.name.begin(), record.name.end()));
                                               }
                                           }
                                           allWaiting = false;
                                       });
        }
    }

    std::unique_ptr<ReliableUdpClient> server;
    platform::UdpAddress address;
    std::int32_t lastId = 0;
    std::int32_t getId = 0;
    std::int32_t allId = 0;
    bool getWaiting = false;
    bool allWaiting = false;
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static Target target;
    MyFramework::MyCorutine::RunQueued();
    target.Arm();
    std::vector<std::uint8_t> reply(data, data + size);
    CloudSave::GetDataFromServer(reply, target.address);
    // The same reply from a sender that is no cloud server is dropped before it is read.
    CloudSave::GetDataFromServer(reply, platform::UdpAddress::Loopback(9));
    if (size >= 5) {
        target.Arm();
        const std::int32_t id = reply[0] == 2 ? target.allId : target.getId;
        std::memcpy(reply.data() + 1, &id, sizeof id);  // little-endian, as on the wire
        CloudSave::GetDataFromServer(reply, target.address);
    }
    return 0;
}

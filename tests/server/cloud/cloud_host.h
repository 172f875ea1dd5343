#pragma once
// A cloud host inside the test process: the request transport on a free loopback port and the
// cloud role over an SQLite store in a scratch folder, with the game's cloud-save client pointed
// at it and the main-thread queue pumped by hand.

#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <thread>

#include "framework/core/my_corutine.h"
#include "server/cloud/cloud_service.h"
#include "storage/cloud/cloud_save.h"
#include "support/child_process.h"

namespace cloud_test {

/// Runs the main-thread queue until `done` holds (or `rounds` of 5 ms pass).
template <typename Condition>
bool PumpUntil(Condition done, int rounds = 4000) {
    for (int i = 0; i < rounds; ++i) {
        MyFramework::MyCorutine::RunQueued();
        if (done()) return true;
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    return false;
}

struct CloudHost {
    explicit CloudHost(vantrel::server::CloudService::Limits limits = vantrel::server::CloudService::DefaultLimits()) {
        std::string error;
        store = ::server::OpenServerStore(folder.Path() + "/server.db", error);
        EXPECT_TRUE(store) << error;
        MyFramework::Network::ReliableUdpClient::Options options;
        options.isServer = true;
        transport = std::make_unique<MyFramework::Network::ReliableUdpClient>(options);
        service = std::make_unique<vantrel::server::CloudService>(*transport, *store, nullptr, limits);
        transport->SetGetWithoutConnectionReliableDataCallback(
            [this](std::span<const std::uint8_t> payload, const MyFramework::Network::ReliableUdpClient::Address& sender,
                   const MyFramework::Network::ReliableUdpClient::ConnectionPtr&) { service->Handle(payload, sender); });
        transport->Start();
        MyFramework::MyCorutine::Init();
        MyFramework::Network::CloudSave::SetServers({platform::UdpAddress::Loopback(transport->Port())});
    }
    ~CloudHost() {
        MyFramework::Network::CloudSave::Close();
        transport->Close();
    }

    test_support::ScratchDir folder;
    std::unique_ptr<::server::ServerStore> store;
    std::unique_ptr<MyFramework::Network::ReliableUdpClient> transport;
    std::unique_ptr<vantrel::server::CloudService> service;
};

}  // namespace cloud_test

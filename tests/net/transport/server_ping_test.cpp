/*
 * Checks how a ping series turns its answers into one number and how that number reaches the
 * caller. Average() is tested alone on fixed lists; the other tests start a series against a real
 * endpoint, a silent socket or a bad address. A series reports once, either straight to the
 * callback or as an action handed to a post function, and the tests wait on Reported() before they
 * read the result.
 */
#include "net/transport/server_ping.h"

#include <gtest/gtest.h>

#include "net/transport/transport_test_support.h"

namespace MyFramework::Network {
namespace {

using testing::WaitFor;

TEST(PingSeries, AveragesOnlyTheAnswersItGot) {
    // Unsorted, so the lowest and highest must be found by value, not by position.
    const std::vector<std::uint32_t> five = {40, 10, 30, 20, 1000};
    EXPECT_EQ(PingSeries::Average(five), 30u);  // the middle three: 20, 30, 40
    EXPECT_EQ(PingSeries::Average(std::vector<std::uint32_t>{12}), 12u);
    // With only two answers nothing is cut off: (10 + 20) / 2.
    EXPECT_EQ(PingSeries::Average(std::vector<std::uint32_t>{10, 20}), 15u);
    EXPECT_EQ(PingSeries::Average(std::vector<std::uint32_t>{10, 20, 90, 4000000000u}), 55u);  // no 32-bit wrap
    // No answers give the marker value instead of a division by zero.
    EXPECT_EQ(PingSeries::Average({}), PingSeries::kNoAnswer);
}

TEST(PingSeries, AServerThatAnswersGivesARealAverage) {
    testing::RecordingEndpoint server(true);
    std::atomic<std::uint32_t> result{0};
    auto series = PingSeries::Start("127.0.0.1", server.transport->Port(), [&](std::uint32_t ping) { result = ping; });
    ASSERT_TRUE(WaitFor([&] { return series->Reported(); }));
    EXPECT_LT(result.load(), 300u);
    EXPECT_EQ(server.ConnectionCount(), 0u) << "pings open no connection";
}

TEST(PingSeries, ASilentAddressReportsNoAnswerAndTheResultGoesThroughThePost) {
    // Kept open but never read, so pings reach a bound port and simply get no answer.
    auto silent = *platform::UdpSocket::Open(0);
    std::vector<MainThreadAction> queued;
    std::mutex lock;
    std::atomic<std::uint32_t> result{0};
    auto series = PingSeries::Start(
        "127.0.0.1", silent.Port(), [&](std::uint32_t ping) { result = ping; },
        [&](MainThreadAction action) {
            std::lock_guard guard(lock);
            queued.push_back(std::move(action));
        });
    ASSERT_TRUE(WaitFor([&] { return series->Reported(); }));
    EXPECT_EQ(result.load(), 0u) << "nothing runs before the main thread takes it";
    std::lock_guard guard(lock);
    // One action for the whole series, not one for each ping.
    ASSERT_EQ(queued.size(), 1u);
    queued[0]();
    EXPECT_EQ(result.load(), PingSeries::kNoAnswer);
}

TEST(PingSeries, PingsLeaveFromEveryInterfaceSoOtherMachinesCanAnswer) {
    auto listener = *platform::UdpSocket::Open(0);
    auto series = PingSeries::Start("127.0.0.1", listener.Port(), [](std::uint32_t) {});
    std::array<std::uint8_t, 16> buffer{};
    const auto got = listener.Receive(buffer, 5000);
    ASSERT_EQ(got.status, platform::UdpSocket::ReceiveStatus::Datagram);
    // A socket bound to 127.0.0.1 could send to no other machine.
    EXPECT_EQ(testing::LocalUdpAddressOfPort(got.sender.port), "00000000");
}

TEST(PingSeries, AnUnparsableAddressThrowsToTheCaller) {
    // The error comes out of Start() itself; the callback is empty and could not report it.
    EXPECT_THROW(PingSeries::Start("not an address", 20021, {}), std::invalid_argument);
}

}  // namespace
}  // namespace MyFramework::Network

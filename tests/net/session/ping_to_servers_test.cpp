/*
 * Checks how a search picks one server out of a list: by real pings over loopback, by results fed
 * in by hand, and with addresses that cannot be pinged at all. Results from the network come back
 * through the post hook, so a search moves on only when the test pumps MainQueue.
 */
#include "net/session/ping_to_servers.h"

#include <gtest/gtest.h>

#include "net/transport/transport_test_support.h"

namespace MyFramework::Network {
namespace {

using testing::WaitFor;

/// The main thread's queue, pumped by the test.
struct MainQueue {
    std::mutex lock;
    std::vector<MainThreadAction> actions;
    MainThreadPost Post() {
        return [this](MainThreadAction action) {
            std::lock_guard guard(lock);
            actions.push_back(std::move(action));
        };
    }
    void Pump() {
        // The actions are swapped out under the lock and run without it, so an action may post
        // again without blocking on the same mutex. Whatever it posts waits for the next Pump.
        std::vector<MainThreadAction> now;
        {
            std::lock_guard guard(lock);
            now.swap(actions);
        }
        for (auto& action : now) action();
    }
};

TEST(PingToServers, TheAnsweringServerIsChosen) {
    testing::RecordingEndpoint lobby(true);
    auto silent = *platform::UdpSocket::Open(0);
    MainQueue main;
    PingToServers ping;
    ping.post = main.Post();
    ping.port = lobby.transport->Port();
    ping.servers = {{"silent", "127.0.0.2", 0, true}, {"lobby", "127.0.0.1", 0, true}, {"off", "127.0.0.3", 0, false}};
    int complite = 0, noFound = 0;
    ping.Ping([&] { ++complite; }, [&] { ++noFound; });
    ping.Ping([&] { complite += 100; }, {});  // ignored while the search runs
    ASSERT_TRUE(WaitFor([&] {
        main.Pump();
        return !ping.Active();
    }));
    // Runs anything posted during the last pump, so that a second report would be counted too.
    main.Pump();
    EXPECT_EQ(complite, 1);
    EXPECT_EQ(noFound, 0);
    EXPECT_EQ(PingToServers::ip, "127.0.0.1");
    EXPECT_EQ(ping.servers[0].ping, PingSeries::kNoAnswer);
}

TEST(PingToServers, ASearchWhosePingsCannotStartReportsNoServer) {
    PingToServers ping;
    ping.servers = {{"bad", "not an address", 0, true}, {"worse", "", 0, true}};
    int noFound = 0;
    ping.Ping({}, [&] { ++noFound; });
    // The count is already 1 when Ping returns: no post hook is set and nothing is pumped.
    EXPECT_EQ(noFound, 1);
    EXPECT_FALSE(ping.Active()) << "a later search is not blocked";
    EXPECT_EQ(PingToServers::ip, "");
}

TEST(PingToServers, ExtraAddressesAreAddedOnceByTheirIndex) {
    // The list is static and shared by all instances, so it is cleared again below to keep it out
    // of other tests.
    PingToServers::advIp = {"10.0.0.9", "0.0.0.0", "10.0.0.1", "10.0.0.8"};
    PingToServers ping;
    ping.servers = {{"main", "10.0.0.1", 0, false}};
    ping.Ping({}, {});
    PingToServers::advIp.clear();
    // Entry 1 is the all-zero address and entry 2 repeats the main server, so both are skipped.
    // Entries 0 and 3 keep their index in the name.
    ASSERT_EQ(ping.servers.size(), 3u);
    EXPECT_EQ(ping.servers[1].name, "add0");
    EXPECT_EQ(ping.servers[2].name, "add3");
}

TEST(PingToServers, EqualTimesKeepTheServerWhoseResultCameFirst) {
    auto silent = *platform::UdpSocket::Open(0);
    MainQueue main;  // never pumped: the real (empty) results stay queued
    PingToServers ping;
    ping.post = main.Post();
    ping.port = silent.Port();
    ping.servers = {{"a", "127.0.0.1", 0, true}, {"b", "127.0.0.1", 0, true}};
    ping.Ping({}, {});
    // Server 1 reports first. Server 0 then ties at 20 and does not displace it, and with both
    // results in, the search ends.
    ping.GetPing(1, 20);
    ping.GetPing(0, 20);
    EXPECT_FALSE(ping.Active());
    ASSERT_TRUE(ping.MainServer());
    EXPECT_EQ(*ping.MainServer(), 1u);
}

}  // namespace
}  // namespace MyFramework::Network

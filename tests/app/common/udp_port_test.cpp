/*
 * Checks that a bound port stays taken on loopback until its last owner is gone, also across a
 * move.
 */
#include "app/common/udp_port.h"

#include <gtest/gtest.h>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>

#include <optional>

TEST(UdpPort, HoldsALoopbackPortSoASecondBindFailsInOneLineUntilItGoes) {
    std::string error;
    auto first = app::UdpPort::BindLoopback(0, error);
    ASSERT_TRUE(first) << error;
    const std::uint16_t port = first->Port();
    ASSERT_NE(port, 0) << "port 0 asks for a free port and the real one is reported";

    sockaddr_in address{};
    socklen_t length = sizeof address;
    // The kernel is asked for the address, so the check doesn't rest on what the class says of
    // itself.
    ASSERT_EQ(getsockname(first->Descriptor(), reinterpret_cast<sockaddr*>(&address), &length), 0);
    EXPECT_EQ(ntohl(address.sin_addr.s_addr), INADDR_LOOPBACK) << "only loopback is bound";

    EXPECT_FALSE(app::UdpPort::BindLoopback(port, error));
    EXPECT_EQ(error, "port " + std::to_string(port) + " is in use");

    app::UdpPort moved = std::move(*first);
    first.reset();
    EXPECT_EQ(moved.Port(), port);
    EXPECT_FALSE(app::UdpPort::BindLoopback(port, error)) << "the moved-from port must not close the socket";
    // The optional lets the test end the owner's life at a chosen point, so that the port can be
    // bound again below.
    std::optional<app::UdpPort> last(std::move(moved));
    last.reset();
    error.clear();
    EXPECT_TRUE(app::UdpPort::BindLoopback(port, error)) << error;
}

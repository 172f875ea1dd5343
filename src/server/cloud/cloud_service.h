#pragma once
/// `CloudService`: the cloud role of the server. It answers the game's cloud-save requests (get,
/// store, delete and get-all of a player's named records) over the request transport on port
/// 42992, keeping the records in the `ServerStore`, so two hosts on one PostgreSQL serve the same
/// records.
///
/// A request is served only for the id and secret pair in its player field (an unknown id is
/// registered with the secret it first shows), only for record names the game makes ("MainData"
/// or a creature prefix and an int32), within the caps on record bytes, records per player and
/// requests per second of one sender. A store or delete is committed before the transport
/// acknowledges it: a request that is not served throws out of `Handle`, which the transport
/// takes as a refusal, so nothing unserved is ever acknowledged. Bad requests are logged with
/// their sender, once a second at most per sender.
///
/// Thread: `Handle` runs on the transport's receive thread; the store serialises itself.

#include <cstdint>
#include <map>
#include <mutex>
#include <span>
#include <string>

#include "net/transport/net_clock.h"
#include "net/transport/request_transport.h"
#include "server/store/server_store.h"

namespace vantrel::server {

class CloudService {
public:
    struct Limits {
        std::size_t maxRecordBytes;
        std::size_t maxRecordsPerPlayer;
        std::uint32_t requestsPerSecond;  // per sender address
    };
    static Limits DefaultLimits();

    /// Neither is owned; both outlive the service. `clock` may be null (the system clock).
    CloudService(MyFramework::Network::ReliableUdpClient& transport, ::server::ServerStore& store,
                 const MyFramework::Network::NetClock* clock, Limits limits);

    /// Serves one request from `sender`; throws `std::runtime_error` when it is not served.
    void Handle(std::span<const std::uint8_t> message, const MyFramework::Network::ReliableUdpClient::Address& sender);

private:
    bool WithinRate(const std::string& sender);
    /// Marks a "gpg_" id that proved its secret here as signed in to the games service.
    void MarkSignedIn(std::span<const std::uint8_t> userId);
    [[noreturn]] void Refuse(const std::string& sender, const std::string& why);

    MyFramework::Network::ReliableUdpClient& transport_;
    ::server::ServerStore& store_;
    const MyFramework::Network::NetClock& clock_;
    Limits limits_;
    std::mutex lock_;
    struct Window {
        std::uint32_t start = 0;
        std::uint32_t count = 0;
        std::uint32_t lastLog = 0;
        bool logged = false;
    };
    std::map<std::string, Window> windows_;
};

}  // namespace vantrel::server

#pragma once
/// `CloudSave`: the game's client of the cloud-save servers. It turns four operations on a
/// player's named records (get one, store one, delete one, get all) into messages of the request
/// transport (storage/cloud/cloud_messages.h), sends each to the server that acknowledged last or
/// to every configured server, matches replies to the waiting requests, and keeps in preference
/// document 3 (the cloud mirror) the bytes of every record a server acknowledged, under
/// "player id" + "_" + record name. The cloud sync (`vantrel::Cloud`) is its only caller.
///
/// Requests carry the player's id with the account's secret, so a server acts only for the
/// account that owns the records. Replies count only from the configured servers; a get or
/// get-all that a server acknowledged but left unanswered for `kAnswerMs` fails as `Error`.
///
/// Threads: requests, the fall-over and `ExpireUnanswered` on the main thread; replies arrive on
/// the transport's receive thread, acknowledgements and give-ups on its sender thread, which only
/// post their work to the main thread. Get callbacks run on the receive thread when answered and
/// on the main thread when the request fails.

#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "net/transport/net_clock.h"
#include "platform/net/udp_address.h"

namespace MyFramework::Network {

class CloudSave {
public:
    CloudSave() = delete;

    using Bytes = std::vector<std::uint8_t>;
    enum class CloudSaveStatus : std::int32_t { Error = 0, Correct = 1 };
    /// One record of a get-all reply, its bytes as the server sent them.
    struct Data {
        std::string name;
        Bytes data;
    };
    /// (status, the record's bytes; none when the server has no such record or on `Error`).
    using GetCallback = std::function<void(CloudSaveStatus, std::optional<Bytes>)>;
    using AllCallback = std::function<void(CloudSaveStatus, std::optional<std::vector<Data>>)>;

    static constexpr std::uint16_t kPort = 42992;
    static constexpr std::uint32_t kAnswerMs = 10000;

    /// The servers, in broadcast order (two loopback addresses by default); before `StartClient`.
    static void SetServers(std::vector<platform::UdpAddress> servers);
    static std::vector<platform::UdpAddress> Servers();
    /// The account's secret, sent beside the player id.
    static void SetSecret(Bytes secret);
    /// The clock of the transport and of the answer time-out (the system clock by default).
    static void SetClock(const NetClock* clock);

    /// Makes the transport client once and starts its threads; a second call does nothing.
    /// Returns false (logged) when no local port can be bound.
    static bool StartClient();
    static void Close();
    static bool IsStarted();

    /// Store request, unless the mirror already holds these bytes; the mirror takes them when a
    /// server acknowledges. `done` (main thread) runs on that acknowledgement, `failed` when every
    /// server gave up. An empty player id sends nothing.
    static void SendToCloud(const std::string& playerId, const std::string& name, const Bytes& data,
                            std::function<void()> done = {}, std::function<void()> failed = {});
    /// Delete request; the mirror value goes on the acknowledgement, then `done` runs.
    static void DeleteFromCloud(const std::string& playerId, const std::string& name, std::function<void()> done = {},
                                std::function<void()> failed = {});
    /// Get request; `callback` runs exactly once.
    static void GetFromCloud(const std::string& playerId, const std::string& name, GetCallback callback);
    /// Get-all request; `callback` runs exactly once. A newer get-all replaces a waiting one,
    /// which then gets `Error`.
    static void GetAllDataCloud(const std::string& playerId, AllCallback callback);

    /// The transport's handler for a reply from `sender` (receive thread).
    static void GetDataFromServer(std::span<const std::uint8_t> payload, const platform::UdpAddress& sender);
    /// Fails the requests acknowledged more than `kAnswerMs` ago and still unanswered (main thread;
    /// the cloud sync's upload tick calls it).
    static void ExpireUnanswered();

    static std::string MirrorKey(std::string_view playerId, std::string_view name);
    /// The mirror value of a record (empty when absent).
    static Bytes MirrorValue(std::string_view playerId, std::string_view name);
};

}  // namespace MyFramework::Network

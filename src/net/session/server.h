#pragma once
/// `Server`: the room-server side of a session: one room on one UDP port, the list of its
/// clients, and the sending of the room's state to them. It makes the networked objects
/// (creation records go to every client and are remembered for later joiners), runs the calls and
/// value packages its clients send (only on objects a client owns, unless the object is open to
/// all clients), and sends a client that joins a running room the full state: the remembered
/// records, each creation followed by its object's after-creation package, then every object's
/// last package. Main thread, apart from the transport entry points.
///
/// Every received call passes one gate before it runs (`MayRun`): the sender must own the object
/// or the object must be open to all, and then the owner's rights check (`SetCallRights`: the
/// moderator flag on record, alive or dead as the call needs) must agree; a refusal is logged
/// with the sender and the call dropped. What a client may send is bounded (`SetReceiveLimits`):
/// past its calls or bytes a second the rest of that second is dropped.
///
/// Pacing: a client drops an older queued call when a newer replacing call of the same object and
/// method arrives before its frame runs them, so the server sends each client a replacing call of
/// an object and method at most once per `kPaceMilliseconds` (longer than any client frame); the
/// rest wait, in order, for the next frames.
///
/// A room holds at most `playerLimit` clients; a client that comes when it is full is turned away
/// with code 13 before it is listed.
///
/// Objects made for one client (`InstantiateFor`, such as a lobby client's own lobby object) are
/// known to that client alone: their creation, calls and packages go to it only.

#include <array>
#include <functional>
#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <tuple>
#include <unordered_map>
#include <vector>

#include "net/session/net.h"

namespace MyFramework::Network {

class Server : public Net {
public:
    /// One client of the room. New clients get the full state in the next frame, then run as Simple.
    struct Connection {
        enum class Status : std::uint8_t { New = 0, Simple = 1, ToDelete = 2 };
        bool needClientCreateObject = true;
        Status status = Status::New;
        ReliableUdpClient_OLD::ConnectionPtr connection;
    };

    /// Milliseconds between two replacing calls of one object and method to one client.
    static constexpr std::uint32_t kPaceMilliseconds = 100;
    /// The disconnect code of a client turned away from a full room.
    static constexpr std::uint8_t kRoomFull = 13;

    /// Clients the room holds at once; one more is turned away with (13, 0). 0: no limit.
    std::size_t playerLimit = 0;

    Server() = default;
    Server(const Server& other) : Net(other), playerLimit(other.playerLimit), bindAddress_(other.bindAddress_) {}

    /// The room's centre in the world, from its port: 165 units between neighbouring ports.
    static std::array<float, 3> GetGameCenter(std::uint16_t port);
    /// Local address to bind; loopback when absent.
    void SetBindAddress(std::optional<platform::UdpAddress> address) { bindAddress_ = address; }

    bool ServerRole() const override { return true; }
    /// Makes an object of a template with a fresh id; the owner is `ownerId`, or when that is 0
    /// or below, the connection's id (0 without a connection).
    NetworkObject* Instantiate(std::uint8_t templateIndex, const ReliableUdpClient_OLD::ConnectionPtr& connection, std::int16_t ownerId);
    /// Makes an object of a template owned by `connection` and known to that client alone.
    NetworkObject* InstantiateFor(std::uint8_t templateIndex, const ReliableUdpClient_OLD::ConnectionPtr& connection);
    /// Sends call `index` of `object` to one client only (null when the call is refused).
    std::shared_ptr<SimpleMethodSerialization> SendFunctionToClient(NetworkObject& object, std::uint8_t index,
                                                                    const ReliableUdpClient_OLD::ConnectionPtr& connection,
                                                                    const CallArguments& arguments);
    /// Destroys an object here and on every client.
    void DestroyObject(NetworkObject& object);
    /// Destroys an object after `seconds` (0: at once) on the main thread, as a task of the world.
    void DestroyObject(NetworkObject& object, std::int32_t seconds);

    /// The rights check of received calls after the owner check; answers false with a reason to refuse.
    using CallRights = std::function<bool(const MethodRunRPC& call, NetworkObject& target, std::string& reason)>;
    void SetCallRights(CallRights rights) { rights_ = std::move(rights); }
    bool MayRun(const MethodRunRPC& call, NetworkObject& target) override;

    /// What one client may send in a second; past it the rest of the second is dropped and logged.
    struct ReceiveLimits {
        std::uint32_t callsPerSecond = 200;
        std::uint32_t bytesPerSecond = 256u * 1024u;
    };
    void SetReceiveLimits(ReceiveLimits limits) { limits_ = limits; }
    /// Messages and value packages dropped by the limits so far.
    std::uint64_t DroppedByLimits() const { return droppedByLimits_.load(); }
    void GetUnReliableData(std::span<const std::uint8_t> data, std::size_t offset,
                           const ReliableUdpClient_OLD::ConnectionPtr& connection) override;
    void GetReliableData(std::span<const std::uint8_t> data, std::size_t offset,
                         const ReliableUdpClient_OLD::ConnectionPtr& connection) override;
    ReliableUdpClient_OLD::ConnectionPtr GetConnection(std::int16_t connectionId) const;
    std::size_t ClientCount() const;
    std::uint16_t Port() const { return reliableUdpClient ? reliableUdpClient->Port() : 0; }

    void OnEnable() override;
    void OnFrame() override;

protected:
    void InitObjects() override;
    void CompliteConnectionCallback(const ReliableUdpClient_OLD::ConnectionPtr& connection) override;
    void DisconnectCallback(const ReliableUdpClient_OLD::ConnectionPtr& connection, std::uint8_t type1, std::uint8_t type2) override;
    void ConnectTo(std::uint16_t port) override;
    void SendReliableData(std::span<const std::uint8_t> data) override;
    void SendData(std::span<std::uint8_t> data) override;
    void ApplyValues(std::int16_t objectId, std::vector<std::int16_t> values, std::int16_t senderId) override;

private:
    /// What one client has sent in the current second.
    struct Budget {
        std::uint32_t second = 0;
        std::uint32_t calls = 0;
        std::uint32_t bytes = 0;
        bool told = false;
    };
    void SendDataToNewClient(const ReliableUdpClient_OLD::ConnectionPtr& newClient);
    void StepObjects();
    /// Takes from `queue`, in order, what may leave this frame (one replacing call per object and method).
    std::vector<std::shared_ptr<MethodSerialization>> TakePaced(std::int16_t connectionId,
                                                                std::vector<std::shared_ptr<MethodSerialization>>& queue);
    void FlushDirect();
    bool WithinLimits(const ReliableUdpClient_OLD::ConnectionPtr& connection, std::size_t bytes, std::uint32_t calls);
    bool VisibleTo(const NetworkObject& object, std::int16_t connectionId) const;

    std::optional<platform::UdpAddress> bindAddress_;
    mutable std::mutex clientsLock_;
    std::vector<Connection> clients_;
    std::unordered_map<std::int16_t, std::vector<std::int16_t>> lastSentValues_;
    /// Objects known to one client only: object id -> that client's connection id.
    std::unordered_map<std::int16_t, std::int16_t> privateObjects_;
    /// Records for one client, by connection id, waiting for the next frames.
    std::unordered_map<std::int16_t, std::vector<std::shared_ptr<MethodSerialization>>> direct_;
    /// When each client (-1: all) was last sent a replacing call of an object and method.
    std::map<std::tuple<std::int16_t, std::int16_t, std::uint8_t>, std::uint32_t> lastPaced_;
    /// Broadcast records held back by the pacing.
    std::vector<std::shared_ptr<MethodSerialization>> deferred_;
    CallRights rights_;
    ReceiveLimits limits_;
    std::mutex budgetLock_;
    std::unordered_map<const ReliableUdpClient_OLD::Connection*, Budget> budgets_;
    std::atomic<std::uint64_t> droppedByLimits_{0};
};

}  // namespace MyFramework::Network

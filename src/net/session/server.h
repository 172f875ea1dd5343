#pragma once
/// `Server`: the room-server side of a session: one room on one UDP port, the list of its
/// clients, and the sending of the room's state to them. It makes the networked objects
/// (creation records go to every client and are remembered for later joiners), runs the calls and
/// value packages its clients send (only on objects a client owns, unless the object is open to
/// all clients), and sends a client that joins a running room the full state: the remembered
/// records, each creation followed by its object's after-creation package, then every object's
/// last package. Main thread, apart from the transport entry points.

#include <array>
#include <mutex>
#include <optional>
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

    Server() = default;
    Server(const Server& other) : Net(other), bindAddress_(other.bindAddress_) {}

    /// The room's centre in the world, from its port: 165 units between neighbouring ports.
    static std::array<float, 3> GetGameCenter(std::uint16_t port);
    /// Local address to bind; loopback when absent.
    void SetBindAddress(std::optional<platform::UdpAddress> address) { bindAddress_ = address; }

    bool ServerRole() const override { return true; }
    /// Makes an object of a template with a fresh id; the owner is `ownerId`, or when that is 0
    /// or below, the connection's id (0 without a connection).
    NetworkObject* Instantiate(std::uint8_t templateIndex, const ReliableUdpClient_OLD::ConnectionPtr& connection, std::int16_t ownerId);
    /// Destroys an object here and on every client.
    void DestroyObject(NetworkObject& object);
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
    void SendDataToNewClient(const std::vector<ReliableUdpClient_OLD::ConnectionPtr>& newClients);
    void StepObjects();

    std::optional<platform::UdpAddress> bindAddress_;
    mutable std::mutex clientsLock_;
    std::vector<Connection> clients_;
    std::unordered_map<std::int16_t, std::vector<std::int16_t>> lastSentValues_;
};

}  // namespace MyFramework::Network

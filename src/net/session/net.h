#pragma once
/// `Net`: the abstract base of a session, one online connection of the game (the lobby session or a
/// room session). It sits between the session transport, which moves packets on its own threads,
/// and the networked objects of the scene, which live on the main thread. It decodes what arrives
/// into queued calls and value packages, runs them in the frame step, collects what the objects
/// want to send and hands it to its sender thread "Net.SendAndControll", which takes turns with the
/// frame through a two-flag hand-shake (`MyMonitor`): the frame step writes the packages, the
/// sender sends them while the frame waits. `Client` is the client session; `Server` the
/// room-server role.
///
/// A session is a component of a session template; the owner makes an object from the template,
/// sets the callbacks and calls `StartConnect`. The session destroys its own object when it ends.
/// Callbacks to the owner always run on the main thread. Objects are touched only on the main
/// thread; the transport and sender threads see bytes and locked queues.

#include <algorithm>
#include <array>
#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <span>
#include <string>
#include <thread>
#include <unordered_map>
#include <vector>

#include <glm/vec3.hpp>

#include "engine/scene/component.h"
#include "engine/scene/ref.h"
#include "framework/core/my_monitor.h"
#include "net/objects/method_rpc.h"
#include "net/objects/method_serialization.h"
#include "net/objects/network_object.h"
#include "net/objects/network_object_container.h"
#include "net/transport/id_allocator.h"
#include "net/transport/main_thread_post.h"
#include "net/transport/net_clock.h"
#include "net/transport/session_connection.h"
#include "net/transport/session_transport.h"

namespace MyFramework::Network {

/// Values for an object that does not exist yet; dropped after `time` (frame time, seconds).
struct SimpleDataCache {
    std::int16_t objectId = 0;
    float time = 0;
    std::vector<std::int16_t> data;
};

class Net : public engine::Component {
public:
    enum class ConnectionState : std::uint8_t { None = 0, Connect = 1, Disconnected = 2 };

    static constexpr bool isServer = false;
    static constexpr bool isLobby = false;
    static constexpr bool isRoom = false;
    static constexpr int lengthIdObject = 2;
    /// Frame time the received calls may take in one frame, in milliseconds.
    static constexpr std::uint32_t kRunBudgetMs = 1000;
    /// Seconds between two state sends.
    static constexpr float kStateSendPeriod = 0.2f;
    /// Seconds values for a missing object wait for it.
    static constexpr float kValueCacheSeconds = 3.0f;

    // Set up in the session template.
    std::vector<NetworkObjectContainer> networkObjects;
    std::string serverIP = "127.0.0.1";
    std::uint16_t portServer = kLobbyPort;
    std::array<float, 3> centrGame{};
    std::int16_t maxPlayers = 200;
    /// Server role: half the side of the room's square playing field around `centrGame`, in world
    /// units (the room data's field size); 0 on a client.
    float roomSize = 0;
    /// True until `ReopenProcess` has run.
    bool processRun = true;

    std::int16_t id = 99;  ///< the session's own connection id once the transport reports it
    /// Written on the main thread, read by the sender thread.
    std::atomic<ConnectionState> connectionState{ConnectionState::Disconnected};
    NetworkObject* mainGameObject = nullptr;

    /// Time source of the transports and the call queue; the system clock when null.
    void SetClock(const NetClock* clock) { clock_ = clock; }
    /// Where callback reactions go when they come from a transport thread. When empty the
    /// session queues them itself and runs them at the start of its next frame step.
    void SetMainThreadPost(MainThreadPost post) { post_ = std::move(post); }
    void SetConnectionCountChangeCallback(std::function<void(int)> callback) { connectionsCountCange_ = std::move(callback); }
    void SetDisconnectCallback(std::function<void(std::uint8_t, std::uint8_t)> callback) { disconnectCallback_ = std::move(callback); }
    void SetReconnectCallback(std::function<void(const ReliableUdpClient_OLD::ConnectionPtr&, const ReliableUdpClient_OLD::ConnectionPtr&)> callback) {
        reconnectCallback_ = std::move(callback);
    }
    void SetCompliteConnectionCallback(std::function<void(const ReliableUdpClient_OLD::ConnectionPtr&)> callback) {
        connectionCallback_ = std::move(callback);
    }

    void StartConnect(std::string ip, std::uint16_t port);
    void StartConnect(std::uint16_t port);
    bool IsConnect() const { return connectionState == ConnectionState::Connect; }
    void TurnOffNetwork();
    void CriticalError();
    /// Whether any 2D collider of this session's world overlaps the circle of `radius` around the
    /// point (x, y); a world without 2D physics counts as empty.
    bool Okrest(glm::vec3 position, float radius);
    /// Once: turns the network off and asks the framework to close the process so that it starts
    /// again (a room process whose lobby went away).
    void ReopenProcess();

    /// Registered objects, by id or owner; main thread.
    NetworkObject* Find(std::int16_t idObject) const;
    template <class T>
    T* Find(std::int16_t objectId) const {
        return dynamic_cast<T*>(Find(objectId));
    }
    template <class T>
    T* FindByUserId(std::int16_t owner) const {
        for (const auto& ref : safeObjects_) {
            auto* object = ref.TryGet();
            if (object && object->userId == owner) {
                if (auto* typed = dynamic_cast<T*>(object)) return typed;
            }
        }
        return nullptr;
    }
    /// The first registered `T` whose owner's transport connection carries these user id bytes.
    /// A client's objects carry no connection, so on a client this finds nothing.
    template <class T>
    T* FindByUserId(std::span<const std::uint8_t> userIdBytes) const {
        for (const auto& ref : safeObjects_) {
            auto* object = ref.TryGet();
            if (!object || !object->connection) continue;
            const auto owner = object->connection->UserId();
            if (!std::equal(owner.begin(), owner.end(), userIdBytes.begin(), userIdBytes.end())) continue;
            if (auto* typed = dynamic_cast<T*>(object)) return typed;
        }
        return nullptr;
    }
    std::size_t ObjectCount() const { return safeObjects_.size(); }
    std::vector<NetworkObject*> Objects() const;

    /// Queues an outgoing record for the next sender cycle (and, when remembered, for later joiners).
    void QueueToSend(std::shared_ptr<MethodSerialization> record, bool remember);
    /// Forgets the calls of `object` with one of `methods` (table positions) remembered for later
    /// joiners, keeping `keep`: for state calls of which only the newest matters.
    void ForgetRemembered(const NetworkObject& object, std::span<const std::uint8_t> methods, const MethodSerialization* keep);
    void Register(NetworkObject& object);
    void Unregister(NetworkObject& object);
    std::uint32_t RealtimeMilliseconds() const { return Clock().RealtimeMilliseconds(); }
    float FrameTime() const;
    const NetClock& Clock() const { return clock_ ? *clock_ : SystemNetClock(); }

    /// Whether a received call may run on its target, asked as it runs (main thread). A client
    /// runs what the server sends; a server checks the sender's rights.
    virtual bool MayRun(const MethodRunRPC& /*call*/, NetworkObject& /*target*/) { return true; }

    // Entry points for the transport (receive thread).
    virtual void GetUnReliableData(std::span<const std::uint8_t> data, std::size_t offset,
                                   const ReliableUdpClient_OLD::ConnectionPtr& connection);
    virtual void GetReliableData(std::span<const std::uint8_t> data, std::size_t offset,
                                 const ReliableUdpClient_OLD::ConnectionPtr& connection);

    // Used by the decoder (receive thread) and the records it makes (main thread).
    std::optional<std::uint8_t> TemplateOf(std::int16_t objectId) const;
    void AddPendingCreation(const std::shared_ptr<CreateObjectRPC>& creation);
    void RemovePendingCreation(const CreateObjectRPC& creation);
    /// Which side's calls this session runs: a client runs `All` and `ServerOnly`, a server `All`
    /// and `ClientOnly`.
    virtual bool ServerRole() const { return false; }
    /// Makes the copy of a template for a creation record, on the main thread.
    NetworkObject* CreateFromTemplate(std::uint8_t templateIndex, std::int16_t objectId, std::int16_t ownerId);

    void OnDisable() override;
    void OnDestroyed() override;
    void OnQuit() override;
    ~Net() override;

protected:
    Net() = default;
    /// A copy takes the set-up only (templates, address, port, clock, post), never live state.
    Net(const Net& other);

    virtual void InitObjects() = 0;
    virtual void SendAndControllAdvAction() {}
    virtual void CompliteConnectionCallback(const ReliableUdpClient_OLD::ConnectionPtr& connection);
    virtual void ReconnectConnectionCallback(const ReliableUdpClient_OLD::ConnectionPtr& oldConnection,
                                             const ReliableUdpClient_OLD::ConnectionPtr& newConnection);
    virtual void DisconnectCallback(const ReliableUdpClient_OLD::ConnectionPtr& connection, std::uint8_t type1, std::uint8_t type2);
    virtual void ConnectTo(std::uint16_t port) = 0;
    virtual void SendReliableData(std::span<const std::uint8_t> data) = 0;
    virtual void SendData(std::span<std::uint8_t> data) = 0;
    /// A value package from a peer, on the main thread (a server applies a client's values).
    virtual void ApplyValues(std::int16_t objectId, std::vector<std::int16_t> values, std::int16_t senderId);

    ReliableUdpClient_OLD::Callbacks TransportCallbacks();
public:
    /// The table build: gives each template its index and its class's call table. Run by the start.
    void ConfigNetworkObjects();
    /// The session's transport while the session is open; null before and after.
    const ReliableUdpClient_OLD* Transport() const { return reliableUdpClient.get(); }

protected:
    /// Runs `action` now on the main thread, else hands it to the main thread.
    void ToMainThread(MainThreadAction action);
    void RunPostedActions();
    /// The frame step's shared parts.
    void RunReceivedCalls();
    void ApplyReceivedValues();
    void ApplyCachedValues();
    void TakeSends();
    void SenderLoop();
    void WriteValuePackage(platform::ByteWriter& writer, bool asServer);
    void DestroySelf();
    void DestroyObjects();

    std::unique_ptr<ReliableUdpClient_OLD> reliableUdpClient;
    std::unique_ptr<IdObject> getObjectId;
    std::unique_ptr<MyMonitor> myMonitor;
    std::atomic<int> errorCount{0};
    float timeToSend = 0;

    std::function<void(int)> connectionsCountCange_;
    std::function<void(std::uint8_t, std::uint8_t)> disconnectCallback_;
    std::function<void(const ReliableUdpClient_OLD::ConnectionPtr&, const ReliableUdpClient_OLD::ConnectionPtr&)> reconnectCallback_;
    std::function<void(const ReliableUdpClient_OLD::ConnectionPtr&)> connectionCallback_;

    std::vector<engine::Ref<NetworkObject>> safeObjects_;
    std::vector<std::shared_ptr<MethodSerialization>> methodsToSend_;
    /// Written by the frame step, sent and cleared by the sender thread in its turn.
    std::vector<std::uint8_t> pendingValues_;
    std::vector<std::uint8_t> pendingCalls_;
    /// The sender may miss a turn, when the frame comes back before it woke: what it has not sent
    /// yet stays pending. These are the records written into `pendingCalls_` and not sent, and
    /// the objects of `pendingValues_`, whose newest values the next package carries again.
    std::vector<std::shared_ptr<MethodSerialization>> unsentCalls_;
    std::vector<std::int16_t> unsentValueIds_;
    std::vector<std::shared_ptr<MethodSerialization>> rememberMethodsToSend_;
    std::vector<SimpleDataCache> getDataCache_;

private:
    struct ReceivedValues {
        std::int16_t objectId;
        std::int16_t senderId;
        std::vector<std::int16_t> values;
    };

    const NetClock* clock_ = nullptr;
    MainThreadPost post_;
    std::thread::id mainThread_;
    std::thread sender_;

    mutable std::mutex receivedLock_;
    std::vector<std::shared_ptr<MethodRPC>> methodsToRun_;
    std::vector<std::shared_ptr<CreateObjectRPC>> objectsToCreate_;
    std::vector<ReceivedValues> valuesIn_;
    std::unordered_map<std::int16_t, std::uint8_t> templates_;

    std::mutex postedLock_;
    std::vector<MainThreadAction> posted_;
    bool destroying_ = false;
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

}  // namespace MyFramework::Network

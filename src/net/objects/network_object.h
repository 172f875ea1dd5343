#pragma once
/// `NetworkObject`: the base of every scene component that exists on both sides of a session (the
/// player creature, bots, darts, food, decor, the room's main object, the lobby object, the chat).
/// The server makes each one and tells every client to make its copy. An object carries a
/// session-wide 16-bit id, its owner's connection id, two small buffers of 16-bit values (state to
/// the server, state from it) and its class's table of remote calls (method_table.h). This base
/// decides when values travel, how calls are queued and refused, which ten calls every object has
/// built in, and which hooks a subclass overrides.
///
/// Main thread only: the session writes outgoing packages and hands over received values on the
/// main thread, never from the transport's or the sender's thread.

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/scene/component.h"
#include "engine/tasks/task.h"
#include "net/objects/method_table.h"
#include "net/transport/session_transport.h"
#include "platform/bytes/byte_reader.h"

namespace MyFramework::Network {

class Net;
struct NetworkObjectContainer;
class SimpleMethodSerialization;

/// How a call is sent: queued for the other side, also run here, also remembered for later joiners.
enum class SendFunctionType : std::uint8_t { Send = 0, SendAndRun = 1, SendAndRemember = 2, SendAndRunAndRemember = 3 };

class NetworkObject : public engine::Component {
public:
    /// The method index that marks an object creation on the wire.
    static constexpr std::uint8_t CREATE_OBJECTC = 255;
    /// Ids of the built-in calls before the table build gives them their positions.
    static constexpr std::uint8_t LAST_SEND = 254, DESTROY = 253, SEND_TO_NEW_CLIENTS_LAST_FLOAT = 252,
                                  SEND_AT_NEW_CLIENT_AFTER_CREATE_OBJECT_FLOAT = 251, SEND_TO_NEW_CLIENTS_LAST_BYTE = 250,
                                  SEND_AT_NEW_CLIENT_AFTER_CREATE_OBJECT_BYTE = 249, SEND_TO_NEW_CLIENTS_LAST_SHORT = 248,
                                  SEND_AT_NEW_CLIENT_AFTER_CREATE_OBJECT_SHORT = 247, SEND_TO_NEW_CLIENTS_LAST_INT = 246,
                                  SEND_AT_NEW_CLIENT_AFTER_CREATE_OBJECT_INT = 245;
    /// A value buffer's count travels in one byte.
    static constexpr std::size_t kMaxValues = 255;

    std::uint8_t indexInNet = 0;  ///< on a template: its index in the session's list
    std::int16_t id = 0;
    ReliableUdpClient_OLD::ConnectionPtr connection;  ///< the owner's connection (server role)
    std::int16_t userId = 0;                          ///< the owner's connection id
    std::uint8_t prefab = 0;                          ///< the template index
    const NetworkObjectContainer* networkObjectContainer = nullptr;
    float dataSendingInterval = -1;  ///< seconds; above 0 switches to the interval mode
    float timeToSendData = 0;
    bool forceSendUnreliableData = false;
    bool init = false;
    bool isLocal = false;
    float lastSendDataTime = 0;
    bool valuesSend = false;
    Net* network = nullptr;
    std::vector<std::int16_t> serverToClient;
    std::vector<std::int16_t> clientToServer;
    bool hasDataToSend = false;
    bool hasDataToGet = false;
    bool destoyed = false;
    bool destroyInProcess = false;
    bool needForceSendUnreliableDataToNewClient = true;
    bool allClientCanSendData = false;  ///< every client may send calls to it (lobby object, chat)
    std::int32_t delay = 0;
    std::vector<std::int16_t> lastSendData;

    /// The class's call table; a subclass with calls of its own overrides it (method_table.h).
    virtual const MethodTable& Calls() const;

    /// Registers the object with its session; once. Overrides call it.
    virtual void Initialize(Net& session, std::int16_t objectId, std::int16_t ownerId, std::uint8_t templateIndex);
    virtual void PlayerLeaveAction() {}
    virtual bool SendToServerControl() { return true; }
    virtual bool SendToClientControl() { return true; }
    /// Fill `clientToServer` here.
    virtual void SendToServer() {}
    /// Server: fill `serverToClient` here.
    virtual void SendToClient() {}
    /// Apply `serverToClient` here; `lastData` when they came by the reliable last-values call.
    virtual void GetFromServer(bool /*lastData*/) {}
    /// Server: apply `clientToServer` here.
    virtual void GetFromClient() {}
    virtual void LaunchAtNewClientsLast(const std::vector<float>&) {}
    virtual std::vector<float> SendToNewClientLast_float() { return {}; }
    virtual void LaunchAtNewClientsAfterCreateObject(const std::vector<float>&) {}
    virtual std::vector<float> SendToNewClientAfterCreateObject_float() { return {}; }
    virtual void LaunchAtNewClientsLast(const std::vector<std::uint8_t>&) {}
    virtual std::vector<std::uint8_t> SendToNewClientLast_byte() { return {}; }
    virtual void LaunchAtNewClientsAfterCreateObject(const std::vector<std::uint8_t>&) {}
    virtual std::vector<std::uint8_t> SendToNewClientAfterCreateObject_byte() { return {}; }
    virtual void LaunchAtNewClientsLast(const std::vector<std::int32_t>&) {}
    virtual std::vector<std::int32_t> SendToNewClientLast_int() { return {}; }
    virtual void LaunchAtNewClientsAfterCreateObject(const std::vector<std::int32_t>&) {}
    virtual std::vector<std::int32_t> SendToNewClientAfterCreateObject_int() { return {}; }
    virtual void LaunchAtNewClientsLast(const std::vector<std::int16_t>&) {}
    virtual std::vector<std::int16_t> SendToNewClientLast_short() { return {}; }
    virtual void LaunchAtNewClientsAfterCreateObject(const std::vector<std::int16_t>&) {}
    virtual std::vector<std::int16_t> SendToNewClientAfterCreateObject_short() { return {}; }

    /// Sends call `index` of the table with `arguments` in declaration order. Answers the queued
    /// record, or null when the object is destroyed, this side may not send it, or the arguments
    /// do not match the declared types (logged).
    std::shared_ptr<SimpleMethodSerialization> SendFunction(std::uint8_t index, SendFunctionType type,
                                                            const CallArguments& arguments);
    /// The record of call `index` without queueing it (null on the same refusals as `SendFunction`).
    std::shared_ptr<SimpleMethodSerialization> GetMethodSerialization(std::uint8_t index, const CallArguments& arguments);
    /// The send step and the receive step, called by the session's frame step.
    void BufferOutControl(float frameTime);
    void BufferInControl();
    bool NeedToSendUnreliableData();
    void ResetTimeToSendData() { timeToSendData = 0; }
    /// Server: appends this object's new-client packages (runs of built-in calls) to `writer`.
    void GetPackageToNewClientAfterCreateObject(platform::ByteWriter& writer);
    void GetPackageToSendToNewClientLast(platform::ByteWriter& writer);

    // The built-in calls (their table entries are appended to every class's table).
    void LastUpdate(const std::vector<std::int16_t>& lastData);
    void DestroyNetworkObject();
    void LaunchAtNewClientsLastRPC_float(const std::vector<float>& b) { LaunchAtNewClientsLast(b); }
    void LaunchAtNewCleintAfterCreateObjectRPC_float(const std::vector<float>& b) { LaunchAtNewClientsAfterCreateObject(b); }
    void LaunchAtNewClientsLastRPC_byte(const std::vector<std::uint8_t>& b) { LaunchAtNewClientsLast(b); }
    void LaunchAtNewCleintAfterCreateObjectRPC_byte(const std::vector<std::uint8_t>& b) { LaunchAtNewClientsAfterCreateObject(b); }
    void LaunchAtNewClientsLastRPC_short(const std::vector<std::int16_t>& b) { LaunchAtNewClientsLast(b); }
    void LaunchAtNewCleintAfterCreateObjectRPC_short(const std::vector<std::int16_t>& b) { LaunchAtNewClientsAfterCreateObject(b); }
    void LaunchAtNewClientsLastRPC_int(const std::vector<std::int32_t>& b) { LaunchAtNewClientsLast(b); }
    void LaunchAtNewCleintAfterCreateObjectRPC_int(const std::vector<std::int32_t>& b) { LaunchAtNewClientsAfterCreateObject(b); }

    /// Server: the delayed destroy as a task of this object: waits `delay` seconds (when above 0),
    /// then destroys the object here and on every client.
    engine::Task DestroyObjectCor();

    void OnDestroyed() override;

protected:
    NetworkObject() = default;
    NetworkObject(const NetworkObject&) = default;

private:
    void WriteBuiltIn(platform::ByteWriter& writer, std::uint8_t position, const CallValue& value) const;
};

}  // namespace MyFramework::Network

#pragma once
/// The incoming records of a session: decoded remote calls and object creations, queued by the
/// transport's receive thread and run by the session's frame step on the main thread. Decoding
/// touches no live object: it reads only the session's id-to-template map and its pending
/// creations, under their lock; the object is looked up when the call runs, and the call runs
/// only on an object of the template it was decoded for.

#include <cstdint>
#include <memory>
#include <optional>

#include "net/objects/call_value.h"
#include "net/objects/method_table.h"
#include "net/transport/session_transport.h"
#include "platform/bytes/byte_reader.h"

namespace MyFramework::Network {

class Net;

class MethodRPC {
public:
    virtual ~MethodRPC() = default;
    virtual void Invoke() = 0;
    virtual bool NeedSkip() const { return false; }

    ReliableUdpClient_OLD::ConnectionPtr connection;  ///< the sender's connection
    std::int16_t connectionId = -1;
    std::int16_t idObject = 0;
    std::uint8_t idM = 0;

    /// Decodes the record at the reader's position and moves past it. Answers null for a call
    /// this side refuses (its parameters are read past). Throws `platform::ByteReadError` for a
    /// short or malformed record and for an object id without a known template.
    static std::shared_ptr<MethodRPC> GetMethodRPC(Net& net, platform::ByteReader& reader,
                                                   const ReliableUdpClient_OLD::ConnectionPtr& connection, std::int16_t connectionId);
};

class CreateObjectRPC final : public MethodRPC {
public:
    void Invoke() override;
    /// Cancels the creation: it leaves the session's pending creations.
    void SkipCreate();

    Net* net = nullptr;
    std::int16_t userId = 0;
    std::uint8_t prefab = 0;
};

class MethodRunRPC final : public MethodRPC {
public:
    void Invoke() override;
    bool NeedSkip() const override;

    Net* net = nullptr;
    std::uint8_t templateIndex = 0;
    const MethodNetworkObject* method = nullptr;
    CallArguments param;
    std::uint32_t timeWasCreate = 0;
    bool canSkip = false;
    std::uint32_t millisecondsToSkip = 0;
    bool newReplacesOld = false;
    bool isDestroy = false;

    /// The sender of the call that is running, readable by the call's method; -1 and null at rest.
    static std::int16_t sendConnectionId;
    static ReliableUdpClient_OLD::ConnectionPtr sendConnection;
};

}  // namespace MyFramework::Network

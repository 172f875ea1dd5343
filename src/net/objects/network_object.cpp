/*
 * Completes each call table with the built-in calls and carries a networked object from
 * registration to destruction. Initialize ties the object to a session; without one, sends are
 * refused. BufferOutControl compares clientToServer with lastSendData and either flags the values
 * for sending or queues a LastUpdate call through SendFunction. On the receiving side LastUpdate
 * applies values at once, while those flagged by hasDataToGet wait for BufferInControl. The
 * new-client packages skip the queue and write built-in records straight into the caller's writer.
 */
#include "net/objects/network_object.h"

#include "engine/scene/object.h"
#include "engine/scene/world.h"
#include "net/objects/call_codec.h"
#include "net/objects/method_serialization.h"
#include "net/objects/network_object_container.h"
#include "net/session/net.h"
#include "platform/log/log_sink.h"

namespace MyFramework::Network {

const char* SendPermissionName(SendPermission permission) {
    switch (permission) {
        case SendPermission::All: return "All";
        case SendPermission::ServerOnly: return "ServerOnly";
        case SendPermission::ClientOnly: return "ClientOnly";
    }
    // Reached for a value outside the enumerators, so a log line still gets text.
    return "?";
}

namespace detail {

namespace {
// The parameter kinds come from the method's own signature, so decoding, the argument check in
// GetMethodSerialization and the final call agree on the types. No cast is needed as in
// MethodTableBuilder::Add, because the methods belong to NetworkObject itself.
template <class... P>
MethodNetworkObject BuiltIn(std::uint8_t position, void (NetworkObject::*method)(P...), const char* name, SendPermission permission,
                            bool replaces) {
    MethodNetworkObject entry;
    entry.id = position;
    entry.sendPermission = permission;
    entry.newReplacesOld = replaces;
    entry.parameterTypes = {ParameterKindOf<ParameterStorage<P>>::kind...};
    entry.name = name;
    entry.invoke = [method](NetworkObject& target, const CallArguments& arguments) {
        InvokeWith(target, method, arguments, std::index_sequence_for<P...>{});
    };
    return entry;
}
}  // namespace

void AppendBuiltIns(MethodTable& table) {
    // With 3 own calls n is 13, so the built-ins take positions 3 (at(10)) to 12 (at(1)). The
    // limit of 245 own calls puts the last built-in at 254, which leaves 255 free to mark a
    // creation.
    const std::size_t own = table.methods.size();
    if (own + 10 > 255) throw std::logic_error("a call table holds at most 255 methods");
    const auto n = static_cast<std::uint8_t>(own + 10);
    auto at = [n](int k) { return static_cast<std::uint8_t>(n - k); };
    // In attribute-id order, 245 up to 254: the built-ins take the last ten positions.
    using NO = NetworkObject;
    const auto server = SendPermission::ServerOnly;
    // The order of these pushes must match the falling at(k) values: a record carries the entry's
    // id, but the receiver looks the entry up by its place in the vector. A swapped pair would run
    // the wrong method.
    table.methods.push_back(BuiltIn(at(10), &NO::LaunchAtNewCleintAfterCreateObjectRPC_int, "LaunchAtNewCleintAfterCreateObjectRPC(int[])", server, false));
    table.methods.push_back(BuiltIn(at(9), &NO::LaunchAtNewClientsLastRPC_int, "LaunchAtNewClientsLastRPC(int[])", server, false));
    table.methods.push_back(BuiltIn(at(8), &NO::LaunchAtNewCleintAfterCreateObjectRPC_short, "LaunchAtNewCleintAfterCreateObjectRPC(short[])", server, false));
    table.methods.push_back(BuiltIn(at(7), &NO::LaunchAtNewClientsLastRPC_short, "LaunchAtNewClientsLastRPC(short[])", server, false));
    table.methods.push_back(BuiltIn(at(6), &NO::LaunchAtNewCleintAfterCreateObjectRPC_byte, "LaunchAtNewCleintAfterCreateObjectRPC(byte[])", server, false));
    table.methods.push_back(BuiltIn(at(5), &NO::LaunchAtNewClientsLastRPC_byte, "LaunchAtNewClientsLastRPC(byte[])", server, false));
    table.methods.push_back(BuiltIn(at(4), &NO::LaunchAtNewCleintAfterCreateObjectRPC_float, "LaunchAtNewCleintAfterCreateObjectRPC(float[])", server, false));
    table.methods.push_back(BuiltIn(at(3), &NO::LaunchAtNewClientsLastRPC_float, "LaunchAtNewClientsLastRPC(float[])", server, false));
    auto destroy = BuiltIn(at(2), &NO::DestroyNetworkObject, "DestroyNetworkObject", server, false);
    destroy.isDestroy = true;
    table.methods.push_back(std::move(destroy));
    // Both sides may send this one, since it carries values in either direction; LastUpdate picks
    // the buffer by role.
    table.methods.push_back(BuiltIn(at(1), &NO::LastUpdate, "LastUpdate", SendPermission::All, true));
    // Filled by position, so this list depends on the field order of BuiltInPositions: last send,
    // destroy, then a last and after-create pair for float, byte, short and int.
    table.builtIns = {at(1), at(2), at(3), at(4), at(5), at(6), at(7), at(8), at(9), at(10)};
}

}  // namespace detail

const MethodTable& NetworkObject::Calls() const {
    // Built once, on first use, and shared by the objects that do not override Calls. With no own
    // calls the built-ins sit at 0 to 9, LastUpdate being 9.
    static const MethodTable table = [] {
        MethodTable built;
        detail::AppendBuiltIns(built);
        return built;
    }();
    return table;
}

void NetworkObject::Initialize(Net& session, std::int16_t objectId, std::int16_t ownerId, std::uint8_t templateIndex) {
    if (init) return;
    lastSendData.resize(clientToServer.size());
    for (std::size_t i = 0; i < clientToServer.size(); ++i) {
        // Each remembered value is made to differ from the current one, so the first comparison in
        // NeedToSendUnreliableData reports a change even if nothing moved. The sum is unsigned to
        // avoid signed overflow: 32767 becomes -32768, which still differs.
        lastSendData[i] = static_cast<std::int16_t>(static_cast<std::uint16_t>(clientToServer[i]) + 1u);
    }
    prefab = templateIndex;
    forceSendUnreliableData = true;
    id = objectId;
    userId = ownerId;
    network = &session;
    // For an index past the list the container stays as it was, null by default, and sends then
    // use the table from Calls.
    if (templateIndex < session.networkObjects.size()) networkObjectContainer = &session.networkObjects[templateIndex];
    // Id, owner, template and session are set before the session receives the object. init
    // follows, so an exception from Register leaves the object open to another Initialize.
    session.Register(*this);
    init = true;
    isLocal = userId == session.id;
}

// Checks a call before a record is made for it. A destroyed or unregistered object gets null
// silently; the other refusals are logged.
std::shared_ptr<SimpleMethodSerialization> NetworkObject::GetMethodSerialization(std::uint8_t index,
                                                                                 const CallArguments& arguments) {
    if (destoyed || network == nullptr) return nullptr;
    const MethodTable& table = networkObjectContainer && networkObjectContainer->methods ? *networkObjectContainer->methods : Calls();
    const MethodNetworkObject* method = table.At(index);
    if (method == nullptr) {
        platform::LogWarning("net", "send of call " + std::to_string(index) + " beyond its table");
        return nullptr;
    }
    const bool server = network->ServerRole();
    // The mirror of the receiving check in GetMethodRPC: the server may not send ClientOnly calls,
    // and a client may not send ServerOnly ones.
    if (method->sendPermission == (server ? SendPermission::ClientOnly : SendPermission::ServerOnly)) {
        platform::LogWarning("net", "send sendPermission error " + std::to_string(index) + "  " + SendPermissionName(method->sendPermission) +
                                        " " + (server ? "True" : "False") + " " + method->name);
        return nullptr;
    }
    // Comparing the counts first keeps parameterTypes[i] in range; the loop stops at the first
    // mismatch.
    bool typesMatch = arguments.size() == method->parameterTypes.size();
    for (std::size_t i = 0; typesMatch && i < arguments.size(); ++i) typesMatch = HasKind(arguments[i], method->parameterTypes[i]);
    if (!typesMatch) {
        platform::LogWarning("net", "send of " + method->name + " with arguments of the wrong types");
        return nullptr;
    }
    return std::make_shared<SimpleMethodSerialization>(*this, *method, arguments);
}

std::shared_ptr<SimpleMethodSerialization> NetworkObject::SendFunction(std::uint8_t index, SendFunctionType type,
                                                                       const CallArguments& arguments) {
    auto record = GetMethodSerialization(index, arguments);
    if (!record) return nullptr;
    const bool remember = type == SendFunctionType::SendAndRemember || type == SendFunctionType::SendAndRunAndRemember;
    // Marked before queueing, so that the first write already keeps the bytes for replay.
    if (remember) record->MarkToSave();
    network->QueueToSend(record, remember);
    // The local run comes after queueing because the call may destroy this object, as
    // DestroyObjectCor does. A refused call has returned above and does not run here either.
    if (type == SendFunctionType::SendAndRun || type == SendFunctionType::SendAndRunAndRemember)
        record->method.invoke(*this, arguments);
    return record;
}

// Not a plain query: on a change it also copies the current values to lastSendData, so a second
// call with the same values answers false. A changed size counts as a change unless the buffer is
// now empty.
bool NetworkObject::NeedToSendUnreliableData() {
    if (clientToServer.size() != lastSendData.size()) {
        lastSendData = clientToServer;
        return !clientToServer.empty();
    }
    for (std::size_t i = 0; i < clientToServer.size(); ++i) {
        if (clientToServer[i] != lastSendData[i]) {
            lastSendData = clientToServer;
            return true;
        }
    }
    return false;
}

void NetworkObject::BufferOutControl(float frameTime) {
    if (!isLocal || destoyed || clientToServer.empty()) return;
    const std::uint8_t lastSend = networkObjectContainer && networkObjectContainer->methods ? networkObjectContainer->methods->builtIns.lastSend
                                                                                             : Calls().builtIns.lastSend;
    // Without an interval the values are looked at on each step. Example: a forced first step with
    // value 5 sends it reliably; a step with 6 sets hasDataToSend; the next step, still 6,
    // confirms it reliably and clears valuesSend; further steps with 6 send nothing.
    if (dataSendingInterval <= 0) {
        bool changed = false;
        if (SendToServerControl()) {
            SendToServer();
            changed = NeedToSendUnreliableData();
        }
        if (changed && !forceSendUnreliableData) {
            valuesSend = true;
            hasDataToSend = true;
            lastSendDataTime = frameTime;
        } else if (changed || valuesSend) {
            // A forced send, or the first quiet step after unreliable changes: confirm reliably.
            SendFunction(lastSend, SendFunctionType::Send, {clientToServer});
            valuesSend = false;
        }
    } else if ((forceSendUnreliableData || frameTime > timeToSendData) && SendToServerControl()) {
        SendToServer();
        if (NeedToSendUnreliableData()) {
            SendFunction(lastSend, SendFunctionType::Send, {clientToServer});
            // The time moves on only after a send. With an interval of 0.5, a change sent at 10.0
            // holds the next back until after 10.5, unless forced, while a change after a long
            // quiet spell goes out on the next step that sees it.
            timeToSendData = frameTime + dataSendingInterval;
        }
    }
    // A force request lasts one step, whether or not it led to a send; the early return at the top
    // leaves it standing.
    forceSendUnreliableData = false;
}

void NetworkObject::BufferInControl() {
    if (!hasDataToGet) return;
    // False tells the subclass that these values did not come through LastUpdate.
    GetFromServer(false);
    hasDataToGet = false;
}

void NetworkObject::LastUpdate(const std::vector<std::int16_t>& lastData) {
    if (network != nullptr && network->ServerRole()) {
        clientToServer = lastData;
        GetFromClient();
        return;
    }
    serverToClient = lastData;
    GetFromServer(true);
}

void NetworkObject::DestroyNetworkObject() {
    if (destoyed) return;
    // Set before the object is unregistered and handed to the world, so a repeated call returns
    // early and OnDestroyed does not unregister it a second time.
    destoyed = true;
    if (network != nullptr) network->Unregister(*this);
    GetWorld().Destroy(GetObject());
}

// Same layout as a SimpleMethodSerialization record, so the client decodes it as an ordinary call.
// No permission or type check happens here; the caller must pair the position with a value of the
// matching kind.
void NetworkObject::WriteBuiltIn(platform::ByteWriter& writer, std::uint8_t position, const CallValue& value) const {
    writer.I16(id);
    writer.U8(position);
    WriteCallValue(writer, value);
}

void NetworkObject::GetPackageToNewClientAfterCreateObject(platform::ByteWriter& writer) {
    if (destoyed || networkObjectContainer == nullptr || networkObjectContainer->methods == nullptr) return;
    const auto& at = networkObjectContainer->methods->builtIns;
    // An empty vector writes no record, so the client's matching hook is not called for it.
    if (auto v = SendToNewClientAfterCreateObject_byte(); !v.empty()) WriteBuiltIn(writer, at.afterCreateByte, v);
    if (auto v = SendToNewClientAfterCreateObject_short(); !v.empty()) WriteBuiltIn(writer, at.afterCreateShort, v);
    if (auto v = SendToNewClientAfterCreateObject_float(); !v.empty()) WriteBuiltIn(writer, at.afterCreateFloat, v);
    if (auto v = SendToNewClientAfterCreateObject_int(); !v.empty()) WriteBuiltIn(writer, at.afterCreateInt, v);
}

void NetworkObject::GetPackageToSendToNewClientLast(platform::ByteWriter& writer) {
    if (destoyed || networkObjectContainer == nullptr || networkObjectContainer->methods == nullptr) return;
    const auto& at = networkObjectContainer->methods->builtIns;
    // The size is tested before SendToClient fills the buffer, so a subclass must have sized
    // serverToClient beforehand; for an empty one SendToClient is not called. The client gets the
    // values through LastUpdate, as GetFromServer(true).
    if (!serverToClient.empty()) {
        SendToClient();
        WriteBuiltIn(writer, at.lastSend, serverToClient);
    }
    if (auto v = SendToNewClientLast_byte(); !v.empty()) WriteBuiltIn(writer, at.lastByte, v);
    if (auto v = SendToNewClientLast_short(); !v.empty()) WriteBuiltIn(writer, at.lastShort, v);
    if (auto v = SendToNewClientLast_float(); !v.empty()) WriteBuiltIn(writer, at.lastFloat, v);
    if (auto v = SendToNewClientLast_int(); !v.empty()) WriteBuiltIn(writer, at.lastInt, v);
}

void NetworkObject::OnDestroyed() {
    // Covers an object that goes away without DestroyNetworkObject; that method has already
    // unregistered it and set the flag. Unregistering must precede clearing network below.
    if (network != nullptr && !destoyed) network->Unregister(*this);
    destoyed = true;
    networkObjectContainer = nullptr;
    connection.reset();
    network = nullptr;
}

engine::Task NetworkObject::DestroyObjectCor() {
    if (delay > 0) co_await engine::Seconds(delay);
    // Checked after the wait, since the object may have been destroyed or have lost its session
    // meanwhile.
    if (destoyed || network == nullptr || !network->ServerRole()) co_return;
    const MethodTable& table = networkObjectContainer && networkObjectContainer->methods ? *networkObjectContainer->methods
                                                                                         : Calls();
    // The position comes from the table, as it varies with the number of own calls: 3 of them put
    // destroy at 11. Clients get the queued call, and the local run destroys the server's object.
    SendFunction(table.builtIns.destroy, SendFunctionType::SendAndRun, {});
}

}  // namespace MyFramework::Network

#include "net/objects/method_rpc.h"

#include "net/objects/call_codec.h"
#include "net/objects/network_object.h"
#include "net/objects/network_object_container.h"
#include "net/session/net.h"
#include "platform/log/log_sink.h"

namespace MyFramework::Network {

std::int16_t MethodRunRPC::sendConnectionId = -1;
ReliableUdpClient_OLD::ConnectionPtr MethodRunRPC::sendConnection;

namespace {

bool Refused(const Net& net, SendPermission permission) {
    // Each side runs what only the other side may send, and what both may.
    return permission == (net.ServerRole() ? SendPermission::ServerOnly : SendPermission::ClientOnly);
}

}  // namespace

std::shared_ptr<MethodRPC> MethodRPC::GetMethodRPC(Net& net, platform::ByteReader& reader,
                                                   const ReliableUdpClient_OLD::ConnectionPtr& connection, std::int16_t connectionId) {
    const std::int16_t objectId = reader.I16();
    const std::uint8_t index = reader.U8();
    if (index == NetworkObject::CREATE_OBJECTC) {
        // Only the server makes objects; a client that sends a creation is not to be believed.
        if (net.ServerRole()) throw platform::ByteReadError("creation record from a client");
        auto creation = std::make_shared<CreateObjectRPC>();
        creation->net = &net;
        creation->idObject = objectId;
        creation->idM = index;
        creation->prefab = reader.U8();
        creation->userId = reader.I16();
        creation->connection = connection;
        creation->connectionId = connectionId;
        if (creation->prefab >= net.networkObjects.size()) throw platform::ByteReadError("creation of an unknown template");
        net.AddPendingCreation(creation);
        return creation;
    }
    const auto templateIndex = net.TemplateOf(objectId);
    if (!templateIndex)
        throw platform::ByteReadError("call " + std::to_string(index) + " for object " + std::to_string(objectId) +
                                      " without a table");
    const MethodTable* table = net.networkObjects[*templateIndex].methods;
    const MethodNetworkObject* method = table ? table->At(index) : nullptr;
    if (method == nullptr) throw platform::ByteReadError("method index beyond its table");

    CallArguments parameters;
    parameters.reserve(method->parameterTypes.size());
    for (auto kind : method->parameterTypes) parameters.push_back(ReadCallValue(reader, kind));
    if (Refused(net, method->sendPermission)) {
        platform::LogWarning("net", "get sendPermission error " + std::to_string(index) + "  " + SendPermissionName(method->sendPermission) +
                                        " " + (net.ServerRole() ? "True" : "False") + " " + method->name);
        return nullptr;
    }
    auto call = std::make_shared<MethodRunRPC>();
    call->net = &net;
    call->idObject = objectId;
    call->idM = index;
    call->templateIndex = *templateIndex;
    call->method = method;
    call->param = std::move(parameters);
    call->connection = connection;
    call->connectionId = connectionId;
    call->timeWasCreate = net.RealtimeMilliseconds();
    call->canSkip = method->secondsToSkip > 0;
    call->millisecondsToSkip = static_cast<std::uint32_t>(std::max(0, method->secondsToSkip)) * 1000u;
    call->newReplacesOld = method->newReplacesOld;
    call->isDestroy = method->isDestroy;
    return call;
}

void CreateObjectRPC::Invoke() {
    // The object is registered before its creation leaves the pending list, so that the receive
    // thread, decoding a call for it meanwhile, always finds its table in one or the other.
    struct Leave {
        CreateObjectRPC& creation;
        ~Leave() { creation.net->RemovePendingCreation(creation); }
    } leave{*this};
    if (net->Find(idObject) == nullptr) net->CreateFromTemplate(prefab, idObject, userId);
}

void CreateObjectRPC::SkipCreate() { net->RemovePendingCreation(*this); }

bool MethodRunRPC::NeedSkip() const { return canSkip && Elapsed(net->RealtimeMilliseconds(), timeWasCreate) > millisecondsToSkip; }

void MethodRunRPC::Invoke() {
    if (!net->IsConnect()) return;
    NetworkObject* target = net->Find(idObject);
    // Only an object of the template the call was decoded for: an id reused by another kind of
    // object must not receive a call meant for the old one.
    if (target == nullptr || target->destoyed || target->prefab != templateIndex) return;
    if (!net->MayRun(*this, *target)) return;
    sendConnectionId = connectionId;
    sendConnection = connection;
    struct Reset {
        ~Reset() {
            sendConnectionId = -1;
            sendConnection.reset();
        }
    } reset;
    method->invoke(*target, param);
}

}  // namespace MyFramework::Network

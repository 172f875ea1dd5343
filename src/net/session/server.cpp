#include "net/session/server.h"

#include "engine/scene/object.h"
#include "platform/log/log_sink.h"

namespace MyFramework::Network {
namespace {
constexpr float kRoomSpacing = 165.0f;  // 55 x 3 units between neighbouring ports
}

std::array<float, 3> Server::GetGameCenter(std::uint16_t port) {
    const float x = static_cast<float>((port >> 8) - 128) * kRoomSpacing;
    const float y = static_cast<float>((port & 0xFF) - 128) * kRoomSpacing;
    return {x, y, 0.0f};
}

void Server::OnEnable() {
    for (auto* object : Objects()) object->isLocal = false;
}

void Server::ConnectTo(std::uint16_t port) {
    ReliableUdpClient_OLD::Options options;
    options.isServer = true;
    options.netVersion = kNetVersion;
    options.port = port;
    options.useUserId = true;
    options.bindAddress = bindAddress_;
    options.clock = &Clock();
    reliableUdpClient = std::make_unique<ReliableUdpClient_OLD>(TransportCallbacks(), options);
    reliableUdpClient->SetCrypt(true);
    portServer = reliableUdpClient->Port();
    centrGame = GetGameCenter(portServer);
}

void Server::InitObjects() {
    for (std::size_t i = 0; i < networkObjects.size(); ++i) {
        for (std::int32_t n = 0; n < networkObjects[i].startObjectCount; ++n) Instantiate(static_cast<std::uint8_t>(i), nullptr, 0);
    }
}

NetworkObject* Server::Instantiate(std::uint8_t templateIndex, const ReliableUdpClient_OLD::ConnectionPtr& connection, std::int16_t ownerId) {
    if (!getObjectId) getObjectId = std::make_unique<IdObject>(0x7FFF, Clock());
    const std::int16_t objectId = getObjectId->GetId();
    const std::int16_t owner = ownerId > 0 ? ownerId : (connection ? connection->ConnectionId() : std::int16_t{0});
    NetworkObject* object = CreateFromTemplate(templateIndex, objectId, owner);
    object->connection = connection;
    QueueToSend(std::make_shared<CreateObjectMethodSerialization>(*object), true);
    return object;
}

void Server::DestroyObject(NetworkObject& object) {
    if (object.destoyed || object.networkObjectContainer == nullptr) return;
    object.SendFunction(object.networkObjectContainer->methods->builtIns.destroy, SendFunctionType::SendAndRun, {});
}

ReliableUdpClient_OLD::ConnectionPtr Server::GetConnection(std::int16_t connectionId) const {
    if (!reliableUdpClient) return nullptr;
    for (const auto& connection : reliableUdpClient->Connections()) {
        if (connection->ConnectionId() == connectionId) return connection;
    }
    return nullptr;
}

std::size_t Server::ClientCount() const {
    std::lock_guard guard(clientsLock_);
    return clients_.size();
}

void Server::CompliteConnectionCallback(const ReliableUdpClient_OLD::ConnectionPtr& connection) {
    Net::CompliteConnectionCallback(connection);
    std::lock_guard guard(clientsLock_);
    clients_.push_back({true, Connection::Status::New, connection});
}

void Server::DisconnectCallback(const ReliableUdpClient_OLD::ConnectionPtr& connection, std::uint8_t type1, std::uint8_t type2) {
    Net::DisconnectCallback(connection, type1, type2);
    if (!connection) return;
    {
        std::lock_guard guard(clientsLock_);
        std::erase_if(clients_, [&connection](const Connection& client) { return client.connection == connection; });
    }
    const std::int16_t leaving = connection->ConnectionId();
    ToMainThread([this, leaving] {
        for (auto* object : Objects()) {
            if (object->userId == leaving) object->PlayerLeaveAction();
        }
    });
}

void Server::SendData(std::span<std::uint8_t> data) {
    std::lock_guard guard(clientsLock_);
    for (const auto& client : clients_) {
        if (client.status == Connection::Status::Simple) client.connection->SendData(data);
    }
}

void Server::SendReliableData(std::span<const std::uint8_t> data) {
    std::lock_guard guard(clientsLock_);
    const std::size_t before = clients_.size();
    std::erase_if(clients_, [](const Connection& client) { return client.connection->WasDestroyed(); });
    for (const auto& client : clients_) {
        if (client.status == Connection::Status::Simple) client.connection->SendReliableData(data);
    }
    if (clients_.size() != before) platform::LogInfo("net", "needRepair=true");
}

void Server::ApplyValues(std::int16_t objectId, std::vector<std::int16_t> values, std::int16_t senderId) {
    NetworkObject* object = Find(objectId);
    // A client's values count only for an object that client owns.
    if (object == nullptr || object->userId != senderId) return;
    object->clientToServer = std::move(values);
    object->GetFromClient();
}

void Server::SendDataToNewClient(const std::vector<ReliableUdpClient_OLD::ConnectionPtr>& newClients) {
    std::erase_if(rememberMethodsToSend_, [](const auto& record) { return record->ToDelete(); });
    platform::ByteWriter writer;
    for (const auto& record : rememberMethodsToSend_) {
        // Records not sent yet reach the new clients with the running traffic.
        if (std::find(methodsToSend_.begin(), methodsToSend_.end(), record) != methodsToSend_.end()) continue;
        record->ToBytes(writer);
        if (dynamic_cast<CreateObjectMethodSerialization*>(record.get()) != nullptr) {
            if (auto* object = record->obj.TryGet()) object->GetPackageToNewClientAfterCreateObject(writer);
        }
    }
    for (auto* object : Objects()) object->GetPackageToSendToNewClientLast(writer);
    if (writer.Size() == 0) return;
    for (const auto& connection : newClients) connection->SendReliableData(writer.Data());
}

void Server::StepObjects() {
    const float now = FrameTime();
    const bool sendDue = now > timeToSend;
    if (!sendDue) return;
    timeToSend = now + kStateSendPeriod;
    for (auto* object : Objects()) {
        if (!object->SendToClientControl()) continue;
        object->SendToClient();
        if (object->serverToClient.empty()) continue;
        auto& last = lastSentValues_[object->id];
        if (last != object->serverToClient) {
            last = object->serverToClient;
            object->hasDataToSend = true;
        }
    }
}

void Server::OnFrame() {
    RunPostedActions();
    if (connectionState == ConnectionState::Disconnected) {
        TurnOffNetwork();
        return;
    }
    bool timedOut = false;
    myMonitor->WaitInMain(timedOut);
    if (timedOut) return;  // the sender is still busy; try again next frame
    try {
        RunReceivedCalls();
        ApplyReceivedValues();
        std::vector<ReliableUdpClient_OLD::ConnectionPtr> newClients;
        {
            std::lock_guard guard(clientsLock_);
            for (auto& client : clients_) {
                if (client.status != Connection::Status::New) continue;
                newClients.push_back(client.connection);
                client.status = Connection::Status::Simple;
            }
        }
        if (!newClients.empty()) SendDataToNewClient(newClients);
        StepObjects();
        TakeSends();
    } catch (const std::exception& error) {
        platform::LogError("net", std::string("server frame step: ") + error.what());
    }
    myMonitor->UnblockInMainThread();
}

}  // namespace MyFramework::Network

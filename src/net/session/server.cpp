/*
 * Runs the server side of a session: it admits clients, checks and limits what they send, and
 * gives each one the objects it may know. Transport callbacks change `clients_` and `budgets_`
 * under their locks, while objects and send queues are worked on in the frame step. `OnFrame` runs
 * received calls, brings new clients up to date, splits the outgoing records into broadcast ones
 * and those for a single client (`direct_`), and leaves the broadcast part to the sender thread.
 * An entry in `privateObjects_` ties an object to the one client that may see it; an object
 * without an entry is visible to everyone.
 */
#include "net/session/server.h"

#include <algorithm>
#include <set>
#include <unordered_set>
#include <utility>

#include "engine/scene/object.h"
#include "platform/log/log_sink.h"

namespace MyFramework::Network {
namespace {
constexpr float kRoomSpacing = 165.0f;  // 55 x 3 units between neighbouring ports
}

// Spreads the rooms over a grid by port: the high byte picks the column, the low byte the row,
// both counted from 128. Port 32897 (0x8081) has bytes 128 and 129, so its center is (0, 165, 0).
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
    // The port is read back from the transport and the center follows from that value, so both
    // agree with the port the transport reports.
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
    // A positive `ownerId` wins, then the id of the connection; with neither, the owner is 0, as
    // for the start objects of `InitObjects`.
    const std::int16_t owner = ownerId > 0 ? ownerId : (connection ? connection->ConnectionId() : std::int16_t{0});
    // An entry left under this id by an earlier private object would hide the new one from all
    // clients but one.
    privateObjects_.erase(objectId);
    NetworkObject* object = CreateFromTemplate(templateIndex, objectId, owner);
    object->connection = connection;
    QueueToSend(std::make_shared<CreateObjectMethodSerialization>(*object), true);
    return object;
}

// Makes an object that only the owner of `connection` learns of. Its creation goes neither into
// the broadcast queue nor among the remembered records; the entry in `privateObjects_` is what
// lets `SendDataToNewClient` find it for a client that has just joined.
NetworkObject* Server::InstantiateFor(std::uint8_t templateIndex, const ReliableUdpClient_OLD::ConnectionPtr& connection) {
    if (!connection) return nullptr;
    if (!getObjectId) getObjectId = std::make_unique<IdObject>(0x7FFF, Clock());
    const std::int16_t objectId = getObjectId->GetId();
    const std::int16_t owner = connection->ConnectionId();
    NetworkObject* object = CreateFromTemplate(templateIndex, objectId, owner);
    object->connection = connection;
    privateObjects_[objectId] = owner;
    // A client still waiting for its first package gets the creation with it; one already
    // running gets it now, with the object's after-creation package behind it.
    bool running = false;
    {
        std::lock_guard guard(clientsLock_);
        for (const auto& client : clients_) {
            if (client.connection == connection) running = client.status == Connection::Status::Simple;
        }
    }
    // A client that is still `New` gets no record here, because `SendDataToNewClient` writes the
    // creation of its private objects itself; queued as well, it would arrive twice.
    if (running) {
        auto& queue = direct_[owner];
        queue.push_back(std::make_shared<CreateObjectMethodSerialization>(*object));
    }
    return object;
}

// Queues a call for one client; `FlushDirect` sends it in a frame step once that client is
// running. Returns null without a connection or when the object makes no record for `index`.
std::shared_ptr<SimpleMethodSerialization> Server::SendFunctionToClient(NetworkObject& object, std::uint8_t index,
                                                                        const ReliableUdpClient_OLD::ConnectionPtr& connection,
                                                                        const CallArguments& arguments) {
    if (!connection) return nullptr;
    auto record = object.GetMethodSerialization(index, arguments);
    if (record) direct_[connection->ConnectionId()].push_back(record);
    return record;
}

void Server::DestroyObject(NetworkObject& object, std::int32_t seconds) {
    object.delay = seconds;
    object.StartTask(object.DestroyObjectCor());
}

// Decides whether a received call runs. The sender must own the object unless it is open to all
// clients, a private object takes calls only from its own client, and `rights_`, when set, has the
// last word. The call is counted before these tests, so refused calls use up the budget too.
bool Server::MayRun(const MethodRunRPC& call, NetworkObject& target) {
    // Past its calls a second (told once a second by the limit itself).
    if (!WithinLimits(call.connection, 0, 1)) return false;
    std::string reason;
    if (!target.allClientCanSendData && target.userId != call.connectionId) {
        reason = "it does not own the object";
    } else if (auto owner = privateObjects_.find(target.id);
               owner != privateObjects_.end() && owner->second != call.connectionId) {
        reason = "the object is another client's";
    } else if (rights_ && !rights_(call, target, reason)) {
        if (reason.empty()) reason = "no right to it";
    } else {
        return true;
    }
    platform::LogWarning(
        "net", "refused " + call.method->name + " from connection " + std::to_string(call.connectionId) + ": " + reason);
    return false;
}

// Counts bytes and calls per connection in whole seconds of the session clock, not over a sliding
// window: 12999 ms falls in second 12 and 13000 ms in second 13, which starts with an empty
// budget. The lock is needed because bytes are counted on the receive thread and calls on the main
// thread.
bool Server::WithinLimits(const ReliableUdpClient_OLD::ConnectionPtr& connection, std::size_t bytes, std::uint32_t calls) {
    if (!connection) return true;
    const std::uint32_t second = RealtimeMilliseconds() / 1000u;
    std::lock_guard guard(budgetLock_);
    Budget& budget = budgets_[connection.get()];
    // The reset also clears `told`, so a connection is logged at most once in each second.
    if (budget.second != second) budget = Budget{second, 0, 0, false};
    // Counting comes before the test, so dropped traffic counts as well, and a call that goes over
    // the limit makes the rest of that second fail too.
    budget.calls += calls;
    budget.bytes += static_cast<std::uint32_t>(std::min<std::size_t>(bytes, UINT32_MAX / 2));
    if (budget.calls <= limits_.callsPerSecond && budget.bytes <= limits_.bytesPerSecond) return true;
    ++droppedByLimits_;
    if (!budget.told) {
        budget.told = true;
        platform::LogWarning("net", "connection " + std::to_string(connection->ConnectionId()) +
                                        " sends past its limits; dropped for this second");
    }
    return false;
}

void Server::GetUnReliableData(std::span<const std::uint8_t> data, std::size_t offset,
                               const ReliableUdpClient_OLD::ConnectionPtr& connection) {
    // Only the bytes are counted here, before any decoding; the calls inside are counted one by
    // one in `MayRun` when they are about to run.
    if (!WithinLimits(connection, data.size(), 0)) return;
    Net::GetUnReliableData(data, offset, connection);
}

void Server::GetReliableData(std::span<const std::uint8_t> data, std::size_t offset,
                             const ReliableUdpClient_OLD::ConnectionPtr& connection) {
    if (!WithinLimits(connection, data.size(), 0)) return;
    Net::GetReliableData(data, offset, connection);
}

bool Server::VisibleTo(const NetworkObject& object, std::int16_t connectionId) const {
    auto owner = privateObjects_.find(object.id);
    return owner == privateObjects_.end() || owner->second == connectionId;
}

// Takes the longest front part of `queue` that may go now and leaves the rest in it. It stops at
// the first call that must wait instead of skipping it, so the order of the records is kept: with
// a replacing call, a plain call and the same replacing call again, the first two go and the third
// waits with all behind it. Times are kept per `connectionId`, so broadcast (-1) and direct
// traffic are paced apart.
std::vector<std::shared_ptr<MethodSerialization>> Server::TakePaced(std::int16_t connectionId,
                                                                    std::vector<std::shared_ptr<MethodSerialization>>& queue) {
    const std::uint32_t now = RealtimeMilliseconds();
    std::set<std::pair<std::int16_t, std::uint8_t>> sent;
    std::size_t taken = 0;
    for (; taken < queue.size(); ++taken) {
        auto* call = dynamic_cast<SimpleMethodSerialization*>(queue[taken].get());
        // Creations and calls that do not replace older ones pass without pacing, as long as
        // nothing before them has to wait.
        if (call == nullptr || !call->method.newReplacesOld) continue;
        auto* object = call->obj.TryGet();
        if (object == nullptr) continue;
        // A second replacing call of the same object and method in one client frame would make
        // the client drop the first: it and everything behind it wait.
        const auto key = std::make_tuple(connectionId, object->id, call->method.id);
        auto last = lastPaced_.find(key);
        const bool tooSoon = last != lastPaced_.end() && MyFramework::Network::Elapsed(now, last->second) < kPaceMilliseconds;
        if (tooSoon || !sent.insert({object->id, call->method.id}).second) break;
        lastPaced_[key] = now;
    }
    std::vector<std::shared_ptr<MethodSerialization>> ready(queue.begin(), queue.begin() + static_cast<std::ptrdiff_t>(taken));
    queue.erase(queue.begin(), queue.begin() + static_cast<std::ptrdiff_t>(taken));
    return ready;
}

// Sends each running client its own queue as one reliable package. A queue stays when its client
// is connected but not running yet, and is dropped when the transport no longer lists the
// connection.
void Server::FlushDirect() {
    if (direct_.empty()) return;
    // Each waiting client's connection, when it runs already (a new one gets its records with
    // its first package).
    std::unordered_map<std::int16_t, ReliableUdpClient_OLD::ConnectionPtr> running;
    {
        std::lock_guard guard(clientsLock_);
        for (const auto& client : clients_) {
            if (client.status == Connection::Status::Simple && client.connection->IsActive())
                running[client.connection->ConnectionId()] = client.connection;
        }
    }
    std::unordered_set<std::int16_t> known;
    if (reliableUdpClient) {
        // Without a transport this set stays empty, and the loop below drops every queue.
        for (const auto& connection : reliableUdpClient->Connections()) known.insert(connection->ConnectionId());
    }
    for (auto entry = direct_.begin(); entry != direct_.end();) {
        if (!known.contains(entry->first)) {
            entry = direct_.erase(entry);
            continue;
        }
        if (auto client = running.find(entry->first); client != running.end()) {
            platform::ByteWriter writer;
            for (auto& record : TakePaced(entry->first, entry->second)) {
                record->ToBytes(writer);
                if (dynamic_cast<CreateObjectMethodSerialization*>(record.get()) != nullptr) {
                    // The after-creation package goes right behind the creation in the same
                    // writer, so the client has the object before it reads data about it.
                    if (auto* object = record->obj.TryGet()) object->GetPackageToNewClientAfterCreateObject(writer);
                }
            }
            if (writer.Size() > 0) client->second->SendReliableData(writer.Data());
        }
        // `TakePaced` may have left records in the queue; then the entry stays for the next frame.
        entry = entry->second.empty() ? direct_.erase(entry) : std::next(entry);
    }
}

// Destroys through the built-in destroy call, sent and run here alike, so clients hear of it by
// the same route as any other call. An object already destroyed or not made from a template is
// left alone.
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
    bool full = false;
    {
        std::lock_guard guard(clientsLock_);
        // A `playerLimit` of 0 means no limit. With a limit of 8, a connection that finds 8
        // clients in the list is turned away.
        full = playerLimit > 0 && connection && clients_.size() >= playerLimit;
    }
    if (full) {
        // Outside the lock: the disconnect reports back through DisconnectCallback at once.
        platform::LogInfo(
            "net", "room on port " + std::to_string(Port()) + " is full; " + connection->Address().ToString() + " turned away");
        connection->Disconnect(kRoomFull, 0);
        return;
    }
    Net::CompliteConnectionCallback(connection);
    std::lock_guard guard(clientsLock_);
    // The client starts as `New`, and both send methods pass over it until the frame step has
    // given it the existing objects. Otherwise it could receive calls for objects it has never
    // heard of.
    clients_.push_back({true, Connection::Status::New, connection});
}

// Takes the client out of the send list and the budgets at once, on whatever thread reports the
// loss, and leaves the work on objects to the main thread. Only the id is captured for that, so
// the queued action does not keep the connection alive.
void Server::DisconnectCallback(const ReliableUdpClient_OLD::ConnectionPtr& connection, std::uint8_t type1, std::uint8_t type2) {
    Net::DisconnectCallback(connection, type1, type2);
    if (!connection) return;
    {
        std::lock_guard guard(clientsLock_);
        std::erase_if(clients_, [&connection](const Connection& client) { return client.connection == connection; });
    }
    {
        std::lock_guard guard(budgetLock_);
        // The budgets are keyed by the connection's address in memory; an entry left behind could
        // be charged to a later connection placed at the same address.
        budgets_.erase(connection.get());
    }
    const std::int16_t leaving = connection->ConnectionId();
    ToMainThread([this, leaving] {
        for (auto* object : Objects()) {
            if (object->userId == leaving) object->PlayerLeaveAction();
        }
        // The objects known to that client alone go with it; no one else is told.
        for (auto* object : Objects()) {
            auto owner = privateObjects_.find(object->id);
            if (owner != privateObjects_.end() && owner->second == leaving) object->DestroyNetworkObject();
        }
        // The entries go only after the loop above, which needs them to recognise the client's
        // private objects.
        std::erase_if(privateObjects_, [leaving](const auto& entry) { return entry.second == leaving; });
        std::erase_if(lastPaced_, [leaving](const auto& entry) { return std::get<0>(entry.first) == leaving; });
        direct_.erase(leaving);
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

// Takes values from a client for an object it owns and lets the object read them. Values for an
// unknown object are dropped here, not kept for later.
void Server::ApplyValues(std::int16_t objectId, std::vector<std::int16_t> values, std::int16_t senderId) {
    NetworkObject* object = Find(objectId);
    // A client's values count only for an object that client owns.
    if (object == nullptr || object->userId != senderId) return;
    object->clientToServer = std::move(values);
    object->GetFromClient();
}

// Brings a new client up to date with one reliable package, in an order the client depends on:
// remembered creations and calls first, then its private objects, then each visible object's last
// package. An object created earlier in this frame is in the remembered list and in
// `methodsToSend_`; it is skipped here and reaches the client once, with the broadcast.
void Server::SendDataToNewClient(const ReliableUdpClient_OLD::ConnectionPtr& newClient) {
    const std::int16_t clientId = newClient->ConnectionId();
    // Records not sent yet reach the new client with the running traffic, as it counts as running
    // from now on: queued this frame, held back by the pacing, or written for a sender turn that
    // has not come yet. Sent here as well, they would run twice on it.
    std::unordered_set<const MethodSerialization*> notSentYet;
    for (const auto* queue : {&methodsToSend_, &deferred_, &unsentCalls_}) {
        // `unsentCalls_` counts only while `pendingCalls_` still holds bytes. Once those are sent,
        // its records must go into this package, or the new client would miss them.
        if (queue == &unsentCalls_ && pendingCalls_.empty()) continue;  // the sender has sent them
        for (const auto& record : *queue) notSentYet.insert(record.get());
    }
    // An object destroyed whose destroy is still among those records: the new client gets that
    // destroy too, so it is told of the object first, or the destroy would name an object it never
    // had. The object's records go once the destroy is out.
    std::unordered_set<std::int16_t> destroyOnTheWay;
    for (const auto* record : notSentYet) {
        const auto* call = dynamic_cast<const SimpleMethodSerialization*>(record);
        if (call != nullptr && call->method.isDestroy) destroyOnTheWay.insert(call->ObjectId());
    }
    // Records that are due for deletion are cleared out here, when a client joins, so that it is
    // not told of objects that are gone.
    std::erase_if(rememberMethodsToSend_, [&destroyOnTheWay](const auto& record) {
        return record->ToDelete() && !destroyOnTheWay.contains(record->ObjectId());
    });
    platform::ByteWriter writer;
    for (const auto& record : rememberMethodsToSend_) {
        if (notSentYet.contains(record.get())) continue;
        record->ToBytes(writer);
        if (dynamic_cast<CreateObjectMethodSerialization*>(record.get()) != nullptr) {
            if (auto* object = record->obj.TryGet()) object->GetPackageToNewClientAfterCreateObject(writer);
        }
    }
    const auto objects = Objects();
    for (auto* object : objects) {
        auto owner = privateObjects_.find(object->id);
        if (owner == privateObjects_.end() || owner->second != clientId) continue;
        // Private creations are never remembered, so they are written straight from the object.
        CreateObjectMethodSerialization(*object).ToBytes(writer);
        object->GetPackageToNewClientAfterCreateObject(writer);
    }
    // An object whose creation is not sent yet reaches the client with the running traffic, after
    // this package: its last package would arrive before its creation, so it is left out (it is
    // new anyway).
    std::unordered_set<const NetworkObject*> notCreatedYet;
    for (const auto* record : notSentYet) {
        if (dynamic_cast<const CreateObjectMethodSerialization*>(record) == nullptr) continue;
        if (auto* object = record->obj.TryGet()) notCreatedYet.insert(object);
    }
    for (auto* object : objects) {
        if (notCreatedYet.contains(object)) continue;
        if (VisibleTo(*object, clientId)) object->GetPackageToSendToNewClientLast(writer);
    }
    if (writer.Size() == 0) return;
    newClient->SendReliableData(writer.Data());
}

// Collects the state of the objects at most once per `kStateSendPeriod`: after a send at 10.0 s,
// the next comes in the first frame later than 10.2 s. An object is marked for sending only if its
// values differ from those last marked, so one at rest costs no traffic.
void Server::StepObjects() {
    const float now = FrameTime();
    const bool sendDue = now > timeToSend;
    if (!sendDue) return;
    timeToSend = now + kStateSendPeriod;
    for (auto* object : Objects()) {
        if (!object->SendToClientControl()) continue;
        object->SendToClient();
        if (object->serverToClient.empty()) continue;
        // The first access makes an empty entry, which differs from any non-empty values, so a new
        // object's first state is marked for sending.
        auto& last = lastSentValues_[object->id];
        if (last != object->serverToClient) {
            last = object->serverToClient;
            object->hasDataToSend = true;
        }
    }
}

// One step of the room on the main thread, between the two halves of the hand-shake with the
// sender. Received calls and values come first, so what they cause can go out in the same step;
// new clients are served before the direct queues and the broadcast, which assume that the client
// already knows the objects.
void Server::OnFrame() {
    RunPostedActions();
    if (connectionState == ConnectionState::Disconnected) {
        TurnOffNetwork();
        return;
    }
    bool timedOut = false;
    myMonitor->WaitInMain(timedOut);
    // The turn was not obtained, so the step touches none of the shared buffers and does not
    // release the sender either.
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
                // From here on the client counts as running, though its first package is written
                // only below. The broadcast cannot overtake that package, because the sender waits
                // until the end of this step.
                client.status = Connection::Status::Simple;
            }
        }
        for (const auto& connection : newClients) SendDataToNewClient(connection);
        // Calls of an object known to one client go to that client only.
        std::erase_if(methodsToSend_, [this](const auto& record) {
            auto* object = record->obj.TryGet();
            if (object == nullptr) return false;
            auto owner = privateObjects_.find(object->id);
            if (owner == privateObjects_.end()) return false;
            direct_[owner->second].push_back(record);
            return true;
        });
        FlushDirect();
        StepObjects();
        // Broadcast records held back last frame go first; the pacing then holds back what must wait.
        deferred_.insert(deferred_.end(), methodsToSend_.begin(), methodsToSend_.end());
        // What the pacing holds back remains in `deferred_`, ahead of the records of the next
        // frame.
        methodsToSend_ = TakePaced(-1, deferred_);
        TakeSends();
    } catch (const std::exception& error) {
        platform::LogError("net", std::string("server frame step: ") + error.what());
    }
    // This must be reached after a failed step too, which is why exceptions are caught and logged
    // above: without it the sender would keep waiting for its turn.
    myMonitor->UnblockInMainThread();
}

}  // namespace MyFramework::Network

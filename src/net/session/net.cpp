// The session base: start, the transport's entry points, the shared parts of the frame step, the
// sender thread and turning off.
#include "net/session/net.h"

#include <algorithm>
#include <chrono>
#include <thread>
#include <unordered_set>

#include "engine/physics2d/physics2d_world.h"
#include "engine/scene/object.h"
#include "engine/scene/world.h"
#include "framework/core/my_frameworks_manager.h"
#include "platform/log/log_sink.h"
#include "platform/threads/named_thread.h"

namespace MyFramework::Network {
namespace {

constexpr const char* kModule = "net";

std::mutex allNetLock;
std::vector<Net*> allNetInProcess;

}  // namespace

// Copies the setup alone: templates, address, limits, clock and post function. Objects, queues,
// transport, sender thread and owner callbacks are not in the list, so a copy begins as a session
// that has not been started.
Net::Net(const Net& other)
    : engine::Component(other),
      networkObjects(other.networkObjects),
      serverIP(other.serverIP),
      portServer(other.portServer),
      maxPlayers(other.maxPlayers),
      roomSize(other.roomSize),
      clock_(other.clock_),
      post_(other.post_) {}

// Clearing the flag turns actions that `ToMainThread` has posted but not yet run into no-ops.
// Objects still registered lose their pointer to the session; after `DestroyObjects` the list is
// empty and the loop does nothing.
Net::~Net() {
    *alive_ = false;
    for (const auto& ref : safeObjects_) {
        if (auto* object = ref.TryGet()) object->network = nullptr;
    }
}

float Net::FrameTime() const { return static_cast<float>(GetWorld().Time().Time()); }

void Net::StartConnect(std::string ip, std::uint16_t port) {
    // Tested before the address is stored, so a call on a connected session leaves its `serverIP`
    // as it was.
    if (IsConnect()) return;
    serverIP = std::move(ip);
    StartConnect(port);
}

void Net::StartConnect(std::uint16_t port) {
    if (IsConnect()) return;
    try {
        // `ToMainThread` compares against this id, so it has to be known before the transport
        // exists and can call back. The session must therefore be started on the main thread.
        mainThread_ = std::this_thread::get_id();
        {
            std::lock_guard guard(allNetLock);
            allNetInProcess.push_back(this);
        }
        ConfigNetworkObjects();
        // Before the start objects: they take the first ids, and later objects must not reuse them.
        getObjectId = std::make_unique<IdObject>(0x7FFF, Clock());
        InitObjects();
        myMonitor = std::make_unique<MyMonitor>();
        errorCount = 0;
        ConnectTo(port);
        // Set before the thread starts: `SenderLoop` tests this state on entry and would end at
        // once if it were not yet `Connect`. The monitor it waits on has to exist by now too.
        connectionState = ConnectionState::Connect;
        sender_ = std::thread([this] { SenderLoop(); });
    } catch (const std::exception& error) {
        platform::LogError(kModule, std::string("Error connect: ") + error.what());
        CriticalError();
    }
}

// Runs inside `StartConnect`'s exception handler, so whatever turning off throws is logged here
// and goes no further.
void Net::CriticalError() {
    platform::LogError(kModule, "CriticalError");
    try {
        TurnOffNetwork();
    } catch (const std::exception& error) {
        platform::LogError(kModule, std::string("turning the network off after a critical error failed: ") + error.what());
    } catch (...) {
        platform::LogError(kModule, "turning the network off after a critical error failed");
    }
}

// Tells whether a 2D body overlaps the circle. The test lies in the x/y plane and ignores z; a
// world without 2D physics gives false, the same answer as an empty spot.
bool Net::Okrest(glm::vec3 position, float radius) {
    engine::Physics2DWorld* physics = engine::Physics2DWorld::Of(GetWorld());
    return physics != nullptr && physics->OverlapCircle({position.x, position.y}, radius).Alive();
}

void Net::ReopenProcess() {
    if (!processRun) return;
    try {
        // A failure here is logged and does not stop the reopening. `processRun` is cleared at the
        // end, so a later call returns at once.
        TurnOffNetwork();
    } catch (const std::exception& error) {
        platform::LogError(kModule, std::string("turning the network off before reopening failed: ") + error.what());
    }
    MyFramework::MyFrameworksManager::CloseProcess(MyFramework::MyFrameworksManager::CloseType::ReopenProcess, false);
    processRun = false;
}

// Gives templates their wire index and method table, and stops the start with an exception if an
// entry has no networked component. The index is narrowed to a byte, so the list may hold at most
// 256 entries: position 256 would become 0.
void Net::ConfigNetworkObjects() {
    for (std::size_t i = 0; i < networkObjects.size(); ++i) {
        auto& container = networkObjects[i];
        auto* prefab = container.objectPrefab.TryGet();
        auto component = prefab ? prefab->GetComponent<NetworkObject>() : engine::Ref<NetworkObject>();
        if (!component) throw std::logic_error("networked template " + std::to_string(i) + " carries no networked object");
        component->indexInNet = static_cast<std::uint8_t>(i);
        container.methods = &component->Calls();
    }
}

NetworkObject* Net::CreateFromTemplate(std::uint8_t templateIndex, std::int16_t objectId, std::int16_t ownerId) {
    // `at` throws for an index the list does not have, so a bad index from the wire ends in an
    // exception and makes no object.
    auto& container = networkObjects.at(templateIndex);
    engine::Object& copy = GetWorld().Instantiate(container.objectPrefab.Get());
    copy.SetActive(true);
    auto object = copy.GetComponent<NetworkObject>();
    // Set before `Initialize`, so the object has its container by then. The pointer leads into
    // `networkObjects`, so that list must not be rebuilt while objects made from it live.
    object->networkObjectContainer = &container;
    object->Initialize(*this, objectId, ownerId, templateIndex);
    return &object.Get();
}

NetworkObject* Net::Find(std::int16_t idObject) const {
    for (const auto& ref : safeObjects_) {
        auto* object = ref.TryGet();
        // Objects marked `destoyed` are passed over even while the engine still holds them, so
        // their id counts as free for a lookup.
        if (object != nullptr && object->id == idObject && !object->destoyed) return object;
    }
    return nullptr;
}

// Returns a separate list, so a caller's loop is not upset when a step registers or unregisters
// objects in `safeObjects_`.
std::vector<NetworkObject*> Net::Objects() const {
    std::vector<NetworkObject*> live;
    for (const auto& ref : safeObjects_) {
        if (auto* object = ref.TryGet(); object && !object->destoyed) live.push_back(object);
    }
    return live;
}

// The object's `id` and `prefab` must be set before this call. `safeObjects_` belongs to the main
// thread and needs no lock, while `templates_` is also looked up when received data is decoded and
// is guarded by `receivedLock_`.
void Net::Register(NetworkObject& object) {
    safeObjects_.emplace_back(&object);
    std::lock_guard guard(receivedLock_);
    templates_[object.id] = object.prefab;
}

void Net::Unregister(NetworkObject& object) {
    std::erase_if(safeObjects_, [&object](const engine::Ref<NetworkObject>& ref) { return ref.TryGet() == &object || !ref.Alive(); });
    {
        std::lock_guard guard(receivedLock_);
        auto found = templates_.find(object.id);
        // The entry goes only if it still names this object's template. If id 5 has passed from
        // template 2 to template 3, unregistering the older object leaves the newer entry in
        // place.
        if (found != templates_.end() && found->second == object.prefab) templates_.erase(found);
    }
    // Ids return to the pool on the server alone; `getObjectId` is null in a session that was
    // never started.
    if (ServerRole() && getObjectId) getObjectId->GiveBack(object.id);
}

// Looks among registered objects first and then among creations that have arrived but not yet run,
// so an object's template is known before the main thread has made the object. Gives no value when
// neither has the id.
std::optional<std::uint8_t> Net::TemplateOf(std::int16_t objectId) const {
    std::lock_guard guard(receivedLock_);
    if (auto found = templates_.find(objectId); found != templates_.end()) return found->second;
    for (const auto& creation : objectsToCreate_) {
        if (creation->idObject == objectId) return creation->prefab;
    }
    return std::nullopt;
}

void Net::AddPendingCreation(const std::shared_ptr<CreateObjectRPC>& creation) {
    std::lock_guard guard(receivedLock_);
    objectsToCreate_.push_back(creation);
}

void Net::RemovePendingCreation(const CreateObjectRPC& creation) {
    std::lock_guard guard(receivedLock_);
    // Compared by address and not by id, so another pending creation for the same object id stays.
    std::erase_if(objectsToCreate_, [&creation](const auto& pending) { return pending.get() == &creation; });
}

// A remembered record is shared by both lists. `TakeSends` empties `methodsToSend_` alone, so the
// remembered one stays until `ForgetRemembered` takes it out. The copy must come first, because
// the second push moves the pointer away.
void Net::QueueToSend(std::shared_ptr<MethodSerialization> record, bool remember) {
    if (remember) rememberMethodsToSend_.push_back(record);
    methodsToSend_.push_back(std::move(record));
}

void Net::ForgetRemembered(const NetworkObject& object, std::span<const std::uint8_t> methods, const MethodSerialization* keep) {
    std::erase_if(rememberMethodsToSend_, [&](const std::shared_ptr<MethodSerialization>& record) {
        // Records of other objects stay, and so does `keep`. With methods 3 and 5 given, this
        // object's remembered call of method 3 is dropped and its call of method 4 remains; a
        // record that is not a `SimpleMethodSerialization` remains as well.
        if (record.get() == keep || record->obj.TryGet() != &object) return false;
        const auto* call = dynamic_cast<const SimpleMethodSerialization*>(record.get());
        return call != nullptr && std::find(methods.begin(), methods.end(), call->method.id) != methods.end();
    });
}

// --- the transport's side ---

ReliableUdpClient_OLD::Callbacks Net::TransportCallbacks() {
    // The lambdas hold a bare `this`, so they may be called only while the session lives.
    // Connection and disconnect go through virtual methods, which lets `Client` add its own
    // handling.
    ReliableUdpClient_OLD::Callbacks callbacks;
    callbacks.compliteConnection = [this](const ReliableUdpClient_OLD::ConnectionPtr& c) { CompliteConnectionCallback(c); };
    callbacks.disconnect = [this](const ReliableUdpClient_OLD::ConnectionPtr& c, std::uint8_t t1, std::uint8_t t2) { DisconnectCallback(c, t1, t2); };
    callbacks.reconnect = [this](const ReliableUdpClient_OLD::ConnectionPtr& a, const ReliableUdpClient_OLD::ConnectionPtr& b) {
        ReconnectConnectionCallback(a, b);
    };
    callbacks.getData = [this](std::span<const std::uint8_t> d, std::size_t o, const ReliableUdpClient_OLD::ConnectionPtr& c) { GetUnReliableData(d, o, c); };
    callbacks.getReliableData = [this](std::span<const std::uint8_t> d, std::size_t o, const ReliableUdpClient_OLD::ConnectionPtr& c) {
        GetReliableData(d, o, c);
    };
    return callbacks;
}

// On the main thread the action runs at once, ahead of any still queued. From another thread it
// goes to `post_` if one is set, and otherwise waits in `posted_` for `RunPostedActions`.
void Net::ToMainThread(MainThreadAction action) {
    if (std::this_thread::get_id() == mainThread_) {
        action();
        return;
    }
    // A posted action can come up after the session has gone. The weak pointer and the flag are
    // checked first, so the captured `this` is not touched in that case.
    std::weak_ptr<bool> alive = alive_;
    auto guarded = [alive, action = std::move(action)] {
        if (auto still = alive.lock(); still && *still) action();
    };
    if (post_) {
        post_(std::move(guarded));
        return;
    }
    std::lock_guard guard(postedLock_);
    posted_.push_back(std::move(guarded));
}

void Net::RunPostedActions() {
    std::vector<MainThreadAction> actions;
    {
        std::lock_guard guard(postedLock_);
        // The queue is swapped out so that actions run without the lock and other threads can go
        // on posting. If an action turns the network off, the nested call from `TurnOffNetwork`
        // finds these entries gone and does not run them twice.
        actions.swap(posted_);
    }
    for (auto& action : actions) {
        try {
            action();
        } catch (const std::exception& error) {
            platform::LogError(kModule, std::string("posted action: ") + error.what());
        }
    }
}

int ConnectionCount(const std::unique_ptr<ReliableUdpClient_OLD>& transport) {
    return transport ? static_cast<int>(transport->Connections().size()) : 0;
}

void Net::CompliteConnectionCallback(const ReliableUdpClient_OLD::ConnectionPtr& connection) {
    ToMainThread([this, connection] {
        if (connectionCallback_) connectionCallback_(connection);
        // The count is read when the action runs, not when the transport reported the connection,
        // so it can already include later changes.
        if (connectionsCountCange_) connectionsCountCange_(ConnectionCount(reliableUdpClient));
    });
}

void Net::ReconnectConnectionCallback(const ReliableUdpClient_OLD::ConnectionPtr& oldConnection,
                                      const ReliableUdpClient_OLD::ConnectionPtr& newConnection) {
    ToMainThread([this, oldConnection, newConnection] {
        if (reconnectCallback_) reconnectCallback_(oldConnection, newConnection);
    });
}

void Net::DisconnectCallback(const ReliableUdpClient_OLD::ConnectionPtr&, std::uint8_t type1, std::uint8_t type2) {
    ToMainThread([this, type1, type2] {
        // The owner hears the connection count before the disconnect codes.
        if (connectionsCountCange_) connectionsCountCange_(ConnectionCount(reliableUdpClient));
        if (disconnectCallback_) disconnectCallback_(type1, type2);
    });
}

void Net::GetUnReliableData(std::span<const std::uint8_t> data, std::size_t offset, const ReliableUdpClient_OLD::ConnectionPtr& connection) {
    platform::ByteReader reader(data.subspan(offset));
    std::vector<ReceivedValues> records;
    // A record is an object id (2 bytes), a count (1 byte) and that many 2-byte values, so three
    // values take 2 + 1 + 6 = 9 bytes. Records are collected first and queued after the loop: if
    // reading throws part way, none of the message is queued.
    while (!reader.AtEnd()) {
        ReceivedValues record;
        record.objectId = reader.I16();
        const std::size_t count = reader.CheckedCount(reader.U8(), 2, NetworkObject::kMaxValues);
        record.values.resize(count);
        for (auto& value : record.values) value = reader.I16();
        record.senderId = connection ? connection->ConnectionId() : std::int16_t{-1};
        records.push_back(std::move(record));
    }
    std::lock_guard guard(receivedLock_);
    for (auto& record : records) valuesIn_.push_back(std::move(record));
}

void Net::GetReliableData(std::span<const std::uint8_t> data, std::size_t offset, const ReliableUdpClient_OLD::ConnectionPtr& connection) {
    platform::ByteReader reader(data.subspan(offset));
    const std::int16_t connectionId = connection ? connection->ConnectionId() : std::int16_t{-1};
    // A message's calls are handed to the main thread together, so a frame never runs part of
    // one: a newer call that replaces an older one of the same message must find it waiting.
    std::vector<std::shared_ptr<MethodRPC>> records;
    auto handOver = [&] {
        std::lock_guard guard(receivedLock_);
        for (auto& record : records) methodsToRun_.push_back(std::move(record));
        records.clear();
    };
    try {
        while (!reader.AtEnd()) {
            // Decoding runs without `receivedLock_`, which `TemplateOf` and `AddPendingCreation`
            // take themselves. A null record is left out.
            auto record = MethodRPC::GetMethodRPC(*this, reader, connection, connectionId);
            if (record) records.push_back(std::move(record));
        }
    } catch (...) {
        handOver();  // the calls before an undecodable one still run
        throw;
    }
    handOver();
}

// --- the frame step's parts ---

void Net::RunReceivedCalls() {
    // Works on a copy in three steps: a backward pass drops outdated calls, a forward pass runs
    // the rest, and the finished ones are then erased from the queue. Calls the time budget does
    // not reach stay in `methodsToRun_` in their order.
    std::vector<std::shared_ptr<MethodRPC>> copy;
    {
        std::lock_guard guard(receivedLock_);
        copy = methodsToRun_;
    }
    const std::uint32_t start = RealtimeMilliseconds();
    auto overBudget = [&] { return Elapsed(RealtimeMilliseconds(), start) > kRunBudgetMs; };
    std::vector<bool> removed(copy.size(), false);
    std::vector<std::shared_ptr<MethodRPC>> done;
    auto remove = [&](std::size_t i) {
        removed[i] = true;
        done.push_back(copy[i]);
    };

    // Goes from the newest call to the oldest, so a later call decides the fate of earlier ones.
    // If the budget ends this pass early, the calls not looked at are kept.
    for (std::size_t i = copy.size(); i-- > 0 && !overBudget();) {
        if (removed[i]) continue;
        auto* call = dynamic_cast<MethodRunRPC*>(copy[i].get());
        if (call == nullptr) continue;
        if (call->NeedSkip()) {
            remove(i);
            continue;
        }
        // A destroy whose object's creation is still waiting cancels both, along with the object's
        // calls between them. From create 12, call on 12, call on 9, destroy 12, just the call on
        // 9 is left. Without a waiting creation the destroy runs as usual.
        if (call->isDestroy && i > 0) {
            std::size_t creation = copy.size();
            for (std::size_t j = 0; j < i; ++j) {
                if (!removed[j] && copy[j]->idObject == call->idObject && dynamic_cast<CreateObjectRPC*>(copy[j].get())) {
                    creation = j;
                    break;
                }
            }
            if (creation < copy.size()) {
                static_cast<CreateObjectRPC*>(copy[creation].get())->SkipCreate();
                for (std::size_t j = creation; j <= i; ++j) {
                    if (!removed[j] && copy[j]->idObject == call->idObject) remove(j);
                }
                continue;
            }
        }
        // Drops earlier calls of the same method on the same object if both are marked
        // replaceable. With method 2 called on objects 4, 7 and 4 again, the first call goes and
        // the other two run.
        if (call->newReplacesOld) {
            for (std::size_t j = 0; j < i; ++j) {
                auto* older = dynamic_cast<MethodRunRPC*>(copy[j].get());
                if (!removed[j] && older && older->idObject == call->idObject && older->idM == call->idM && older->newReplacesOld) remove(j);
            }
        }
    }

    bool creationRan = false;
    for (std::size_t i = 0; i < copy.size(); ++i) {
        if (removed[i]) continue;
        const bool isCreation = dynamic_cast<CreateObjectRPC*>(copy[i].get()) != nullptr;
        // Past the budget, the pass stops unless a creation has run in it; then it goes on up to
        // the next creation, so a new object gets the calls queued behind it in the same frame.
        // With create A, call A, create B and the time used up by the first, call A still runs and
        // create B waits.
        if (overBudget() && (!creationRan || isCreation)) break;
        // One failing call must not hold up the rest.
        try {
            copy[i]->Invoke();
        } catch (const std::exception& error) {
            platform::LogWarning(kModule,
                                 "a received call on object " + std::to_string(copy[i]->idObject) + " failed: " + error.what());
        } catch (...) {
            platform::LogWarning(kModule, "a received call on object " + std::to_string(copy[i]->idObject) + " failed");
        }
        creationRan = creationRan || isCreation;
        // A call that threw counts as done too and is not tried again.
        done.push_back(copy[i]);
    }

    // One pass over the queue: calls that came in meanwhile stay for the next frame.
    const std::unordered_set<const MethodRPC*> finished = [&done] {
        std::unordered_set<const MethodRPC*> set;
        set.reserve(done.size());
        for (const auto& call : done) set.insert(call.get());
        return set;
    }();
    std::lock_guard guard(receivedLock_);
    // `copy` still owns the finished calls, so a call that arrived meanwhile cannot share an
    // address with one of them.
    std::erase_if(methodsToRun_, [&finished](const auto& entry) { return finished.contains(entry.get()); });
}

void Net::ApplyValues(std::int16_t objectId, std::vector<std::int16_t> values, std::int16_t) {
    if (auto* object = Find(objectId)) {
        object->serverToClient = std::move(values);
        object->hasDataToGet = true;
        return;
    }
    // Values can arrive before their object exists. One entry is kept for an object id: newer
    // values replace the waiting ones and renew the deadline, `kValueCacheSeconds` from now.
    auto cached = std::find_if(getDataCache_.begin(), getDataCache_.end(), [objectId](const auto& e) { return e.objectId == objectId; });
    if (cached == getDataCache_.end()) cached = getDataCache_.insert(getDataCache_.end(), SimpleDataCache{objectId, 0, {}});
    cached->data = std::move(values);
    cached->time = FrameTime() + kValueCacheSeconds;
}

void Net::ApplyReceivedValues() {
    std::vector<ReceivedValues> values;
    {
        std::lock_guard guard(receivedLock_);
        values.swap(valuesIn_);
    }
    for (auto& record : values) ApplyValues(record.objectId, std::move(record.values), record.senderId);
}

void Net::ApplyCachedValues() {
    const float now = FrameTime();
    std::vector<SimpleDataCache> waiting;
    for (auto& entry : getDataCache_) {
        if (auto* object = Find(entry.objectId)) {
            object->serverToClient = std::move(entry.data);
            object->hasDataToGet = true;
        } else if (entry.time > now) {
            // `time` is a deadline: an entry whose object is still missing is kept until then and
            // dropped afterwards.
            waiting.push_back(std::move(entry));
        }
    }
    getDataCache_ = std::move(waiting);
}

void Net::TakeSends() {
    // The packages are written here, on the main thread, so that the sender thread never touches
    // an object: it only sends the bytes. The sender clears what it sent.
    if (pendingCalls_.empty()) unsentCalls_.clear();
    if (!pendingValues_.empty()) {
        // A value package not sent yet is replaced by this one, so its objects go in again.
        for (const std::int16_t objectId : unsentValueIds_) {
            // Say the unsent package held objects 3 and 5 and only 5 has changed since. Marking
            // both again puts 3 into the new package, where its values would otherwise be lost.
            if (auto* object = Find(objectId)) object->hasDataToSend = true;
        }
    }
    unsentValueIds_.clear();
    platform::ByteWriter values;
    values.U8(0);  // the transport writes its type byte here
    WriteValuePackage(values, ServerRole());
    platform::ByteWriter calls;
    for (auto& record : methodsToSend_) record->ToBytes(calls);
    // Keeps the records whose bytes wait in `pendingCalls_`; they are let go at the start of a
    // later call that finds those bytes sent.
    unsentCalls_.insert(unsentCalls_.end(), methodsToSend_.begin(), methodsToSend_.end());
    methodsToSend_.clear();
    // The leading byte is there even without a record, so a size of 1 means nothing to send.
    // Values replace the waiting package because the newest state is enough, while calls are
    // appended below so that none is lost.
    if (values.Size() > 1) pendingValues_ = values.Take();
    if (calls.Size() > 0) {
        auto written = calls.Take();
        pendingCalls_.insert(pendingCalls_.end(), written.begin(), written.end());
    }
}

void Net::WriteValuePackage(platform::ByteWriter& writer, bool asServer) {
    for (const auto& ref : safeObjects_) {
        auto* object = ref.TryGet();
        if (object == nullptr || object->destoyed || !object->hasDataToSend) continue;
        // Clears the mark as the values are written; the id noted below lets `TakeSends` set it
        // again if the package is replaced before it is sent.
        object->hasDataToSend = false;
        const auto& values = asServer ? object->serverToClient : object->clientToServer;
        // The count written and the loop below share this capped number, which keeps the layout in
        // step with what `GetUnReliableData` reads.
        const std::size_t count = std::min(values.size(), NetworkObject::kMaxValues);
        unsentValueIds_.push_back(object->id);
        writer.I16(object->id);
        writer.U8(static_cast<std::uint8_t>(count));
        for (std::size_t i = 0; i < count; ++i) writer.I16(values[i]);
    }
}

void Net::SenderLoop() {
    platform::SetCurrentThreadName("Net.SendAndControll");
    while (connectionState == ConnectionState::Connect) {
        myMonitor->WaitInOther();
        // `TurnOffNetwork` may have changed the state while this thread waited, and nothing may be
        // sent after that.
        if (connectionState != ConnectionState::Connect) break;
        try {
            if (!pendingValues_.empty()) SendData(pendingValues_);
            // An empty buffer is how `TakeSends` learns that the bytes were sent. The buffers have
            // no lock; the two threads use them in turns.
            pendingValues_.clear();
            if (!pendingCalls_.empty()) SendReliableData(pendingCalls_);
            pendingCalls_.clear();
            SendAndControllAdvAction();
        } catch (const std::exception& error) {
            platform::LogError(kModule, std::string("Error SendAndControll  isServer=") + (ServerRole() ? "True " : "False ") + error.what());
            // Lifts the count far above the client's watchdog limit, so the main thread ends the
            // session in its next frame; this thread just leaves its loop.
            errorCount += 99999;
            break;
        }
        myMonitor->UnblockInOtherThread();
        // Once the sides no longer take turns (the game is quitting), the loop paces itself until
        // the session is turned off, instead of spinning on a core.
        if (!myMonitor->Open()) std::this_thread::sleep_for(std::chrono::milliseconds(MyMonitor::kSleepTimeMs));
    }
    // Reached on each way out of the loop, so that the main thread is not left waiting for a
    // sender that has ended.
    myMonitor->UnblockInOtherThread();
    myMonitor->CloseInOtherThread();
}

// --- turning off ---

void Net::TurnOffNetwork() {
    if (connectionState != ConnectionState::Disconnected) {
        // Changed first, so that the sender loop sees it and a nested call, from an owner's
        // callback for example, skips this block.
        connectionState = ConnectionState::Disconnected;
        {
            std::lock_guard guard(allNetLock);
            std::erase(allNetInProcess, this);
        }
        if (reliableUdpClient) reliableUdpClient->Close();
        // The monitor is closed before the join, because a sender still waiting for its turn would
        // otherwise keep `join` from returning.
        if (myMonitor) myMonitor->CloseInMainThread();
        if (sender_.joinable()) sender_.join();
        portServer = kLobbyPort;
        // No further frame step will run, so this is the last chance for actions queued during
        // closing, such as the owner's disconnect callback.
        RunPostedActions();
    }
    // Also for objects made while no connection ran: none may keep a pointer to this session.
    DestroyObjects();
    DestroySelf();
}

void Net::DestroyObjects() {
    // The list is moved out first, because destroying an object can lead to `Unregister`, which
    // edits `safeObjects_` and would break this loop. Clearing `network` before `Destroy` keeps
    // the object's teardown away from the session.
    auto objects = std::move(safeObjects_);
    safeObjects_.clear();
    for (const auto& ref : objects) {
        auto* object = ref.TryGet();
        if (object == nullptr) continue;
        object->network = nullptr;
        object->destoyed = true;
        if (!object->GetObject().BeingDestroyed()) GetWorld().Destroy(object->GetObject());
    }
    std::lock_guard guard(receivedLock_);
    templates_.clear();
}

void Net::DestroySelf() {
    // Turning off destroys the object and destroying it turns off again through `OnDisable` and
    // `OnDestroyed`; the flag ends that circle.
    if (destroying_ || GetObject().BeingDestroyed()) return;
    destroying_ = true;
    GetWorld().Destroy(GetObject());
}

void Net::OnDisable() { TurnOffNetwork(); }
void Net::OnDestroyed() {
    // Set first, so that `DestroySelf` at the end of `TurnOffNetwork` does not ask the world to
    // destroy an object that is already going.
    destroying_ = true;
    TurnOffNetwork();
}
void Net::OnQuit() { TurnOffNetwork(); }

}  // namespace MyFramework::Network

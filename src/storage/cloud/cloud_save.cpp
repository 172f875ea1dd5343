// The cloud-save client: requests, the fall-over between the servers, replies and the mirror.
#include "storage/cloud/cloud_save.h"

#include <algorithm>
#include <map>
#include <memory>
#include <mutex>
#include <utility>

#include "framework/core/my_corutine.h"
#include "net/transport/request_transport.h"
#include "platform/log/log_sink.h"
#include "storage/cloud/cloud_messages.h"
#include "storage/prefs/player_prefs.h"

namespace MyFramework::Network {
namespace {

namespace Messages = CloudMessages;
constexpr const char* kModule = "cloud";
constexpr int kMirrorDocument = 3;

/// One request's send: the message, its targets' outcome and what to run on either.
struct SendCall {
    CloudSave::Bytes message;
    // True while the call may go to the active server alone. SendFromClient clears it once the
    // call goes to the whole server list, and it is not set again.
    bool eazySend = true;
    // Runs at most once, on the first acknowledgement, whichever server sends it.
    std::function<void()> complite;
    std::function<void()> error;
    std::function<void()> acknowledged;  // on every acknowledgement (a get starts its answer wait)
    // Give-ups in the current round of sends; `error` runs when it reaches `targets`.
    std::size_t errorCount = 0;
    std::size_t targets = 0;
};

// A get waiting for its reply. Whoever removes it from the map owns the callback, so a reply, a
// failed send and a time-out cannot each answer the same request.
struct PendingGet {
    CloudSave::GetCallback callback;
    // Empty until a server acknowledges the request. The answer time-out counts from here, so it
    // does not run while delivery itself is still undecided.
    std::optional<std::uint32_t> acknowledgedAt;
};

struct PendingAll {
    std::int32_t id = 0;
    CloudSave::AllCallback callback;
    std::optional<std::uint32_t> acknowledgedAt;
};

struct ClientState {
    std::mutex lock;  // servers, pending requests, the transport pointer
    std::vector<platform::UdpAddress> servers{*platform::UdpAddress::Parse("127.0.0.1", CloudSave::kPort),
                                              *platform::UdpAddress::Parse("127.0.0.2", CloudSave::kPort)};
    CloudSave::Bytes secret;
    // Null means the system clock.
    const NetClock* clock = nullptr;
    // Null until StartClient succeeds and again after Close; IsStarted reports just this.
    std::shared_ptr<ReliableUdpClient> udpClient;
    // The server that acknowledged last. While empty, a request goes to every server in the list.
    std::optional<platform::UdpAddress> activeServer;  // main thread
    // Shared by gets and get-alls and incremented before use, so the first id is 1 and the two
    // kinds do not reuse each other's ids.
    std::int32_t actionID = 0;                         // main thread
    std::map<std::int32_t, PendingGet> actionWithDatas;
    std::optional<PendingAll> actionAllData;
};

ClientState& State() {
    static ClientState state;
    return state;
}

// Takes no lock itself, because the `acknowledged` handlers call it while they already hold the
// non-recursive mutex.
const NetClock& Clock() {
    ClientState& state = State();
    return state.clock ? *state.clock : SystemNetClock();
}

// The transport's handlers pass through here, which is why `SendCall` and `activeServer` need no
// lock.
void OnMainThread(std::function<void()> work) { MyCorutine::AddActionInMainThread(std::move(work), MyCorutine::Type::All); }

// Accepts an empty function, and logs an exception instead of letting it out, so a failing
// follow-up does not stop the steps after it.
void RunGuarded(const std::function<void()>& action) {
    if (!action) return;
    try {
        action();
    } catch (const std::exception& failure) {
        platform::LogWarning(kModule, std::string("a request's follow-up failed: ") + failure.what());
    }
}

// Locks the state, so it must not be called with the lock held.
std::string PlayerField(const std::string& playerId) {
    std::lock_guard guard(State().lock);
    return Messages::PlayerField(playerId, State().secret);
}

// Returns a shared_ptr copy, so the client outlives the caller's use of it even if Close drops the
// state's pointer meanwhile. Throws when there is no client.
std::shared_ptr<ReliableUdpClient> Transport() {
    std::lock_guard guard(State().lock);
    if (!State().udpClient) throw std::runtime_error("the cloud-save client is not started");
    return State().udpClient;
}

// Sends to the active server alone if there is one, otherwise to all servers at once. With servers
// A and B and A active, a give-up by A clears it and sends the same message to both; one
// acknowledgement then completes the call, and `error` runs only after both give up. Runs on the
// main thread and throws if the client is not started.
void SendFromClient(const std::shared_ptr<SendCall>& call) {
    ClientState& state = State();
    const auto transport = Transport();
    std::vector<platform::UdpAddress> targets;
    if (call->eazySend && state.activeServer) {
        targets.push_back(*state.activeServer);
    } else {
        // Also cleared when there was no active server, so a give-up in this round is counted
        // instead of starting another round.
        call->eazySend = false;
        std::lock_guard guard(state.lock);
        targets = state.servers;
    }
    call->targets = targets.size();
    call->errorCount = 0;
    for (const platform::UdpAddress& target : targets) {
        auto acknowledged = [call, target] {
            OnMainThread([call, target] {
                State().activeServer = target;
                RunGuarded(call->acknowledged);
                // Taken out before it runs, so a second server's acknowledgement finds nothing to
                // repeat. The explicit null is needed because a moved-from std::function has an
                // unspecified value.
                auto complite = std::move(call->complite);
                call->complite = nullptr;
                RunGuarded(complite);
            });
        };
        auto gaveUp = [call, target] {
            OnMainThread([call, target] {
                ClientState& s = State();
                // Another request may have made a different server active since this send; that
                // choice is kept.
                if (s.activeServer == target) s.activeServer.reset();
                if (call->eazySend) {
                    call->eazySend = false;
                    try {
                        // Runs later than the original call, so a client closed in the meantime
                        // makes this throw; the failure then goes to `error`, as no caller is left
                        // to catch it.
                        SendFromClient(call);
                    } catch (const std::exception&) {
                        RunGuarded(std::exchange(call->error, nullptr));
                    }
                    return;
                }
                // With two targets the first give-up makes 1 < 2 and returns, and the second makes
                // 2 and reports. If one server acknowledged, the count stays below the target
                // number.
                if (++call->errorCount < call->targets) return;
                RunGuarded(std::exchange(call->error, nullptr));
            });
        };
        transport->SendReliableDataWithoutConnect_new(MyIPEndPoint(target), call->message, false, gaveUp, acknowledged);
    }
}

// Finds and erases under one lock, so two threads cannot both get the same callback. The caller
// runs it after the lock is released.
std::optional<PendingGet> TakeGet(std::int32_t id) {
    std::lock_guard guard(State().lock);
    auto found = State().actionWithDatas.find(id);
    if (found == State().actionWithDatas.end()) return std::nullopt;
    PendingGet pending = std::move(found->second);
    State().actionWithDatas.erase(found);
    return pending;
}

// An empty id takes whatever waits; a given id takes it only on a match, so a late reply to a
// replaced get-all leaves the newer one in place.
std::optional<PendingAll> TakeAll(std::optional<std::int32_t> id) {
    std::lock_guard guard(State().lock);
    auto& slot = State().actionAllData;
    if (!slot || (id && slot->id != *id)) return std::nullopt;
    return std::exchange(slot, std::nullopt);
}

}  // namespace

void CloudSave::SetServers(std::vector<platform::UdpAddress> servers) {
    std::lock_guard guard(State().lock);
    State().servers = std::move(servers);
}

std::vector<platform::UdpAddress> CloudSave::Servers() {
    std::lock_guard guard(State().lock);
    return State().servers;
}

void CloudSave::SetSecret(Bytes secret) {
    std::lock_guard guard(State().lock);
    State().secret = std::move(secret);
}

void CloudSave::SetClock(const NetClock* clock) {
    std::lock_guard guard(State().lock);
    State().clock = clock;
}

// Calling it again while started changes nothing and returns true. On failure the pointer stays
// null, so a later call can try again.
bool CloudSave::StartClient() {
    ClientState& state = State();
    std::lock_guard guard(state.lock);
    if (state.udpClient) return true;
    try {
        ReliableUdpClient::Options options;
        options.clock = state.clock;
        auto client = std::make_shared<ReliableUdpClient>(options);
        // Set before Start, so no payload can arrive without a handler.
        client->SetGetWithoutConnectionReliableDataCallback(
            [](std::span<const std::uint8_t> payload, const ReliableUdpClient::Address& sender,
               const ReliableUdpClient::ConnectionPtr&) { GetDataFromServer(payload, sender.address.Endpoint()); });
        client->Start();
        state.udpClient = std::move(client);
        return true;
    } catch (const std::exception& failure) {
        platform::LogError(kModule, std::string("the cloud-save client cannot start: ") + failure.what());
        return false;
    }
}

// Drops the waiting gets and get-all without running their callbacks.
void CloudSave::Close() {
    std::shared_ptr<ReliableUdpClient> client;
    {
        std::lock_guard guard(State().lock);
        client = std::move(State().udpClient);
        State().udpClient.reset();
        State().actionWithDatas.clear();
        State().actionAllData.reset();
    }
    State().activeServer.reset();
    // Closed outside the lock, because the receive handler takes the same lock and could otherwise
    // block against a close that waits for it.
    if (client) client->Close();
}

bool CloudSave::IsStarted() {
    std::lock_guard guard(State().lock);
    return State().udpClient != nullptr;
}

// Lets one document hold several players: "gpg_1" and "MainData" give "gpg_1_MainData".
std::string CloudSave::MirrorKey(std::string_view playerId, std::string_view name) {
    return std::string(playerId) + "_" + std::string(name);
}

CloudSave::Bytes CloudSave::MirrorValue(std::string_view playerId, std::string_view name) {
    return MyPlayerPrefs::GetBytesFromFile(kMirrorDocument, MirrorKey(playerId, name));
}

// With an empty player id nothing is sent and neither callback runs. When the mirror already
// matches, `done` runs before this returns; otherwise it runs later from the main-thread queue.
void CloudSave::SendToCloud(const std::string& playerId, const std::string& name, const Bytes& data, std::function<void()> done,
                            std::function<void()> failed) {
    if (playerId.empty()) return;
    if (MirrorValue(playerId, name) == data) {
        RunGuarded(done);  // the servers hold these bytes already
        return;
    }
    auto call = std::make_shared<SendCall>();
    call->message = Messages::StoreRequest(PlayerField(playerId), name, data);
    call->complite = [key = MirrorKey(playerId, name), data, done = std::move(done)] {
        // Written only after an acknowledgement. A failed upload leaves the old value, so the next
        // call with the same bytes still differs from the mirror and is sent. It comes before
        // `done`, which may then rely on the new value.
        MyPlayerPrefs::SetBytesFromFile(kMirrorDocument, key, data);
        RunGuarded(done);
    };
    call->error = std::move(failed);
    SendFromClient(call);
}

// Sent without looking at the mirror, so a record missing there is still deleted in the cloud. The
// mirror entry goes only once a server acknowledges.
void CloudSave::DeleteFromCloud(const std::string& playerId, const std::string& name, std::function<void()> done,
                                std::function<void()> failed) {
    if (playerId.empty()) return;
    auto call = std::make_shared<SendCall>();
    call->message = Messages::DeleteRequest(PlayerField(playerId), name);
    call->complite = [key = MirrorKey(playerId, name), done = std::move(done)] {
        MyPlayerPrefs::DeleteKeyFromFile(kMirrorDocument, key);
        RunGuarded(done);
    };
    call->error = std::move(failed);
    SendFromClient(call);
}

// The callback gets Error at once for an empty player id, on the main thread for a failed send,
// and on the transport's receive thread for a reply.
void CloudSave::GetFromCloud(const std::string& playerId, const std::string& name, GetCallback callback) {
    if (playerId.empty()) {
        if (callback) callback(CloudSaveStatus::Error, std::nullopt);
        return;
    }
    ClientState& state = State();
    const std::int32_t id = ++state.actionID;
    {
        std::lock_guard guard(state.lock);
        // Registered before the send, because the reply can arrive on the receive thread before
        // SendFromClient returns.
        state.actionWithDatas[id] = PendingGet{std::move(callback), std::nullopt};
    }
    auto call = std::make_shared<SendCall>();
    call->message = Messages::GetRequest(PlayerField(playerId), name, id);
    call->acknowledged = [id] {
        std::lock_guard guard(State().lock);
        auto found = State().actionWithDatas.find(id);
        // The reply may already have removed the entry, and when both servers acknowledge, the
        // first time is kept so the wait is not extended.
        if (found != State().actionWithDatas.end() && !found->second.acknowledgedAt) {
            found->second.acknowledgedAt = Clock().RealtimeMilliseconds();
        }
    };
    call->error = [id] {
        if (auto pending = TakeGet(id); pending && pending->callback) pending->callback(CloudSaveStatus::Error, std::nullopt);
    };
    try {
        SendFromClient(call);
    } catch (...) {
        // Removed without running the callback, since the exception already tells the caller that
        // the request failed.
        TakeGet(id);
        throw;
    }
}

void CloudSave::GetAllDataCloud(const std::string& playerId, AllCallback callback) {
    if (playerId.empty()) {
        platform::LogInfo(kModule, "GetAllDataCloud... error");
        if (callback) callback(CloudSaveStatus::Error, std::nullopt);
        return;
    }
    platform::LogInfo(kModule, "GetAllDataCloud...");
    ClientState& state = State();
    const std::int32_t id = ++state.actionID;
    // There is one slot, so a newer get-all ends the earlier one with Error. This happens outside
    // the lock, which the callback may need itself.
    if (auto earlier = TakeAll(std::nullopt); earlier && earlier->callback)
        earlier->callback(CloudSaveStatus::Error, std::nullopt);
    {
        std::lock_guard guard(state.lock);
        state.actionAllData = PendingAll{id, std::move(callback), std::nullopt};
    }
    auto call = std::make_shared<SendCall>();
    call->message = Messages::GetAllRequest(PlayerField(playerId), id);
    call->acknowledged = [id] {
        std::lock_guard guard(State().lock);
        auto& slot = State().actionAllData;
        if (slot && slot->id == id && !slot->acknowledgedAt) slot->acknowledgedAt = Clock().RealtimeMilliseconds();
    };
    call->complite = [] { platform::LogInfo(kModule, "SendFromClient... complite"); };
    call->error = [id] {
        platform::LogInfo(kModule, "SendFromClient... error");
        if (auto pending = TakeAll(id); pending && pending->callback) pending->callback(CloudSaveStatus::Error, std::nullopt);
    };
    try {
        SendFromClient(call);
    } catch (...) {
        TakeAll(id);
        throw;
    }
}

// Runs on the transport's receive thread. A reply whose id no longer waits, such as the second
// server's answer to the same get or one after the time-out, is ignored.
void CloudSave::GetDataFromServer(std::span<const std::uint8_t> payload, const platform::UdpAddress& sender) {
    {
        std::lock_guard guard(State().lock);
        const auto& servers = State().servers;
        // Compares against the configured list, not the active server, because a request sent to
        // all may be answered by any of them.
        if (std::find(servers.begin(), servers.end(), sender) == servers.end()) {
            platform::LogWarning(kModule, "a reply from " + sender.ToString() + ", which is no cloud server, is dropped");
            return;
        }
    }
    auto reply = Messages::ReadReply(payload);
    if (!reply) {
        platform::LogWarning(kModule, "a reply of " + std::to_string(payload.size()) + " bytes from " + sender.ToString() +
                                          " does not read; dropped");
        return;
    }
    switch (reply->kind) {
        case Messages::ReplyKind::Data:
            if (auto pending = TakeGet(reply->requestId); pending && pending->callback) {
                pending->callback(CloudSaveStatus::Correct, std::move(reply->data));
            }
            break;
        case Messages::ReplyKind::NoFoundData:
            if (auto pending = TakeGet(reply->requestId); pending && pending->callback) {
                // Correct with no value means the server has no such record; Error is kept for
                // requests that got no answer.
                pending->callback(CloudSaveStatus::Correct, std::nullopt);
            }
            break;
        case Messages::ReplyKind::AllData:
            if (auto pending = TakeAll(reply->requestId); pending && pending->callback) {
                std::vector<Data> records;
                records.reserve(reply->records.size());
                for (auto& record : reply->records) records.push_back({std::move(record.name), std::move(record.data)});
                pending->callback(CloudSaveStatus::Correct, std::move(records));
            }
            break;
    }
}

// Ends requests that were acknowledged but not answered within `kAnswerMs`. Those without an
// acknowledgement are left to the send's own give-up path. Nothing here repeats the check, so it
// has to be called regularly.
void CloudSave::ExpireUnanswered() {
    const std::uint32_t now = Clock().RealtimeMilliseconds();
    std::vector<GetCallback> expired;
    std::optional<PendingAll> expiredAll;
    {
        std::lock_guard guard(State().lock);
        auto& gets = State().actionWithDatas;
        for (auto it = gets.begin(); it != gets.end();) {
            if (it->second.acknowledgedAt && Elapsed(now, *it->second.acknowledgedAt) > kAnswerMs) {
                // The callback is moved out before the erase, which destroys the entry; erase
                // returns the next iterator, so the loop must not advance it again.
                expired.push_back(std::move(it->second.callback));
                it = gets.erase(it);
            } else {
                ++it;
            }
        }
        auto& all = State().actionAllData;
        if (all && all->acknowledgedAt && Elapsed(now, *all->acknowledgedAt) > kAnswerMs) {
            expiredAll = std::exchange(all, std::nullopt);
        }
    }
    if (!expired.empty() || expiredAll)
        platform::LogWarning(kModule, "a cloud server acknowledged a request and never answered it");
    // Run after the lock is released, since a callback may start a new get, which takes the lock
    // and changes the map.
    for (auto& callback : expired) {
        if (callback) callback(CloudSaveStatus::Error, std::nullopt);
    }
    if (expiredAll && expiredAll->callback) expiredAll->callback(CloudSaveStatus::Error, std::nullopt);
}

}  // namespace MyFramework::Network

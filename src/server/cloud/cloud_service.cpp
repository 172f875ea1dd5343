/*
 * Serves cloud-save requests in a single pass through `Handle`: the sender's rate, the message's
 * form, the player's identity and the record name are checked in that order, and then the store is
 * read or changed. A check that fails goes to `Refuse`, which never returns, so code after a check
 * may rely on it having passed. Reads are answered with a message of their own, while a store or
 * delete succeeds by returning normally. `WithinRate` and `Refuse` share one table of per-sender
 * windows under `lock_`.
 */
#include "server/cloud/cloud_service.h"

#include <algorithm>
#include <chrono>
#include <stdexcept>
#include <string_view>

#include "platform/log/log_sink.h"
#include "server/store/clock_and_hex.h"
#include "storage/cloud/cloud_messages.h"

namespace vantrel::server {
namespace {

namespace Messages = MyFramework::Network::CloudMessages;
using MyFramework::Network::ReliableUdpClient;

constexpr std::uint32_t kWindowMs = 1000;
constexpr std::size_t kMaxSenders = 4096;  // a bound on the rate table, whatever arrives

// The view copies nothing, so the string must outlive it: in `Handle` the user id points into
// `pair`, which lives to the end of the call.
std::span<const std::uint8_t> AsBytes(const std::string& text) {
    return {reinterpret_cast<const std::uint8_t*>(text.data()), text.size()};
}

}  // namespace

CloudService::Limits CloudService::DefaultLimits() { return {Messages::kMaxRecordBytes, Messages::kMaxRecordsPerPlayer, 50}; }

CloudService::CloudService(ReliableUdpClient& transport, ::server::ServerStore& store,
                           const MyFramework::Network::NetClock* clock, Limits limits)
    : transport_(transport), store_(store), clock_(clock ? *clock : MyFramework::Network::SystemNetClock()), limits_(limits) {}

// Counts requests in a window that opens with a sender's first request and restarts once more than
// 1000 ms have passed. Refused requests count too: with a limit of 50, the 50th call in a window
// returns true and the 51st false.
bool CloudService::WithinRate(const std::string& sender) {
    const std::uint32_t now = clock_.RealtimeMilliseconds();
    std::lock_guard guard(lock_);
    if (windows_.size() >= kMaxSenders && !windows_.contains(sender)) {
        // Erasing a window this old loses no count, since the sender's next request would have
        // restarted it at zero anyway.
        std::erase_if(windows_,
                      [now](const auto& entry) { return MyFramework::Network::Elapsed(now, entry.second.start) > kWindowMs; });
        if (windows_.size() >= kMaxSenders) return false;
    }
    Window& window = windows_[sender];
    // A count of 0 marks an entry that was only just created; its start of 0 is no real time and
    // must not be measured against.
    if (window.count == 0 || MyFramework::Network::Elapsed(now, window.start) > kWindowMs) {
        window.start = now;
        window.count = 0;
    }
    return ++window.count <= limits_.requestsPerSecond;
}

void CloudService::Refuse(const std::string& sender, const std::string& why) {
    const std::uint32_t now = clock_.RealtimeMilliseconds();
    bool log = false;
    {
        std::lock_guard guard(lock_);
        Window& window = windows_[sender];
        // Without the flag, a `lastLog` of 0 would read as a line logged at time 0, and a first
        // refusal while the clock is still below 1000 ms would go unlogged.
        if (!window.logged || MyFramework::Network::Elapsed(now, window.lastLog) > kWindowMs) {
            window.logged = true;
            window.lastLog = now;
            log = true;
        }
    }
    if (log) platform::LogWarning("cloud", "request from " + sender + " refused: " + why);
    throw std::runtime_error(why);
}

void CloudService::MarkSignedIn(std::span<const std::uint8_t> userId) {
    // Only the games service's sign-in names a player "gpg_...", and the cloud role is where a
    // signed-in player's account first speaks with its credential: the server's record of that
    // id is then one of a signed-in player, whose votes in party contests count.
    static constexpr std::string_view kSignedInPrefix = "gpg_";
    // The size test comes first because `std::equal` reads four bytes of the id; an id that is the
    // bare prefix is not marked either.
    if (userId.size() <= kSignedInPrefix.size() || !std::equal(kSignedInPrefix.begin(), kSignedInPrefix.end(), userId.begin()))
        return;
    const auto player = store_.GetPlayer(userId);
    if (!player || player->Has(::server::kGamesSignedIn)) return;
    store_.SetFlags(userId, player->flags | ::server::kGamesSignedIn);
}

void CloudService::Handle(std::span<const std::uint8_t> message, const ReliableUdpClient::Address& sender) {
    const std::string from = sender.address.ToString();
    if (!WithinRate(from)) Refuse(from, "too many requests");
    const auto request = Messages::ReadRequest(message);
    if (!request) Refuse(from, "a message of " + std::to_string(message.size()) + " bytes is no request");
    const auto pair = Messages::SplitPlayerField(request->player);
    if (!pair || pair->id.empty()) Refuse(from, "no player id and secret");
    const auto userId = AsBytes(pair->id);
    const auto verdict = store_.CheckIdentity(userId, pair->secret, UnixNow());
    if (verdict != ::server::IdentityVerdict::Accepted && verdict != ::server::IdentityVerdict::Registered) {
        Refuse(from, "the secret does not match the player");
    }
    MarkSignedIn(userId);
    // Get-all addresses no single record, so its name field is not checked.
    if (request->kind != Messages::RequestKind::GetAll && !Messages::IsRecordName(request->name)) {
        Refuse(from, "no record is named so");
    }
    const auto& back = sender.address;
    switch (request->kind) {
        case Messages::RequestKind::Get: {
            const auto record = store_.GetCloudRecord(userId, request->name);
            const auto reply = record ? Messages::DataReply(request->requestId, record->data)
                                      : Messages::NoFoundReply(request->requestId);
            transport_.SendReliableDataWithoutConnect_new(back, reply, false, {}, {});
            break;
        }
        case Messages::RequestKind::Store: {
            if (request->data.size() > limits_.maxRecordBytes) Refuse(from, "a record above the byte cap");
            const auto result = store_.StoreCloudRecord(userId, request->name, request->data, UnixNow(),
                                                        limits_.maxRecordsPerPlayer);
            if (result == ::server::CloudPutResult::Full) Refuse(from, "the player's records are at their cap");
            if (result != ::server::CloudPutResult::Stored) Refuse(from, "the store could not keep the record");
            break;
        }
        case Messages::RequestKind::Delete:
            if (!store_.DeleteCloudRecord(userId, request->name)) Refuse(from, "the store could not delete the record");
            break;
        case Messages::RequestKind::GetAll: {
            // `ok` tells a failed listing from a player with no records, who gets an empty list as
            // the answer.
            bool ok = false;
            auto stored = store_.CloudRecords(userId, &ok);
            if (!ok) Refuse(from, "the store could not list the records");
            std::vector<Messages::Record> records;
            records.reserve(stored.size());
            for (auto& record : stored) records.push_back({std::move(record.name), std::move(record.data)});
            transport_.SendReliableDataWithoutConnect_new(back, Messages::AllDataReply(request->requestId, records), false, {},
                                                          {});
            break;
        }
    }
}

}  // namespace vantrel::server

/*
 * Runs the server side of the lobby: it admits or refuses each connection, gives an admitted
 * client its own lobby and chat objects, and serves the calls made on them. `Rights` judges a
 * call, so the moderator handlers do not test the caller's flag themselves. Room news waits in one
 * queue per connection and leaves at one record a frame through `OnFrame`; chat lines go out at
 * once and are kept for `ChatHistory`. Store, pool and party desk are optional. The caller's
 * player id is taken from its connect data, not from the arguments of a call.
 */
#include "server/lobby/lobby_session.h"

#include <algorithm>
#include <chrono>

#include "creature/parts/discharge_controller.h"
#include "creature/parts/passive_damage.h"
#include "creature/parts/poison_controller.h"
#include "framework/text/byte_converter.h"
#include "multiplayer/chat/network_chat.h"
#include "multiplayer/chat/system_lines.h"
#include "multiplayer/lobby/connect_data.h"
#include "multiplayer/lobby/lobby_manager.h"
#include "multiplayer/lobby/lobby_tuning.h"
#include "multiplayer/lobby/session_templates.h"
#include "platform/log/log_sink.h"
#include "server/lobby/chat_commands.h"
#include "server/rooms/room_pool.h"
#include "server/store/clock_and_hex.h"
#include "server/store/premium.h"

namespace vantrel::server {

using multiplayer::LobbyManager;
using multiplayer::NetworkChat;
using multiplayer::NetworkConstants;
using MyFramework::Network::CallArguments;
using MyFramework::Network::MethodRunRPC;
using MyFramework::Network::NetworkObject;
using MyFramework::Network::ReliableUdpClient_OLD;

namespace {
constexpr const char* kModule = "lobby";

void Refuse(const ReliableUdpClient_OLD::ConnectionPtr& connection, std::uint8_t reason, const std::string& why) {
    platform::LogWarning(kModule, "refused " + connection->Address().ToString() + ": " + why);
    connection->Disconnect(NetworkConstants::kRefused, reason);
}
}  // namespace

LobbySession::LobbySession() {
    SetCallRights(
        [this](const MethodRunRPC& call, NetworkObject& target, std::string& reason) { return Rights(call, target, reason); });
}

LobbySession::LobbySession(const LobbySession& other)
    : Server(other), store_(other.store_), pool_(other.pool_), maxPerAddress_(other.maxPerAddress_) {
    // The handler captures `this`, so a copy must install its own; one taken over from `other`
    // would ask that object for its store and pacing table. Members missing from the list above,
    // such as the room queues and the chat history, start fresh in the copy.
    SetCallRights(
        [this](const MethodRunRPC& call, NetworkObject& target, std::string& reason) { return Rights(call, target, reason); });
}

// Decodes the id anew from the connect data on each call. A missing connection or unreadable data
// gives an empty id, which `FlagsOf` treats as a player without rights.
std::vector<std::uint8_t> LobbySession::UserIdOf(const ReliableUdpClient_OLD::ConnectionPtr& connection) {
    if (!connection) return {};
    auto data = multiplayer::ConnectData::FromBytes(connection->UserId());
    return data ? data->userId : std::vector<std::uint8_t>{};
}

// Admission checks connect data, connections per address, identity and ban in that order. Each
// refusal returns before the base class is told of the connection, so a refused client gets no
// lobby objects. Without a store, the first two tests decide alone.
void LobbySession::CompliteConnectionCallback(const ReliableUdpClient_OLD::ConnectionPtr& connection) {
    if (!connection) return;
    auto data = multiplayer::ConnectData::FromBytes(connection->UserId());
    if (!data) {
        Refuse(connection, NetworkConstants::kRefusedConnectData, "connect data without a user id and secret");
        return;
    }
    {
        std::lock_guard guard(admissionLock_);
        std::size_t sameAddress = 0;
        for (const auto& other : reliableUdpClient->Connections()) {
            if (other->IsActive() && std::ranges::equal(other->Address().Address(), connection->Address().Address()))
                ++sameAddress;
        }
        if (sameAddress > maxPerAddress_) {
            Refuse(connection, NetworkConstants::kRefusedTooMany,
                   "more than " + std::to_string(maxPerAddress_) + " connections from the address");
            return;
        }
        if (store_ != nullptr) {
            const std::int64_t now = UnixNow();
            const auto verdict = store_->CheckIdentity(data->userId, data->secret, now);
            if (verdict == ::server::IdentityVerdict::Refused || verdict == ::server::IdentityVerdict::Failed) {
                Refuse(connection, NetworkConstants::kRefusedIdentity, "user " + Hex(data->userId) + " came without its secret");
                return;
            }
            if (verdict == ::server::IdentityVerdict::Registered)
                platform::LogInfo(kModule, "user " + Hex(data->userId) + " registered");
            // Asked after the identity check, so the ban and its length are told only to a client
            // that passed as that player.
            if (auto ban = store_->ActiveSanction(data->userId, ::server::SanctionKind::Ban, now)) {
                // Part days are rounded up, so one second left gives 1 day and 86401 seconds give
                // 2. The result travels in one byte, hence the clamp to 255.
                const std::int64_t days = std::clamp<std::int64_t>((ban->until - now + 86399) / 86400, 0, 255);
                platform::LogInfo(kModule,
                                  "refused " + connection->Address().ToString() + ": user " + Hex(data->userId) + " is banned");
                connection->Disconnect(kBanCode, static_cast<std::uint8_t>(days));
                return;
            }
        }
    }
    // Posted before the client is listed, so its objects exist when its first package is written.
    ToMainThread([this, connection] { MakeClientObjects(connection); });
    Server::CompliteConnectionCallback(connection);
}

void LobbySession::MakeClientObjects(const ReliableUdpClient_OLD::ConnectionPtr& connection) {
    // This runs later than the admission that posted it, and the client may have gone in the
    // meantime.
    if (!connection->IsActive()) return;
    auto* manager = InstantiateFor(static_cast<std::uint8_t>(multiplayer::LobbyTemplate::LobbyManager), connection);
    auto* chat = InstantiateFor(static_cast<std::uint8_t>(multiplayer::LobbyTemplate::NetworkChat), connection);
    const auto userId = UserIdOf(connection);
    if (auto* own = dynamic_cast<NetworkChat*>(chat)) {
        const std::int32_t hours = store_ != nullptr ? ::server::PremiumHoursLeft(*store_, userId, UnixNow()) : 0;
        if (hours > 0) SendPremiumData(*own, hours, userId);
    }
    if (manager == nullptr) return;
    if (pool_ == nullptr) return;
    // Rooms past the list package's 255 follow one a frame.
    auto& queue = roomQueues_[manager->userId];
    // Queues are keyed by the object's `userId`, which is the connection's number and not the
    // player's id. A queue left behind by an earlier connection of that number must not reach the
    // new client.
    queue.clear();
    for (const auto& room : pool_->RoomsPastList()) queue.push_back({room.port, room.ToBytes(), room.IsReadyToDestroy()});
}

// Only queues the record for each connected lobby object; `SendQueuedRooms` delivers it. Replacing
// a waiting entry in place keeps its turn and stops a busy room from filling the queue with
// outdated states.
void LobbySession::Announce(const multiplayer::Room& room) {
    const auto record = room.ToBytes();
    for (auto* object : Objects()) {
        if (auto* manager = dynamic_cast<LobbyManager*>(object); manager && manager->connection) {
            auto& queue = roomQueues_[manager->userId];
            // The newest state of a room replaces the one waiting, but a room's end is never
            // replaced by a new room opened on the same port: the end goes first.
            const auto same = std::ranges::find_if(queue, [&](const QueuedRoom& q) { return q.port == room.port && !q.ended; });
            if (same != queue.end()) {
                same->record = record;
                // Once this marks an entry as ended, the search above passes it by. If the room on
                // port 7000 ends and another opens there before the queue drains, two entries
                // wait: the end, then the new room.
                same->ended = room.IsReadyToDestroy();
            } else {
                queue.push_back({room.port, record, room.IsReadyToDestroy()});
            }
        }
    }
}

void LobbySession::SendQueuedRooms() {
    if (roomQueues_.empty()) return;
    std::unordered_map<std::int16_t, LobbyManager*> managers;
    for (auto* object : Objects()) {
        if (auto* manager = dynamic_cast<LobbyManager*>(object); manager && manager->connection)
            managers[manager->userId] = manager;
    }
    for (auto it = roomQueues_.begin(); it != roomQueues_.end();) {
        const auto found = managers.find(it->first);
        // An emptied queue stays until the next frame and is dropped here, as is one whose client
        // has left. `erase` returns the next entry, so the loop must not advance again.
        if (found == managers.end() || it->second.empty()) {
            it = roomQueues_.erase(it);
            continue;
        }
        LobbyManager& manager = *found->second;
        SendFunctionToClient(manager, LobbyManager::kSendRoom, manager.connection, {std::move(it->second.front().record)});
        it->second.pop_front();
        ++it;
    }
}

std::size_t LobbySession::QueuedRooms(std::int16_t connectionId) const {
    const auto found = roomQueues_.find(connectionId);
    return found == roomQueues_.end() ? 0 : found->second.size();
}

void LobbySession::NeedRoom(LobbyManager& asker, std::uint8_t levelCreature, std::int16_t mapFilter) {
    if (pool_ != nullptr) pool_->NeedRoom(asker.userId, levelCreature, mapFilter);
}

// Read from the store on each call, so a flag set or taken away counts from the next call on. No
// store, no id and no record all give 0, and with it no rights.
std::uint32_t LobbySession::FlagsOf(std::span<const std::uint8_t> userId) const {
    if (store_ == nullptr || userId.empty()) return 0;
    auto player = store_->GetPlayer(userId);
    return player ? player->flags : 0;
}

void LobbySession::PlayerData(LobbyManager& sender, const std::vector<std::uint8_t>& data) {
    // The flags are the server's own, and the ledger is merged by the server's rules with the
    // grants waiting for the player booked into it: the client adopts what comes back, and the
    // excess it claimed is shown to it. A grant thus reaches the player in this answer or stays
    // waiting for the next one, also when the client dies before it arrives.
    const auto userId = UserIdOf(sender.connection);
    const std::uint32_t flags = FlagsOf(userId);
    // Without a store the client gets its own block back unchanged, with an excess of 0.
    std::vector<std::uint8_t> block = data;
    std::int32_t excess = 0;
    if (store_ != nullptr) {
        std::vector<::server::Grant> delivered;
        auto merged = store_->MergeLedgerWithGrants(userId, data, delivered);
        if (!merged) {
            platform::LogWarning(kModule,
                                 "player data of connection " + std::to_string(sender.userId) + " is no ledger; not answered");
            return;
        }
        block = std::move(merged->block);
        excess = merged->excess;
        for (const auto& grant : delivered) {
            platform::LogInfo(kModule, "grant " + std::to_string(grant.id) + " delivered to user " + Hex(userId));
        }
    }
    const bool premium = store_ != nullptr && ::server::IsPremium(*store_, userId, UnixNow());
    CallArguments answer = {block, excess, premium, (flags & ::server::kModerator) != 0, userId};
    SendFunctionToClient(sender, LobbyManager::kPlayerData, sender.connection, answer);
    // The creator flag and the prizes waiting for the player follow the answer.
    if (parties_) parties_->Entered(sender);
}

std::vector<std::uint8_t> LobbySession::RoomList() { return pool_ != nullptr ? pool_->RoomList() : std::vector<std::uint8_t>{}; }

std::vector<float> LobbySession::TuningPackage() {
    return multiplayer::LobbyTuning::Write(ServerTunedValues{}, PoisonController::maxCountActiveOnClient,
                                           ElectricalDischargeController::maxCountActiveOnClient,
                                           PassiveDamage::maxCountActiveOnClient, extraAddress_, extraSlot_);
}

void LobbySession::SystemLine(NetworkChat& chat, const std::string& key, const std::vector<std::string>& arguments) {
    if (!chat.connection) return;
    SendFunctionToClient(chat, NetworkChat::kSendToChatAdv, chat.connection,
                         {key, arguments, std::vector<float>{1.0f, 0.85f, 0.4f}});
}

// Judges a line in stages: raw size, mute, commands, then the chat filter. Commands come after the
// mute, so a muted player cannot run them, and before the filter, so they do not count as chat
// lines there. The last parameter is ignored; the colour in the line sent out comes from
// `NickColour`.
void LobbySession::ChatLine(NetworkChat& from, const std::string& nickName, const std::string& chatMessage,
                            const std::vector<float>&) {
    const std::int16_t sender = from.userId;
    const std::string who = "connection " + std::to_string(sender);
    if (chatMessage.size() > kMaxChatLineBytes || nickName.size() > kMaxChatLineBytes) {
        platform::LogWarning(kModule, "chat line from " + who + " dropped: " + std::to_string(chatMessage.size()) + " bytes");
        SystemLine(from, multiplayer::kChatTooLong, {std::to_string(multiplayer::ChatFilter::kMaxLineChars)});
        return;
    }
    const auto senderId = UserIdOf(from.connection);
    const std::int64_t now = UnixNow();
    if (store_ != nullptr) {
        if (auto mute = store_->ActiveSanction(senderId, ::server::SanctionKind::Mute, now)) {
            platform::LogInfo(kModule, "chat line from " + who + " dropped: muted");
            // Minutes are rounded up: 61 seconds left read as 2, and one second as 1, not 0.
            SystemLine(from, multiplayer::kChatMuted, {std::to_string((mute->until - now + 59) / 60)});
            return;
        }
    }
    // The chat's commands for a server carry codes and values meant for it alone: never shown to
    // the lobby; each answers its sender alone. The party desk takes its own.
    if (parties_ && parties_->Command(from, chatMessage)) return;
    if (ChatCommands::IsCommand(chatMessage)) {
        const CommandReply reply = ChatCommands(store_, pool_).Run(senderId, chatMessage, now);
        if (reply.premiumNotice) {
            // The store cannot be null here, since `Run` sets the notice flag only after it has
            // written the premium time to it.
            SendPremiumData(from, ::server::PremiumHoursLeft(*store_, senderId, now), senderId);
        } else {
            SystemLine(from, reply.key, reply.arguments);
        }
        return;
    }
    const float seconds = static_cast<float>(RealtimeMilliseconds()) / 1000.0f;
    switch (chatFilter_.Check(senderId, chatMessage, seconds)) {
        case multiplayer::ChatFilter::Verdict::Allowed: break;
        case multiplayer::ChatFilter::Verdict::Empty: return;
        case multiplayer::ChatFilter::Verdict::TooLong:
            platform::LogInfo(kModule, "chat line from " + who + " dropped: too long");
            SystemLine(from, multiplayer::kChatTooLong, {std::to_string(multiplayer::ChatFilter::kMaxLineChars)});
            return;
        case multiplayer::ChatFilter::Verdict::TooFast:
            platform::LogInfo(kModule, "chat line from " + who + " dropped: too many lines");
            SystemLine(from, multiplayer::kChatTooFast, {});
            return;
        case multiplayer::ChatFilter::Verdict::Repeated:
            platform::LogInfo(kModule, "chat line from " + who + " dropped: repeated");
            SystemLine(from, multiplayer::kChatRepeated, {});
            return;
    }
    // The sender's id is the one it connected with, its colour the server's (white, or a premium
    // player's own): nothing the line names about its sender counts.
    const std::string nick = multiplayer::ChatFilter::CutToCharacters(nickName, multiplayer::ChatFilter::kMaxNickChars);
    const std::string text = multiplayer::ChatFilter::DublicateControll(chatMessage);
    const CallArguments line = {nick, text, senderId, ::server::NickColour(store_, senderId, now)};
    // The line is kept with the colour and id it was sent with, so a later change of colour does
    // not alter old lines. Each entry gets the same lifetime, which keeps the oldest at the front,
    // where `ChatHistory` looks for expired ones.
    history_.push_back({line, now + kHistorySeconds});
    while (history_.size() > kHistoryLines) history_.pop_front();
    for (auto* object : Objects()) {
        if (auto* chat = dynamic_cast<NetworkChat*>(object); chat && chat->connection) {
            SendFunctionToClient(*chat, NetworkChat::kSendWithNickname, chat->connection, line);
        }
    }
}

void LobbySession::SendPremiumData(NetworkChat& chat, std::int32_t premiumHours, const std::vector<std::uint8_t>& userId) {
    if (!chat.connection || premiumHours <= 0) return;
    SendFunctionToClient(chat, NetworkChat::kOnlyOneUser, chat.connection, {PremiumNotice(premiumHours), userId});
}

// Packs the lines still in date as a count followed by serialised calls, oldest first. With
// nothing to show it returns an empty block, without a count.
std::vector<std::uint8_t> LobbySession::ChatHistory(NetworkChat& chat) {
    const std::int64_t now = UnixNow();
    while (!history_.empty() && history_.front().until < now) history_.pop_front();
    if (history_.empty()) return {};
    platform::ByteWriter writer;
    // The count has one byte, so `kHistoryLines` must not exceed 255.
    writer.U8(static_cast<std::uint8_t>(history_.size()));
    for (const auto& entry : history_) {
        auto record = chat.GetMethodSerialization(NetworkChat::kSendWithNickname, entry.line);
        if (record) record->ToBytes(writer);
    }
    return writer.Take();
}

namespace {
// 0 stands for no sanction. Rounding up keeps that clear, because one with even a second left
// gives 1; anything beyond 255 days reads as 255.
std::uint8_t DaysLeft(const std::optional<::server::Sanction>& sanction, std::int64_t now) {
    if (!sanction) return 0;
    return static_cast<std::uint8_t>(std::clamp<std::int64_t>((sanction->until - now + 86399) / 86400, 0, 255));
}
}  // namespace

// Sets, or with 0 days lifts, a ban or mute. A request with a bad kind, day count or id, or one
// aimed at a protected player, is logged and dropped; the moderator gets no answer from here.
void LobbySession::ModerationBan(LobbyManager& sender, std::uint8_t banType, std::int32_t day,
                                 const std::vector<std::uint8_t>& user, const std::string& nick) {
    const auto moderator = UserIdOf(sender.connection);
    const std::string who = "moderator " + Hex(moderator);
    if (store_ == nullptr) return;
    // Just these two values may pass, because the byte is cast to `SanctionKind` below; the two
    // enums must therefore keep the same numbers.
    if (banType != static_cast<std::uint8_t>(NetworkConstants::BanType::Ban) &&
        banType != static_cast<std::uint8_t>(NetworkConstants::BanType::Mute)) {
        platform::LogWarning(kModule, "refused a moderation of kind " + std::to_string(banType) + " from " + who);
        return;
    }
    if (day < 0 || day > kMaxSanctionDays || user.empty() || user.size() > ::server::kMaxUserIdBytes) {
        platform::LogWarning(kModule, "refused a moderation of " + std::to_string(day) + " days from " + who);
        return;
    }
    // Comes before the 0-day case, so for moderators and party creators a sanction can be neither
    // set nor lifted here. A user without a record passes and can be sanctioned.
    if (const auto target = store_->GetPlayer(user);
        target && (target->flags & (::server::kModerator | ::server::kPartyCreator)) != 0) {
        platform::LogWarning(kModule, "refused " + who + "'s moderation of moderator or creator " + Hex(user));
        return;
    }
    const auto kind = static_cast<::server::SanctionKind>(banType);
    const std::int64_t now = UnixNow();
    if (day == 0) {
        store_->LiftSanction(user, kind);
        platform::LogInfo(kModule, who + " lifted the " + (banType == 2 ? "ban" : "mute") + " of " + Hex(user));
        return;
    }
    ::server::Sanction sanction;
    sanction.userId = user;
    sanction.kind = kind;
    // Widened before multiplying: in 32 bits the product would overflow from 24856 days on. The
    // term counts from now.
    sanction.until = now + std::int64_t{day} * 86400;
    sanction.nick = multiplayer::ChatFilter::CutToCharacters(nick, multiplayer::ChatFilter::kMaxNickChars);
    sanction.byModerator = moderator;
    // If the store keeps nothing, the player is not disconnected either: a ban that is not on
    // record would not stop a new connection.
    if (!store_->SetSanction(sanction)) return;
    platform::LogInfo(kModule,
                      who + (banType == 2 ? " banned " : " muted ") + Hex(user) + " for " + std::to_string(day) + " days");
    // A mute needs nothing more, since `ChatLine` asks the store before it passes a line on.
    if (kind != ::server::SanctionKind::Ban) return;
    // A banned player in the lobby leaves it at once.
    for (auto* object : Objects()) {
        if (auto* manager = dynamic_cast<LobbyManager*>(object);
            manager && manager->connection && UserIdOf(manager->connection) == user)
            manager->connection->Disconnect(kBanCode, static_cast<std::uint8_t>(day));
    }
}

void LobbySession::GetAllBanData(LobbyManager& sender) {
    if (store_ == nullptr) return;
    std::vector<std::string> ids;
    std::vector<std::string> nicks;
    // Ids and nicks are parallel lists: the entries at one index belong to the same ban, so both
    // must grow together.
    for (const auto& ban : store_->ActiveSanctions(::server::SanctionKind::Ban, UnixNow())) {
        ids.push_back(MyFramework::MyBitConverter::BytesToString(ban.userId));
        nicks.push_back(ban.nick);
    }
    SendFunctionToClient(sender, LobbyManager::kGetAllBanData, sender.connection, {ids, nicks, UserIdOf(sender.connection)});
}

void LobbySession::GetBanData(LobbyManager& sender, const std::vector<std::uint8_t>& user, const std::string& nick) {
    if (store_ == nullptr || user.empty() || user.size() > ::server::kMaxUserIdBytes) return;
    const std::int64_t now = UnixNow();
    // Both lookups use one `now`, so they describe the same moment. The nick is only cut and sent
    // back; it plays no part in the lookup.
    const std::uint8_t ban = DaysLeft(store_->ActiveSanction(user, ::server::SanctionKind::Ban, now), now);
    const std::uint8_t mute = DaysLeft(store_->ActiveSanction(user, ::server::SanctionKind::Mute, now), now);
    SendFunctionToClient(sender, LobbyManager::kGetBanData, sender.connection,
                         {user, ban, mute, multiplayer::ChatFilter::CutToCharacters(nick, multiplayer::ChatFilter::kMaxNickChars),
                          UserIdOf(sender.connection)});
}

// Without a store no desk is made, `parties_` stays null, and the party calls below do nothing.
void LobbySession::EnableParties(PartyDesk::Settings settings) {
    if (store_ == nullptr) return;
    parties_ = std::make_unique<PartyDesk>(*this, *store_, std::move(settings));
    parties_->ImportFolders();
}

void LobbySession::OnFrame() {
    // Queued rooms go first, so their calls are already made when the base class does its work for
    // the frame.
    SendQueuedRooms();
    Server::OnFrame();
    if (parties_) parties_->Step(RealtimeMilliseconds());
}

void LobbySession::PartyVersions(LobbyManager& sender, const std::vector<std::int32_t>& versions,
                                 const std::vector<std::int32_t>& ids) {
    if (parties_) parties_->PartyVersions(sender, versions, ids);
}

void LobbySession::Vote(LobbyManager& sender, std::int32_t partyID, std::int32_t creatureID) {
    if (parties_) parties_->Vote(sender, partyID, creatureID);
}

void LobbySession::VoteVersions(LobbyManager& sender, const std::vector<std::int32_t>& versions,
                                const std::vector<std::int32_t>& ids) {
    if (parties_) parties_->VoteVersions(sender, versions, ids);
}

// Lets a given call of a connection through once per `kPacedCallMs`. A refused call does not move
// the stored time, so a client that keeps asking still gets one through each interval.
bool LobbySession::Paced(std::int16_t connectionId, std::uint8_t call) {
    const std::uint32_t now = RealtimeMilliseconds();
    // The call number fills the low 8 bits, so no two pairs share a key: connection 3 with call 5
    // gives 3 * 256 + 5 = 773.
    const std::int32_t key = (std::int32_t{connectionId} << 8) | call;
    if (auto found = lastPaced_.find(key);
        found != lastPaced_.end() && MyFramework::Network::Elapsed(now, found->second) < kPacedCallMs)
        return false;
    // Keeps the table from growing without end. Clearing forgets all recent calls, so some may
    // pass early once.
    if (lastPaced_.size() > 65536) lastPaced_.clear();
    lastPaced_[key] = now;
    return true;
}

// Decides whether a client's call may run; on false, `reason` says why not. Calls on objects other
// than lobby and chat are not judged here and pass.
bool LobbySession::Rights(const MethodRunRPC& call, NetworkObject& target, std::string& reason) {
    const bool lobbyObject = dynamic_cast<LobbyManager*>(&target) != nullptr;
    const bool chatObject = dynamic_cast<NetworkChat*>(&target) != nullptr;
    if (!lobbyObject && !chatObject) return true;
    // Every client has its own lobby and chat objects: a call on another's is no call of its own.
    if (!call.connection || call.connection != target.connection) {
        reason = "a call on another client's object";
        return false;
    }
    if (chatObject) return true;
    switch (call.idM) {
        case LobbyManager::kModerationBan:
        case LobbyManager::kGetAllBanData:
        case LobbyManager::kGetBanData: {
            if ((FlagsOf(UserIdOf(call.connection)) & ::server::kModerator) == 0) {
                reason = "a moderator call from a player who is no moderator on record";
                return false;
            }
            return true;
        }
        case LobbyManager::kNeedRoom:
        case LobbyManager::kSendNowDataVersion:
        case LobbyManager::kVote:
        case LobbyManager::kSendNowVoteVersions:
            if (!Paced(call.connectionId, call.idM)) {
                reason = "a second request within a second";
                return false;
            }
            return true;
        // A new lobby call lands here and is allowed; if it needs a moderator or pacing, it must
        // get a case above.
        default: return true;
    }
}

}  // namespace vantrel::server

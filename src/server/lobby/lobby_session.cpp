#include "server/lobby/lobby_session.h"

#include <algorithm>
#include <chrono>

#include "multiplayer/chat/network_chat.h"
#include "multiplayer/lobby/connect_data.h"
#include "multiplayer/lobby/lobby_manager.h"
#include "multiplayer/lobby/session_templates.h"
#include "platform/log/log_sink.h"
#include "server/rooms/room_pool.h"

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
constexpr std::size_t kMaxNickBytes = 64;

std::string Hex(std::span<const std::uint8_t> bytes) {
    static constexpr char kDigits[] = "0123456789abcdef";
    std::string text;
    for (auto b : bytes) {
        text += kDigits[b >> 4];
        text += kDigits[b & 15];
    }
    return text;
}

std::int64_t UnixNow() {
    return std::chrono::duration_cast<std::chrono::seconds>(std::chrono::system_clock::now().time_since_epoch()).count();
}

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
    SetCallRights(
        [this](const MethodRunRPC& call, NetworkObject& target, std::string& reason) { return Rights(call, target, reason); });
}

std::vector<std::uint8_t> LobbySession::UserIdOf(const ReliableUdpClient_OLD::ConnectionPtr& connection) {
    if (!connection) return {};
    auto data = multiplayer::ConnectData::FromBytes(connection->UserId());
    return data ? data->userId : std::vector<std::uint8_t>{};
}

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
            if (auto ban = store_->ActiveSanction(data->userId, ::server::SanctionKind::Ban, now)) {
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
    if (!connection->IsActive()) return;
    auto* manager = InstantiateFor(static_cast<std::uint8_t>(multiplayer::LobbyTemplate::LobbyManager), connection);
    InstantiateFor(static_cast<std::uint8_t>(multiplayer::LobbyTemplate::NetworkChat), connection);
    if (manager == nullptr || pool_ == nullptr) return;
    // Rooms past the list package's 255 follow one by one.
    for (const auto& room : pool_->RoomsPastList()) {
        SendFunctionToClient(*manager, LobbyManager::kSendRoom, connection, {room.ToBytes()});
    }
}

void LobbySession::Announce(const multiplayer::Room& room) {
    const auto record = room.ToBytes();
    for (auto* object : Objects()) {
        if (auto* manager = dynamic_cast<LobbyManager*>(object); manager && manager->connection) {
            SendFunctionToClient(*manager, LobbyManager::kSendRoom, manager->connection, {record});
        }
    }
}

void LobbySession::NeedRoom(LobbyManager&, std::uint8_t levelCreature, std::int16_t mapFilter) {
    if (pool_ != nullptr) pool_->NeedRoom(levelCreature, mapFilter);
}

std::uint32_t LobbySession::FlagsOf(std::span<const std::uint8_t> userId) const {
    if (store_ == nullptr || userId.empty()) return 0;
    auto player = store_->GetPlayer(userId);
    return player ? player->flags : 0;
}

void LobbySession::PlayerData(LobbyManager& sender, const std::vector<std::uint8_t>& data) {
    // The flags are the server's own, and the ledger is merged by the server's rules: the client
    // adopts what comes back, and the excess it claimed is shown to it.
    const auto userId = UserIdOf(sender.connection);
    const std::uint32_t flags = FlagsOf(userId);
    std::vector<std::uint8_t> block = data;
    std::int32_t excess = 0;
    if (store_ != nullptr) {
        auto merged = store_->MergeLedger(userId, data);
        if (!merged) {
            platform::LogWarning(kModule,
                                 "player data of connection " + std::to_string(sender.userId) + " is no ledger; not answered");
            return;
        }
        block = std::move(merged->block);
        excess = merged->excess;
    }
    CallArguments answer = {block, excess, (flags & ::server::kPremium) != 0, (flags & ::server::kModerator) != 0, userId};
    SendFunctionToClient(sender, LobbyManager::kPlayerData, sender.connection, answer);
}

std::vector<std::uint8_t> LobbySession::RoomList() { return pool_ != nullptr ? pool_->RoomList() : std::vector<std::uint8_t>{}; }

bool LobbySession::ChatAllowed(std::int16_t connectionId) {
    const std::uint32_t now = RealtimeMilliseconds();
    auto& times = chatTimes_[connectionId];
    std::erase_if(times, [now](std::uint32_t t) { return MyFramework::Network::Elapsed(now, t) > kChatWindowMs; });
    if (times.size() >= kChatLinesPerWindow) return false;
    times.push_back(now);
    return true;
}

void LobbySession::ChatLine(NetworkChat& from, const std::string& nickName, const std::string& chatMessage,
                            const std::vector<float>& colors) {
    const std::int16_t sender = from.userId;
    if (chatMessage.empty() || chatMessage.size() > kMaxChatLineBytes || nickName.size() > kMaxNickBytes) {
        platform::LogWarning(kModule, "chat line from connection " + std::to_string(sender) + " dropped: empty or too long");
        return;
    }
    const auto senderId = UserIdOf(from.connection);
    if (store_ != nullptr && store_->ActiveSanction(senderId, ::server::SanctionKind::Mute, UnixNow())) {
        platform::LogInfo(kModule, "chat line from connection " + std::to_string(sender) + " dropped: muted");
        return;
    }
    if (!ChatAllowed(sender)) {
        platform::LogWarning(kModule, "chat line from connection " + std::to_string(sender) + " dropped: too many lines");
        return;
    }
    std::vector<float> colour = {1, 1, 1};
    for (std::size_t i = 0; i < 3 && i < colors.size(); ++i) colour[i] = std::clamp(colors[i], 0.0f, 1.0f);
    // The sender's id is the one it connected with, not one it names.
    const CallArguments line = {nickName, chatMessage, senderId, colour};
    for (auto* object : Objects()) {
        if (auto* chat = dynamic_cast<NetworkChat*>(object); chat && chat->connection) {
            SendFunctionToClient(*chat, NetworkChat::kSendWithNickname, chat->connection, line);
        }
    }
}

bool LobbySession::Rights(const MethodRunRPC& call, NetworkObject& target, std::string& reason) {
    if (dynamic_cast<LobbyManager*>(&target) == nullptr) return true;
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
        default: return true;
    }
}

}  // namespace vantrel::server

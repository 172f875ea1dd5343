#include "server/lobby/lobby_session.h"

#include <algorithm>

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
    : Server(other), identity_(other.identity_), flags_(other.flags_), pool_(other.pool_), maxPerAddress_(other.maxPerAddress_) {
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
        const Admission admission = identity_ ? identity_(data->userId, data->secret) : Admission::Accepted;
        if (admission == Admission::Refused) {
            Refuse(connection, NetworkConstants::kRefusedIdentity, "user " + Hex(data->userId) + " came without its secret");
            return;
        }
        if (admission == Admission::Registered) platform::LogInfo(kModule, "user " + Hex(data->userId) + " registered");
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

void LobbySession::PlayerData(LobbyManager& sender, const std::vector<std::uint8_t>& data) {
    // The flags are the server's own; the ledger block goes back as the server keeps it.
    const auto userId = UserIdOf(sender.connection);
    const PlayerFlags flags = flags_ ? flags_(userId) : PlayerFlags{};
    CallArguments answer = {data, std::int32_t{0}, flags.premium, flags.moderator, userId};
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
    if (!ChatAllowed(sender)) {
        platform::LogWarning(kModule, "chat line from connection " + std::to_string(sender) + " dropped: too many lines");
        return;
    }
    std::vector<float> colour = {1, 1, 1};
    for (std::size_t i = 0; i < 3 && i < colors.size(); ++i) colour[i] = std::clamp(colors[i], 0.0f, 1.0f);
    // The sender's id is the one it connected with, not one it names.
    const CallArguments line = {nickName, chatMessage, UserIdOf(from.connection), colour};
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
            const PlayerFlags flags = flags_ ? flags_(UserIdOf(call.connection)) : PlayerFlags{};
            if (!flags.moderator) {
                reason = "a moderator call from a player who is no moderator on record";
                return false;
            }
            return true;
        }
        default: return true;
    }
}

}  // namespace vantrel::server

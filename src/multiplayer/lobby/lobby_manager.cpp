#include "multiplayer/lobby/lobby_manager.h"

#include <algorithm>

#include "multiplayer/lobby/lobby_service.h"
#include "net/session/net.h"
#include "platform/log/log_sink.h"

namespace vantrel::multiplayer {

using MyFramework::Network::MethodTable;
using MyFramework::Network::MethodTableBuilder;
using MyFramework::Network::SendPermission;

LobbyManager* LobbyManager::lobbyManager = nullptr;
bool LobbyManager::premOnLocal = false;
bool LobbyManager::moderatorOnLocal = false;
bool LobbyManager::isCreator = false;
std::vector<std::uint8_t> LobbyManager::localUserId;
LobbyService* LobbyManager::service = nullptr;

namespace {
bool ForMe(const std::vector<std::uint8_t>& userID) { return userID == LobbyManager::localUserId; }
}  // namespace

const MethodTable& LobbyManager::Table() {
    // Every call replaces an older queued one of the same kind; none expires.
    constexpr bool kReplaces = true;
    static const MethodTable table =
        MethodTableBuilder<LobbyManager>()
            .Add(kSendRoom, &LobbyManager::SendRoom, "SendRoom", SendPermission::ServerOnly, 0, kReplaces)
            .Add(kNeedRoom, &LobbyManager::NeedRoom, "NeedRoom", SendPermission::ClientOnly, 0, kReplaces)
            .Add(kPlayerData, &LobbyManager::PlayerData, "PlayerData", SendPermission::All, 0, kReplaces)
            .Add(kSendToClient, &LobbyManager::SendToClient, "SendToClient", SendPermission::ServerOnly, 0, kReplaces)
            .Add(kModerationBan, &LobbyManager::ModerationBan, "ModerationBan", SendPermission::All, 0, kReplaces)
            .Add(kGetAllBanData, &LobbyManager::GetAllBanData, "GetAllBanData", SendPermission::All, 0, kReplaces)
            .Add(kGetBanData, &LobbyManager::GetBanData, "GetBanData", SendPermission::All, 0, kReplaces)
            .Add(kSendNowDataVersion, &LobbyManager::SendNowDataVersion, "SendNowDataVersion", SendPermission::ClientOnly, 0,
                 kReplaces)
            .Add(kSendNewData, &LobbyManager::SendNewData, "SendNewData", SendPermission::ServerOnly, 0, kReplaces)
            .Add(kVote, &LobbyManager::Vote, "Vote", SendPermission::ClientOnly, 0, kReplaces)
            .Add(kSendNowVoteVersions, &LobbyManager::SendNowVoteVersions, "SendNowVoteVersions", SendPermission::ClientOnly, 0,
                 kReplaces)
            .Add(kSendNewVote, &LobbyManager::SendNewVote, "SendNewVote", SendPermission::ServerOnly, 0, kReplaces)
            .Add(kReward, &LobbyManager::Reward, "Reward", SendPermission::ServerOnly, 0, kReplaces)
            .Add(kRewardComplite, &LobbyManager::RewardComplite, "RewardComplite", SendPermission::ServerOnly, 0, kReplaces)
            .Build();
    return table;
}

bool LobbyManager::Server() const { return network != nullptr && network->ServerRole(); }

void LobbyManager::Initialize(MyFramework::Network::Net& session, std::int16_t objectId, std::int16_t ownerId,
                              std::uint8_t templateIndex) {
    allClientCanSendData = true;
    NetworkObject::Initialize(session, objectId, ownerId, templateIndex);
    if (!session.ServerRole()) lobbyManager = this;
}

void LobbyManager::OnDestroyed() {
    if (lobbyManager == this) lobbyManager = nullptr;
    NetworkObject::OnDestroyed();
}

void LobbyManager::LaunchAtNewClientsLast(const std::vector<std::uint8_t>& data) {
    for (const auto& room : ReadRoomListPackage(data)) MergeRoom(rooms, room);
}

std::vector<std::uint8_t> LobbyManager::SendToNewClientLast_byte() {
    return Server() && service ? service->RoomList() : std::vector<std::uint8_t>{};
}

void LobbyManager::SendRoom(const std::vector<std::uint8_t>& data) {
    std::size_t offset = 0;
    auto room = Room::ToRoomData(data, offset);
    if (!room) {
        platform::LogWarning("lobby", "a room record too short for its counts was refused");
        return;
    }
    MergeRoom(rooms, *room);
}

void LobbyManager::NeedRoom(std::uint8_t levelCreature, std::int16_t mapFilter) {
    if (Server() && service) service->NeedRoom(*this, levelCreature, mapFilter);
}

void LobbyManager::PlayerData(const std::vector<std::uint8_t>& data, std::int32_t, bool prem, bool moderator,
                              const std::vector<std::uint8_t>& userID) {
    if (Server()) {
        // Nothing the client says about itself counts: the server answers from its own record.
        if (service) service->PlayerData(*this, data);
        return;
    }
    if (!ForMe(userID)) return;
    moderatorOnLocal = moderator;
    premOnLocal = prem;
}

// Declared for the wire; the lobby's grant, moderation, party and vote screens act on these.
void LobbyManager::SendToClient(std::int32_t, std::int32_t, std::int32_t, const std::vector<std::uint8_t>&) {}
void LobbyManager::ModerationBan(std::uint8_t, std::int32_t, const std::vector<std::uint8_t>&, const std::string&) {}
void LobbyManager::GetAllBanData(const std::vector<std::string>&, const std::vector<std::string>&,
                                 const std::vector<std::uint8_t>&) {}
void LobbyManager::GetBanData(const std::vector<std::uint8_t>&, std::uint8_t, std::uint8_t, const std::string&,
                              const std::vector<std::uint8_t>&) {}
void LobbyManager::SendNowDataVersion(const std::vector<std::int32_t>&, const std::vector<std::int32_t>&) {}
void LobbyManager::SendNewData(const std::vector<std::uint8_t>&) {}
void LobbyManager::Vote(std::int32_t, std::int32_t) {}
void LobbyManager::SendNowVoteVersions(const std::vector<std::int32_t>&, const std::vector<std::int32_t>&) {}
void LobbyManager::SendNewVote(const std::vector<std::uint8_t>&) {}
void LobbyManager::Reward(const std::vector<std::uint8_t>&) {}

void LobbyManager::RewardComplite() { isCreator = true; }

}  // namespace vantrel::multiplayer

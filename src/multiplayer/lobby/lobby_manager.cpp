/*
 * Carries the lobby's calls on both sides of the connection, with `Server` deciding in each
 * handler which side it is on. On the server the handlers pass the call to `service` together with
 * this object. On the client `Initialize` publishes the object as `lobbyManager`, `OnStart` sends
 * the ledger and the versions of the caches, and the answers update the room list, the ledger or
 * the caches before a screen hook runs. The flags, caches and hooks are static and so outlive a
 * single lobby session.
 */
#include "multiplayer/lobby/lobby_manager.h"

#include <algorithm>
#include <random>

#include "editor/panels/part_panel_controller.h"
#include "multiplayer/lobby/lobby_service.h"
#include "multiplayer/lobby/lobby_tuning.h"
#include "net/session/net.h"
#include "platform/log/log_sink.h"
#include "storage/saves/account_ledger.h"
#include "storage/saves/creature_store.h"

namespace vantrel::multiplayer {

using MyFramework::Network::MethodTable;
using MyFramework::Network::MethodTableBuilder;
using MyFramework::Network::SendFunctionType;
using MyFramework::Network::SendPermission;

LobbyManager* LobbyManager::lobbyManager = nullptr;
bool LobbyManager::premOnLocal = false;
bool LobbyManager::moderatorOnLocal = false;
bool LobbyManager::isCreator = false;
std::vector<std::uint8_t> LobbyManager::localUserId;
LobbyService* LobbyManager::service = nullptr;

namespace {
// An empty id matches nobody, even while `localUserId` itself is still empty; without that test
// such a call would pass for one addressed to this player.
bool ForMe(const std::vector<std::uint8_t>& userID) { return !userID.empty() && userID == LobbyManager::localUserId; }

void RoomsChanged() {
    if (LobbyManager::onRoomsChanged) LobbyManager::onRoomsChanged();
}
}  // namespace

const MethodTable& LobbyManager::Table() {
    // A newer queued call replaces an older one of the same kind, except where each call carries
    // one item of many (a room, a grant, a vote block, a prize): those are all kept.
    constexpr bool kReplaces = true;
    constexpr bool kKeepsAll = false;
    // Built once, on first use, and shared by all lobby objects. `PlayerData`, `GetAllBanData` and
    // `GetBanData` are open to both sides because one call id carries the client's question and
    // the server's answer.
    static const MethodTable table =
        MethodTableBuilder<LobbyManager>()
            .Add(kSendRoom, &LobbyManager::SendRoom, "SendRoom", SendPermission::ServerOnly, 0, kKeepsAll)
            .Add(kNeedRoom, &LobbyManager::NeedRoom, "NeedRoom", SendPermission::ClientOnly, 0, kReplaces)
            .Add(kPlayerData, &LobbyManager::PlayerData, "PlayerData", SendPermission::All, 0, kReplaces)
            .Add(kSendToClient, &LobbyManager::SendToClient, "SendToClient", SendPermission::ServerOnly, 0, kKeepsAll)
            .Add(kModerationBan, &LobbyManager::ModerationBan, "ModerationBan", SendPermission::All, 0, kReplaces)
            .Add(kGetAllBanData, &LobbyManager::GetAllBanData, "GetAllBanData", SendPermission::All, 0, kReplaces)
            .Add(kGetBanData, &LobbyManager::GetBanData, "GetBanData", SendPermission::All, 0, kReplaces)
            .Add(kSendNowDataVersion, &LobbyManager::SendNowDataVersion, "SendNowDataVersion", SendPermission::ClientOnly, 0,
                 kReplaces)
            .Add(kSendNewData, &LobbyManager::SendNewData, "SendNewData", SendPermission::ServerOnly, 0, kReplaces)
            .Add(kVote, &LobbyManager::Vote, "Vote", SendPermission::ClientOnly, 0, kReplaces)
            .Add(kSendNowVoteVersions, &LobbyManager::SendNowVoteVersions, "SendNowVoteVersions", SendPermission::ClientOnly, 0,
                 kReplaces)
            .Add(kSendNewVote, &LobbyManager::SendNewVote, "SendNewVote", SendPermission::ServerOnly, 0, kKeepsAll)
            .Add(kReward, &LobbyManager::Reward, "Reward", SendPermission::ServerOnly, 0, kKeepsAll)
            .Add(kRewardComplite, &LobbyManager::RewardComplite, "RewardComplite", SendPermission::ServerOnly, 0, kReplaces)
            .Build();
    return table;
}

// Without a session the object counts as a client; `OnStart` therefore tests `network` separately
// before it sends.
bool LobbyManager::Server() const { return network != nullptr && network->ServerRole(); }

void LobbyManager::Initialize(MyFramework::Network::Net& session, std::int16_t objectId, std::int16_t ownerId,
                              std::uint8_t templateIndex) {
    allClientCanSendData = true;
    NetworkObject::Initialize(session, objectId, ownerId, templateIndex);
    // Only a client registers itself, as a server holds one such object for each player. Clearing
    // the pending request keeps a quick join begun in an earlier session from joining a room in
    // this one.
    if (!session.ServerRole()) {
        lobbyManager = this;
        needConnectToRoomLevel = false;
    }
}

void LobbyManager::OnStart() {
    if (Server() || network == nullptr) return;
    // The ledger as stored now goes to the server, which answers with its verdict.
    MainData& ledger = SavesManager::mainData();
    // Reads the stored ledger first, so that the bytes sent below are the saved state.
    ledger.Load();
    // The zero, the flags and the id only fill the signature shared with the answer; the server's
    // branch of `PlayerData` passes on the ledger bytes alone.
    SendFunction(kPlayerData, SendFunctionType::Send,
                 {ledger.ToBytes(), std::int32_t{0}, premOnLocal, moderatorOnLocal, localUserId});
    // The party and vote caches, then their versions, so the server sends what is new.
    voteForBestCreautre = std::make_unique<VoteForBestCreautre>(false);
    // Both caches must exist before the calls below, which report the versions and ids they hold.
    // The party cache survives from earlier lobby starts, so its records need not all be sent
    // again.
    if (!parties) parties = std::make_unique<Parties>(false);
    SendFunction(kSendNowVoteVersions, SendFunctionType::Send,
                 {voteForBestCreautre->GetVotesPartyVersionsInClient(), voteForBestCreautre->GetVotesPartyIDsInClient()});
    SendFunction(kSendNowDataVersion, SendFunctionType::Send,
                 {parties->GetPartyVersionsInClient(), parties->GetPartyIDsInClient()});
    // Seeded once per process; later lobby starts draw on from the same sequence.
    static std::mt19937 random{std::random_device{}()};
    viewTeam = std::uniform_real_distribution<float>(0.0f, 1.0f)(random) > 0.5f;
    RoomsChanged();
}

void LobbyManager::OnDestroyed() {
    // The object of a newer session may already have taken the pointer, which must then stay.
    if (lobbyManager == this) lobbyManager = nullptr;
    NetworkObject::OnDestroyed();
}

// Merges the whole package first and calls the hook once, so the screen is not redrawn for each
// room.
void LobbyManager::LaunchAtNewClientsLast(const std::vector<std::uint8_t>& data) {
    for (const auto& room : ReadRoomListPackage(data)) MergeRoom(rooms, room);
    RoomsChanged();
}

std::vector<std::uint8_t> LobbyManager::SendToNewClientLast_byte() {
    return Server() && service ? service->RoomList() : std::vector<std::uint8_t>{};
}

// A package that `Read` refuses changes nothing: the tuning values in force stay.
void LobbyManager::LaunchAtNewClientsAfterCreateObject(const std::vector<float>& data) {
    if (Server()) return;
    if (auto tuning = LobbyTuning::Read(data)) LobbyTuning::Apply(*tuning);
}

std::vector<float> LobbyManager::SendToNewClientAfterCreateObject_float() {
    return Server() && service ? service->TuningPackage() : std::vector<float>{};
}

void LobbyManager::SendRoom(const std::vector<std::uint8_t>& data) {
    // `ToRoomData` reads from an offset; this call brings a single record, so it starts at 0. A
    // record that is refused leaves the list as it was and the screen is not told.
    std::size_t offset = 0;
    auto room = Room::ToRoomData(data, offset);
    if (!room) {
        platform::LogWarning("lobby", "a room record too short for its counts was refused");
        return;
    }
    MergeRoom(rooms, *room);
    RoomsChanged();
}

void LobbyManager::NeedRoom(std::uint8_t levelCreature, std::int16_t mapFilter) {
    // The service gets this object along with the request, and as each player has an own one, that
    // tells it whom to answer.
    if (Server() && service) service->NeedRoom(*this, levelCreature, mapFilter);
}

void LobbyManager::PlayerData(const std::vector<std::uint8_t>& data, std::int32_t cheat, bool prem, bool moderator,
                              const std::vector<std::uint8_t>& userID) {
    if (Server()) {
        // Nothing the client says about itself counts: the server answers from its own record.
        if (service) service->PlayerData(*this, data);
        return;
    }
    // From here on it is the server's answer, and one meant for another id must touch neither the
    // flags nor the ledger.
    if (!ForMe(userID)) return;
    moderatorOnLocal = moderator;
    premOnLocal = prem;
    // The flags above are adopted even when this test fails; only the ledger needs the exact
    // length, and the local one is kept if it differs.
    if (data.size() != MainData::Length) {
        platform::LogWarning("lobby", "the server's ledger answer of " + std::to_string(data.size()) + " bytes was not adopted");
        return;
    }
    // The server's ledger wins, whether or not it found an excess; the box only tells the player.
    SavesManager::ReplaceMainData(MainData(data));
    // The replacement is saved at once, and the hooks come after it, so a screen that reads the
    // ledger in `onLedgerReplaced` or `onExcessPoints` already sees the server's values.
    SavesManager::mainData().SaveToCloud();
    if (onLedgerReplaced) onLedgerReplaced();
    if (cheat != 0 && onExcessPoints) onExcessPoints(cheat);
}

void LobbyManager::SendToClient(std::int32_t dataType, std::int32_t data, std::int32_t advData,
                                const std::vector<std::uint8_t>& userID) {
    if (Server() || !ForMe(userID)) return;
    // Type 0 goes to the part panel and type 1 to the ledger; other types are ignored.
    if (dataType == 0) {
        editor::CubeC::CHangePosition0(data, -1);
    } else if (dataType == 1) {
        MainData& ledger = SavesManager::mainData();
        // The grant is added to the current total, not put in its place: with 100 in total 2 and a
        // grant of 30, 130 is set and `totalFromAdmin` grows by 30. `totalFromAdminID` keeps only
        // the latest grant's `advData`. Since each call adds, a grant lost from the queue would be
        // lost to the player, hence `kKeepsAll` in the table.
        ledger.SetNewTotal(ledger.GetTotal(2) + data, 2);
        ledger.totalFromAdmin += data;
        ledger.totalFromAdminID = advData;
        ledger.SaveToCloud();
    }
}

void LobbyManager::ModerationBan(std::uint8_t banType, std::int32_t day, const std::vector<std::uint8_t>& user,
                                 const std::string& nick) {
    // Nothing happens on a client that receives this call; the ban is the service's work alone.
    if (Server() && service) service->ModerationBan(*this, banType, day, user, nick);
}

void LobbyManager::GetAllBanData(const std::vector<std::string>& playerID, const std::vector<std::string>& nick,
                                 const std::vector<std::uint8_t>& userID) {
    if (Server()) {
        if (service) service->GetAllBanData(*this);
        return;
    }
    // The call carries ids before nicks, the hook takes nicks before ids. Both are string lists,
    // so a swap would compile unnoticed.
    if (ForMe(userID) && onBanList) onBanList(nick, playerID);
}

void LobbyManager::GetBanData(const std::vector<std::uint8_t>& playerID, std::uint8_t ban, std::uint8_t mute,
                              const std::string& nick, const std::vector<std::uint8_t>& userID) {
    if (Server()) {
        // Of the client's question only the user and the nick are passed on; `ban` and `mute` have
        // a meaning only in the answer handled below.
        if (service) service->GetBanData(*this, playerID, nick);
        return;
    }
    if (ForMe(userID) && onBanData) onBanData(ban, mute, nick, playerID);
}

// The party and vote exchanges: the server answers the client's versions with the records it
// lacks, and the client keeps them in its caches.
namespace {
void PartiesChanged() {
    if (LobbyManager::onPartiesChanged) LobbyManager::onPartiesChanged();
}
}  // namespace

void LobbyManager::SendNowDataVersion(const std::vector<std::int32_t>& versions, const std::vector<std::int32_t>& ids) {
    if (Server() && service) service->PartyVersions(*this, versions, ids);
}

void LobbyManager::SendNewData(const std::vector<std::uint8_t>& data) {
    if (Server()) return;
    // A record may arrive before `OnStart` has made the cache, so it is made here on demand.
    if (!parties) parties = std::make_unique<Parties>(false);
    // The hook runs only when the cache reports that it took the record, which spares the screens
    // a refresh for nothing.
    if (parties->LoadParty(data)) PartiesChanged();
}

void LobbyManager::Vote(std::int32_t partyID, std::int32_t creatureID) {
    if (Server() && service) service->Vote(*this, partyID, creatureID);
}

void LobbyManager::SendNowVoteVersions(const std::vector<std::int32_t>& versions, const std::vector<std::int32_t>& ids) {
    if (Server() && service) service->VoteVersions(*this, versions, ids);
}

void LobbyManager::SendNewVote(const std::vector<std::uint8_t>& data) {
    if (Server()) return;
    // The same guard as for the parties; here `OnStart` replaces the cache at each lobby start.
    if (!voteForBestCreautre) voteForBestCreautre = std::make_unique<VoteForBestCreautre>(false);
    if (voteForBestCreautre->SetBytesInClient(data)) PartiesChanged();
}

// Unlike the grant, a prize names no user id and is not checked against one: the object it arrives
// on is known to a single client. A record that cannot be read does not reach the hook.
void LobbyManager::Reward(const std::vector<std::uint8_t>& data) {
    if (Server()) return;
    std::size_t offset = 0;
    auto reward = NetworkConstants::PartyReward::FromBytes(data, offset);
    if (!reward) {
        platform::LogWarning("lobby", "a party prize record that does not read was dropped");
        return;
    }
    if (onReward) onReward(*reward);
}

// The call has no arguments; its arrival alone is the message.
void LobbyManager::RewardComplite() { isCreator = true; }

// Sends the level of the creature chosen for play. It does not set `needConnectToRoomLevel`, so a
// caller that wants to join the opened room at once has to set that itself.
void LobbyManager::RequestRoom(std::int16_t mapFilter) {
    SendFunction(kNeedRoom, SendFunctionType::Send, {levelCreature, mapFilter});
}

void LobbyManager::AskBanList() {
    // The two empty lists stand where the answer will carry ids and nicks; the server's branch
    // reads none of the arguments.
    SendFunction(kGetAllBanData, SendFunctionType::Send, {std::vector<std::string>{}, std::vector<std::string>{}, localUserId});
}

void LobbyManager::AskBanData(const std::vector<std::uint8_t>& user, const std::string& nick) {
    // The zeros hold the places of the days that the answer fills in; it comes back through
    // `GetBanData` and ends in `onBanData`.
    SendFunction(kGetBanData, SendFunctionType::Send, {user, std::uint8_t{0}, std::uint8_t{0}, nick, localUserId});
}

void LobbyManager::Moderate(NetworkConstants::BanType type, std::int32_t days, const std::vector<std::uint8_t>& user,
                            const std::string& nick) {
    // The type travels as its one-byte value, matching the `banType` parameter of `ModerationBan`.
    SendFunction(kModerationBan, SendFunctionType::Send, {static_cast<std::uint8_t>(type), days, user, nick});
}

}  // namespace vantrel::multiplayer

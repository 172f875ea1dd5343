#pragma once
/// `LobbyManager`: the networked object of the lobby. The lobby server makes one for each client
/// that enters the lobby, known to that client alone; the client reaches it through `lobbyManager`.
/// Through it the client hands the server its ledger and hears the server's verdict, learns the
/// rooms (the room-list package after the object's creation, then one room call per change) and
/// asks for rooms, carries the moderators' bans, mutes and look-ups, and receives grants, party
/// prizes and the tuning values. In a client's queue a newer call replaces an older one of the
/// same kind except for the per-item calls (rooms, grants, vote blocks, prizes), which are all
/// kept; the server sends those paced.
///
/// The table fixes the wire: its fourteen calls come in this order on both sides. Answers that
/// name a user id act only on the client of that id. The screens hear of changes through the
/// `on...` hooks. Main thread.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "multiplayer/lobby/room.h"
#include "multiplayer/lobby/room_records.h"
#include "multiplayer/social/parties.h"
#include "multiplayer/social/vote_for_best_creature.h"
#include "net/objects/network_object.h"

namespace vantrel::multiplayer {

class LobbyService;

class LobbyManager : public MyFramework::Network::NetworkObject {
public:
    /// Call ids of the table, on the wire.
    enum Call : std::uint8_t {
        kSendRoom = 0,
        kNeedRoom = 1,
        kPlayerData = 2,
        kSendToClient = 3,
        kModerationBan = 4,
        kGetAllBanData = 5,
        kGetBanData = 6,
        kSendNowDataVersion = 7,
        kSendNewData = 8,
        kVote = 9,
        kSendNowVoteVersions = 10,
        kSendNewVote = 11,
        kReward = 12,
        kRewardComplite = 13,
    };

    /// The lobby object of the current lobby session, or null.
    static LobbyManager* lobbyManager;
    /// The server's flags for this player, as last received.
    static bool premOnLocal;
    static bool moderatorOnLocal;
    /// The local player is a party creator.
    static bool isCreator;
    /// This install's user id, against which calls addressed to one user are compared.
    static std::vector<std::uint8_t> localUserId;
    /// The lobby server's side of the calls; null in the game.
    static LobbyService* service;
    /// Drawn at each lobby start: the new-room button offers team play (and a quick join asks for
    /// it while the map filter is 0).
    static inline bool viewTeam = false;
    /// Name and level of the creature chosen for play (the chat nickname and the level band).
    static inline std::string nameCreature;
    static inline std::uint8_t levelCreature = 0;
    /// A room request is pending: the next listed room that fits is joined at once.
    static inline bool needConnectToRoomLevel = false;
    /// Level data of the room joined last.
    static inline std::int32_t roomLevelWasConnect = 0;
    static inline bool roomLevelWasConnectToAllLevel = false;

    /// Hooks of the lobby's screens (set by the multiplayer scene; any may be empty).
    static inline std::function<void()> onRoomsChanged;
    /// The server found the client claiming more than its record: the excess.
    static inline std::function<void(std::int32_t)> onExcessPoints;
    /// The server's ledger replaced the client's (which creatures play fully may have changed).
    static inline std::function<void()> onLedgerReplaced;
    /// The ban list answer: nicks and user ids (base-62 texts), of equal length.
    static inline std::function<void(const std::vector<std::string>&, const std::vector<std::string>&)> onBanList;
    /// One user's ban data: days of ban and mute left, nick, user id.
    static inline std::function<void(std::uint8_t, std::uint8_t, const std::string&, const std::vector<std::uint8_t>&)> onBanData;
    /// A party prize for this player.
    static inline std::function<void(const NetworkConstants::PartyReward&)> onReward;
    /// A party record or a vote record arrived (the party button's caption, the party browser).
    static inline std::function<void()> onPartiesChanged;

    /// The party cache (document 5), made at the first lobby start of the process and kept.
    static inline std::unique_ptr<Parties> parties;
    /// The vote cache (document 5), made anew at each lobby start.
    static inline std::unique_ptr<VoteForBestCreautre> voteForBestCreautre;

    /// The client's list of rooms, keyed by port.
    std::vector<Room> rooms;

    static const MyFramework::Network::MethodTable& Table();
    const MyFramework::Network::MethodTable& Calls() const override { return Table(); }

    void Initialize(MyFramework::Network::Net& session, std::int16_t objectId, std::int16_t ownerId,
                    std::uint8_t templateIndex) override;
    /// Client: hands the server the ledger and draws the team mode.
    void OnStart() override;
    void OnDestroyed() override;
    /// Client: the tuning package. Server: writes it.
    void LaunchAtNewClientsAfterCreateObject(const std::vector<float>& data) override;
    std::vector<float> SendToNewClientAfterCreateObject_float() override;
    /// Client: the room-list package. Server: writes it.
    void LaunchAtNewClientsLast(const std::vector<std::uint8_t>& data) override;
    std::vector<std::uint8_t> SendToNewClientLast_byte() override;

    // The calls, in table order. The grant call shares its name with the server's value hook.
    using NetworkObject::SendToClient;
    void SendRoom(const std::vector<std::uint8_t>& data);
    void NeedRoom(std::uint8_t levelCreature, std::int16_t mapFilter);
    void PlayerData(const std::vector<std::uint8_t>& data, std::int32_t cheat, bool prem, bool moderator,
                    const std::vector<std::uint8_t>& userID);
    void SendToClient(std::int32_t dataType, std::int32_t data, std::int32_t advData, const std::vector<std::uint8_t>& userID);
    void ModerationBan(std::uint8_t banType, std::int32_t day, const std::vector<std::uint8_t>& user, const std::string& nick);
    void GetAllBanData(const std::vector<std::string>& playerID, const std::vector<std::string>& nick,
                       const std::vector<std::uint8_t>& userID);
    void GetBanData(const std::vector<std::uint8_t>& playerID, std::uint8_t ban, std::uint8_t mute, const std::string& nick,
                    const std::vector<std::uint8_t>& userID);
    void SendNowDataVersion(const std::vector<std::int32_t>& versions, const std::vector<std::int32_t>& ids);
    void SendNewData(const std::vector<std::uint8_t>& data);
    void Vote(std::int32_t partyID, std::int32_t creatureID);
    void SendNowVoteVersions(const std::vector<std::int32_t>& versions, const std::vector<std::int32_t>& ids);
    void SendNewVote(const std::vector<std::uint8_t>& data);
    void Reward(const std::vector<std::uint8_t>& data);
    void RewardComplite();

    /// Client: asks the server to open a room of the creature's band (quick join found none).
    void RequestRoom(std::int16_t mapFilter);
    /// Client: asks for the ban list, or for one user's ban data (moderators; others are refused
    /// by the server).
    void AskBanList();
    void AskBanData(const std::vector<std::uint8_t>& user, const std::string& nick);
    /// Client: a moderator's ban or mute of `days` (0 lifts it).
    void Moderate(NetworkConstants::BanType type, std::int32_t days, const std::vector<std::uint8_t>& user,
                  const std::string& nick);

private:
    bool Server() const;
};

}  // namespace vantrel::multiplayer

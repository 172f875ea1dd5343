#pragma once
/// `LobbyManager`: the networked object of the lobby. The lobby server makes one for each client
/// that enters the lobby, known to that client alone; the client reaches it through `lobbyManager`.
/// Through it the client hands the server its ledger and hears the server's verdict, learns the
/// rooms (the room-list package after the object's creation, then one room call per change) and
/// asks for rooms. Every call of its table replaces an older queued one of the same kind.
///
/// The table fixes the wire: its fourteen calls come in this order on both sides. The party,
/// vote, moderation, grant and prize calls (3 to 12) belong to the lobby's screens; here they
/// are declared for the wire and not acted on yet. Main thread.

#include <cstdint>
#include <string>
#include <vector>

#include "multiplayer/lobby/room.h"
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

    /// The client's list of rooms, keyed by port.
    std::vector<Room> rooms;

    static const MyFramework::Network::MethodTable& Table();
    const MyFramework::Network::MethodTable& Calls() const override { return Table(); }

    void Initialize(MyFramework::Network::Net& session, std::int16_t objectId, std::int16_t ownerId,
                    std::uint8_t templateIndex) override;
    void OnDestroyed() override;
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

private:
    bool Server() const;
};

}  // namespace vantrel::multiplayer

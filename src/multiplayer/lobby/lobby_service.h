#pragma once
/// `LobbyService`: what the lobby server does when a client's call reaches the lobby object or the
/// lobby chat. The server's process sets one (`LobbyManager::service`); a game client has none,
/// and there these calls never run (the server alone receives them). Main thread.

#include <cstdint>
#include <string>
#include <vector>

namespace vantrel::multiplayer {

class LobbyManager;
class NetworkChat;

class LobbyService {
public:
    virtual ~LobbyService() = default;
    /// A room request of the asker's level band and map filter.
    virtual void NeedRoom(LobbyManager& asker, std::uint8_t levelCreature, std::int16_t mapFilter) = 0;
    /// The client's ledger at the start of its lobby visit; the server answers from its own record.
    virtual void PlayerData(LobbyManager& sender, const std::vector<std::uint8_t>& data) = 0;
    /// The room-list package for a client that enters the lobby.
    virtual std::vector<std::uint8_t> RoomList() = 0;
    /// A line a lobby client typed, for everyone in the lobby.
    virtual void ChatLine(NetworkChat& from, const std::string& nickName, const std::string& chatMessage,
                          const std::vector<float>& colors) = 0;
    /// The tuning package for a client that enters the lobby.
    virtual std::vector<float> TuningPackage() = 0;
    /// A moderator's ban or mute (the rights check has passed).
    virtual void ModerationBan(LobbyManager& sender, std::uint8_t banType, std::int32_t day,
                               const std::vector<std::uint8_t>& user, const std::string& nick) = 0;
    /// A moderator asks for the ban list, or for one user's ban data.
    virtual void GetAllBanData(LobbyManager& sender) = 0;
    virtual void GetBanData(LobbyManager& sender, const std::vector<std::uint8_t>& user, const std::string& nick) = 0;
    /// The chat history package for a client that enters the lobby.
    virtual std::vector<std::uint8_t> ChatHistory(NetworkChat& chat) = 0;
    /// The client's party versions and ids (matching by index); a lobby without parties has
    /// nothing to send.
    virtual void PartyVersions(LobbyManager& /*sender*/, const std::vector<std::int32_t>& /*versions*/,
                               const std::vector<std::int32_t>& /*ids*/) {}
    /// A vote for an entry of a party (creature 0 withdraws it).
    virtual void Vote(LobbyManager& /*sender*/, std::int32_t /*partyID*/, std::int32_t /*creatureID*/) {}
    /// The client's vote versions and party ids (matching by index).
    virtual void VoteVersions(LobbyManager& /*sender*/, const std::vector<std::int32_t>& /*versions*/,
                              const std::vector<std::int32_t>& /*ids*/) {}
};

}  // namespace vantrel::multiplayer

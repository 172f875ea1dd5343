#pragma once
/// `LobbySession`: the lobby server's session on port 20021. For each client that connects it
/// checks who the client is (the user id and secret of the connect data, through the identity
/// check) and how many connections its address already holds, and refuses with a clear code, or
/// makes the client's own `LobbyManager` and `NetworkChat`, known to that client alone. It is
/// also the lobby's side of their calls (`LobbyService`): room requests go to the room pool,
/// player data is answered from the server's record (with the grants waiting for the player),
/// moderators' bans, mutes and look-ups are checked against the record and stored, chat lines go
/// through the chat filter to every lobby client (a refused line gets its sender a system line),
/// the last lines reach each new client, and every room change reaches every lobby client.
/// Every answer about one player goes to that player's connection alone.
///
/// Who a player is and what the server holds of them (secret hash, flags, ledger, bans, mutes)
/// live in the `ServerStore` and only there; without a store every well-formed connect data is
/// accepted, nobody is a moderator and a ledger is answered as it came.
///
/// Threads: the admission runs on the transport's receive thread (it only reads the connect data
/// and the store); everything else on the main thread.

#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <span>
#include <string>
#include <unordered_map>
#include <vector>

#include "multiplayer/chat/chat_filter.h"
#include "multiplayer/lobby/lobby_service.h"
#include "multiplayer/lobby/room.h"
#include "net/session/server.h"
#include "server/lobby/party_desk.h"
#include "server/store/server_store.h"

namespace vantrel::server {

class RoomPool;

class LobbySession : public MyFramework::Network::Server, public multiplayer::LobbyService {
public:
    /// At most this many connections from one address.
    static constexpr std::size_t kMaxConnectionsPerAddress = 8;
    /// Chat: bytes a line may have on the wire (its characters are capped by the chat filter).
    static constexpr std::size_t kMaxChatLineBytes = 1200;
    /// Lines a new client receives, and how long a line stays among them (seconds).
    static constexpr std::size_t kHistoryLines = 20;
    static constexpr std::int64_t kHistorySeconds = 3600;
    /// Milliseconds between two paced calls of one client (room requests, party and vote calls).
    static constexpr std::uint32_t kPacedCallMs = 1000;
    /// Most days of a ban or mute.
    static constexpr std::int32_t kMaxSanctionDays = 5;

    /// A ban's days left travel in one byte.
    static constexpr std::uint8_t kBanCode = 14;

    LobbySession();
    LobbySession(const LobbySession& other);

    /// The server's record of players; it must outlive the session.
    void SetStore(::server::ServerStore* store) { store_ = store; }
    void SetRoomPool(RoomPool* pool) { pool_ = pool; }
    /// Opens the party desk over the store (set first), importing the party files of its folder.
    void EnableParties(PartyDesk::Settings settings);
    PartyDesk* Parties() const { return parties_.get(); }
    /// The user id a connection came with (from its connect data), empty when unknown.
    static std::vector<std::uint8_t> UserIdOf(const MyFramework::Network::ReliableUdpClient_OLD::ConnectionPtr& connection);
    std::size_t MaxConnectionsPerAddress() const { return maxPerAddress_; }
    void SetMaxConnectionsPerAddress(std::size_t limit) { maxPerAddress_ = limit; }

    /// Tells every lobby client of a room change. The record waits in the client's queue, where a
    /// newer record of the same room replaces it; each frame a client receives one record at most.
    void Announce(const multiplayer::Room& room);
    /// Room records waiting for a connection (tests).
    std::size_t QueuedRooms(std::int16_t connectionId) const;
    /// Lobby clients connected now.
    std::size_t LobbyClients() const { return ClientCount(); }
    /// The extra lobby address announced in the tuning package ("a.b.c.d") and its slot.
    void SetExtraAddress(const std::string& address, std::int32_t slot) {
        extraAddress_ = address;
        extraSlot_ = slot;
    }

    // LobbyService
    void NeedRoom(multiplayer::LobbyManager& asker, std::uint8_t levelCreature, std::int16_t mapFilter) override;
    void PlayerData(multiplayer::LobbyManager& sender, const std::vector<std::uint8_t>& data) override;
    std::vector<std::uint8_t> RoomList() override;
    void ChatLine(multiplayer::NetworkChat& from, const std::string& nickName, const std::string& chatMessage,
                  const std::vector<float>& colors) override;
    std::vector<float> TuningPackage() override;
    void ModerationBan(multiplayer::LobbyManager& sender, std::uint8_t banType, std::int32_t day,
                       const std::vector<std::uint8_t>& user, const std::string& nick) override;
    void GetAllBanData(multiplayer::LobbyManager& sender) override;
    void GetBanData(multiplayer::LobbyManager& sender, const std::vector<std::uint8_t>& user, const std::string& nick) override;
    std::vector<std::uint8_t> ChatHistory(multiplayer::NetworkChat& chat) override;
    void PartyVersions(multiplayer::LobbyManager& sender, const std::vector<std::int32_t>& versions,
                       const std::vector<std::int32_t>& ids) override;
    void Vote(multiplayer::LobbyManager& sender, std::int32_t partyID, std::int32_t creatureID) override;
    void VoteVersions(multiplayer::LobbyManager& sender, const std::vector<std::int32_t>& versions,
                      const std::vector<std::int32_t>& ids) override;

    void OnFrame() override;

protected:
    void CompliteConnectionCallback(const MyFramework::Network::ReliableUdpClient_OLD::ConnectionPtr& connection) override;

private:
    void MakeClientObjects(const MyFramework::Network::ReliableUdpClient_OLD::ConnectionPtr& connection);
    /// The premium notice (premium time left, the colour commands) to that player's chat alone.
    void SendPremiumData(multiplayer::NetworkChat& chat, std::int32_t premiumHours, const std::vector<std::uint8_t>& userId);
    /// A system line (a key of the quoted-string table and its arguments) to one client's chat.
    void SystemLine(multiplayer::NetworkChat& chat, const std::string& key, const std::vector<std::string>& arguments);
    /// Whether a paced call of this connection may run now (and counts it).
    bool Paced(std::int16_t connectionId, std::uint8_t call);
    /// Sends each lobby client the oldest of its waiting room records; each frame.
    void SendQueuedRooms();
    bool Rights(const MyFramework::Network::MethodRunRPC& call, MyFramework::Network::NetworkObject& target, std::string& reason);

    std::uint32_t FlagsOf(std::span<const std::uint8_t> userId) const;

    ::server::ServerStore* store_ = nullptr;
    RoomPool* pool_ = nullptr;
    std::size_t maxPerAddress_ = kMaxConnectionsPerAddress;
    std::mutex admissionLock_;
    multiplayer::ChatFilter chatFilter_;
    struct HistoryLine {
        MyFramework::Network::CallArguments line;
        std::int64_t until = 0;
    };
    std::deque<HistoryLine> history_;
    std::unordered_map<std::int32_t, std::uint32_t> lastPaced_;
    /// Per connection: the rooms' newest records not yet sent, by port, oldest change first.
    struct QueuedRoom {
        std::uint16_t port = 0;
        std::vector<std::uint8_t> record;
        bool ended = false;  // the room's end, which a later room on its port must not replace
    };
    std::unordered_map<std::int16_t, std::deque<QueuedRoom>> roomQueues_;
    std::unique_ptr<PartyDesk> parties_;
    std::string extraAddress_;
    std::int32_t extraSlot_ = 0;
};

}  // namespace vantrel::server

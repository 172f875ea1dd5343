#pragma once
/// `LobbySession`: the lobby server's session on port 20021. For each client that connects it
/// checks who the client is (the user id and secret of the connect data, through the identity
/// check) and how many connections its address already holds, and refuses with a clear code, or
/// makes the client's own `LobbyManager` and `NetworkChat`, known to that client alone. It is
/// also the lobby's side of their calls (`LobbyService`): room requests go to the room pool,
/// player data is answered from the server's record, chat lines go to every lobby client within
/// their length and rate limits, and every room change reaches every lobby client.
///
/// Who a player is and what the server holds of them (secret hash, flags, ledger, bans, mutes)
/// live in the `ServerStore` and only there; without a store every well-formed connect data is
/// accepted, nobody is a moderator and a ledger is answered as it came.
///
/// Threads: the admission runs on the transport's receive thread (it only reads the connect data
/// and the store); everything else on the main thread.

#include <cstdint>
#include <functional>
#include <mutex>
#include <span>
#include <string>
#include <unordered_map>
#include <vector>

#include "multiplayer/lobby/lobby_service.h"
#include "multiplayer/lobby/room.h"
#include "net/session/server.h"
#include "server/store/server_store.h"

namespace vantrel::server {

class RoomPool;

class LobbySession : public MyFramework::Network::Server, public multiplayer::LobbyService {
public:
    /// At most this many connections from one address.
    static constexpr std::size_t kMaxConnectionsPerAddress = 8;
    /// Chat: bytes of one line, and lines a client may send in `kChatWindowMs`.
    static constexpr std::size_t kMaxChatLineBytes = 300;
    static constexpr std::size_t kChatLinesPerWindow = 5;
    static constexpr std::uint32_t kChatWindowMs = 10000;

    /// A ban's days left travel in one byte.
    static constexpr std::uint8_t kBanCode = 14;

    LobbySession();
    LobbySession(const LobbySession& other);

    /// The server's record of players; it must outlive the session.
    void SetStore(::server::ServerStore* store) { store_ = store; }
    void SetRoomPool(RoomPool* pool) { pool_ = pool; }
    std::size_t MaxConnectionsPerAddress() const { return maxPerAddress_; }
    void SetMaxConnectionsPerAddress(std::size_t limit) { maxPerAddress_ = limit; }

    /// Tells every lobby client of a room change.
    void Announce(const multiplayer::Room& room);
    /// Lobby clients connected now.
    std::size_t LobbyClients() const { return ClientCount(); }

    // LobbyService
    void NeedRoom(multiplayer::LobbyManager& asker, std::uint8_t levelCreature, std::int16_t mapFilter) override;
    void PlayerData(multiplayer::LobbyManager& sender, const std::vector<std::uint8_t>& data) override;
    std::vector<std::uint8_t> RoomList() override;
    void ChatLine(multiplayer::NetworkChat& from, const std::string& nickName, const std::string& chatMessage,
                  const std::vector<float>& colors) override;

protected:
    void CompliteConnectionCallback(const MyFramework::Network::ReliableUdpClient_OLD::ConnectionPtr& connection) override;

private:
    void MakeClientObjects(const MyFramework::Network::ReliableUdpClient_OLD::ConnectionPtr& connection);
    /// The user id a connection came with (from its connect data), empty when unknown.
    static std::vector<std::uint8_t> UserIdOf(const MyFramework::Network::ReliableUdpClient_OLD::ConnectionPtr& connection);
    bool ChatAllowed(std::int16_t connectionId);
    bool Rights(const MyFramework::Network::MethodRunRPC& call, MyFramework::Network::NetworkObject& target, std::string& reason);

    std::uint32_t FlagsOf(std::span<const std::uint8_t> userId) const;

    ::server::ServerStore* store_ = nullptr;
    RoomPool* pool_ = nullptr;
    std::size_t maxPerAddress_ = kMaxConnectionsPerAddress;
    std::mutex admissionLock_;
    std::unordered_map<std::int16_t, std::vector<std::uint32_t>> chatTimes_;
};

}  // namespace vantrel::server

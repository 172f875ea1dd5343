#pragma once
/// `NetworkGameController`: the client side of the online game's sessions, one per multiplayer
/// scene (reachable as `networkGameController`). It opens the lobby session and room sessions
/// (at most one exists at a time: opening one drops the others), connects them with the
/// install's user id and secret, turns their disconnect codes into the player's messages and
/// their completion into the lobby or room screen. The screen reactions are the scene's
/// (`onLobby`, `onRoom`, `onLeave`, `onMessage`). Main thread.

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/ref.h"
#include "multiplayer/connection/disconnect_messages.h"
#include "net/session/client.h"

namespace vantrel::multiplayer {

class NetworkGameController : public engine::Component {
public:
    static inline NetworkGameController* networkGameController = nullptr;
    /// The connect data of the last session opened: [n][user id][32-byte secret].
    static inline std::vector<std::uint8_t> bytesToConnect;

    /// Called when the lobby session completes; the scene shows its lobby screen.
    std::function<void()> onLobby;
    /// Called when a room session completes; the scene shows its room screen.
    std::function<void()> onRoom;
    /// "Назад" of a message or "Отмена" of the lobby box: the player leaves the online game.
    std::function<void()> onLeave;
    /// Called with each disconnect message shown (the scene hides its panels behind it).
    std::function<void(const DisconnectMessage&)> onMessage;
    /// The lobby's address (the game's --server); the chosen lobby address when empty.
    static inline std::string lobbyAddress;
    static inline std::uint16_t lobbyPort = MyFramework::Network::kLobbyPort;
    /// The room list's map filter: 0 all rooms, 1 without team play, 2 team rooms.
    static inline std::int16_t mapFilter = 0;
    /// Reads "HOST" or "HOST:PORT" ("[V6]:PORT" for an IPv6 host) into the two above; false,
    /// changing nothing, for anything else.
    static bool SetLobby(const std::string& hostAndPort);

    engine::Ref<MyFramework::Network::Client> lobbyClient;
    engine::Ref<MyFramework::Network::Client> gameClient;

    void OnCreated() override;
    void OnDestroyed() override;

    /// Drops every session, shows "Соединение с сервером" with "Отмена" and connects to the lobby.
    static void ConnectClientToLobby(bool silentConnect);
    /// Drops every session and connects to the room on `port` of the lobby's host.
    static void ConnectClientToGame(std::uint16_t port);
    static void ForceDisconnect();
    void DisconnectClientFromAllNetworks();
    /// Marks both sessions for a forced drop (they end with code 8/8).
    void TestReconnect();
    /// The disconnect callback of every session: shows the message of the code.
    void ConnectionErrorStandartDisconnect(std::uint8_t type1, std::uint8_t type2);

    /// The password-reset request: [uint8 11][int32 version][int16 n][n bytes e-mail].
    static std::vector<std::uint8_t> ResetPasswordDatagram(const std::string& mail);
    /// Sends the request once, outside any session, to the lobby address; no answer is awaited.
    static bool NeedCodeToResetPassword(const std::string& mail);

private:
    static std::string LobbyAddress();
    MyFramework::Network::Client& OpenSession(const char* name, std::function<void()> complete);
    void React(DisconnectAction action);
};

}  // namespace vantrel::multiplayer

#pragma once
/// `NetworkGameController`: the client side of the online game's sessions, one per multiplayer
/// scene (reachable as `networkGameController`). It opens the lobby session and room sessions
/// (at most one exists at a time: opening one drops the others), connects them with the
/// install's user id and secret, turns their disconnect codes into the player's messages and
/// their completion into the lobby or room screen. The screen reactions are the scene's
/// (`onLobby`, `onRoom`, `onLeave`, `onMessage`). Main thread.

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/ref.h"
#include "multiplayer/connection/disconnect_messages.h"
#include "net/session/client.h"
#include "net/session/ping_to_servers.h"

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
    /// The lobby's address named by the game's --server: no choice by ping then. When empty the
    /// lobby is the fastest of `lobbyServers`.
    static inline std::string lobbyAddress;
    static inline std::uint16_t lobbyPort = MyFramework::Network::kLobbyPort;
    /// The room list's map filter: 0 all rooms, 1 without team play, 2 team rooms.
    static inline std::int16_t mapFilter = 0;
    /// Reads "HOST" or "HOST:PORT" ("[V6]:PORT" for an IPv6 host) into the two above; false,
    /// changing nothing, for anything else.
    static bool SetLobby(const std::string& hostAndPort);
    /// The lobby servers pinged to choose the lobby host (the config file's `lobby-servers`);
    /// the local one unless configured.
    static inline std::vector<MyFramework::Network::PingToServers::Server> lobbyServers{
        {"127.0.0.1", "127.0.0.1", 0, true, MyFramework::Network::kLobbyPort}};
    /// Reads a list of "HOST" or "HOST:PORT" entries into `lobbyServers`; false, changing
    /// nothing, when the list is empty or an entry is neither.
    static bool SetLobbyServers(const std::vector<std::string>& entries);

    /// The protocol version the game's sessions speak: the current one (an older build of the
    /// game speaks an older one, and the servers then end its sessions with code 9).
    static inline std::int32_t protocolVersion = MyFramework::Network::kNetVersion;

    /// The lobby-server list of the last search and the ping-based choice of the lobby address;
    /// null before the first search and after a cancelled one.
    std::unique_ptr<MyFramework::Network::PingToServers> ping;

    engine::Ref<MyFramework::Network::Client> lobbyClient;
    engine::Ref<MyFramework::Network::Client> gameClient;

    void OnCreated() override;
    void OnDestroyed() override;

    /// Drops every session, shows "Соединение с сервером" with "Отмена" and connects to the lobby.
    static void ConnectClientToLobby(bool silentConnect);
    /// The way into the lobby from outside it (the scene's start, "Повторить"): straight to the
    /// lobby named by --server, else a ping of `lobbyServers` first, under the same connecting
    /// box; when none answers, the message of code 3.
    static void Reconnect();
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
    /// Sends the request for `Client::mail` once, outside any session, to the lobby address; no
    /// answer is awaited.
    static bool NeedCodeToResetPassword();

    struct HostAndPort {
        std::string host;
        std::uint16_t port = MyFramework::Network::kLobbyPort;
    };
    /// "HOST", "HOST:PORT" or "[V6]:PORT" (an IP address; the lobby port when none is given).
    static std::optional<HostAndPort> ParseHostAndPort(const std::string& text);

private:
    static std::string LobbyAddress();
    static std::uint16_t LobbyPort();
    static void ShowConnecting();
    void FindLobby();
    /// Ends a search under way: its results, queued or still to come, are dropped.
    void StopSearch();
    MyFramework::Network::Client& OpenSession(const char* name, std::function<void()> complete);
    void React(DisconnectAction action);

    /// The lobby port of the address the last search chose.
    std::uint16_t chosenPort_ = MyFramework::Network::kLobbyPort;
    /// The token of the running search; ping results queued for an ended one are dropped.
    std::shared_ptr<bool> search_;
};

}  // namespace vantrel::multiplayer

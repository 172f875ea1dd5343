/*
 * Runs the client's lobby and room sessions, from the search for a server to the message shown
 * when a session ends. `FindLobby` pings the configured servers, notes the port of the one chosen
 * and hands over to `ConnectClientToLobby`. That call and `ConnectClientToGame` both drop the open
 * sessions, have `OpenSession` build and wire a new one, give it its templates and start the
 * connection last. Completion leads to the `onLobby` or `onRoom` hook, a disconnect to a message
 * box whose buttons return through `React`. Callbacks that may outlive the component look it up
 * again through `networkGameController` or a `Ref`.
 */
#include "multiplayer/connection/network_game_controller.h"

#include "engine/scene/object.h"
#include "engine/scene/world.h"
#include "framework/core/my_debug.h"
#include "framework/ui-effects/message_box.h"
#include "multiplayer/lobby/connect_data.h"
#include "multiplayer/lobby/session_templates.h"
#include "net/session/framework_clock.h"
#include "net/session/ping_to_servers.h"
#include "platform/net/udp_socket.h"
#include "storage/prefs/user_id.h"
#include "ui/services/links.h"

#include <algorithm>
#include <charconv>

namespace vantrel::multiplayer {
namespace {

constexpr const char* kConnecting = "Соединение с сервером";
constexpr const char* kCancel = "Отмена";
constexpr std::uint8_t kResetPasswordPacket = 11;
/// The time-out code, also shown when no lobby server answered the ping.
constexpr std::uint8_t kTimeOut = 3;

// Copies no more than the shorter of the two secret lengths; a stored secret of 20 bytes would
// leave the last 12 bytes zero, as `ConnectData` initialises them.
std::vector<std::uint8_t> ConnectBytes() {
    ConnectData data;
    data.userId = MyFramework::UserID::GetUserId();
    const auto secret = MyFramework::UserID::GetUserSecret();
    std::copy_n(secret.begin(), std::min(secret.size(), data.secret.size()), data.secret.begin());
    return data.ToBytes();
}

}  // namespace

void NetworkGameController::OnCreated() { networkGameController = this; }

void NetworkGameController::OnDestroyed() {
    StopSearch();
    DisconnectClientFromAllNetworks();
    // A controller created later may already have registered itself, so the pointer is cleared
    // only while it still names this one.
    if (networkGameController == this) networkGameController = nullptr;
}

std::optional<NetworkGameController::HostAndPort> NetworkGameController::ParseHostAndPort(const std::string& text) {
    HostAndPort result{text, MyFramework::Network::kLobbyPort};
    const auto colon = text.rfind(':');
    const bool bracketed = !text.empty() && text.front() == '[';
    if (colon != std::string::npos && (bracketed || text.find(':') == colon)) {
        const std::string digits = text.substr(colon + 1);
        unsigned value = 0;
        const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), value);
        // The `end` test refuses trailing text such as "70x". The value is parsed wider than 16
        // bits, so 65536 fails the range test here instead of wrapping to 0 in the cast below.
        if (digits.empty() || error != std::errc() || end != digits.data() + digits.size() || value == 0 || value > 65535)
            return std::nullopt;
        result.port = static_cast<std::uint16_t>(value);
        result.host = text.substr(0, colon);
    }
    if (!result.host.empty() && result.host.front() == '[') {
        if (result.host.size() < 2 || result.host.back() != ']') return std::nullopt;
        result.host = result.host.substr(1, result.host.size() - 2);
    }
    // Only a check: the parsed address is discarded and the host goes back as text, without its
    // brackets.
    if (!platform::UdpAddress::Parse(result.host, result.port)) return std::nullopt;
    return result;
}

// Once an address is set, `LobbyAddress` and `LobbyPort` return this pair and `Reconnect` no
// longer pings.
bool NetworkGameController::SetLobby(const std::string& hostAndPort) {
    const auto parsed = ParseHostAndPort(hostAndPort);
    if (!parsed) return false;
    lobbyAddress = parsed->host;
    lobbyPort = parsed->port;
    return true;
}

// The list is built aside and moved in at the end, so one bad entry or an empty list leaves the
// earlier servers in place. A new list counts from the next `FindLobby`.
bool NetworkGameController::SetLobbyServers(const std::vector<std::string>& entries) {
    std::vector<MyFramework::Network::PingToServers::Server> servers;
    for (const std::string& entry : entries) {
        const auto parsed = ParseHostAndPort(entry);
        if (!parsed) return false;
        servers.push_back({entry, parsed->host, 0, true, parsed->port});
    }
    if (servers.empty()) return false;
    lobbyServers = std::move(servers);
    return true;
}

std::string NetworkGameController::LobbyAddress() {
    return lobbyAddress.empty() ? MyFramework::Network::PingToServers::ip : lobbyAddress;
}

// Must follow the same switch as `LobbyAddress`, or a host would be paired with the other source's
// port: `lobbyPort` belongs to the set address, `chosenPort_` to the server found by ping.
std::uint16_t NetworkGameController::LobbyPort() {
    if (!lobbyAddress.empty()) return lobbyPort;
    const NetworkGameController* controller = networkGameController;
    return controller ? controller->chosenPort_ : MyFramework::Network::kLobbyPort;
}

// Returns a wired session that is not yet connecting, so the caller can still set `networkObjects`
// and store its reference before `StartConnect`. Callers drop the old sessions first.
MyFramework::Network::Client& NetworkGameController::OpenSession(const char* name, std::function<void()> complete) {
    using MyFramework::Network::Client;
    engine::Object& object = GetWorld().CreateObject(name);
    Client& client = object.AddComponent<Client>();
    client.netVersion = protocolVersion;
    // The data source below captures nothing and reads this static when the client asks for it, so
    // it has to be filled before the connection starts.
    bytesToConnect = ConnectBytes();
    client.SetConnectDataSource([] { return bytesToConnect; });
    // Transport callbacks reach the game through the framework's dispatcher, timed by its clock.
    client.SetMainThreadPost(MyFramework::Network::DispatcherPost());
    client.SetClock(&MyFramework::Network::FrameworkClock());
    // A disconnect can be reported after the controller is destroyed; `TryGet` then yields null
    // and the report is dropped.
    engine::Ref<NetworkGameController> self(this);
    client.SetDisconnectCallback([self](std::uint8_t type1, std::uint8_t type2) {
        if (NetworkGameController* controller = self.TryGet()) controller->ConnectionErrorStandartDisconnect(type1, type2);
    });
    // The connecting box goes before the hook runs, so a box opened by the lobby or room screen is
    // not the one deleted.
    client.SetCompliteConnectionCallback([complete = std::move(complete)](const auto&) {
        MyFramework::ScreenMessage::Delete();
        if (complete) complete();
    });
    return client;
}

// Serves both the ping and the connection to the lobby, hence "Отмена" stops the search as well as
// the sessions before it calls `onLeave`.
void NetworkGameController::ShowConnecting() {
    MyFramework::ScreenMessage::Message(kConnecting, kCancel, [] {
        if (NetworkGameController* c = networkGameController) {
            c->StopSearch();
            c->DisconnectClientFromAllNetworks();
            if (c->onLeave) c->onLeave();
        }
    });
}

// With a set address it connects straight to it; otherwise it pings again, so the player may land
// on another server than before.
void NetworkGameController::Reconnect() {
    NetworkGameController* controller = networkGameController;
    if (!controller) return;
    if (!lobbyAddress.empty()) {
        ConnectClientToLobby(false);
        return;
    }
    controller->FindLobby();
}

// Dropping the token disarms ping actions that already wait in the dispatcher: their weak pointer
// no longer locks, so none of them touches the `ping` destroyed here.
void NetworkGameController::StopSearch() {
    search_.reset();
    ping.reset();
}

void NetworkGameController::FindLobby() {
    StopSearch();
    DisconnectClientFromAllNetworks();
    ShowConnecting();
    // A fresh token for each search keeps late actions of an earlier one from acting on the new
    // `ping`.
    search_ = std::make_shared<bool>(true);
    ping = std::make_unique<MyFramework::Network::PingToServers>();
    ping->servers = lobbyServers;
    ping->clock = &MyFramework::Network::FrameworkClock();
    // The token is tested when the action runs on the main thread, not when it is posted, because
    // the search may be stopped in between.
    ping->post = [search = std::weak_ptr<bool>(search_)](MyFramework::Network::MainThreadAction action) {
        MyFramework::Network::DispatcherPost()([search, action = std::move(action)] {
            if (search.lock()) action();
        });
    };
    ping->Ping(
        [this] {
            // The port has to be stored before the connect call, which reads it through
            // `LobbyPort`.
            if (const auto chosen = ping->MainServer()) chosenPort_ = ping->PortOf(ping->servers[*chosen]);
            ConnectClientToLobby(false);
        },
        [this] {
            MyFramework::ScreenMessage::Delete();
            // A failed search takes the same path as a session's own disconnect, so the player
            // gets the table's message and buttons.
            ConnectionErrorStandartDisconnect(kTimeOut, 0);
        });
}

void NetworkGameController::ConnectClientToLobby(bool /*silentConnect*/) {
    NetworkGameController* controller = networkGameController;
    if (!controller) return;
    controller->DisconnectClientFromAllNetworks();
    ShowConnecting();
    auto& client = controller->OpenSession("Lobby client", [] {
        if (NetworkGameController* c = networkGameController; c && c->onLobby) c->onLobby();
    });
    client.networkObjects = LobbySessionTemplates(controller->GetWorld());
    // The reference is stored before the connection starts, so that a cancel or an early failure
    // already finds the session to destroy.
    controller->lobbyClient = &client;
    client.StartConnect(LobbyAddress(), LobbyPort());
}

// Ends the lobby session too. The room is reached with `LobbyAddress` and the given port;
// `LobbyPort` plays no part.
void NetworkGameController::ConnectClientToGame(std::uint16_t port) {
    NetworkGameController* controller = networkGameController;
    if (!controller) return;
    controller->DisconnectClientFromAllNetworks();
    // Cancelling a room connection goes back into the lobby.
    MyFramework::ScreenMessage::Message(kConnecting, kCancel, [] { ConnectClientToLobby(false); });
    auto& client = controller->OpenSession("Room client", [] {
        if (NetworkGameController* c = networkGameController; c && c->onRoom) c->onRoom();
    });
    client.networkObjects = RoomSessionTemplates(controller->GetWorld());
    controller->gameClient = &client;
    // Room servers run on the lobby's host, one port a room.
    client.StartConnect(LobbyAddress(), port);
}

void NetworkGameController::ForceDisconnect() {
    if (NetworkGameController* controller = networkGameController) controller->DisconnectClientFromAllNetworks();
}

// Empty references are skipped, so it may be called when nothing is open, as each connect call
// does at the first start.
void NetworkGameController::DisconnectClientFromAllNetworks() {
    // A destroyed session closes itself; its own close (code 4) shows nothing.
    for (auto* client : {&lobbyClient, &gameClient}) {
        if (auto* session = client->TryGet()) engine::Destroy(session->GetObject());
        *client = nullptr;
    }
}

void NetworkGameController::TestReconnect() {
    for (auto* client : {&lobbyClient, &gameClient})
        if (auto* session = client->TryGet()) session->testReconnect = true;
}

void NetworkGameController::ConnectionErrorStandartDisconnect(std::uint8_t type1, std::uint8_t type2) {
    const DisconnectMessage message = DisconnectMessageFor(type1, type2);
    if (!message.shown) return;
    // The scene hears of the message before the box opens, which lets it clear its panels first.
    // Codes that show nothing do not reach this hook.
    if (onMessage) onMessage(message);
    ShowDisconnectMessage(message, [](DisconnectAction action) {
        if (NetworkGameController* controller = networkGameController) controller->React(action);
    });
}

void NetworkGameController::React(DisconnectAction action) {
    switch (action) {
        case DisconnectAction::Reconnect: Reconnect(); break;
        // Opening the store does not end the online game by itself; the case runs on into `Back`,
        // which closes the sessions and then calls `onLeave`.
        case DisconnectAction::Update: Links::Open(Links::kStore); [[fallthrough]];
        case DisconnectAction::Back:
            DisconnectClientFromAllNetworks();
            if (onLeave) onLeave();
            break;
        case DisconnectAction::None: break;
    }
}

std::vector<std::uint8_t> NetworkGameController::ResetPasswordDatagram(const std::string& mail) {
    // The cap keeps the length within a positive int16; a longer address is cut.
    const std::size_t length = std::min<std::size_t>(mail.size(), 0x7FFF);
    std::vector<std::uint8_t> datagram{kResetPasswordPacket};
    const auto version = static_cast<std::uint32_t>(MyFramework::Network::kNetVersion);
    // Integers go out low byte first whatever the machine's byte order. A length of 300 (0x012C)
    // is written below as 2C 01, and a 5-byte mail makes a datagram of 1 + 4 + 2 + 5 = 12 bytes.
    for (int shift = 0; shift < 32; shift += 8) datagram.push_back(static_cast<std::uint8_t>(version >> shift));
    datagram.push_back(static_cast<std::uint8_t>(length & 0xFF));
    datagram.push_back(static_cast<std::uint8_t>(length >> 8));
    datagram.insert(datagram.end(), mail.begin(), mail.begin() + static_cast<std::ptrdiff_t>(length));
    return datagram;
}

bool NetworkGameController::NeedCodeToResetPassword() {
    const auto target = platform::UdpAddress::Parse(LobbyAddress(), lobbyPort);
    if (!target) {
        MyFramework::MyDebug::Log("net: no lobby address for the password reset", MyFramework::MyDebug::LogViewType::Full);
        return false;
    }
    // The local address must be of the target's family, IPv6 or IPv4; port 0 lets the system pick
    // a free one.
    const auto bind = platform::UdpAddress::Parse(target->IsV6() ? "::" : "0.0.0.0", 0);
    auto socket = platform::UdpSocket::Open(0, bind);
    // True means that the socket opened and `Send` reported success, not that the server received
    // the request.
    return socket && socket->Send(*target, ResetPasswordDatagram(MyFramework::Network::Client::mail));
}

}  // namespace vantrel::multiplayer

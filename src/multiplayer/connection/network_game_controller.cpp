#include "multiplayer/connection/network_game_controller.h"

#include "engine/scene/object.h"
#include "engine/scene/world.h"
#include "framework/core/my_debug.h"
#include "framework/ui-effects/message_box.h"
#include "multiplayer/lobby/connect_data.h"
#include "multiplayer/lobby/session_templates.h"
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
    DisconnectClientFromAllNetworks();
    if (networkGameController == this) networkGameController = nullptr;
}

bool NetworkGameController::SetLobby(const std::string& hostAndPort) {
    std::string host = hostAndPort;
    std::uint16_t port = MyFramework::Network::kLobbyPort;
    const auto colon = hostAndPort.rfind(':');
    const bool bracketed = !hostAndPort.empty() && hostAndPort.front() == '[';
    if (colon != std::string::npos && (bracketed || hostAndPort.find(':') == colon)) {
        const std::string digits = hostAndPort.substr(colon + 1);
        unsigned value = 0;
        const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), value);
        if (digits.empty() || error != std::errc() || end != digits.data() + digits.size() || value == 0 || value > 65535)
            return false;
        port = static_cast<std::uint16_t>(value);
        host = hostAndPort.substr(0, colon);
    }
    if (!host.empty() && host.front() == '[') {
        if (host.size() < 2 || host.back() != ']') return false;
        host = host.substr(1, host.size() - 2);
    }
    if (!platform::UdpAddress::Parse(host, port)) return false;
    lobbyAddress = host;
    lobbyPort = port;
    return true;
}

std::string NetworkGameController::LobbyAddress() {
    return lobbyAddress.empty() ? MyFramework::Network::PingToServers::ip : lobbyAddress;
}

MyFramework::Network::Client& NetworkGameController::OpenSession(const char* name, std::function<void()> complete) {
    using MyFramework::Network::Client;
    engine::Object& object = GetWorld().CreateObject(name);
    Client& client = object.AddComponent<Client>();
    bytesToConnect = ConnectBytes();
    client.SetConnectDataSource([] { return bytesToConnect; });
    engine::Ref<NetworkGameController> self(this);
    client.SetDisconnectCallback([self](std::uint8_t type1, std::uint8_t type2) {
        if (NetworkGameController* controller = self.TryGet()) controller->ConnectionErrorStandartDisconnect(type1, type2);
    });
    client.SetCompliteConnectionCallback([complete = std::move(complete)](const auto&) {
        MyFramework::ScreenMessage::Delete();
        if (complete) complete();
    });
    return client;
}

void NetworkGameController::ConnectClientToLobby(bool /*silentConnect*/) {
    NetworkGameController* controller = networkGameController;
    if (!controller) return;
    controller->DisconnectClientFromAllNetworks();
    MyFramework::ScreenMessage::Message(kConnecting, kCancel, [] {
        if (NetworkGameController* c = networkGameController) {
            c->DisconnectClientFromAllNetworks();
            if (c->onLeave) c->onLeave();
        }
    });
    auto& client = controller->OpenSession("Lobby client", [] {
        if (NetworkGameController* c = networkGameController; c && c->onLobby) c->onLobby();
    });
    client.networkObjects = LobbySessionTemplates(controller->GetWorld());
    controller->lobbyClient = &client;
    client.StartConnect(LobbyAddress(), lobbyPort);
}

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
    if (onMessage) onMessage(message);
    ShowDisconnectMessage(message, [](DisconnectAction action) {
        if (NetworkGameController* controller = networkGameController) controller->React(action);
    });
}

void NetworkGameController::React(DisconnectAction action) {
    switch (action) {
        case DisconnectAction::Reconnect: ConnectClientToLobby(false); break;
        case DisconnectAction::Update: Links::Open(Links::kStore); [[fallthrough]];
        case DisconnectAction::Back:
            DisconnectClientFromAllNetworks();
            if (onLeave) onLeave();
            break;
        case DisconnectAction::None: break;
    }
}

std::vector<std::uint8_t> NetworkGameController::ResetPasswordDatagram(const std::string& mail) {
    const std::size_t length = std::min<std::size_t>(mail.size(), 0x7FFF);
    std::vector<std::uint8_t> datagram{kResetPasswordPacket};
    const auto version = static_cast<std::uint32_t>(MyFramework::Network::kNetVersion);
    for (int shift = 0; shift < 32; shift += 8) datagram.push_back(static_cast<std::uint8_t>(version >> shift));
    datagram.push_back(static_cast<std::uint8_t>(length & 0xFF));
    datagram.push_back(static_cast<std::uint8_t>(length >> 8));
    datagram.insert(datagram.end(), mail.begin(), mail.begin() + static_cast<std::ptrdiff_t>(length));
    return datagram;
}

bool NetworkGameController::NeedCodeToResetPassword(const std::string& mail) {
    const auto target = platform::UdpAddress::Parse(LobbyAddress(), lobbyPort);
    if (!target) {
        MyFramework::MyDebug::Log("net: no lobby address for the password reset", MyFramework::MyDebug::LogViewType::Full);
        return false;
    }
    const auto bind = platform::UdpAddress::Parse(target->IsV6() ? "::" : "0.0.0.0", 0);
    auto socket = platform::UdpSocket::Open(0, bind);
    return socket && socket->Send(*target, ResetPasswordDatagram(mail));
}

}  // namespace vantrel::multiplayer

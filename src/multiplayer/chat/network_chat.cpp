#include "multiplayer/chat/network_chat.h"

#include "multiplayer/lobby/lobby_manager.h"
#include "multiplayer/lobby/lobby_service.h"
#include "net/session/net.h"

namespace vantrel::multiplayer {

using MyFramework::Network::MethodTable;
using MyFramework::Network::MethodTableBuilder;
using MyFramework::Network::SendPermission;

NetworkChat* NetworkChat::networkChat = nullptr;

namespace {
std::array<float, 4> Colour(const std::vector<float>& rgb) {
    if (rgb.size() < 3) return {1, 1, 1, 1};
    return {rgb[0], rgb[1], rgb[2], 1};
}
}  // namespace

const MethodTable& NetworkChat::Table() {
    static const MethodTable table =
        MethodTableBuilder<NetworkChat>()
            .Add(kSendByUserId, &NetworkChat::SendByUserId, "SendByUserId", SendPermission::ClientOnly, kSecondsToSkip)
            .Add(kSendWithNickname, &NetworkChat::SendWithNickname, "SendWithNickname", SendPermission::All, kSecondsToSkip)
            .Add(kSendToChatToClient, &NetworkChat::SendToChatToClient, "SendToChatToClient", SendPermission::ServerOnly,
                 kSecondsToSkip)
            .Add(kSendToChatAdv, &NetworkChat::SendToChatAdv, "SendToChatAdv", SendPermission::ServerOnly, kSecondsToSkip)
            .Add(kOnlyOneUser, &NetworkChat::OnlyOneUser, "OnlyOneUser", SendPermission::ServerOnly, kSecondsToSkip)
            .Build();
    return table;
}

void NetworkChat::Initialize(MyFramework::Network::Net& session, std::int16_t objectId, std::int16_t ownerId,
                             std::uint8_t templateIndex) {
    allClientCanSendData = true;
    NetworkObject::Initialize(session, objectId, ownerId, templateIndex);
    if (!session.ServerRole()) networkChat = this;
}

void NetworkChat::OnDestroyed() {
    if (networkChat == this) networkChat = nullptr;
    NetworkObject::OnDestroyed();
}

// A match line goes to the room server, which comes with the match.
void NetworkChat::SendByUserId(const std::string&, std::uint8_t) {}

void NetworkChat::SendWithNickname(const std::string& nickName, const std::string& chatMessage,
                                   const std::vector<std::uint8_t>& userSendIdBytes0, const std::vector<float>& colors) {
    if (network != nullptr && network->ServerRole()) {
        if (LobbyManager::service) LobbyManager::service->ChatLine(*this, nickName, chatMessage, colors);
        return;
    }
    lines.push_back({nickName, chatMessage, Colour(colors), userSendIdBytes0});
}

void NetworkChat::SendToChatToClient(const std::string& nickName, const std::string& chatMessage, std::uint8_t, std::uint8_t,
                                     const std::vector<float>&, std::int16_t, const std::vector<std::uint8_t>& userSendId0,
                                     const std::vector<float>& colorPlayer) {
    lines.push_back({nickName, chatMessage, Colour(colorPlayer), userSendId0});
}

void NetworkChat::SendToChatAdv(const std::string& chatMessage, const std::vector<std::string>&,
                                const std::vector<float>& color) {
    lines.push_back({"", chatMessage, Colour(color), {}});
}

void NetworkChat::OnlyOneUser(const std::string& text, const std::vector<std::uint8_t>& userSendIdBytes0) {
    if (userSendIdBytes0 != LobbyManager::localUserId) return;
    lines.push_back({"", text, {1, 1, 1, 1}, {}});
}

}  // namespace vantrel::multiplayer

/*
 * Reads the ping each frame by walking from the network controller through client and transport to
 * the first connection; a gap at any step gives no value, and `OnFrame` then leaves the line
 * alone.
 */
#include "ui/hud/ping_viewer.h"

#include "multiplayer/connection/network_game_controller.h"

namespace vantrel {

std::optional<std::uint32_t> PingViewer::SessionPing() {
    const multiplayer::NetworkGameController* controller = multiplayer::NetworkGameController::networkGameController;
    if (!controller) return std::nullopt;
    const MyFramework::Network::Client* client = controller->gameClient.TryGet();
    const MyFramework::Network::ReliableUdpClient_OLD* transport = client ? client->Transport() : nullptr;
    if (!transport) return std::nullopt;
    const auto connections = transport->Connections();
    // The list can be empty or its first entry null, so both are checked before it is used.
    if (connections.empty() || !connections.front()) return std::nullopt;
    return connections.front()->AveragePing();
}

void PingViewer::OnFrame() {
    engine::ui::Text* line = ping.TryGet();
    if (!line) return;
    if (const auto milliseconds = SessionPing()) {
        std::string text = Line(*milliseconds);
        // The text is set only when it differs from what the line shows.
        if (line->GetText() != text) line->SetText(std::move(text));
    }
}

}  // namespace vantrel

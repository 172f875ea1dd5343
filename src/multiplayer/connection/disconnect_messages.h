#pragma once
/// The message the player sees when a lobby or room session ends: one row of the disconnect
/// table for each code pair a session reports. The client's own close (code 4) shows nothing.
/// Plain data; any thread. `ShowDisconnectMessage` puts the row into the message box (main thread).

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace vantrel::multiplayer {

/// What a button of a disconnect message does.
enum class DisconnectAction : std::uint8_t {
    None,       ///< no such button
    Reconnect,  ///< find the lobby again and connect to it
    Back,       ///< leave the online game
    Update,     ///< open the game's store page, then leave
};

struct DisconnectMessage {
    bool shown = false;             ///< false for the client's own close
    std::vector<std::string> keys;  ///< text keys, joined by new lines; empty: `verbatim` only
    std::string tail;               ///< appended after the keys' texts as it stands
    std::string button1;            ///< text key of the first button
    DisconnectAction action1 = DisconnectAction::None;
    std::string button2;  ///< "" when the box has one button
    DisconnectAction action2 = DisconnectAction::None;
};

/// The row of the table for the code pair (type1 the reason, type2 its detail).
DisconnectMessage DisconnectMessageFor(std::uint8_t type1, std::uint8_t type2);

/// Shows `message` in the message box, each button running `act` with its action.
void ShowDisconnectMessage(const DisconnectMessage& message, const std::function<void(DisconnectAction)>& act);

}  // namespace vantrel::multiplayer

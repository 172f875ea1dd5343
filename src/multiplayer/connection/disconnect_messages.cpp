/*
 * Turns the two bytes of a disconnect reason into a message with up to two buttons, then puts it
 * on screen. The first byte selects the text and actions; the second is used only as the ban's
 * days or as part of an error code. Choosing is separate from showing, and the caller supplies the
 * function that carries out the pressed button's action.
 */
#include "multiplayer/connection/disconnect_messages.h"

#include "framework/ui-effects/message_box.h"

namespace vantrel::multiplayer {
namespace {

constexpr std::uint8_t kOwnClose = 4;
constexpr std::uint8_t kTimeOut = 3;
constexpr std::uint8_t kKicked = 7;
constexpr std::uint8_t kOldProtocol = 9;
constexpr std::uint8_t kRoomFull = 13;
constexpr std::uint8_t kBanned = 14;

constexpr const char* kLost = "Соединение с сервером потеряно";
constexpr const char* kRetry = "Повторить";
constexpr const char* kBack = "Назад";

DisconnectMessage RetryOrBack(std::vector<std::string> keys, std::string tail) {
    return {true, std::move(keys), std::move(tail), kRetry, DisconnectAction::Reconnect, kBack, DisconnectAction::Back};
}

}  // namespace

DisconnectMessage DisconnectMessageFor(std::uint8_t type1, std::uint8_t type2) {
    switch (type1) {
        case kOwnClose: return {};
        case kTimeOut: return RetryOrBack({"Время истекло", kLost}, "");
        case kKicked: return RetryOrBack({}, "You have been kicked out of the game");
        case kOldProtocol:
            return {true, {"Старая версия"}, "", "Обновить", DisconnectAction::Update, kBack, DisconnectAction::Back};
        case kRoomFull:
            // The only button reads "back" but takes the player back into the lobby.
            return {true, {"Комната заполнена"}, "", kBack, DisconnectAction::Reconnect, "", DisconnectAction::None};
        case kBanned:
            // For a ban the second byte is the number of days, so 3 reads "There are 3 days left".
            return RetryOrBack({}, "\nYou have been temporarily banned from the game. There are " + std::to_string(type2) +
                                       " days left.\nIf you do not agree -contact us on our social networks.");
        // Any other reason shows both bytes: 5 and 0 end the text with "5_0".
        default: return RetryOrBack({kLost}, "\n\nError code: " + std::to_string(type1) + "_" + std::to_string(type2));
    }
}

void ShowDisconnectMessage(const DisconnectMessage& message, const std::function<void(DisconnectAction)>& act) {
    if (!message.shown) return;
    // `act` is captured by value so a button can still call it after this function has returned.
    // `None` gives an empty action, as for the full room's absent second button.
    auto action = [act](DisconnectAction what) -> MyFramework::ScreenMessage::Action {
        if (what == DisconnectAction::None) return {};
        return [act, what] { act(what); };
    };
    using MyFramework::ScreenMessage;
    // Without keys the tail is the whole text, as for a kick or a ban. `readString` is off for
    // this call alone and is then set to true, whatever it was before.
    if (message.keys.empty()) {
        ScreenMessage::readString = false;
        ScreenMessage::Message(message.tail, message.button1, action(message.action1), message.button2, action(message.action2));
        ScreenMessage::readString = true;
    } else {
        ScreenMessage::Message(message.keys, message.tail, message.button1, action(message.action1), message.button2,
                               action(message.action2));
    }
    ScreenMessage::needClearAfterAction = true;
}

}  // namespace vantrel::multiplayer

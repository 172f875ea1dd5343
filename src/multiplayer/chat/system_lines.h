#pragma once
/// The system lines the servers send by key (a key of the quoted-string table and its format
/// arguments). Every key here has its text in each language's table; the servers name no other.

#include <array>
#include <string_view>

namespace vantrel::multiplayer {

inline constexpr const char* kChatTooLong = "ChatTooLong";  // {0}: the most characters a line may have
inline constexpr const char* kChatTooFast = "ChatTooFast";
inline constexpr const char* kChatRepeated = "ChatRepeated";
inline constexpr const char* kChatMuted = "ChatYouAreMuted";  // {0}: minutes left
inline constexpr const char* kChatNoCommand = "ChatNoCommand";

/// Every key the servers send, for the tables' check.
inline constexpr std::array<std::string_view, 15> kServerSystemLines = {
    "WelcomeLobby", "PlayerJoined",  "PlayerLeft", "RoomStarts", "TeamWins",    "BestCreature", "PartyInvite", "Kicked",
    "ChatMuted",    "ServerRestart", kChatTooLong, kChatTooFast, kChatRepeated, kChatMuted,     kChatNoCommand};

}  // namespace vantrel::multiplayer

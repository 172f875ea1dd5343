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
inline constexpr const char* kChatPremiumOnly = "ChatPremiumOnly";
inline constexpr const char* kChatColourOn = "ChatColourOn";
inline constexpr const char* kChatColourOff = "ChatColourOff";
inline constexpr const char* kChatColourSet = "ChatColourSet";  // {0}: the colour, "#RRGGBB"
inline constexpr const char* kChatColourBad = "ChatColourBad";
inline constexpr const char* kOperatorDna = "OperatorDna";              // {0}: DNA
inline constexpr const char* kOperatorTotal = "OperatorTotal";          // {0}: DNA
inline constexpr const char* kOperatorModerator = "OperatorModerator";  // {0}: the player's id
inline constexpr const char* kOperatorNoPlayer = "OperatorNoPlayer";    // {0}: the id given
inline constexpr const char* kOperatorRoom = "OperatorRoom";            // {0}: the room's name or band
inline constexpr const char* kOperatorBadValue = "OperatorBadValue";    // {0}: the command
// The party desk's answers to moderators and party creators.
inline constexpr const char* kPartyConvertUsage = "PartyConvertUsage";
inline constexpr const char* kPartyConvertBadDate = "PartyConvertBadDate";
inline constexpr const char* kPartyConvertBadName = "PartyConvertBadName";
inline constexpr const char* kPartyNotStored = "PartyNotStored";
inline constexpr const char* kPartyCreated = "PartyCreated";  // {0}: id, {1}: name, {2}: creatures
inline constexpr const char* kPartyNone = "PartyNone";
inline constexpr const char* kPartyPictures = "PartyPictures";  // {0}: id, {1}: pictures written
inline constexpr const char* kPrizeBadOrder = "PrizeBadOrder";
inline constexpr const char* kPrizeBadValues = "PrizeBadValues";  // {0}: the largest amount
inline constexpr const char* kPrizeNoEntrant = "PrizeNoEntrant";
inline constexpr const char* kPrizeNotStored = "PrizeNotStored";
inline constexpr const char* kPrizeSent = "PrizeSent";  // {0}: the prize's id

/// Every key the servers send, for the tables' check.
inline constexpr std::array<std::string_view, 38> kServerSystemLines = {
    "WelcomeLobby",  "PlayerJoined",    "PlayerLeft",       "RoomStarts",         "TeamWins",           "BestCreature",
    "PartyInvite",   "Kicked",          "ChatMuted",        "ServerRestart",      kChatTooLong,         kChatTooFast,
    kChatRepeated,   kChatMuted,        kChatNoCommand,     kChatPremiumOnly,     kChatColourOn,        kChatColourOff,
    kChatColourSet,  kChatColourBad,    kOperatorDna,       kOperatorTotal,       kOperatorModerator,   kOperatorNoPlayer,
    kOperatorRoom,   kOperatorBadValue, kPartyConvertUsage, kPartyConvertBadDate, kPartyConvertBadName, kPartyNotStored,
    kPartyCreated,   kPartyNone,        kPartyPictures,     kPrizeBadOrder,       kPrizeBadValues,      kPrizeNoEntrant,
    kPrizeNotStored, kPrizeSent};

}  // namespace vantrel::multiplayer

#pragma once
/// `ChatCommands`: the lobby chat's commands for the server, each checked against the sender's
/// rights on the server's record.
///
/// Premium players (the premium flag, or premium time still running):
///   "-enable", "-disable"  show the nickname in the chosen colour, or in white;
///   "-color RRGGBB"        choose the colour (six hex digits, with or without "#").
/// Operators (the operator flag, set with `vantrel-server --mark operator:ID`):
///   "-dna N"          N extra DNA for the operator, waiting for the next lobby visit;
///   "-total N"        the operator's best online total raised by N, the same way;
///   "-prem H"         H more hours of premium for the operator, and the premium notice;
///   "-moderator ID"   the player of base-62 id ID (as "-id" shows it) becomes a moderator;
///   "-party NAME"     the room pool opens a party room named NAME (bots as party rooms have them);
///   "-cheat LEVEL"    the room pool opens a room of amazing mutations for LEVEL's level band.
/// The other words of the chat's command table ("-code", "-reward", the party tools) are not
/// taken here. Whatever a command carries is meant for the server alone: no command line is ever
/// shown to the lobby. Every refusal is logged with the sender and answered with a system line.
/// Main thread.

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "server/store/server_store.h"

namespace vantrel::server {

class RoomPool;

/// The server's answer to a command: a system line for the sender alone (a key of the
/// quoted-string table and its arguments), and whether the premium notice follows it.
struct CommandReply {
    std::string key;
    std::vector<std::string> arguments;
    bool premiumNotice = false;
};

class ChatCommands {
public:
    /// The most a "-dna" or "-total" may grant at once, and the most hours one "-prem" adds.
    static constexpr std::int32_t kMaxGrant = 1000000;
    static constexpr std::int32_t kMaxPremiumHours = 24 * 366;

    ChatCommands(::server::ServerStore* store, RoomPool* pool) : store_(store), pool_(pool) {}

    /// Whether the line starts with a word of the chat's command table.
    static bool IsCommand(std::string_view line);
    /// Runs a command line of the player `sender` at `now` (Unix seconds).
    CommandReply Run(std::span<const std::uint8_t> sender, const std::string& line, std::int64_t now);

private:
    CommandReply Colour(std::span<const std::uint8_t> sender, const std::string& word, const std::string& value,
                        std::int64_t now);
    CommandReply Operator(std::span<const std::uint8_t> sender, const std::string& word, const std::string& value,
                          std::int64_t now);

    ::server::ServerStore* store_;
    RoomPool* pool_;
};

/// The premium notice for `premiumHours` hours left: hours below 25, else whole days (halves
/// to even).
std::string PremiumNotice(std::int32_t premiumHours);

}  // namespace vantrel::server

#pragma once
/// The prize order a party creator sends to the lobby chat: "-reward " + the base-62 text of a
/// `PartyReward` record + " " + the base-62 text of the winner's user id. The creator's client
/// writes it (`MakeRewardLine`); the lobby server reads it (`ParseRewardLine`) with bounds and
/// checks it before it mints the prize. Plain functions, any thread.

#include "multiplayer/lobby/room_records.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace vantrel::multiplayer {

/// A prize order as read from its chat line.
struct RewardOrder {
    NetworkConstants::PartyReward reward;
    std::vector<std::uint8_t> owner;
};

inline constexpr std::string_view kRewardCommand = "-reward";
/// Base-62 words longer than this are refused before they are decoded.
inline constexpr std::size_t kMaxRewardWordChars = 1024;

/// The line for a prize of `party` (name and id) to `owner`. The code the creator's client puts in
/// is the party id, place, type, amount and a random number as decimals one after another; the
/// server replaces it with one of its own.
std::string MakeRewardLine(std::string_view partyName, std::int32_t partyID, std::int32_t place,
                           NetworkConstants::PartyReward::RewardType type, std::int32_t reward,
                           const std::vector<std::uint8_t>& owner);

/// Reads a "-reward" line: exactly the command and two base-62 words, the first a whole
/// `PartyReward` record, the second a user id of 1 to 256 bytes. Nothing when the line is not so.
/// The values are not judged here (see the server's prize desk).
std::optional<RewardOrder> ParseRewardLine(std::string_view line);

}  // namespace vantrel::multiplayer

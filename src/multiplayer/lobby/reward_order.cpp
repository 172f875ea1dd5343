/*
 * Builds and reads the one-line chat form of a prize order. MakeRewardLine fills a record, encodes
 * it and the owner's id as two words and joins them to the command with single blanks.
 * ParseRewardLine goes the other way and gives up at the first thing that does not fit, testing
 * the text before it decodes and the decoded sizes afterwards. Neither keeps any state of its own.
 */
#include "multiplayer/lobby/reward_order.h"

#include "framework/core/platform_random.h"
#include "framework/text/byte_converter.h"

#include <limits>

namespace vantrel::multiplayer {
namespace {

// Applies to the decoded id; the length of the encoded word is limited separately in IsBase62.
constexpr std::size_t kMaxOwnerBytes = 256;

/// The words of a line split at single blanks; an empty word (two blanks) counts as one.
std::vector<std::string_view> Words(std::string_view line) {
    // The views point into the caller's line, which must outlive them.
    std::vector<std::string_view> words;
    std::size_t start = 0;
    // With "<=" a blank at the end still yields a last, empty word, so "-reward a b " has four
    // words and is refused. An empty line gives one empty word.
    while (start <= line.size()) {
        // Without a further blank, find returns npos and the minimum turns it into the line's end;
        // start then passes the size and the loop stops.
        const std::size_t end = std::min(line.find(' ', start), line.size());
        words.push_back(line.substr(start, end - start));
        start = end + 1;
    }
    return words;
}

/// The base-62 text form: digits and letters, with its group marks "-", "_" and ".".
bool IsBase62(std::string_view word) {
    // The length is tested first, so an overlong word is refused without walking its characters.
    if (word.empty() || word.size() > kMaxRewardWordChars) return false;
    for (const char c : word) {
        const bool digit = c >= '0' && c <= '9';
        const bool letter = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
        if (!digit && !letter && c != '-' && c != '_' && c != '.') return false;
    }
    return true;
}

}  // namespace

std::string MakeRewardLine(std::string_view partyName, std::int32_t partyID, std::int32_t place,
                           NetworkConstants::PartyReward::RewardType type, std::int32_t reward,
                           const std::vector<std::uint8_t>& owner) {
    NetworkConstants::PartyReward prize;
    prize.partyName = std::string(partyName);
    prize.place = place;
    prize.rewardType = type;
    prize.reward = reward;
    const std::int32_t random = MyFramework::PlatformRandom::Range(std::numeric_limits<std::int32_t>::min(),
                                                                   std::numeric_limits<std::int32_t>::max());
    // The parts have no separators: party 7, place 1, type value 2, reward 50 and random -3 give
    // "71250-3". The text cannot be split back into its parts.
    prize.code = std::to_string(partyID) + std::to_string(place) + std::to_string(static_cast<std::int32_t>(type)) +
                 std::to_string(reward) + std::to_string(random);
    prize.userID = owner;
    return std::string(kRewardCommand) + " " + MyFramework::MyBitConverter::BytesToString(prize.ToBytes()) + " " +
           MyFramework::MyBitConverter::BytesToString(owner);
}

std::optional<RewardOrder> ParseRewardLine(std::string_view line) {
    const auto words = Words(line);
    // The count is tested first because the indexes after it need three words.
    if (words.size() != 3 || words[0] != kRewardCommand || !IsBase62(words[1]) || !IsBase62(words[2])) return std::nullopt;
    const auto record = MyFramework::MyBitConverter::StringToBytes(words[1]);
    std::size_t offset = 0;
    auto reward = NetworkConstants::PartyReward::FromBytes(record, offset);
    // The record must use up the whole word; bytes left over after it refuse the line.
    if (!reward || offset != record.size()) return std::nullopt;
    auto owner = MyFramework::MyBitConverter::StringToBytes(words[2]);
    if (owner.empty() || owner.size() > kMaxOwnerBytes) return std::nullopt;
    // The id from the third word replaces whatever the record held, so both members of the result
    // name the same owner. It is copied because owner itself is moved out in the return.
    reward->userID = owner;
    return RewardOrder{std::move(*reward), std::move(owner)};
}

}  // namespace vantrel::multiplayer

/*
 * Writes a reward order as a chat-like line and reads it back. The line has three words parted by
 * single spaces: the command, the encoded reward record and the encoded owner id. Parsing is
 * strict, so a line that differs from this form in any of the ways listed here yields no order.
 */
#include "multiplayer/lobby/reward_order.h"

#include "framework/text/byte_converter.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace vantrel::multiplayer {
namespace {

using MyFramework::MyBitConverter;
using RewardType = NetworkConstants::PartyReward::RewardType;

TEST(RewardOrder, TheCreatorsLineReadsBackWithItsCodeOfDigits) {
    // The 7 is a raw byte rather than a digit character, so the owner must survive as bytes and
    // not as text.
    const std::vector<std::uint8_t> owner{'g', 'p', 'g', '_', 7};
    const std::string line = MakeRewardLine("Бал", 12, 2, RewardType::DNK, 500, owner);
    ASSERT_EQ(line.rfind("-reward ", 0), 0u);
    // The party name and the owner must be encoded without spaces, or the line would split into
    // more words.
    EXPECT_EQ(std::count(line.begin(), line.end(), ' '), 2);
    auto order = ParseRewardLine(line);
    ASSERT_TRUE(order);
    EXPECT_EQ(order->reward.partyName, "Бал");
    EXPECT_EQ(order->reward.place, 2);
    EXPECT_EQ(order->reward.rewardType, RewardType::DNK);
    EXPECT_EQ(order->reward.reward, 500);
    EXPECT_EQ(order->owner, owner);
    // 12, 2, 1 and 500 one after another, then a random number that may carry a minus sign.
    const std::string& code = order->reward.code;
    // The numbers have no separators: "12", "2", "1" and "500" give the seven characters
    // "1221500", and the rest is the random tail.
    ASSERT_EQ(code.rfind("1221500", 0), 0u) << code;
    const std::string tail = code.substr(7);
    ASSERT_FALSE(tail.empty());
    EXPECT_EQ(tail.find_first_not_of("-0123456789"), std::string::npos) << tail;
}

TEST(RewardOrder, LinesThatAreNoOrderAreRefused) {
    NetworkConstants::PartyReward prize;
    prize.partyName = "p";
    prize.code = "c";
    const std::string record = MyBitConverter::BytesToString(prize.ToBytes());
    auto withExtra = prize.ToBytes();
    withExtra.push_back(0);
    const std::string owner = MyBitConverter::BytesToString(std::vector<std::uint8_t>{1, 2});
    // Each line spoils the good one in a single respect, such as a doubled space, which makes an
    // empty word, or a word one character over the limit.
    const std::string cases[] = {
        "-reward",
        "-reward " + record,
        "-reward " + record + " " + owner + " more",
        "-reward  " + record + " " + owner,
        "-rewards " + record + " " + owner,
        "-reward " + record + " own*er",
        "-reward " + MyBitConverter::BytesToString(withExtra) + " " + owner,                          // bytes past the record
        "-reward " + MyBitConverter::BytesToString(std::vector<std::uint8_t>{5, 'a'}) + " " + owner,  // cut short
        "-reward " + record + " " + std::string(kMaxRewardWordChars + 1, 'z'),
    };
    for (const auto& line : cases) EXPECT_FALSE(ParseRewardLine(line)) << line;
    // The same record and owner pass in the proper form, so the refusals above come from the
    // damage and not from the parts.
    EXPECT_TRUE(ParseRewardLine("-reward " + record + " " + owner));
}

}  // namespace
}  // namespace vantrel::multiplayer

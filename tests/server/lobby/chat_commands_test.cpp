/*
 * Runs chat lines through ChatCommands against a server store in a scratch folder and checks both
 * the reply key and what the store holds afterwards. The fixture registers three identities and
 * marks one as operator, and the tests then speak as the plain player or as the operator. The time
 * in seconds is passed into each Run call, so premium periods can be checked to the second.
 */
#include "server/lobby/chat_commands.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "framework/text/byte_converter.h"
#include "multiplayer/chat/system_lines.h"
#include "support/child_process.h"

namespace vantrel::server {
namespace {

TEST(ChatCommands, ThePremiumNoticeCountsHoursBelow25AndDaysFrom25) {
    struct Case {
        std::int32_t hours;
        const char* opening;
    };
    // Days are rounded, not cut off: 36 hours are 1.5 days and show as 2, 25 hours show as 1. At
    // 60 hours, 2.5 days also show as 2, so a half goes to the even number.
    for (const Case c :
         {Case{24, "Premium account is active for 24 hours more.\n"}, Case{36, "Premium account is active for 2 days more.\n"},
          Case{60, "Premium account is active for 2 days more.\n"}, Case{25, "Premium account is active for 1 days more.\n"}}) {
        const std::string notice = PremiumNotice(c.hours);
        EXPECT_EQ(notice.rfind(c.opening, 0), 0u) << notice;
        EXPECT_NE(notice.find("\"-color #D01414\" or \"-color 39CEE3\""), std::string::npos);
    }
}

class Commands : public ::testing::Test {
protected:
    void SetUp() override {
        std::string error;
        store = ::server::OpenServerStore((std::filesystem::path(folder.Path()) / "server.db").string(), error);
        ASSERT_TRUE(store) << error;
        // Each secret is 32 copies of the id's second byte, so the three differ. Registered also
        // confirms that the id was new to the store.
        for (const auto& id : {plain, operatorId, other})
            ASSERT_EQ(store->CheckIdentity(id, std::vector<std::uint8_t>(32, id[1]), 10), ::server::IdentityVerdict::Registered);
        ASSERT_TRUE(store->SetFlags(operatorId, ::server::kOperator));
    }
    test_support::ScratchDir folder;
    std::unique_ptr<::server::ServerStore> store;
    const std::vector<std::uint8_t> plain{'u', 1}, operatorId{'u', 2}, other{'u', 3};
};

// Every operator command from a player without the mark is refused and changes nothing.
TEST_F(Commands, OperatorCommandsNeedTheOperatorMark) {
    ChatCommands commands(store.get(), nullptr);
    const std::string otherId = MyFramework::MyBitConverter::BytesToString(other);
    for (const std::string& line :
         std::vector<std::string>{"-dna 500", "-total 40", "-prem 24", "-moderator " + otherId, "-party Halloween", "-cheat 7"}) {
        const CommandReply reply = commands.Run(plain, line, 100);
        // The same key answers "-code 123" below, so an ordinary player cannot tell an operator
        // command from one that does not exist.
        EXPECT_EQ(reply.key, multiplayer::kChatNoCommand) << line;
        EXPECT_FALSE(reply.premiumNotice) << line;
    }
    // A refusal in words is not enough: the store must show no grant, no premium time and no
    // moderator flag.
    EXPECT_TRUE(store->PendingGrants(plain).empty());
    EXPECT_EQ(store->GetPremium(plain)->until, 0);
    EXPECT_FALSE(store->GetPlayer(other)->Has(::server::kModerator));
}

TEST_F(Commands, AnOperatorGrantsItselfDnaTotalsAndPremiumAndNamesModerators) {
    ChatCommands commands(store.get(), nullptr);
    EXPECT_EQ(commands.Run(operatorId, "-dna 500", 100).key, multiplayer::kOperatorDna);
    EXPECT_EQ(commands.Run(operatorId, "-total 40", 100).key, multiplayer::kOperatorTotal);
    // DNA and totals are not applied at once but wait as grants in the order given, type 0 for
    // -dna and type 1 for -total.
    const auto grants = store->PendingGrants(operatorId);
    ASSERT_EQ(grants.size(), 2u);
    EXPECT_EQ(grants[0].dataType, 0);
    EXPECT_EQ(grants[0].data, 500);
    EXPECT_EQ(grants[1].dataType, 1);
    EXPECT_EQ(grants[1].data, 40);

    EXPECT_TRUE(commands.Run(operatorId, "-prem 30", 100).premiumNotice);
    // The second purchase extends the first instead of starting at 200: 100 + 30 h is 108100, and
    // another 30 h make 216100.
    EXPECT_TRUE(commands.Run(operatorId, "-prem 30", 200).premiumNotice);
    EXPECT_EQ(store->GetPremium(operatorId)->until, 100 + 60 * 3600) << "premium time adds up";

    const std::string otherId = MyFramework::MyBitConverter::BytesToString(other);
    EXPECT_EQ(commands.Run(operatorId, "-moderator " + otherId, 100).key, multiplayer::kOperatorModerator);
    EXPECT_TRUE(store->GetPlayer(other)->Has(::server::kModerator));
    EXPECT_EQ(commands.Run(operatorId, "-moderator zzzz", 100).key, multiplayer::kOperatorNoPlayer);

    // Values out of range or not numbers: nothing granted.
    for (const char* line : {"-dna", "-dna 0", "-dna -5", "-dna 2000000", "-dna 5x", "-prem 100000"})
        EXPECT_EQ(commands.Run(operatorId, line, 100).key, multiplayer::kOperatorBadValue) << line;
    // Still the two grants from the start of the test, so none of the refused values slipped
    // through.
    EXPECT_EQ(store->PendingGrants(operatorId).size(), 2u);
}

TEST_F(Commands, OnlyPremiumPlayersChooseTheirNicknamesColour) {
    ChatCommands commands(store.get(), nullptr);
    EXPECT_EQ(commands.Run(plain, "-color #D01414", 100).key, multiplayer::kChatPremiumOnly);
    EXPECT_TRUE(store->GetPremium(plain)->color.empty());

    // Premium runs until 3700, so the commands given at 100 fall inside it.
    ASSERT_TRUE(store->SetPremium(plain, {100 + 3600, "", true}));
    EXPECT_EQ(commands.Run(plain, "-color d01414", 100).key, multiplayer::kChatColourSet);
    // The colour was typed in lower case without the hash sign and is stored in one normal form.
    EXPECT_EQ(store->GetPremium(plain)->color, "#D01414");
    EXPECT_EQ(commands.Run(plain, "-color red", 100).key, multiplayer::kChatColourBad);
    EXPECT_EQ(commands.Run(plain, "-disable", 100).key, multiplayer::kChatColourOff);
    // Switching the colour off clears only the flag; the colour itself is still there when -enable
    // brings it back.
    EXPECT_FALSE(store->GetPremium(plain)->colorOn);
    EXPECT_EQ(commands.Run(plain, "-enable", 100).key, multiplayer::kChatColourOn);
    EXPECT_TRUE(store->GetPremium(plain)->colorOn);
    EXPECT_EQ(store->GetPremium(plain)->color, "#D01414") << "a refused colour keeps the one chosen before";
    EXPECT_EQ(commands.Run(plain, "-code 123", 100).key, multiplayer::kChatNoCommand);
}

}  // namespace
}  // namespace vantrel::server

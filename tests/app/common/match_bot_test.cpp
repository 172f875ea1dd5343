/*
 * Checks that a good bot script becomes a list of commands in order, and that one bad line yields
 * an empty script and an error.
 */
#include "app/common/match_bot.h"

#include <gtest/gtest.h>

namespace app {
namespace {

TEST(MatchBot, AScriptReadsLineByLineAndABadLineKeepsNothing) {
    std::string error;
    const auto script = MatchBot::ReadScript("wait 1.5\n# a comment\nswim 2 1 0  # up\nchase 3\nhunt 2\nfire B\nrespawn\nquit\n",
                                             error);
    EXPECT_TRUE(error.empty()) << error;
    // Eight lines go in and the line holding just a comment yields no entry, which leaves seven.
    ASSERT_EQ(script.size(), 7u);
    EXPECT_EQ(script[1].verb, "swim");
    EXPECT_EQ(script[1].values, (std::vector<float>{2, 1, 0}));
    EXPECT_EQ(script[3].values, (std::vector<float>{2}));
    EXPECT_EQ(script[4].word, "B");

    EXPECT_EQ(MatchBot::ReadScript("rooms team\nwait 1\n", error).front().word, "team");
    // Each bad line follows a valid one, so the empty result also shows that earlier commands are
    // dropped.
    for (const char* bad : {"swim 2 1", "fire Q", "wait -1", "wait nan", "hunt", "jump 3", "rooms big"}) {
        SCOPED_TRACE(bad);
        error.clear();
        EXPECT_TRUE(MatchBot::ReadScript(std::string("wait 1\n") + bad + "\n", error).empty());
        EXPECT_NE(error.find("line 2"), std::string::npos) << error;
    }
}

}  // namespace
}  // namespace app

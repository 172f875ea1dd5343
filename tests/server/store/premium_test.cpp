/*
 * Checks the reading of HTML colours and what a stored premium record means at a given second: the
 * hours left, premium or not, and the nick colour shown. The second test takes one player through
 * several records and a flag in a scratch database with the time held at 100, so only the stored
 * state changes the answers.
 */
#include "server/store/premium.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "support/child_process.h"

namespace server {
namespace {

TEST(Premium, HtmlColoursReadWithOrWithoutTheHash) {
    struct Case {
        const char* text;
        bool ok;
        std::array<float, 3> colour;
    };
    // Length alone does not decide: D014140 is as long as #D01414 and is still refused, because
    // seven characters need the hash in front.
    for (const Case c : {Case{"#D01414", true, {208 / 255.0f, 20 / 255.0f, 20 / 255.0f}},
                         Case{"39cee3", true, {57 / 255.0f, 206 / 255.0f, 227 / 255.0f}}, Case{"#D0141", false, {}},
                         Case{"D014140", false, {}}, Case{"#GG1414", false, {}}, Case{"", false, {}}, Case{"#", false, {}}}) {
        const auto read = ParseHtmlColour(c.text);
        ASSERT_EQ(read.has_value(), c.ok) << c.text;
        if (c.ok) {
            EXPECT_EQ(*read, c.colour) << c.text;
        }
    }
}

TEST(Premium, TimeLeftTheColourAndTheFlag) {
    // Declared before the store, so it is destroyed after the store whose file lies inside it.
    test_support::ScratchDir folder;
    std::string error;
    auto store = OpenServerStore((std::filesystem::path(folder.Path()) / "server.db").string(), error);
    ASSERT_TRUE(store) << error;
    const Bytes player = {'p', 1};
    const Bytes secret(32, 5);
    // SetFlags further down needs a registered player.
    ASSERT_EQ(store->CheckIdentity(player, secret, 100), IdentityVerdict::Registered);
    EXPECT_FALSE(IsPremium(*store, player, 100));
    EXPECT_EQ(NickColour(store.get(), player, 100), (std::vector<float>{1, 1, 1}));

    // 36 hours and a second: a started hour counts.
    ASSERT_TRUE(store->SetPremium(player, {100 + 36 * 3600 + 1, "#D01414", true}));
    EXPECT_EQ(PremiumHoursLeft(*store, player, 100), 37);
    EXPECT_TRUE(IsPremium(*store, player, 100));
    EXPECT_FLOAT_EQ(NickColour(store.get(), player, 100)[0], 208 / 255.0f);
    ASSERT_TRUE(store->SetPremium(player, {100 + 36 * 3600 + 1, "#D01414", false}));
    EXPECT_EQ(NickColour(store.get(), player, 100), (std::vector<float>{1, 1, 1})) << "a colour switched off shows white";

    // Past its end the colour is kept but not shown; the flag alone makes a player premium.
    ASSERT_TRUE(store->SetPremium(player, {100, "#D01414", true}));
    // The end second is already outside: an end of 100 read at 100 leaves 0 hours.
    EXPECT_EQ(PremiumHoursLeft(*store, player, 100), 0);
    EXPECT_EQ(NickColour(store.get(), player, 100), (std::vector<float>{1, 1, 1}));
    ASSERT_TRUE(store->SetFlags(player, kPremium));
    EXPECT_TRUE(IsPremium(*store, player, 100));
    EXPECT_FLOAT_EQ(NickColour(store.get(), player, 100)[2], 20 / 255.0f);
}

}  // namespace
}  // namespace server

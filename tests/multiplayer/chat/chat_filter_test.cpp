/*
 * Checks the rate limit per user, the verdicts on single lines and the trimming of text. The
 * caller passes the time in as seconds, so a quarter of an hour runs without waiting. The rate and
 * verdict tests depend on the order of their calls, because the filter remembers earlier lines by
 * user id, while the trimming functions are static and need no filter.
 */
#include "multiplayer/chat/chat_filter.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace vantrel::multiplayer {
namespace {

const std::vector<std::uint8_t> kAnna = {'a', 'n'};
const std::vector<std::uint8_t> kBoris = {'b', 'o'};

TEST(ChatFilter, TheSeventhLineInAMinuteIsRefusedWhileTheLongerWindowsRecordIt) {
    ChatFilter filter;
    for (int i = 0; i < 6; ++i) EXPECT_TRUE(filter.SpamControll(10, kAnna, float(i))) << i;
    EXPECT_FALSE(filter.SpamControll(10, kAnna, 6.0f));
    EXPECT_TRUE(filter.SpamControll(10, kBoris, 6.0f)) << "windows count per user";
    // After the minute the 60 s window has emptied; the 900 s window holds the seven of Anna
    // (the refused one too), so 53 more fill it to 60 over the next quarter hour.
    int allowed = 0;
    // Calls come 11 s apart, so at most six fall within 60 s and the short window never refuses
    // one. The last comes at 829 s, before Anna's first lines leave the 900 s window.
    for (int i = 0; i < 70; ++i) allowed += filter.SpamControll(10, kAnna, 70.0f + float(i) * 11.0f) ? 1 : 0;
    EXPECT_EQ(allowed, 60 - 7);
}

TEST(ChatFilter, LongLinesCountInTheTighterWindowsFromTheHundredthCharacter) {
    struct Case {
        std::size_t length;
        int allowedOfTen;
    };
    // Ten lines within ten seconds: at 99 characters six pass, at 100 three. A new filter per
    // length keeps the counts apart.
    for (const Case c : {Case{99, 6}, Case{100, 3}}) {
        ChatFilter filter;
        int allowed = 0;
        for (int i = 0; i < 10; ++i) allowed += filter.SpamControll(c.length, kAnna, float(i)) ? 1 : 0;
        EXPECT_EQ(allowed, c.allowedOfTen) << c.length;
    }
}

TEST(ChatFilter, CheckRefusesEmptyLongAndRepeatedLines) {
    ChatFilter filter;
    EXPECT_EQ(filter.Check(kAnna, "   ", 0), ChatFilter::Verdict::Empty);
    std::string cyrillic;
    for (int i = 0; i < 250; ++i) cyrillic += "ж";  // 500 bytes, 250 characters
    EXPECT_EQ(filter.Check(kAnna, cyrillic, 0), ChatFilter::Verdict::Allowed) << "the cap counts characters, not bytes";
    EXPECT_EQ(filter.Check(kAnna, cyrillic + "ж", 1), ChatFilter::Verdict::TooLong);
    EXPECT_EQ(filter.Check(kAnna, "hello", 2), ChatFilter::Verdict::Allowed);
    EXPECT_EQ(filter.Check(kAnna, "hello", 31), ChatFilter::Verdict::Repeated);
    EXPECT_EQ(filter.Check(kBoris, "hello", 31), ChatFilter::Verdict::Allowed) << "another user may say the same";
    // 31 s after the accepted line at 2, but just 2 s after the refused one at 31: a refused
    // repeat does not restart the wait.
    EXPECT_EQ(filter.Check(kAnna, "hello", 33), ChatFilter::Verdict::Allowed) << "after 30 s the line may come again";
}

TEST(ChatFilter, RunsOfOneCharacterAreCutToFourWhateverTheirCase) {
    struct Case {
        const char* in;
        const char* out;
    };
    for (const Case c : {Case{"heeeeeello", "heeeello"}, Case{"AaAaAa!", "AaAa!"}, Case{"ЖжЖжЖж", "ЖжЖж"},
                         Case{"ok!!!!!!!!", "ok!!!!"}, Case{"abab", "abab"}, Case{"", ""}}) {
        EXPECT_EQ(ChatFilter::DublicateControll(c.in), c.out) << c.in;
    }
}

TEST(ChatFilter, CuttingNeverSplitsACharacterAndStrayBytesCountAsOne) {
    EXPECT_EQ(ChatFilter::CutToCharacters("Рыбка-молот", 5), "Рыбка");
    // 0xD0 opens a two-byte UTF-8 character whose second byte is absent here.
    EXPECT_EQ(ChatFilter::Characters("a\xD0"), 2u);
    EXPECT_EQ(ChatFilter::CutToCharacters("ab", 5), "ab");
}

}  // namespace
}  // namespace vantrel::multiplayer

/*
 * Looks up the keys of the server's system lines in the text tables of nine languages and requires
 * a text that is not empty. The tables are searched as plain text, so the single space after the
 * colon matters.
 */
#include "multiplayer/chat/system_lines.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

namespace vantrel::multiplayer {
namespace {

TEST(SystemLines, EveryKeyTheServersSendHasItsTextInEveryLanguage) {
    for (const char* code : {"en", "ru", "uk", "de", "es", "fr", "pt", "ko", "zh"}) {
        const auto path = std::filesystem::path(VANTREL_SOURCE_DIR) / "assets" / "tables" / (std::string(code) + "_simple.txt");
        std::ifstream in(path);
        ASSERT_TRUE(in) << path;
        std::stringstream text;
        text << in.rdbuf();
        for (std::string_view key : kServerSystemLines) {
            const std::string quoted = "\"" + std::string(key) + "\": \"";
            const auto at = text.str().find(quoted);
            // Has to stop the test on a missing key, since the next line would index from npos.
            ASSERT_NE(at, std::string::npos) << code << " " << key;
            EXPECT_NE(text.str()[at + quoted.size()], '"') << code << " " << key << " has an empty text";
        }
    }
}

}  // namespace
}  // namespace vantrel::multiplayer

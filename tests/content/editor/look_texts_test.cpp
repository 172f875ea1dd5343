// Every text of the editor's menus and pickers is in every language of the game.
#include "content/editor/look_texts.h"

#include "framework/text/shipped_tables.h"
#include "framework/text/xml_io.h"

#include <gtest/gtest.h>

#include <string>

namespace vantrel::content::editor {
namespace {

// One pass asks the reader for the full key list in nine languages, and the two traces name the
// language and key of a failed lookup.
TEST(LookTexts, EveryKeyIsInEveryLanguage) {
    std::string language;
    MyFramework::XmlIO::SetTablesDirectory(ShippedTablesDirectory());
    // The source captures the local by reference, so assigning `language` in the loop changes its
    // answer. The reset has to follow the assignment.
    MyFramework::XmlIO::SetLanguageSource([&language] { return language; });
    for (const char* code : {"en", "de", "ru", "zh", "ko", "fr", "es", "pt", "uk"}) {
        SCOPED_TRACE(code);
        language = code;
        MyFramework::XmlIO::ResetLanguage();
        for (std::string_view key : LookTextKeys()) {
            std::string text = MyFramework::XmlIO::ReadString("texts", key, "text");
            // Searches for the words "not found", which a non-empty result could still carry past
            // the empty check below.
            EXPECT_EQ(text.find("Не найдено"), std::string::npos) << key;
            EXPECT_FALSE(text.empty()) << key;
        }
    }
}

}  // namespace
}  // namespace vantrel::content::editor

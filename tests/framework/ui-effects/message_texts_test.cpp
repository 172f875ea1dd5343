/*
 * Checks the helpers behind the message box apart from a world: formatting that falls back to the
 * raw text, key lookup and joining in the shipped languages, and the fade and pop curves.
 */
#include "framework/text/xml_io.h"
#include "framework/ui-effects/message_texts.h"
#include "framework/text/shipped_tables.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

using namespace MyFramework;
using namespace MyFramework::message_texts;

TEST(MessageTexts, TextsThatDoNotFormatShowAsTheyStand) {
    EXPECT_EQ(FormatOrAsIs("Level {0}!", "7"), "Level 7!");
    EXPECT_EQ(FormatOrAsIs("{0} of {1}", "3"), "{0} of {1}");  // too few arguments
    EXPECT_EQ(FormatOrAsIs("broken {", "3"), "broken {");
    // Doubled braces are an escape, so they come out single and the argument goes unused.
    EXPECT_EQ(FormatOrAsIs("{{0}}", "3"), "{0}");
}

TEST(MessageTexts, EveryLanguageHasTheMessageBoxTexts) {
    XmlIO::SetTablesDirectory(ShippedTablesDirectory());
    std::string code;
    XmlIO::SetLanguageSource([&code] { return code; });
    for (const char* language : {"zh", "pt", "ru", "es", "ko", "de", "fr", "en", "uk"}) {
        code = language;
        // The source reads code by reference, but a new value takes effect after the reset.
        XmlIO::ResetLanguage();
        for (const char* key : {"Загрузка", "Да", "Нет", "Ок", "Удалить", "Отмена", "Закрыть", "Сохранено", "Консоль", "Язык"})
            EXPECT_EQ(LookUp(key).find(XmlIO::kNotFoundSuffix), std::string::npos) << language << " " << key;
    }
    code = "en";
    XmlIO::ResetLanguage();
    const std::vector<std::string> keys{"Да", "нет такого"};
    // Keys are joined by line breaks and the ending follows the last one; false leaves the keys
    // untranslated.
    EXPECT_EQ(JoinKeys(keys, "!", true), "Yes\nнет такого (Не найдено)!");
    EXPECT_EQ(JoinKeys(keys, "", false), "Да\nнет такого");
    // The source refers to the local code, so it must be removed before this test returns.
    XmlIO::SetLanguageSource({});
    XmlIO::SetTablesDirectory({});
}

TEST(MessageTexts, FadesRunInUnscaledTimeAndPopBetweenTheirEnds) {
    // The rate is 8 a second: 8 x 1/16 = 0.5.
    EXPECT_FLOAT_EQ(FadeStep(0.0f, 1.0f, 1.0f / 16.0f), 0.5f);
    EXPECT_FLOAT_EQ(FadeStep(0.2f, 0.0f, 10.0f), 0.0f);  // a long frame lands on the target
    EXPECT_FLOAT_EQ(FadeStep(0.3f, 1.0f, 0.0f), 0.3f);
    EXPECT_FLOAT_EQ(PopInScale(0.0f), 0.8f);
    // The curve is not a straight line, which would give 0.9 here. The pop-out values are the
    // reciprocals: 1/0.8 = 1.25 and 1/0.9286 = 1.0769.
    EXPECT_NEAR(PopInScale(0.5f), 0.9286f, 1e-4f);
    EXPECT_FLOAT_EQ(PopInScale(1.0f), 1.0f);
    EXPECT_FLOAT_EQ(PopOutScale(0.0f), 1.25f);
    EXPECT_NEAR(PopOutScale(0.5f), 1.0769f, 1e-4f);
}

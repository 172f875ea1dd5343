/*
 * Checks the text forms in which byte arrays, integers, floats and booleans are written, mostly by
 * converting both ways. Malformed text has to throw ValueTextError instead of yielding a partial
 * value.
 */
#include "storage/prefs/value_text.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace MyFramework;

TEST(ValueText, ByteTextMatchesTheLetterCodec) {
    // Text length depends on the values: in the second case 0 and 9 take one letter, the four
    // larger bytes two, so six bytes give ten letters.
    const std::pair<std::vector<std::uint8_t>, std::string> cases[] = {
        {{3, 200}, "Drv"},
        {{0, 9, 10, 15, 16, 255}, "AJtjyjjkyy"},
        {{}, ""},
    };
    for (const auto& [bytes, text] : cases) {
        EXPECT_EQ(ValueText::BytesToString(bytes), text);
        EXPECT_EQ(ValueText::StringToBytes(text), bytes) << text;
    }
    std::vector<std::uint8_t> every(256);
    for (int i = 0; i < 256; ++i) every[static_cast<std::size_t>(i)] = static_cast<std::uint8_t>(i);
    EXPECT_EQ(ValueText::StringToBytes(ValueText::BytesToString(every)), every);
    EXPECT_THROW(ValueText::StringToBytes("Dr"), ValueTextError);  // ends inside a pair
}

TEST(ValueText, IntArraysAreBlankSeparatedAndNeverEmpty) {
    const std::vector<std::int32_t> values{5, 0, -3};
    EXPECT_EQ(ValueText::IntsToString(values), "5 0 -3");
    EXPECT_EQ(ValueText::StringToInts("5 0 -3"), values);
    EXPECT_THROW(ValueText::IntsToString({}), ValueTextError);
    // In turn: a doubled blank, a word among numbers, empty text, and a number too large for 32
    // bits.
    for (const char* bad : {"5  0", "5 x", "", "99999999999"}) {
        EXPECT_THROW(ValueText::StringToInts(bad), ValueTextError) << bad;
    }
}

TEST(ValueText, FloatsAreWrittenInvariantAndReadInEitherForm) {
    for (float value : {0.5f, -12.25f, 0.00025f, 5e11f, 0.1f, 3.0f}) {
        const std::string text = ValueText::FloatToString(value);
        EXPECT_EQ(text.find(','), std::string::npos) << text;
        // Exact equality is intended: the text must carry enough digits to give back the same
        // float.
        EXPECT_EQ(ValueText::StringToFloat(text), value) << text;
    }
    EXPECT_EQ(ValueText::FloatToString(0.5f), "0.5");
    EXPECT_EQ(ValueText::StringToFloat("0,5"), 0.5f);  // written by an old build under a decimal-comma culture
    EXPECT_EQ(ValueText::StringToFloat("2E+08"), 2e8f);
    // NaN compares unequal even to itself, so EXPECT_EQ could not check this.
    EXPECT_TRUE(std::isnan(ValueText::StringToFloat(ValueText::FloatToString(NAN))));
    EXPECT_THROW(ValueText::StringToFloat("half"), ValueTextError);
    // One comma stands for the decimal point; a second one makes the text no number.
    EXPECT_THROW(ValueText::StringToFloat("1,5,0"), ValueTextError);
}

TEST(ValueText, BoolsReadIgnoringCase) {
    EXPECT_EQ(ValueText::BoolToString(true), "True");
    EXPECT_TRUE(ValueText::StringToBool("TRUE"));
    EXPECT_FALSE(ValueText::StringToBool("false"));
    EXPECT_THROW(ValueText::StringToBool("yes"), ValueTextError);
}

// The colour picker's arithmetic: the hue strip, the square, reading a colour back into a hue and
// a cursor, and the number fields.
#include "editor/body/colour_math.h"

#include <gtest/gtest.h>

#include <cmath>

namespace vantrel::editor {
namespace {

void ExpectColour(Colour actual, Colour expected, float tolerance = 1e-5f) {
    for (int i = 0; i < 4; ++i) EXPECT_NEAR(actual[i], expected[i], tolerance) << "channel " << i;
}

TEST(ColourMath, TheHueStripRunsThroughSixSectionsAndABoundaryTakesTheEarlierOne) {
    struct Case {
        float f;
        Colour hue;
    } cases[] = {
        {0.0f, {1, 0, 0, 1}},
        {84.0f / 1008, {1, 0, 0.5f, 1}},
        {168.0f / 1008, {1, 0, 1, 1}},  // the end of section 0, not the start of 1 (the same colour)
        {336.0f / 1008, {0, 0, 1, 1}},
        {504.0f / 1008, {0, 1, 1, 1}},
        {672.0f / 1008, {0, 1, 0, 1}},
        {840.0f / 1008, {1, 1, 0, 1}},
        {924.0f / 1008, {1, 0.5f, 0, 1}},
        {1.0f, {1, 0, 0, 1}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.f);
        ExpectColour(HueAt(c.f), c.hue);
    }
}

TEST(ColourMath, TheSquaresTopRightIsTheFullHueAndItsBottomRowIsBlack) {
    const Colour hue{0, 1, 0.25f, 1};
    ExpectColour(SquareColour(1, 1, hue), hue);
    ExpectColour(SquareColour(0, 1, hue), {1, 1, 1, 1});
    for (float x : {0.0f, 0.3f, 1.0f}) ExpectColour(SquareColour(x, 0, hue), {0, 0, 0, 1});
}

// A colour read back into the picker lands on the hue and the cursor it came from: the pure hue's
// middle channel is the colour's share of the span (mid - min) / (max - min), so (0.5, 0.25, 0)
// is hue (1, 0.5, 0) at five sixths and a half of the last section.
TEST(ColourMath, AColourReadBackGivesTheHueAndCursorItWasMadeFrom) {
    struct Case {
        Colour colour;
        Colour pureHue;
    } cases[] = {
        {{0.5f, 0.25f, 0, 1}, {1, 0.5f, 0, 1}},   {{0.6f, 0.2f, 0.4f, 1}, {1, 0, 0.5f, 1}},
        {{0.2f, 0.8f, 0.5f, 1}, {0, 1, 0.5f, 1}}, {{0.5f, 0.8f, 0.2f, 1}, {0.5f, 1, 0, 1}},
        {{0.4f, 0.1f, 0.7f, 1}, {0.5f, 0, 1, 1}}, {{0.1f, 0.4f, 0.7f, 1}, {0, 0.5f, 1, 1}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.colour.r << " " << c.colour.g << " " << c.colour.b);
        HueOfColour hue = HueFromColour(c.colour);
        ExpectColour(hue.pureHue, c.pureHue);
        ExpectColour(HueAt(hue.position), c.pureHue, 0.01f);
        glm::vec2 cursor = CursorFromColour(c.colour, hue.pureHue);
        ExpectColour(SquareColour(cursor.x, cursor.y, hue.pureHue), c.colour, 1e-5f);
    }
}

TEST(ColourMath, GreysHaveNoHueAndPutTheSliderOnRed) {
    for (Colour grey : {Colour{1, 1, 1, 1}, Colour{0.5f, 0.5f, 0.5f, 1}, Colour{0, 0, 0, 1}}) {
        HueOfColour hue = HueFromColour(grey);
        EXPECT_EQ(hue.position, 0.0f);
        ExpectColour(hue.pureHue, {1, 0, 0, 1});
        glm::vec2 cursor = CursorFromColour(grey, hue.pureHue);
        EXPECT_FALSE(std::isnan(cursor.x));
        EXPECT_NEAR(cursor.y, grey.r, 1e-6f);
    }
}

TEST(ColourMath, NumberFieldsReadWholeNumbersAndClampThem) {
    struct Case {
        const char* text;
        float channel;
    } cases[] = {
        {"300", 1},
        {"255", 1},
        {"51", 0.2f},
        {"0", 0},
        {"-4", 0},
        {"abc", 0},
        {"", 0},
        {" 102 ", 0.4f},
        {"+51", 0.2f},
        {"12.5", 0},
        {"99999999999999999999999", 0},
    };
    for (const Case& c : cases) EXPECT_NEAR(ChannelFromText(c.text), c.channel, 1e-6f) << c.text;
}

}  // namespace
}  // namespace vantrel::editor

#include "engine/text/rich_text_markup.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

TEST(RichTextMarkup, UnknownOrBrokenTagsStayAsText) {
    const TextStyle base;
    const auto cases = {std::pair{"<3 you", "<3 you"}, {"<color=red>x", "<color=red>x"}, {"a</b>b", "a</b>b"},
                        {"<size=-4>y", "<size=-4>y"}, {"<b>z", "z"}};
    for (const auto& [input, shown] : cases) {
        EXPECT_EQ(ParseRichText(input, base).characters, PlainStyledText(shown, base).characters)
            << input;
    }
}

}  // namespace
}  // namespace engine

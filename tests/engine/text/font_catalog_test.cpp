#include "engine/text/font_catalog.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "engine/text/font.h"

namespace engine {
namespace {

TEST(FontCatalog, FindsInstalledNotoFamiliesAndRefusesSubstitutes) {
    EXPECT_TRUE(font_catalog::FindFamily("Noto Sans").has_value());
    EXPECT_FALSE(font_catalog::FindFamily("No Such Family Anywhere").has_value());
    const auto families = font_catalog::InstalledFamilies();
    EXPECT_NE(std::find(families.begin(), families.end(), "Noto Sans CJK SC"), families.end());
    EXPECT_FALSE(font_catalog::InstalledFontFiles().empty());
    EXPECT_EQ(Font::FromFile("/dev/null"), nullptr);
}

}  // namespace
}  // namespace engine

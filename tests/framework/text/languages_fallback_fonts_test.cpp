/*
 * Drives FontLoad by hand, one Step for each frame, with real system fonts, so the machine must
 * have the Noto families installed. Start claims the process-wide loaded flag, Step adds fonts to
 * the stack's fallbacks until it returns false, and the black and white lists decide which
 * families qualify.
 */
#include "framework/text/languages_fallback_fonts.h"

#include <gtest/gtest.h>

#include <set>

#include "engine/text/font_catalog.h"

namespace MyFramework {
namespace {

TEST(FontLoad, LoadsQualifyingSystemFamiliesOnceAtMostTwoAFrameAndRefreshesTexts) {
    engine::FontStack stack(engine::Font::FromFamily("Noto Sans"));
    stack.AddFallback(engine::Font::FromFamily("Noto Sans CJK SC"));
    stack.SetFallbacks({stack.Fallbacks()[0], nullptr});  // an entry whose font is gone

    FontLoad loader;
    loader.main = &stack;
    loader.fonts = {"/usr/share/fonts/truetype/noto/NotoSerif-Regular.ttf", "/no/such/font.ttf"};
    loader.blackList = {"Mono", "Display"};
    int refreshes = 0;
    loader.updateTextData = [&] { ++refreshes; };
    // The flag is static and outlives any one loader, so it is cleared before Start.
    FontLoad::loaded = false;
    ASSERT_TRUE(loader.Start());

    FontLoad second;
    second.main = &stack;
    EXPECT_FALSE(second.Start());  // once per process

    int frames = 0;
    size_t before = 0;
    EXPECT_TRUE(loader.Step());  // the first frame only waits
    EXPECT_TRUE(loader.loadedFontAssets.empty());
    while (loader.Step()) {
        ++frames;
        // Compares with the count after the step before, so it limits each single step to two new
        // fonts.
        EXPECT_LE(loader.loadedFontAssets.size() - before, 2u);
        before = loader.loadedFontAssets.size();
        ASSERT_LT(frames, 10000);
    }
    EXPECT_FALSE(loader.Running());

    ASSERT_GT(loader.loadedFontAssets.size(), 3u);
    // The listed files come first and the path that does not exist is passed over; from index 1 on
    // come the system families.
    EXPECT_EQ(loader.loadedFontAssets[0]->FamilyName(), "Noto Serif");
    std::set<std::string> names;
    for (const auto& font : stack.Fallbacks()) {
        ASSERT_NE(font, nullptr);
        EXPECT_TRUE(names.insert(font->FamilyName()).second) << font->FamilyName() << " twice";
    }
    for (size_t i = 1; i < loader.loadedFontAssets.size(); ++i) {
        const std::string& family = loader.loadedFontAssets[i]->FamilyName();
        EXPECT_NE(family.find("Noto Sans"), std::string::npos);
        EXPECT_EQ(family.find("Mono"), std::string::npos);
    }
    // The division drops the remainder: seven loaded fonts would mean 7 / 3 + 1 = 3 refreshes.
    EXPECT_EQ(refreshes, static_cast<int>(loader.loadedFontAssets.size() / 3) + 1);
    EXPECT_FALSE(loader.Qualifies("Noto Sans Mono"));
    EXPECT_FALSE(loader.Qualifies("DejaVu Sans"));
    loader.whiteList = {"DejaVu"};
    EXPECT_TRUE(loader.Qualifies("DejaVu Sans"));
}

}  // namespace
}  // namespace MyFramework

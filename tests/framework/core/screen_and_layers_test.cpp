/*
 * Covers three small static helpers: layer masks, the screen size and the shared game services.
 * The screen and the services get their input from replaceable functions, so what one test sets
 * stays until it is replaced.
 */
#include "framework/core/game_constants.h"
#include "framework/core/layer_masks.h"
#include "framework/core/my_screen.h"

#include <gtest/gtest.h>

using namespace MyFramework;

TEST(LayerMasks, MasksOfTheNamedLayers) {
    struct Case {
        std::uint32_t mask;
        std::uint32_t bits;
    };
    // A combined mask is the OR of its layers: Creature 0x100 with 0x800 gives 0x900 for
    // CreatureAndMeat.
    const Case cases[] = {
        {LayerMasks::Creature, 0x100},        {LayerMasks::PartCreature, 0x200}, {LayerMasks::Grass, 0x400},
        {LayerMasks::Water, 0x10},            {LayerMasks::UI, 0x20},            {LayerMasks::CreatureAndMeat, 0x900},
        {LayerMasks::CreatureAndFood, 0xD00}, {LayerMasks::CreatureAndPart, 0x300}, {LayerMasks::Default, 0xF01},
        {LayerMasks::DefaultAndUI, 0xF21},    {LayerMasks::All, 0xF31},
    };
    for (const auto& c : cases) EXPECT_EQ(c.mask, c.bits);
    EXPECT_EQ(LayerMasks::GetMyMask({3, 8}), 0x100u);  // layer 3 has no name
    // Neither number is a bit of a 32-bit mask, and shifting by them would be undefined, so they
    // have to be left out.
    EXPECT_EQ(LayerMasks::GetMyMask({-1, 40}), 0u);
}

TEST(MyScreen, ASizeChangeShowsFromTheNextUpdate) {
    MyScreen::Reading reading{1280, 720, {0, 0, 1280, 720}};
    MyScreen::SetSource([&reading] { return reading; });
    MyScreen::Update();
    reading = {720, 1280, {0, 40, 720, 1200}};
    EXPECT_EQ(MyScreen::width, 1280);
    MyScreen::Update();
    EXPECT_EQ(MyScreen::width, 720);
    EXPECT_EQ(MyScreen::safeArea, (MyScreen::Rect{0, 40, 720, 1200}));
    // The source refers to a local variable and must go before the test ends. Without a source the
    // size reads 0.
    MyScreen::SetSource({});
    MyScreen::Update();
    EXPECT_EQ(MyScreen::height, 0);
}

TEST(GameConstants, TheClickPlaysOnlyWhereThereIsMusic) {
    // Has to come before SetServices, because the services stay set once given.
    GameConstants::PlayPressButtonSound();  // no music object: nothing happens
    int clicks = 0;
    GameConstants::Services services;
    services.playClick = [&clicks] { ++clicks; };
    GameConstants::SetServices(services);
    GameConstants::PlayPressButtonSound();
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(GameConstants::GetLanguage(), "en");
    EXPECT_TRUE(GameConstants::GetGDPR());
}

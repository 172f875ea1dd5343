#include "app/common/game_host.h"

#include "framework/core/my_screen.h"

#include <gtest/gtest.h>

// The first scene is built before the first frame runs: the screen it reads must already be the
// window's, or whatever it sizes by the screen (the creature's corner picture) comes out one pixel.
TEST(WindowHost, TheScreenIsTheWindowsFromTheMomentItOpens) {
    std::string reason;
    std::unique_ptr<app::GameHost> host = app::OpenWindowHost(reason);
    ASSERT_TRUE(host) << reason;
    MyFramework::MyScreen::Update();
    EXPECT_GT(MyFramework::MyScreen::width, 0);
    EXPECT_GT(MyFramework::MyScreen::height, 0);

    host.reset();
    MyFramework::MyScreen::Update();
    EXPECT_EQ(MyFramework::MyScreen::height, 0) << "no screen once the window is gone";
}

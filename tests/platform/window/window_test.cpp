/*
 * Opens windows through SDL and checks the life of the graphics context, the peek at quit events
 * and the error texts when no display can be had. The tests share state of the whole process: the
 * context counter, SDL's event queue and the environment variables that choose the video driver.
 * The first tests rely on the environment already selecting the offscreen driver, while the last
 * ones change it themselves.
 */
#include "platform/window/window.h"

#include <gtest/gtest.h>

#include <SDL2/SDL.h>

#include <cstdlib>
#include <string>

TEST(Window, OpensAnOffscreenContextThatIsCountedAndGoesWithTheWindow) {
    // The counter runs for the whole process, so the checks are relative to its value here.
    const unsigned before = platform::GraphicsContextGeneration();
    EXPECT_FALSE(platform::HasGraphicsContext());
    std::string error;
    {
        auto window = platform::Window::Open({.width = 320, .height = 200}, error);
        ASSERT_NE(window, nullptr) << error;
        EXPECT_TRUE(window->IsOffscreen());
        EXPECT_TRUE(platform::HasGraphicsContext());
        EXPECT_EQ(platform::GraphicsContextGeneration(), before + 1);
        EXPECT_EQ(window->Width(), 320);
        EXPECT_EQ(window->Height(), 200);
        window->Present();
    }
    EXPECT_FALSE(platform::HasGraphicsContext());
    auto again = platform::Window::Open({}, error);
    ASSERT_NE(again, nullptr) << error;
    // Only opening moves the counter: one for the first window, one for this, and none for the
    // close between them.
    EXPECT_EQ(platform::GraphicsContextGeneration(), before + 2) << "a handle from the first context must be remade";
}

TEST(Window, QuitRequestedPeeksAtQuitEventsAndLeavesTheRestQueued) {
    EXPECT_FALSE(platform::QuitRequested()) << "no video yet: nothing to ask";
    std::string error;
    auto window = platform::Window::Open({}, error);
    ASSERT_NE(window, nullptr) << error;
    // Opening a window can queue events of its own; they are cleared so that only the pushed ones
    // are seen.
    SDL_FlushEvents(SDL_FIRSTEVENT, SDL_LASTEVENT);

    SDL_Event key{};
    key.type = SDL_KEYDOWN;
    key.key.keysym.scancode = SDL_SCANCODE_SPACE;
    SDL_PushEvent(&key);
    EXPECT_FALSE(platform::QuitRequested());

    SDL_Event quit{};
    quit.type = SDL_QUIT;
    SDL_PushEvent(&quit);
    EXPECT_TRUE(platform::QuitRequested());
    EXPECT_TRUE(platform::QuitRequested()) << "asking does not take the quit event away";

    SDL_Event seen{};
    // SDL_GETEVENT removes what it returns, and the range holds key presses only, so the quit
    // event is not touched.
    ASSERT_EQ(SDL_PeepEvents(&seen, 1, SDL_GETEVENT, SDL_KEYDOWN, SDL_KEYDOWN), 1) << "the key is still there for input";
    EXPECT_EQ(seen.key.keysym.scancode, SDL_SCANCODE_SPACE);
}

TEST(Window, WithNoUsableVideoDriverOpenSaysSoInOneLine) {
    ASSERT_EQ(setenv("SDL_VIDEODRIVER", "no-such-driver", 1), 0);
    std::string error;
    auto window = platform::Window::Open({}, error);
    EXPECT_EQ(window, nullptr);
    // rfind with position 0 tests for a prefix; the text inside the bracket is left open.
    EXPECT_EQ(error.rfind("window: no display (", 0), 0u) << error;
    EXPECT_EQ(error.find('\n'), std::string::npos);
    EXPECT_FALSE(platform::HasGraphicsContext());
}

TEST(Window, WithoutADisplayItOpensNothingUnlessTheOffscreenDriverIsAskedFor) {
    // Unasked, SDL would fall back on its offscreen driver and the game would run unseen.
    const char* saved = std::getenv("SDL_VIDEODRIVER");
    // Copied because the pointer from getenv may no longer be valid once the variable is unset.
    const std::string asked = saved ? saved : "";
    ASSERT_EQ(unsetenv("SDL_VIDEODRIVER"), 0);
    for (const char* variable : {"DISPLAY", "WAYLAND_DISPLAY"}) ASSERT_EQ(unsetenv(variable), 0);
    std::string error;
    EXPECT_EQ(platform::Window::Open({}, error), nullptr);
    EXPECT_EQ(error, "window: no display to open a window on (SDL_VIDEODRIVER=offscreen runs without one)");
    EXPECT_FALSE(platform::HasGraphicsContext());

    ASSERT_EQ(setenv("SDL_VIDEODRIVER", "offscreen", 1), 0);
    error.clear();
    auto window = platform::Window::Open({}, error);
    EXPECT_NE(window, nullptr) << error;
    // The window is closed while the variable still names the driver it was opened with.
    window.reset();
    if (!asked.empty()) setenv("SDL_VIDEODRIVER", asked.c_str(), 1);
}

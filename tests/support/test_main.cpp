// The one main of every test program. Any exception that reaches the engine's safety net
// fails the running test unless the test expects it (support/caught_exceptions.h).
#include "support/caught_exceptions.h"

#include <gtest/gtest.h>

#include <cstdlib>

int main(int argc, char** argv) {
    // Tests need no display and no sound card: SDL draws offscreen and plays into a dummy device.
    setenv("SDL_VIDEODRIVER", "offscreen", 0);
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    setenv("VANTREL_SOURCE_DIR", VANTREL_SOURCE_DIR, 0);
    setenv("VANTREL_BUILD_DIR", VANTREL_BUILD_DIR, 0);
    testing::InitGoogleTest(&argc, argv);
    test_support::InstallCaughtExceptionCheck();
    return RUN_ALL_TESTS();
}

// The one main of every test program. Any exception that reaches the engine's safety net
// fails the running test unless the test expects it (support/caught_exceptions.h).
#include "support/caught_exceptions.h"

#include <gtest/gtest.h>

int main(int argc, char** argv) {
    testing::InitGoogleTest(&argc, argv);
    test_support::InstallCaughtExceptionCheck();
    return RUN_ALL_TESTS();
}

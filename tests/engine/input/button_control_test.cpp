/*
 * Checks that a button path of the form device/button finds its control and gives the same path
 * back, and that other strings find nothing.
 */
#include "engine/input/button_control.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

TEST(ButtonControl, PathsFindTheirButtonsAndUnknownPathsFindNothing) {
    for (const char* path : {"keyboard/space", "mouse/left", "gamepad/start", "touchscreen/press"}) {
        const auto control = ButtonControl::Find(path);
        ASSERT_TRUE(control.has_value()) << path;
        EXPECT_EQ(control->Path(), path);
    }
    EXPECT_TRUE(ButtonControl::Find("touchscreen/touch")->IsTouchControl());
    // Covers an empty path, a device without a button, unknown buttons, a missing name after the
    // slash and an unknown device.
    for (const char* path : {"", "keyboard", "keyboard/none", "gamepad/turbo", "mouse/", "joystick/a"}) {
        EXPECT_FALSE(ButtonControl::Find(path).has_value()) << path;
    }
}

}  // namespace
}  // namespace engine

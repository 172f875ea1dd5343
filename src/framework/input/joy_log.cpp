/*
 * Forwards each line to `MyDebug` at its `Full` level.
 */
#include "framework/input/joy_log.h"

#include "framework/core/my_debug.h"

namespace MyFramework {

void JoyLogFull(std::string_view line) { MyDebug::Log(line, MyDebug::LogViewType::Full); }

}  // namespace MyFramework

#pragma once
/// The joystick's detailed log lines (bindings read, failures), written at the debug log's most
/// detailed level.

#include <string_view>

namespace MyFramework {

void JoyLogFull(std::string_view line);

}  // namespace MyFramework

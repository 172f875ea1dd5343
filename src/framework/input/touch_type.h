#pragma once
/// Pointer ids shared by fingers and the mouse: a finger's id is 0 and up, -2 is the left mouse
/// button, -3 the right one, -1 none. `TouchType` names the kinds with the same numbers.

namespace MyFramework {

enum class TouchType : int { NO_TOUCH = -1, MOUSE_LEFT_TOUCH = -2, MOUSE_RIGHT_TOUCH = -3, FINGER_TOUCH = -4 };

constexpr int kNoPointer = -1;
constexpr int kMouseLeftPointer = -2;
constexpr int kMouseRightPointer = -3;

}  // namespace MyFramework

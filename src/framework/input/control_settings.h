#pragma once
/// The control scheme as the steering reads it: `JoyContrl` true steers with the virtual stick,
/// false with the tap cursor; `useRealJoy` is true while a gamepad or the keys drive the command.
/// Set by the settings screen from the saved "Control" choice. Main thread only.

namespace MyFramework {

struct ControlSettings {
    static inline bool JoyContrl = false;
    static inline bool useRealJoy = false;
};

}  // namespace MyFramework

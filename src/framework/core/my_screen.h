#pragma once
/// MyScreen: the screen's size and safe area, cached once a frame so that every reader sees the
/// same values during a frame (a rotation or resize shows from the next frame on). Pixels.
/// The window layer tells it where to read from; without a window (the server) it reads 0 x 0.
/// Main thread only.

#include <functional>

namespace MyFramework {

class MyScreen {
public:
    struct Rect {
        float x = 0;
        float y = 0;
        float width = 0;
        float height = 0;
        bool operator==(const Rect&) const = default;
    };
    struct Reading {
        int width = 0;
        int height = 0;
        Rect safeArea;
    };

    static int width;
    static int height;
    static Rect safeArea;

    /// Where the current screen is read from; an empty function means no screen.
    static void SetSource(std::function<Reading()> source);
    /// Reads the platform's current size and safe area into the cache.
    static void Update();
};

}  // namespace MyFramework

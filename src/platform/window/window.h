#pragma once
/// The game's one window and its OpenGL ES 3.0 context, made by SDL2. The same code runs in a
/// desktop window and on SDL's offscreen driver (SDL_VIDEODRIVER=offscreen), which gives a real
/// ES 3 context on Mesa's software rasteriser with no display server: tests and screenshots use it.
///
/// Main thread only. While a Window lives its context is current, and `HasGraphicsContext()` says
/// so: the renderer creates GPU resources only then, so everything else runs without a window.

#include <memory>
#include <string>

struct SDL_Window;
union SDL_Event;

namespace platform {

struct WindowSettings {
    std::string title = "Vantrel";
    int width = 1280;   ///< in screen points
    int height = 720;
    bool resizable = true;
    bool vsync = true;
    /// Opens full screen, at the desktop's size.
    bool fullscreen = false;
};

class Window {
public:
    /// Opens the window and makes its context current. On failure (no display, no ES 3 driver)
    /// returns null and puts one clear line into `error`.
    static std::unique_ptr<Window> Open(const WindowSettings& settings, std::string& error);

    ~Window();
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;

    /// Size of the drawable surface in pixels: the size the window really has. (Under X with no
    /// window manager a window keeps its size when it goes full screen, though SDL then reports
    /// the desktop's.)
    int Width() const;
    int Height() const;

    /// Shows what was drawn since the last call.
    void Present();

    /// The refresh rate of the window's display in frames a second; 0 when unknown.
    int RefreshRate() const;
    /// Full screen at the desktop's size, or back to a window; false when the system refused.
    bool SetFullscreen(bool on);
    bool IsFullscreen() const;
    /// The window's size in screen points (not drawable pixels), for remembering it and for
    /// reading the pointer against.
    int PointWidth() const;
    int PointHeight() const;

    /// The window is minimised: the application is in the background.
    bool Minimised() const;

    /// True on SDL's offscreen driver (no display: nothing is shown, read-back still works).
    bool IsOffscreen() const { return offscreen; }

    SDL_Window* Handle() const { return window; }

private:
    Window() = default;
    /// Reads the sizes again if a size event or a switch came since they were last read.
    void ReadSize() const;
    static int OnEvent(void* self, SDL_Event* event);

    SDL_Window* window = nullptr;
    mutable bool sizeStale = true;
    mutable int pixelWidth = 0, pixelHeight = 0;
    mutable int pointWidth = 0, pointHeight = 0;
    void* context = nullptr;
    bool offscreen = false;
};

/// True while a window's GL context is current on this thread.
bool HasGraphicsContext();

/// Counts the contexts opened so far. A GPU handle made under another generation died with its
/// context and must be made again, not deleted.
unsigned GraphicsContextGeneration();

}  // namespace platform

namespace platform {

/// True once the user or the system asked the program to close (window closed, SIGTERM, Ctrl+C).
/// Looks only at quit events, so the input layer still receives every other event.
bool QuitRequested();

}  // namespace platform

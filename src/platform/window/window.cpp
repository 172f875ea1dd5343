#include "platform/window/window.h"

#include "platform/log/log_sink.h"

#include <SDL2/SDL.h>
#include <SDL2/SDL_syswm.h>
#include <X11/Xlib.h>

#include <cstring>

namespace platform {
namespace {

bool contextCurrent = false;
unsigned contextGeneration = 0;

void RequestGlEs3() {
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
    SDL_GL_SetAttribute(SDL_GL_RED_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_GREEN_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_BLUE_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_ALPHA_SIZE, 8);
}

/// Whether the environment variable `name` holds a value; an empty one says nothing.
bool HasValue(const char* name) {
    const char* value = SDL_getenv(name);
    return value != nullptr && value[0] != '\0';
}

/// Without a Wayland session to reach (no WAYLAND_DISPLAY, and no XDG_RUNTIME_DIR where its socket
/// would be; an empty value counts as none), SDL's Wayland probe only prints a stray line of its
/// own library on the way to failing; it is left out of the drivers tried, unless a driver was
/// asked for by name.
void SkipUnreachableWayland() {
    const bool asked = SDL_getenv("SDL_VIDEODRIVER") != nullptr || SDL_GetHint(SDL_HINT_VIDEODRIVER) != nullptr;
    if (asked || HasValue("WAYLAND_DISPLAY") || HasValue("XDG_RUNTIME_DIR")) return;
    SDL_SetHint(SDL_HINT_VIDEODRIVER, "x11,kmsdrm,offscreen,dummy");
}

/// The size of the window's X window, which is what GL draws on; false when the window is not
/// an X window (offscreen, Wayland, another system).
bool ReadXWindowSize(SDL_Window* window, int& width, int& height) {
    SDL_SysWMinfo info;
    SDL_VERSION(&info.version);
    if (SDL_GetWindowWMInfo(window, &info) != SDL_TRUE || info.subsystem != SDL_SYSWM_X11) return false;
    XWindowAttributes attributes{};
    if (XGetWindowAttributes(info.info.x11.display, info.info.x11.window, &attributes) == 0) return false;
    if (attributes.width <= 0 || attributes.height <= 0) return false;
    width = attributes.width;
    height = attributes.height;
    return true;
}

}  // namespace

std::unique_ptr<Window> Window::Open(const WindowSettings& settings, std::string& error) {
    SkipUnreachableWayland();
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        error = std::string("window: no display (") + SDL_GetError() + ")";
        return nullptr;
    }
    const char* driver = SDL_GetCurrentVideoDriver();
    const bool drawsNowhere = driver && (std::strcmp(driver, "offscreen") == 0 || std::strcmp(driver, "dummy") == 0);
    const char* asked = SDL_getenv("SDL_VIDEODRIVER");
    // Without a display SDL falls back on a driver that draws nowhere: the game would run unseen.
    // Such a driver runs only when it is asked for by name.
    if (drawsNowhere && (asked == nullptr || std::strcmp(asked, driver) != 0)) {
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        error = "window: no display to open a window on (SDL_VIDEODRIVER=offscreen runs without one)";
        return nullptr;
    }
    RequestGlEs3();
    std::unique_ptr<Window> result(new Window());
    result->offscreen = driver && std::strcmp(driver, "offscreen") == 0;
    Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_ALLOW_HIGHDPI;
    if (settings.resizable) flags |= SDL_WINDOW_RESIZABLE;
    result->window = SDL_CreateWindow(settings.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                      settings.width, settings.height, flags);
    if (!result->window) {
        error = std::string("window: cannot open a window (") + SDL_GetError() + ")";
        return nullptr;
    }
    result->context = SDL_GL_CreateContext(result->window);
    if (!result->context) {
        error = std::string("window: no OpenGL ES 3.0 context (") + SDL_GetError() + ")";
        return nullptr;
    }
    SDL_GL_MakeCurrent(result->window, result->context);
    SDL_AddEventWatch(&Window::OnEvent, result.get());
    if (!result->offscreen) SDL_GL_SetSwapInterval(settings.vsync ? 1 : 0);
    if (settings.fullscreen) result->SetFullscreen(true);
    contextCurrent = true;
    ++contextGeneration;
    LogInfo("window", std::string("opened on ") + (driver ? driver : "?") + " driver");
    return result;
}

Window::~Window() {
    if (window) SDL_DelEventWatch(&Window::OnEvent, this);
    if (context) {
        SDL_GL_DeleteContext(context);
        contextCurrent = false;
    }
    if (window) SDL_DestroyWindow(window);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

bool Window::Minimised() const { return window != nullptr && (SDL_GetWindowFlags(window) & SDL_WINDOW_MINIMIZED) != 0; }
bool Window::SetFullscreen(bool on) {
    sizeStale = true;
    if (SDL_SetWindowFullscreen(window, on ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0) != 0) {
        LogWarning("window", std::string("cannot change full screen (") + SDL_GetError() + ")");
        return false;
    }
    return true;
}

int Window::OnEvent(void* self, SDL_Event* event) {
    auto* owner = static_cast<Window*>(self);
    if (event->type == SDL_WINDOWEVENT && SDL_GetWindowFromID(event->window.windowID) == owner->window &&
        (event->window.event == SDL_WINDOWEVENT_SIZE_CHANGED || event->window.event == SDL_WINDOWEVENT_RESIZED ||
         event->window.event == SDL_WINDOWEVENT_MAXIMIZED || event->window.event == SDL_WINDOWEVENT_RESTORED ||
         event->window.event == SDL_WINDOWEVENT_SHOWN))
        owner->sizeStale = true;
    return 1;
}

void Window::ReadSize() const {
    if (!sizeStale) return;
    sizeStale = false;
    SDL_GL_GetDrawableSize(window, &pixelWidth, &pixelHeight);
    SDL_GetWindowSize(window, &pointWidth, &pointHeight);
    // SDL takes the size it asked for; the X server holds the one the window got. X windows have
    // no scale between points and pixels.
    int width = 0, height = 0;
    if (ReadXWindowSize(window, width, height) && (width != pointWidth || height != pointHeight)) {
        pixelWidth = pointWidth = width;
        pixelHeight = pointHeight = height;
    }
}

bool Window::IsFullscreen() const { return (SDL_GetWindowFlags(window) & SDL_WINDOW_FULLSCREEN_DESKTOP) != 0; }

int Window::PointWidth() const {
    ReadSize();
    return pointWidth;
}

int Window::PointHeight() const {
    ReadSize();
    return pointHeight;
}

int Window::RefreshRate() const {
    SDL_DisplayMode mode{};
    if (offscreen || SDL_GetWindowDisplayMode(window, &mode) != 0) return 0;
    return mode.refresh_rate > 0 ? mode.refresh_rate : 0;
}

int Window::Width() const {
    ReadSize();
    return pixelWidth;
}

int Window::Height() const {
    ReadSize();
    return pixelHeight;
}

void Window::Present() { SDL_GL_SwapWindow(window); }

bool HasGraphicsContext() { return contextCurrent; }

unsigned GraphicsContextGeneration() { return contextGeneration; }

}  // namespace platform

namespace platform {

bool QuitRequested() {
    if (!SDL_WasInit(SDL_INIT_VIDEO)) return false;
    SDL_PumpEvents();
    return SDL_PeepEvents(nullptr, 0, SDL_PEEKEVENT, SDL_QUIT, SDL_QUIT) > 0;
}

}  // namespace platform

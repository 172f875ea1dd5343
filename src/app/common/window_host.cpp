#include "app/common/game_host.h"
#include "app/common/startup_report.h"

#include "creature/scene/creature_photo.h"
#include "engine/input/input_system.h"
#include "engine/input/key_codes.h"
#include "engine/render/render_system.h"
#include "engine/render/renderer.h"
#include "engine/render/shader_globals.h"
#include "engine/ui/canvas.h"
#include "framework/core/my_screen.h"
#include "platform/window/window.h"
#include "storage/prefs/player_prefs.h"
#include "ui/settings/settings.h"

namespace app {
namespace {

/// Where the window's shape is kept (document 0), so that the next start opens it the same way.
constexpr const char* kFullScreenKey = "FullScreen";
constexpr const char* kWidthKey = "WindowWidth";
constexpr const char* kHeightKey = "WindowHeight";
/// A stored size outside these bounds (a damaged value) opens the default window instead.
constexpr int kSmallestSide = 320;
constexpr int kLargestSide = 16384;

bool Plausible(int side) { return side >= kSmallestSide && side <= kLargestSide; }

platform::WindowSettings StoredWindow() {
    platform::WindowSettings settings;
    if (!MyFramework::MyPlayerPrefs::IsLoaded()) return settings;
    const int width = MyFramework::MyPlayerPrefs::GetInt(kWidthKey, 0);
    const int height = MyFramework::MyPlayerPrefs::GetInt(kHeightKey, 0);
    if (Plausible(width) && Plausible(height)) {
        settings.width = width;
        settings.height = height;
    }
    settings.fullscreen = MyFramework::MyPlayerPrefs::GetBool(kFullScreenKey, false);
    return settings;
}

/// F11, or Alt with Enter: full screen and back.
bool FullScreenAsked(const engine::InputState& keys) {
    static const engine::KeyCode f11 = engine::KeyFromName("f11");
    static const engine::KeyCode enter = engine::KeyFromName("return");
    static const engine::KeyCode leftAlt = engine::KeyFromName("leftalt");
    static const engine::KeyCode rightAlt = engine::KeyFromName("rightalt");
    if (keys.KeyDown(f11)) return true;
    return keys.KeyDown(enter) && (keys.KeyHeld(leftAlt) || keys.KeyHeld(rightAlt));
}

class WindowHost final : public GameHost {
public:
    /// The screen is the window's from now on: the first scene is built before the frames run,
    /// and what it sizes by the screen (the corner picture of the creature) must see the window.
    explicit WindowHost(std::unique_ptr<platform::Window> window) : window_(std::move(window)) {
        MyFramework::MyScreen::SetSource([this] {
            MyFramework::MyScreen::Reading reading;
            reading.width = window_->Width();
            reading.height = window_->Height();
            reading.safeArea = {0.0f, 0.0f, float(reading.width), float(reading.height)};
            return reading;
        });
    }
    ~WindowHost() override { MyFramework::MyScreen::SetSource({}); }
    WindowHost(const WindowHost&) = delete;
    WindowHost& operator=(const WindowHost&) = delete;

    void ShowStartFrame(glm::vec4 colour) override {
        engine::Renderer::ClearSurface(colour, window_->Width(), window_->Height());
        window_->Present();
        startup_.FramePresented();
    }

    int Run(engine::Runtime& runtime, const std::atomic<bool>& stop) override {
        // Vsync or not, frames are capped: by the display's rate, or less with energy saving.
        vantrel::Settings::refreshRate = window_->RefreshRate();
        vantrel::Settings::Eko();
        {
            engine::Renderer renderer;  // lives inside the context; gone before the window is
            engine::InputSystem input;
            // Creature pictures are drawn by this window's renderer, and only while it lives.
            vantrel::InstallPictureShooter([&renderer, &runtime](int width, int height, bool) {
                return engine::RenderSystem::Screenshot(renderer, width, height, float(runtime.Time().Time()));
            });
            bool inBackground = false;
            while (!stop && !runtime.QuitRequested()) {
                // Clicks are read against the window as it is now (resized, full screen or not).
                const int points = window_->PointWidth();
                input.State().SetScreenSize(window_->Width(), window_->Height(),
                                            points > 0 ? float(window_->Width()) / float(points) : 1.0f);
                input.Update();
                if (platform::QuitRequested()) break;
                // A minimised window is the application gone to the background (the ads hold).
                if (window_->Minimised() != inBackground) runtime.SetPaused(inBackground = !inBackground);
                if (FullScreenAsked(input.State())) ToggleFullScreen();
                FollowSize();
                engine::ui::Canvas::SetScreenSize({window_->Width(), window_->Height()});
                runtime.RunFrame();
                engine::RenderSystem::RenderFrame(renderer, window_->Width(), window_->Height(), float(runtime.Time().Time()));
                window_->Present();
                startup_.FramePresented();
            }
            runtime.Quit();  // objects and their GPU copies go while the context is current
            vantrel::InstallPictureShooter(nullptr);
        }
        return 0;
    }

private:
    void ToggleFullScreen() {
        const bool on = !window_->IsFullscreen();
        if (!window_->SetFullscreen(on)) return;
        if (MyFramework::MyPlayerPrefs::IsLoaded()) MyFramework::MyPlayerPrefs::SetBool(kFullScreenKey, on);
    }

    /// A new size: the screen is read again (every screen lays itself out by it), the shaders get
    /// the new aspect, and a window's size is kept for the next start.
    void FollowSize() {
        const int width = window_->Width();
        const int height = window_->Height();
        if (width == lastWidth_ && height == lastHeight_) return;
        lastWidth_ = width;
        lastHeight_ = height;
        MyFramework::MyScreen::Update();
        if (height > 0) engine::ShaderGlobals::SetFloat("_AspectK", float(width) / float(height));
        if (window_->IsFullscreen() || window_->IsOffscreen() || !MyFramework::MyPlayerPrefs::IsLoaded()) return;
        MyFramework::MyPlayerPrefs::SetInt(kWidthKey, window_->PointWidth());
        MyFramework::MyPlayerPrefs::SetInt(kHeightKey, window_->PointHeight());
    }

    std::unique_ptr<platform::Window> window_;
    StartupReport startup_;
    int lastWidth_ = 0;
    int lastHeight_ = 0;
};

}  // namespace

std::unique_ptr<GameHost> OpenWindowHost(std::string& reason) {
    auto window = platform::Window::Open(StoredWindow(), reason);
    if (!window) return nullptr;
    return std::make_unique<WindowHost>(std::move(window));
}

}  // namespace app

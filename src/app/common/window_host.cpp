#include "app/common/game_host.h"
#include "app/common/startup_report.h"

#include "creature/scene/creature_photo.h"
#include "engine/input/input_system.h"
#include "engine/render/render_system.h"
#include "engine/render/renderer.h"
#include "engine/ui/canvas.h"
#include "framework/core/my_screen.h"
#include "platform/window/window.h"
#include "ui/settings/settings.h"

namespace app {
namespace {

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

    int Run(engine::Runtime& runtime, const std::atomic<bool>& stop) override {
        // Vsync or not, frames are capped: by the display's rate, or less with energy saving.
        vantrel::Settings::refreshRate = window_->RefreshRate();
        vantrel::Settings::Eko();
        {
            engine::Renderer renderer;  // lives inside the context; gone before the window is
            engine::InputSystem input;
            StartupReport startup;
            // Creature pictures are drawn by this window's renderer, and only while it lives.
            vantrel::InstallPictureShooter([&renderer, &runtime](int width, int height, bool) {
                return engine::RenderSystem::Screenshot(renderer, width, height, float(runtime.Time().Time()));
            });
            while (!stop && !runtime.QuitRequested()) {
                input.Update();
                if (platform::QuitRequested()) break;
                engine::ui::Canvas::SetScreenSize({window_->Width(), window_->Height()});
                runtime.RunFrame();
                engine::RenderSystem::RenderFrame(renderer, window_->Width(), window_->Height(), float(runtime.Time().Time()));
                window_->Present();
                startup.FramePresented();
            }
            runtime.Quit();  // objects and their GPU copies go while the context is current
            vantrel::InstallPictureShooter(nullptr);
        }
        return 0;
    }

private:
    std::unique_ptr<platform::Window> window_;
};

}  // namespace

std::unique_ptr<GameHost> OpenWindowHost(std::string& reason) {
    platform::WindowSettings settings;
    auto window = platform::Window::Open(settings, reason);
    if (!window) return nullptr;
    return std::make_unique<WindowHost>(std::move(window));
}

}  // namespace app

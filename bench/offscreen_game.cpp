/*
 * Construction points the process-wide screen and time sources at this instance; scenes are then
 * registered, loaded by the same enum number and advanced one frame per Draw. Because those
 * sources are shared, two games alive together would overwrite each other's clock. The caller must
 * have a GL context current before drawing.
 */
#include "offscreen_game.h"

#include "app/common/game_setup.h"
#include "content/scenes/game_layers.h"
#include "engine/render/gl.h"
#include "engine/render/render_system.h"
#include "engine/ui/canvas.h"
#include "framework/core/engine_time_source.h"
#include "framework/core/my_screen.h"
#include "framework/core/my_time.h"

#include <unistd.h>

#include <memory>
#include <utility>

namespace bench {

// The process id separates runs going on at once; within one process only `name` does.
OffscreenGame::OffscreenGame(const std::string& name, bool withPhysics2D)
    : folder_(std::filesystem::temp_directory_path() / ("vantrel-bench-" + name + "-" + std::to_string(::getpid()))) {
    app::CommonOptions common;
    common.dataDir = folder_;
    app::SetUpGame(common, {});
    engine::ui::Canvas::SetScreenSize({kWidth, kHeight});
    MyFramework::MyScreen::SetSource([] { return MyFramework::MyScreen::Reading{kWidth, kHeight, {0, 0, kWidth, kHeight}}; });
    runtime_.Time().SetFrameCap(60.0);
    // The framework's clock follows this game's own: one game after another in a run must not
    // read the clock of a game already gone.
    MyFramework::MyTime::SetSource(std::make_shared<MyFramework::EngineTimeSource>(runtime_.Time().GetClock(), runtime_.Time()));
    // emplace returns the new world, so the layers are applied before a scene can load.
    if (withPhysics2D) vantrel::content::ApplyGameLayers(physics_.emplace(runtime_));
}

// Members outlive this body, so Quit runs while the physics and renderer still exist, and the time
// source is dropped before the clock it reads. The error code overload keeps a failed removal from
// throwing out of a destructor.
OffscreenGame::~OffscreenGame() {
    runtime_.Quit();
    MyFramework::MyTime::SetSource(nullptr);
    std::error_code ignored;
    std::filesystem::remove_all(folder_, ignored);
}

void OffscreenGame::RegisterScene(MyFramework::Scene scene, const char* name, std::function<void(engine::World&)> build) {
    runtime_.RegisterScene(int(scene), name, [build = std::move(build)](engine::World& world) {
        app::AddFrameworkManager(world);
        build(world);
    });
}

void OffscreenGame::LoadScene(MyFramework::Scene scene) { runtime_.LoadScene(int(scene)); }

void OffscreenGame::Draw() {
    runtime_.RunFrame();
    engine::RenderSystem::RenderFrame(renderer_, kWidth, kHeight, float(runtime_.Time().Time()));
    unsigned char pixel[4];
    glReadPixels(0, 0, 1, 1, GL_RGBA, GL_UNSIGNED_BYTE, pixel);
}

}  // namespace bench

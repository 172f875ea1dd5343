#pragma once
// The game as the frame figures run it: set up at 1280x720 in a scratch data folder of its own
// (removed at the end), stepped on a manual clock at 60 frames a second and drawn offscreen into
// the context the reference figure opened.

#include "engine/physics2d/physics2d_world.h"
#include "engine/render/renderer.h"
#include "engine/runtime/runtime.h"
#include "engine/time/clock.h"
#include "framework/scenes/scenes.h"

#include <filesystem>
#include <functional>
#include <optional>
#include <string>

namespace bench {

class OffscreenGame {
public:
    static constexpr int kWidth = 1280;
    static constexpr int kHeight = 720;

    /// `name` tells the scratch folder apart; `withPhysics2D` gives the scenes the game's 2D world
    /// with its layers, as the planet and the match need.
    explicit OffscreenGame(const std::string& name, bool withPhysics2D = false);
    ~OffscreenGame();
    OffscreenGame(const OffscreenGame&) = delete;
    OffscreenGame& operator=(const OffscreenGame&) = delete;

    /// The scene built by `build` behind the framework's manager, as the game registers it.
    void RegisterScene(MyFramework::Scene scene, const char* name, std::function<void(engine::World&)> build);
    void LoadScene(MyFramework::Scene scene);

    /// One frame run and drawn, with a read-back of one pixel so that the frame is finished.
    void Draw();

    engine::Runtime& Runtime() { return runtime_; }
    engine::Renderer& Renderer() { return renderer_; }
    engine::World& World() { return runtime_.GetWorld(); }

private:
    std::filesystem::path folder_;
    engine::ManualClock clock_;
    engine::Runtime runtime_{clock_};
    std::optional<engine::Physics2DWorld> physics_;
    engine::Renderer renderer_;
};

}  // namespace bench

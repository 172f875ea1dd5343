// Creatures on screen. assemble_ms_255_parts: one creature of 255 part instances built from its
// record (best of several, after the scene's part templates exist), to be held under one
// reference frame. frame_ms_creatures: 30 assembled creatures of 20 parts each swimming on the
// water at 1280x720 through the whole engine, each frame ended with a read-back; its ratio to
// frame_ms_reference is what it is held to.
#include "figures.h"

#include "content/creature/body_showcase_creatures.h"
#include "content/creature/body_skins.h"
#include "content/scenes/water_stage.h"
#include "creature/scene/display_creature.h"
#include "engine/render/gl.h"
#include "engine/render/render_system.h"
#include "engine/render/renderer.h"
#include "engine/runtime/runtime.h"
#include "engine/scene/object.h"
#include "engine/time/clock.h"
#include "platform/window/window.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>

namespace {

constexpr int kWidth = 1280;
constexpr int kHeight = 720;
constexpr int kCreatures = 30;
constexpr int kPartsEach = 20;
constexpr int kBatches = 8;
constexpr int kFramesPerBatch = 20;

double MillisecondsSince(std::chrono::steady_clock::time_point start) {
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

/// Swims a creature to and fro across its lane, turning with its heading.
class Swim : public engine::Component {
public:
    glm::vec3 lane{0.0f};
    float phase = 0.0f;
    void OnFrame() override {
        float t = float(GetWorld().Time().Time()) * 0.6f + phase;
        // The path stays within 1.2 units of the lane sideways and 0.3 up and down. The position
        // is rewritten each frame from `lane`, so moving the object directly has no lasting
        // effect.
        GetObject().transform.SetLocalPosition(lane + glm::vec3(1.2f * std::sin(t), 0.3f * std::sin(t * 2.1f), 0.0f));
        // The cosine follows the sideways speed: the tilt reaches 12 degrees in mid-lane and
        // passes through zero at each turning point.
        GetObject().transform.SetLocalEulerAngles({0, 0, 12.0f * std::cos(t)});
    }
};

}  // namespace

VANTREL_FIGURE(assemble_ms_255_parts) {
    engine::ManualClock clock;
    engine::Runtime runtime{clock};
    engine::World& world = runtime.GetWorld();
    vantrel::content::InstallCreatureLook(true);
    vantrel::Creature record = vantrel::content::CreatureWithParts(255);
    double best = 1e9;
    for (int i = 0; i < 12; ++i) {
        // The copy is made before the clock starts, so its cost stays out of the figure and each
        // round assembles from an untouched record.
        vantrel::Creature copy = record;
        auto start = std::chrono::steady_clock::now();
        engine::Object* creature = vantrel::AssembleCreature(world, copy, {0, 0, 0});
        double elapsed = MillisecondsSince(start);
        if (i > 0) best = std::min(best, elapsed);  // the first builds the scene's part templates
        // Destroyed after the time is taken, so removal is not measured and creatures do not pile
        // up in the world from round to round.
        if (creature) world.DestroyImmediate(*creature);
    }
    runtime.Quit();
    return best;
}

VANTREL_FIGURE(frame_ms_creatures) {
    // The last argument 0 keeps a driver already set in the environment. This has to come before
    // the window is opened to have an effect.
    setenv("SDL_VIDEODRIVER", "offscreen", 0);
    platform::WindowSettings settings;
    settings.width = kWidth;
    settings.height = kHeight;
    // With vertical sync on, a fast frame would wait for the display and the figure would show the
    // refresh interval instead of the work.
    settings.vsync = false;
    std::string error;
    auto window = platform::Window::Open(settings, error);
    if (!window) {
        std::fprintf(stderr, "vantrel-bench: %s\n", error.c_str());
        return 0.0;
    }
    double best = 1e9;
    {
        // Declared inside the inner block and ahead of the runtime: the runtime is destroyed
        // first, then the renderer, and the window outlives both.
        engine::Renderer renderer;
        engine::ManualClock clock;
        engine::Runtime runtime{clock};
        runtime.Time().SetFrameCap(60.0);
        engine::World& world = runtime.GetWorld();
        vantrel::content::InstallCreatureLook(true);
        vantrel::content::BuildWaterStage(world, vantrel::content::PondWater(), 5u);
        for (int i = 0; i < kCreatures; ++i) {
            // Every fourth creature (i = 3, 7, ... 27, seven in all) comes from CreatureWithParts,
            // the other 23 from DesignedCreature.
            vantrel::Creature record = i % 4 == 3 ? vantrel::content::CreatureWithParts(kPartsEach) : vantrel::content::DesignedCreature(i);
            // A grid of six columns and five rows centred on the origin: i = 0 lies at (-7.25,
            // -3.8) and i = 29 at (7.25, 3.8). The small z step gives each creature its own depth.
            glm::vec3 lane{float(i % 6) * 2.9f - 7.25f, float(i / 6) * 1.9f - 3.8f, float(i) * 0.01f};
            engine::Object* creature = vantrel::AssembleCreature(world, record, lane);
            if (!creature) continue;
            creature->transform.SetLocalScale(glm::vec3(0.55f));
            Swim& swim = creature->AddComponent<Swim>();
            swim.lane = lane;
            swim.phase = float(i) * 0.7f;
        }
        auto frame = [&] {
            runtime.RunFrame();
            engine::RenderSystem::RenderFrame(renderer, kWidth, kHeight, float(runtime.Time().Time()));
            unsigned char pixel[4];
            // Reading a pixel makes GL finish the drawing before the call returns, so the frame's
            // time includes the rendering and not just the queuing of commands.
            glReadPixels(0, 0, 1, 1, GL_RGBA, GL_UNSIGNED_BYTE, pixel);
            window->Present();
        };
        // Ten untimed frames first, so that one-time work of the early frames does not enter a
        // batch.
        for (int i = 0; i < 10; ++i) frame();
        for (int batch = 0; batch < kBatches; ++batch) {
            auto start = std::chrono::steady_clock::now();
            for (int i = 0; i < kFramesPerBatch; ++i) frame();
            // Each batch gives the mean of its 20 frames and the lowest of the eight means is
            // kept, which damps interruptions by other processes.
            best = std::min(best, MillisecondsSince(start) / kFramesPerBatch);
        }
        runtime.Quit();
    }
    return best;
}

// Both times come through bench::Figure, so a run that has already measured them does not repeat
// the work. A reference of zero gives 0 instead of a division by zero.
VANTREL_FIGURE(frame_ratio_creatures) {
    double creatures = bench::Figure("frame_ms_creatures");
    double reference = bench::Figure("frame_ms_reference");
    return reference > 0.0 ? creatures / reference : 0.0;
}

// Frame costs on the offscreen GL ES context (Mesa's software rasteriser when there is no GPU).
// frame_ms_reference is the yardstick: three blended full-screen layers and 300 small draws at
// 1280x720. frame_ms_water is the game's water scene at the same size; their ratio is what
// the game's frames are held to. Each frame ends with a read-back so the work is really done.
#include "figures.h"

#include "content/look/icons.h"
#include "content/look/materials.h"
#include "content/meshes/lathe.h"
#include "content/scenes/water_stage.h"
#include "engine/render/gl.h"
#include "engine/render/camera.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/particle_system.h"
#include "engine/render/render_system.h"
#include "engine/render/renderer.h"
#include "engine/render/sprite_renderer.h"
#include "engine/runtime/runtime.h"
#include "engine/time/clock.h"
#include "platform/window/window.h"

#include <glm/gtc/matrix_transform.hpp>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <functional>

namespace {

constexpr int kWidth = 1280;
constexpr int kHeight = 720;
constexpr int kWarmUpFrames = 10;
constexpr int kBatches = 12;
constexpr int kFramesPerBatch = 20;

platform::Window* BenchWindow() {
    static std::unique_ptr<platform::Window> window = [] {
        setenv("SDL_VIDEODRIVER", "offscreen", 0);
        platform::WindowSettings settings;
        settings.width = kWidth;
        settings.height = kHeight;
        settings.vsync = false;
        std::string error;
        auto opened = platform::Window::Open(settings, error);
        if (!opened) std::fprintf(stderr, "vantrel-bench: %s\n", error.c_str());
        return opened;
    }();
    return window.get();
}

void FinishFrame() {
    unsigned char pixel[4];
    glReadPixels(0, 0, 1, 1, GL_RGBA, GL_UNSIGNED_BYTE, pixel);
    BenchWindow()->Present();
}

/// Milliseconds a frame of a batch, waiting for the rasteriser at the end of each frame.
double BatchMilliseconds(const std::function<void()>& frame) {
    auto start = std::chrono::steady_clock::now();
    for (int i = 0; i < kFramesPerBatch; ++i) {
        frame();
        FinishFrame();
    }
    std::chrono::duration<double, std::milli> elapsed = std::chrono::steady_clock::now() - start;
    return elapsed.count() / kFramesPerBatch;
}

std::vector<engine::Vertex> Quad(glm::vec2 min, glm::vec2 max, glm::vec4 colour) {
    auto corner = [&](float x, float y, float u, float v) { return engine::Vertex{{x, y, 0}, {0, 0, -1}, colour, {u, v}}; };
    return {corner(min.x, min.y, 0, 1), corner(min.x, max.y, 0, 0), corner(max.x, max.y, 1, 0), corner(max.x, min.y, 1, 1)};
}

/// Three blended full-screen layers and 300 small separate draws.
class ReferenceFrame {
public:
    ReferenceFrame()
        : layer(vantrel::content::SpriteMaterial(std::make_shared<engine::Texture>(vantrel::content::Icons().GetTexture()->Pixels(),
                                                                                   engine::TextureWrap::Repeat))),
          small(std::make_shared<engine::Material>(engine::Shader::Find("unlit"))),
          fullScreen(Quad({-9, -5}, {9, 5}, {1, 1, 1, 0.4f}), {0, 1, 2, 0, 2, 3}),
          tiny(Quad({-0.15f, -0.15f}, {0.15f, 0.15f}, {1, 1, 1, 1}), {0, 1, 2, 0, 2, 3}) {
        small->SetTexture("_MainTex", vantrel::content::Icons().GetTexture());
        for (int i = 0; i < 3; ++i)
            list.AddMesh(fullScreen, *layer, {.objectToWorld = glm::translate(glm::mat4(1.0f), glm::vec3(0, 0, float(i)))});
        for (int i = 0; i < 300; ++i) {
            glm::vec3 at(float(i % 25) * 0.7f - 8.4f, float(i / 25) * 0.8f - 4.4f, -1.0f);
            list.AddMesh(tiny, *small, {.objectToWorld = glm::translate(glm::mat4(1.0f), at)});
        }
        camera.orthographic = true;
        camera.orthographicSize = 5.0f;
        camera.cameraToWorld = glm::translate(glm::mat4(1.0f), glm::vec3(0, 0, -10));
    }

    void Draw(engine::Renderer& renderer) { renderer.Render(camera, list, nullptr, kWidth, kHeight); }

private:
    std::shared_ptr<engine::Material> layer, small;
    engine::Mesh fullScreen, tiny;
    engine::DrawList list;
    engine::CameraView camera;
};

/// The game's water with 300 sprites, 50 lathe bodies and two particle systems, through the
/// whole engine: frame loop, components, culling, sorting and batching.
class WaterFrame {
public:
    WaterFrame() {
        using namespace vantrel::content;
        runtime.Time().SetFrameCap(60.0);
        engine::World& world = runtime.GetWorld();
        BuildWaterStage(world, PondWater(), 7u);
        const char* icons[] = {"leaf", "meat", "dna", "heart", "bubble"};
        for (int i = 0; i < 300; ++i) {
            engine::Object& sprite = world.CreateObject("Sprite");
            sprite.transform.SetLocalPosition({float(i % 25) * 0.7f - 8.4f, float(i / 25) * 0.8f - 4.4f, 0.0f});
            sprite.transform.SetLocalScale(glm::vec3(0.35f));
            sprite.AddComponent<engine::SpriteRenderer>().sprite = Icons().Get(icons[i % 5]);
        }
        // Bodies about 60 pixels tall: ten rings of sixteen sides are smooth at that size.
        auto lathe = Lathe(RoundProfile(0.5f, 1.3f, 0.3f, 10), 16);
        for (int i = 0; i < 50; ++i) {
            engine::Object& body = world.CreateObject("Body");
            body.transform.SetLocalPosition({float(i % 10) * 1.7f - 7.6f, float(i / 10) * 2.0f - 4.0f, 1.0f});
            body.transform.SetLocalScale(glm::vec3(0.6f));
            auto& renderer = body.AddComponent<engine::MeshRenderer>();
            renderer.mesh = lathe;
            renderer.material = CreatureMaterial({});
        }
        for (int i = 0; i < 2; ++i) {
            engine::Object& emitter = world.CreateObject("Particles");
            emitter.transform.SetLocalPosition({i ? 4.0f : -4.0f, -2.0f, -1.0f});
            auto& particles = emitter.AddComponent<engine::ParticleSystem>();
            particles.sprite = Icons().Get(i ? "bubble" : "glow");
            particles.simulation.settings.emissionRate = 40.0f;
            particles.simulation.settings.size = {0.1f, 0.3f};
        }
        for (int i = 0; i < 60; ++i) runtime.RunFrame();  // particles reach their steady count
    }
    ~WaterFrame() { runtime.Quit(); }

    void Draw(engine::Renderer& renderer) {
        runtime.RunFrame();
        engine::RenderSystem::RenderFrame(renderer, kWidth, kHeight, float(runtime.Time().Time()));
    }

private:
    engine::ManualClock clock;
    engine::Runtime runtime{clock};
};

struct FrameCosts {
    double reference = 0.0;
    double water = 0.0;
};

/// Both frames measured in alternating batches, each figure the best batch: the machine is
/// shared, and alternating keeps both figures under the same load.
const FrameCosts& MeasuredFrameCosts() {
    static const FrameCosts costs = [] {
        FrameCosts result;
        if (!BenchWindow()) return result;
        engine::Renderer renderer;
        ReferenceFrame reference;
        WaterFrame water;
        for (int i = 0; i < kWarmUpFrames; ++i) {
            reference.Draw(renderer);
            water.Draw(renderer);
            FinishFrame();
        }
        result.reference = result.water = 1e9;
        for (int batch = 0; batch < kBatches; ++batch) {
            result.reference = std::min(result.reference, BatchMilliseconds([&] { reference.Draw(renderer); }));
            result.water = std::min(result.water, BatchMilliseconds([&] { water.Draw(renderer); }));
        }
        return result;
    }();
    return costs;
}

}  // namespace

double bench::ReferenceBatchMilliseconds() {
    if (!BenchWindow()) return 0.0;
    // The reference frame with its own renderer, warmed up once; made after the window, so gone
    // before it.
    struct WarmReference {
        WarmReference() {
            for (int i = 0; i < kWarmUpFrames; ++i) {
                frame.Draw(renderer);
                FinishFrame();
            }
        }
        engine::Renderer renderer;
        ReferenceFrame frame;
    };
    static WarmReference reference;
    return BatchMilliseconds([] { reference.frame.Draw(reference.renderer); });
}

VANTREL_FIGURE(frame_ms_reference) { return MeasuredFrameCosts().reference; }

VANTREL_FIGURE(frame_ms_water) { return MeasuredFrameCosts().water; }

VANTREL_FIGURE(frame_ratio_water) {
    double reference = bench::Figure("frame_ms_reference");
    return reference > 0.0 ? bench::Figure("frame_ms_water") / reference : 0.0;
}

// The cost of one frame of the engine's loop with a scene of 10,000 objects, of which 100 carry
// a component with per-frame callbacks and the rest passive components, as a game scene has.
#include "figures.h"

#include "engine/runtime/runtime.h"
#include "engine/scene/object.h"
#include "engine/time/clock.h"

#include <chrono>

namespace {

class Passive : public engine::Component {
public:
    float value = 1.0f;
};

class Swimmer : public engine::Component {
public:
    void OnFrame() override {
        glm::vec3 position = GetObject().transform.LocalPosition();
        position.x += static_cast<float>(GetWorld().Time().DeltaTime());
        GetObject().transform.SetLocalPosition(position);
    }
    void OnPhysicsStep() override { ++steps; }
    int steps = 0;
};

constexpr int kObjects = 10'000;
constexpr int kTicking = 100;
constexpr int kWarmUpFrames = 100;
constexpr int kMeasuredFrames = 2'000;

}  // namespace

VANTREL_FIGURE(frame_loop_ms_10000_objects) {
    engine::ManualClock clock;
    engine::Runtime runtime(clock);
    runtime.Time().SetFrameCap(60.0);  // on the manual clock the cap costs no waiting
    engine::World& world = runtime.GetWorld();
    engine::Object& root = world.CreateObject("scene");
    for (int i = 0; i < kObjects; ++i) {
        engine::Object& object = world.CreateObject("object", i % 10 == 0 ? &root : root.Children()[0]);
        if (i % (kObjects / kTicking) == 0) {
            object.AddComponent<Swimmer>();
        } else {
            object.AddComponent<Passive>();
        }
    }
    for (int i = 0; i < kWarmUpFrames; ++i) runtime.RunFrame();
    auto start = std::chrono::steady_clock::now();
    for (int i = 0; i < kMeasuredFrames; ++i) runtime.RunFrame();
    std::chrono::duration<double, std::milli> elapsed = std::chrono::steady_clock::now() - start;
    return elapsed.count() / kMeasuredFrames;
}

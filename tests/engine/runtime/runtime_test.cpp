// The frame loop: time on the injected clock, scenes, objects kept across loads.
#include "engine/runtime/runtime.h"
#include "engine/scene/object.h"
#include "support/runtime_fixture.h"

namespace engine_test {
namespace {

using engine::Object;
using engine::Ref;

// Ten minutes at 60 frames a second are 36000 frames of 1/60 s, which add up to 600 s. The 6000
// physics steps correspond to a fixed step of 0.1 s.
TEST_F(RuntimeFixture, TenMinutesOfGameTimeRunOnTheInjectedClock) {
    struct Stepper : engine::Component {
        int steps = 0;
        void OnPhysicsStep() override { ++steps; }
    };
    auto& stepper = world().CreateObject("stepper").AddComponent<Stepper>();
    const int frames = 10 * 60 * 60;
    Frames(frames + 1);  // the first frame has no length
    EXPECT_NEAR(runtime.Time().Time(), 600.0, 1e-3);
    EXPECT_EQ(stepper.steps, 6000);
    EXPECT_NEAR(runtime.Time().UnscaledDeltaTime(), 1.0 / 60.0, 1e-9);
}

class SceneFixture : public RuntimeFixture {
protected:
    // Each scene creates one root with its own name, so a test can tell by Find which scene is
    // present.
    SceneFixture() {
        runtime.RegisterScene(0, "Menu", [](engine::World& world) { world.CreateObject("menu root"); });
        runtime.RegisterScene(1, "Game", [](engine::World& world) { world.CreateObject("game root"); });
    }
};

TEST_F(SceneFixture, LoadingASceneReplacesAllButTheKeptObjects) {
    ASSERT_TRUE(runtime.LoadScene(0));
    Ref<Object> menu = world().Find("menu root");
    Object& kept = world().CreateObject("kept");
    world().CreateObject("kept child", &kept);
    // Only the grandchild is marked, yet the lookup after the load must find it under both its
    // parents, so the mark has to protect the whole chain up to the root.
    world().CreateObject("kept grandchild", kept.Children()[0]).DontDestroyOnLoad();
    ASSERT_TRUE(runtime.LoadScene(1));
    EXPECT_FALSE(menu);
    EXPECT_TRUE(world().Find("kept/kept child/kept grandchild"));
    EXPECT_TRUE(world().Find("game root"));
    EXPECT_EQ(runtime.ActiveSceneName(), "Game");
    EXPECT_EQ(runtime.ActiveSceneIndex(), 1);
}

TEST_F(SceneFixture, ALoadAskedForInAFrameHappensAtItsEnd) {
    struct Changer : engine::Component {
        bool sawRootAfterAsking = false;
        void OnFrame() override {
            engine::Runtime::Current().LoadScene(1);
            // The load is put off until the frame ends, so the old scene's root can still be found
            // right after asking.
            sawRootAfterAsking = static_cast<bool>(GetWorld().Find("menu root"));
        }
    };
    runtime.LoadScene(0);
    Object& changer = world().CreateObject("changer");
    // Kept, because the load would otherwise destroy the component that the checks below read.
    changer.DontDestroyOnLoad();
    auto& component = changer.AddComponent<Changer>();
    Frames(1);
    EXPECT_TRUE(component.sawRootAfterAsking);
    EXPECT_EQ(runtime.ActiveSceneIndex(), 1);
}

TEST_F(SceneFixture, ABackgroundLoadCanBeHeldBeforeActivation) {
    runtime.LoadScene(0);
    auto load = runtime.LoadSceneAsync(1);
    ASSERT_TRUE(load);
    // Set before any frame runs, so the load can become ready but not activate: progress goes from
    // 0 to above 0.89 in one frame, then the old scene stays through ten more.
    load->allowSceneActivation = false;
    EXPECT_EQ(load->Progress(), 0.0f);
    Frames(1);
    EXPECT_GT(load->Progress(), 0.89f);
    Frames(10);
    EXPECT_FALSE(load->Done());
    EXPECT_EQ(runtime.ActiveSceneIndex(), 0);
    EXPECT_TRUE(world().Find("menu root"));
    load->allowSceneActivation = true;
    Frames(1);
    EXPECT_TRUE(load->Done());
    EXPECT_EQ(load->Progress(), 1.0f);
    EXPECT_EQ(runtime.ActiveSceneIndex(), 1);
    EXPECT_FALSE(world().Find("menu root"));
}

TEST_F(SceneFixture, AnUnknownSceneChangesNothing) {
    runtime.LoadScene(0);
    EXPECT_FALSE(runtime.LoadScene(7));
    EXPECT_EQ(runtime.LoadSceneAsync(7), nullptr);
    // Two frames pass to show that neither refused call left a load waiting.
    Frames(2);
    EXPECT_EQ(runtime.ActiveSceneIndex(), 0);
}

TEST_F(RuntimeFixture, APhysicsWorldIsSteppedOncePerFixedStep) {
    struct Counting : engine::PhysicsWorld {
        int steps = 0;
        float length = 0;
        void Step(float seconds) override {
            ++steps;
            length = seconds;
        }
    } physics;
    runtime.SetPhysicsWorld(&physics);
    runtime.Time().SetFixedStep(0.05);
    // The first frame has no length, so 61 frames make 60 of 1/60 s: one second, or 20 steps of
    // 0.05 s.
    Frames(61);
    // The physics object lives on this test's stack and the fixture's runtime outlives it, so the
    // pointer is taken back first.
    runtime.SetPhysicsWorld(nullptr);
    EXPECT_EQ(physics.steps, 20);
    EXPECT_FLOAT_EQ(physics.length, 0.05f);
}

TEST_F(RuntimeFixture, RunUntilStoppedEndsOnAQuitRequest) {
    struct Quitter : engine::Component {
        int frames = 0;
        bool quit = false;
        void OnFrame() override {
            // The fifth frame still counts, hence a frame count of 5. The loop must then return by
            // itself, as nothing sets the stop flag.
            if (++frames == 5) engine::Runtime::Current().RequestQuit();
        }
    };
    world().CreateObject("quitter").AddComponent<Quitter>();
    std::atomic<bool> stop{false};
    runtime.RunUntilStopped(stop);
    EXPECT_EQ(runtime.Time().FrameCount(), 5u);
    EXPECT_EQ(world().ObjectCount(), 0u);
}

}  // namespace
}  // namespace engine_test

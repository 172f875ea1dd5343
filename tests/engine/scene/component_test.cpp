// The order of component callbacks, the engine's contract with game code, as a table of scripts
// and the callbacks they must produce.
#include "engine/scene/component.h"
#include "engine/scene/object.h"
#include "engine/scene/world.h"
#include "support/runtime_fixture.h"

#include <gtest/gtest-spi.h>

#include <functional>
#include <string>
#include <vector>

namespace engine_test {
namespace {

using engine::Component;
using engine::Object;

// The one log that Recorder and Mark write to, in call order. It outlives each runtime, so
// callbacks fired while a runtime is torn down still have somewhere to go. Tests that compare it
// clear it first.
std::vector<std::string> calls;

/// Writes down every callback it gets.
class Recorder : public Component {
public:
    void OnCreated() override { calls.push_back("Created"); }
    void OnEnable() override { calls.push_back("Enable"); }
    void OnDisable() override { calls.push_back("Disable"); }
    void OnStart() override { calls.push_back("Start"); }
    void OnFrame() override { calls.push_back("Frame"); }
    void OnLateFrame() override { calls.push_back("Late"); }
    void OnPhysicsStep() override { calls.push_back("Physics"); }
    void OnPause(bool paused) override { calls.push_back(paused ? "Pause" : "Resume"); }
    void OnQuit() override { calls.push_back("Quit"); }
    void OnDestroyed() override { calls.push_back("Destroyed"); }
};

// One row of the table: run drives a fresh runtime, and expected is the whole log it must leave,
// markers included.
struct Script {
    const char* name;
    std::function<void(engine::Runtime&, engine::ManualClock&)> run;
    std::vector<std::string> expected;
};

// The bar sets a marker apart from callback names, so an expected list shows which callbacks fell
// before and after a step of the script.
void Mark(const char* what) { calls.push_back(std::string("|") + what); }

// Runs each script in its own runtime and compares the entire log, so an extra callback fails a
// row just as a missing or misplaced one does.
TEST(ComponentCallbacks, ComeInTheContractsOrder) {
    const std::vector<Script> scripts = {
        {"added to an active object, two frames",
         [](engine::Runtime& runtime, engine::ManualClock&) {
             // Created and Enable come inside AddComponent, before the marker. Start waits for the
             // first frame and comes once, just ahead of the first Frame.
             runtime.GetWorld().CreateObject("A").AddComponent<Recorder>();
             Mark("added");
             runtime.RunFrame();
             Mark("frame");
             runtime.RunFrame();
         },
         {"Created", "Enable", "|added", "Start", "Frame", "Late", "|frame", "Frame", "Late"}},
        {"added to an inactive object, then activated",
         [](engine::Runtime& runtime, engine::ManualClock&) {
             Object& object = runtime.GetWorld().CreateObject("A");
             object.SetActive(false);
             object.AddComponent<Recorder>();
             // This frame must log nothing: on an inactive object even Created is held back until
             // the object becomes active.
             runtime.RunFrame();
             Mark("activate");
             object.SetActive(true);
             runtime.RunFrame();
         },
         {"|activate", "Created", "Enable", "Start", "Frame", "Late"}},
        {"added disabled, enabled later: no start before it runs",
         [](engine::Runtime& runtime, engine::ManualClock&) {
             auto& recorder = runtime.GetWorld().CreateObject("A").AddComponent<Recorder>();
             // The component was already enabled when it was added, so Enable and Disable are both
             // logged before any frame. Start has to wait for the first frame after the second
             // Enable.
             recorder.SetEnabled(false);
             runtime.RunFrame();
             Mark("enable");
             recorder.SetEnabled(true);
             runtime.RunFrame();
         },
         {"Created", "Enable", "Disable", "|enable", "Enable", "Start", "Frame", "Late"}},
        {"deactivated and reactivated: started once",
         [](engine::Runtime& runtime, engine::ManualClock&) {
             Object& object = runtime.GetWorld().CreateObject("A");
             object.AddComponent<Recorder>();
             runtime.RunFrame();
             object.SetActive(false);
             runtime.RunFrame();
             Mark("back");
             // Enable comes again on reactivation, but Start does not, because the component had
             // already started in the first frame.
             object.SetActive(true);
             runtime.RunFrame();
         },
         {"Created", "Enable", "Start", "Frame", "Late", "Disable", "|back", "Enable", "Frame", "Late"}},
        {"a parent switched off stops its child's components",
         [](engine::Runtime& runtime, engine::ManualClock&) {
             Object& parent = runtime.GetWorld().CreateObject("P");
             runtime.GetWorld().CreateObject("C", &parent).AddComponent<Recorder>();
             // Only the parent is switched off, yet the child's component must get Disable and
             // then no Start or Frame.
             parent.SetActive(false);
             runtime.RunFrame();
         },
         {"Created", "Enable", "Disable"}},
        {"destroyed in a frame: gone at its end",
         [](engine::Runtime& runtime, engine::ManualClock&) {
             Object& object = runtime.GetWorld().CreateObject("A");
             object.AddComponent<Recorder>();
             runtime.RunFrame();
             // Destroy only asks: the object still gets Frame and Late in the next frame, then
             // Disable and Destroyed at its end. The frame after that logs nothing.
             engine::Destroy(object);
             Mark("destroy asked");
             runtime.RunFrame();
             Mark("next");
             runtime.RunFrame();
         },
         {"Created", "Enable", "Start", "Frame", "Late", "|destroy asked", "Frame", "Late", "Disable", "Destroyed",
          "|next"}},
        {"destroyed at once",
         [](engine::Runtime& runtime, engine::ManualClock&) {
             Object& object = runtime.GetWorld().CreateObject("A");
             object.AddComponent<Recorder>();
             // Disable and Destroyed come before this call returns, so they precede the marker. No
             // frame has run, so there is no Start.
             engine::DestroyImmediate(object);
             Mark("destroyed");
             runtime.RunFrame();
         },
         {"Created", "Enable", "Disable", "Destroyed", "|destroyed"}},
        {"physics steps every 0.1 s of game time, before the frame",
         [](engine::Runtime& runtime, engine::ManualClock&) {
             // At 20 frames a second a frame lasts 0.05 s. The first has no length, the second
             // brings the total to 0.05 and the third to 0.10, where the one Physics call is due.
             runtime.Time().SetFrameCap(20.0);
             runtime.GetWorld().CreateObject("A").AddComponent<Recorder>();
             runtime.RunFrame();  // the first frame has no length
             runtime.RunFrame();  // 0.05 s
             Mark("0.05");
             runtime.RunFrame();  // 0.10 s
         },
         {"Created", "Enable", "Start", "Frame", "Late", "Frame", "Late", "|0.05", "Physics", "Frame", "Late"}},
        {"pause, resume and quit",
         [](engine::Runtime& runtime, engine::ManualClock&) {
             runtime.GetWorld().CreateObject("A").AddComponent<Recorder>();
             runtime.SetPaused(true);
             runtime.SetPaused(false);
             // Quit is announced while the component is still enabled; Disable and Destroyed
             // follow within the same call.
             runtime.Quit();
         },
         {"Created", "Enable", "Pause", "Resume", "Quit", "Disable", "Destroyed"}},
    };
    for (const Script& script : scripts) {
        SCOPED_TRACE(script.name);
        calls.clear();
        std::vector<std::string> seen;
        {
            engine::ManualClock clock;
            engine::Runtime runtime(clock);
            // The rate scripts run at unless they set their own, as the physics row does.
            runtime.Time().SetFrameCap(60.0);
            script.run(runtime, clock);
            seen = calls;  // what the runtime's own end does is not part of the script
        }
        EXPECT_EQ(seen, script.expected);
    }
}

class Passive : public Component {};
class Ticking : public Component {
public:
    void OnFrame() override { ++frames; }
    int frames = 0;
};
// Has no override of its own, to show that an inherited one counts as well.
class TickingChild : public Ticking {};

TEST_F(RuntimeFixture, OnlyComponentsThatOverrideAFrameCallbackAreVisited) {
    for (int i = 0; i < 50; ++i) world().CreateObject("passive").AddComponent<Passive>();
    auto& ticking = world().CreateObject("ticking").AddComponent<Ticking>();
    auto& inherited = world().CreateObject("child").AddComponent<TickingChild>();
    Frames(3);
    // The count covers the last frame alone: 2 visits, not the 6 made over three frames, and none
    // for the 50 passive components.
    EXPECT_EQ(world().FrameVisitCount(), 2u);
    EXPECT_EQ(ticking.frames, 3);
    EXPECT_EQ(inherited.frames, 3);
}

TEST_F(RuntimeFixture, AComponentSwitchedOffInItsConstructorIsCreatedButDoesNotRun) {
    struct Shy : Recorder {
        Shy() { SetEnabled(false); }
    };
    calls.clear();
    auto& shy = world().CreateObject("shy").AddComponent<Shy>();
    // A component made on its own belongs to no object, so asking for it throws. Making and
    // dropping it must leave nothing in the log either.
    EXPECT_THROW(Shy().GetObject(), std::logic_error);
    Frames(1);
    EXPECT_EQ(calls, std::vector<std::string>{"Created"});
    EXPECT_FALSE(shy.Running());
}

class Thrower : public Component {
public:
    void OnFrame() override { throw std::runtime_error("boom"); }
};

TEST_F(RuntimeFixture, AnExceptionFromACallbackIsCaughtAndTheFrameGoesOn) {
    // Must be alive while the frames run: it collects exceptions that would otherwise fail the
    // test.
    test_support::ExpectCaughtExceptions expected;
    world().CreateObject("bad").AddComponent<Thrower>();
    auto& ticking = world().CreateObject("good").AddComponent<Ticking>();
    Frames(2);
    EXPECT_EQ(ticking.frames, 2);
    // One exception for each frame, so a component that threw is still called in the next one.
    ASSERT_EQ(expected.Count(), 2);
    EXPECT_NE(expected.Messages()[0].find("OnFrame"), std::string::npos);
    EXPECT_NE(expected.Messages()[0].find("'bad'"), std::string::npos);
}

// Uses whichever runtime is current, so it needs one to be alive; the fixture provides it.
void RunAFrameWithAThrowingComponent() {
    engine::Runtime& runtime = engine::Runtime::Current();
    runtime.GetWorld().CreateObject("unexpected").AddComponent<Thrower>();
    runtime.RunFrame();
}

TEST_F(RuntimeFixture, AnUnexpectedExceptionInTheLoopFailsTheTest) {
    // With no ExpectCaughtExceptions in scope, the exception must count as a test failure. The
    // macro absorbs that failure and passes only if its message contains this text.
    EXPECT_NONFATAL_FAILURE(RunAFrameWithAThrowingComponent(), "reached the engine's safety net unexpectedly");
}

}  // namespace
}  // namespace engine_test

// The single game's prompt after a new level: offered once a visit at the first new level, the
// game waiting meanwhile; keep swimming or leave for the universe; never over a reload, a
// leaving player, an open pause menu or a message box.
#include "ui/screens/perst.h"

#include "creature/combat/specifications.h"
#include "engine/scene/world.h"
#include "framework/scenes/scenes.h"
#include "framework/ui-effects/message_box.h"
#include "support/runtime_fixture.h"
#include "ui/screens/pause.h"
#include "world/spawn/respaun.h"

namespace vantrel::screens {
namespace {

// Raises a creature's level and watches whether GrowthPrompt opens the Perst panel and stops time.
// The watcher takes the level it sees on its first frame as the start of the visit, so the
// constructor sets level 4 before running that frame. What may hold the prompt back is spread over
// static state (Respaun, Scenes, ScreenMessage) and an open Pause in the scene. The destructor
// resets the box and the scene state.
class GrowthPromptTest : public engine_test::RuntimeFixture {
protected:
    GrowthPromptTest() {
        // This flag is static and would suppress the prompt, so the starting value is set here,
        // whatever an earlier test left.
        Respaun::sceneOff = false;
        creature.level = 4;
        Respaun::gamerSpecification = engine::Ref<Specifications>(&creature);
        prompt.SetActive(false);
        watcher.prompt = engine::Ref<Perst>(perst);
        Frames(1);  // the visit begins at level 4
    }
    ~GrowthPromptTest() override {
        MyFramework::ScreenMessage::obj = {};
        MyFramework::Scenes::Reset();
    }
    double TimeScale() { return world().Time().TimeScale(); }

    // Members are built in this order before the constructor body runs, and perst is added to
    // prompt, so prompt must be declared first.
    Specifications& creature = world().CreateObject("Monstr").AddComponent<Specifications>();
    engine::Object& prompt = world().CreateObject("Perst");
    Perst& perst = prompt.AddComponent<Perst>();
    GrowthPrompt& watcher = world().CreateObject("GrowthPrompt").AddComponent<GrowthPrompt>();
};

TEST_F(GrowthPromptTest, TheFirstNewLevelStopsTheGameForThePromptAndKeepSwimmingGoesOn) {
    Frames(3);
    EXPECT_FALSE(prompt.ActiveSelf()) << "no new level yet";
    creature.level = 5;
    Frames(1);
    EXPECT_TRUE(prompt.ActiveSelf());
    EXPECT_EQ(TimeScale(), 0.0);
    // Skip both hides the panel and restores the time scale; if it only hid the panel, the game
    // would stay frozen.
    perst.Skip();
    EXPECT_FALSE(prompt.ActiveSelf());
    EXPECT_EQ(TimeScale(), 1.0);
    // Level 6 is new as well, but the visit's single offer was used at level 5.
    creature.level = 6;
    Frames(2);
    EXPECT_FALSE(prompt.ActiveSelf()) << "once a visit";
}

TEST_F(GrowthPromptTest, ToTheUniverseRunsTimeAgain) {
    creature.level = 5;
    Frames(1);
    ASSERT_TRUE(prompt.ActiveSelf());
    ASSERT_EQ(TimeScale(), 0.0);
    perst.Go();
    EXPECT_EQ(TimeScale(), 1.0) << "the universe loads with time running";
}

TEST_F(GrowthPromptTest, AnOutgrownPlanetThatIsReloadingGetsNoPrompt) {
    // Set before the level changes, so the frame that notices level 5 already sees the reload
    // under way.
    MyFramework::Scenes::load = true;  // the level-up outgrew the planet: it is reloading
    creature.level = 5;
    Frames(1);
    EXPECT_FALSE(prompt.ActiveSelf());
    EXPECT_EQ(TimeScale(), 1.0);
    // A reload uses up the offer instead of delaying it, unlike an open menu or box.
    EXPECT_TRUE(watcher.Offered()) << "the chance went with the reload";
}

TEST_F(GrowthPromptTest, ThePlayerLeavingForTheEditorGetsNoPrompt) {
    Respaun::sceneOff = true;
    creature.level = 5;
    Frames(1);
    EXPECT_FALSE(prompt.ActiveSelf());
    EXPECT_EQ(TimeScale(), 1.0);
    // Put back by hand, since the destructor does not touch this flag.
    Respaun::sceneOff = false;
}

TEST_F(GrowthPromptTest, AnOpenPauseMenuOrMessageBoxKeepsTheScreenUntilItCloses) {
    Pause& pause = world().CreateObject("Pause").AddComponent<Pause>();
    // Only the flag is set, without Toggle, so the pause itself leaves the time scale alone.
    pause.open = true;
    engine::Object& box = world().CreateObject("Box");
    MyFramework::ScreenMessage::obj = box.SelfRef();
    creature.level = 5;
    Frames(2);
    EXPECT_FALSE(prompt.ActiveSelf());
    // The blockers are lifted one at a time, so each is shown to hold the prompt back. The level
    // rose frames ago, yet the offer is still waiting.
    MyFramework::ScreenMessage::obj = {};
    Frames(2);
    EXPECT_FALSE(prompt.ActiveSelf()) << "the pause menu is still open";
    pause.open = false;
    // One frame after the last blocker goes is enough for the prompt to appear.
    Frames(1);
    EXPECT_TRUE(prompt.ActiveSelf());
}

}  // namespace
}  // namespace vantrel::screens

// The option buttons: a press stores its value at once and applies it through the live applier
// (or, without one, leaves it for the next), the mark follows the value in force, and cloud
// saving's mark moves only once the player has answered.
#include "ui/settings/settings_button.h"

#include "creature/combat/specifications.h"
#include "engine/render/sprite_renderer.h"
#include "engine/runtime/runtime.h"
#include "engine/scene/world.h"
#include "engine/time/clock.h"
#include "framework/input/control_settings.h"
#include "framework/ui-effects/message_box.h"
#include "storage/prefs/player_prefs.h"
#include "storage/scratch_store.h"
#include "support/bare_message_box.h"
#include "ui/menus/buttons_control.h"
#include "ui/menus/hex_button.h"
#include "ui/settings/settings.h"

#include <vector>

namespace vantrel {
namespace {

using Option = SettinsGex::OPTION;

// Builds rows of option buttons in an empty world, presses them with Click and reads their marks
// back. A starting value has to be stored before the row is built, because the buttons read it in
// the row's first frame.
class OptionButtons : public storage_test::ScratchStore {
protected:
    engine::World& world() { return runtime.GetWorld(); }

    /// A row of option buttons for `option`, values 0 .. count - 1, each with its own mark.
    std::vector<SettinsGex*> Row(Option option, int count) {
        std::vector<SettinsGex*> row;
        for (int i = 0; i < count; ++i) {
            engine::Object& button = world().CreateObject("Option");
            engine::Object& mark = world().CreateObject("Chosen", &button);
            auto& choice = button.AddComponent<SettinsGex>();
            choice.opt = option;
            choice.i = i;
            // The mark has to be set before the frame below runs, since that is when the button
            // decides whether to show it.
            choice.marker = mark.SelfRef();
            row.push_back(&choice);
        }
        runtime.RunFrame();  // each marks itself when it starts
        return row;
    }
    // Comparing the whole row catches a second mark left on as well as a missing one.
    static std::vector<bool> Marks(const std::vector<SettinsGex*>& row) {
        std::vector<bool> marks;
        for (SettinsGex* button : row) marks.push_back(button->marker->ActiveSelf());
        return marks;
    }

    // Declared before the runtime, which takes the clock in its constructor: members are built in
    // declaration order.
    engine::ManualClock clock;
    engine::Runtime runtime{clock};
};

TEST_F(OptionButtons, APressStoresItsValueAtOnceAndMarksIt) {
    // Medium is index 2 of the five levels, so row[2] should start marked.
    Settings().difficulty(Difficulty::Medium);
    auto row = Row(Option::HARD, 5);
    EXPECT_EQ(Marks(row), (std::vector<bool>{false, false, true, false, false})) << "the value in force is marked";
    // No applier in this scene: the value is stored for the next one.
    row[4]->Click();
    EXPECT_EQ(Settings().difficulty(), Difficulty::Hardest);
    // No frame runs between the press and this check, so the press itself has to move the mark
    // from index 2 to index 4.
    EXPECT_EQ(Marks(row), (std::vector<bool>{false, false, false, false, true}));
    EXPECT_EQ(SettingsParam("en").difficulty(), Difficulty::Hardest) << "stored in the preferences";
    // With an applier, it takes effect at once.
    world().CreateObject("Settings").AddComponent<SettingsApplier>();
    runtime.RunFrame();
    row[0]->Click();
    EXPECT_FLOAT_EQ(Specifications::koefDamageToBots, 1.44f);
    // Settings::difficulty is the level in force, while Settings().difficulty() above reads the
    // stored one.
    EXPECT_EQ(Settings::difficulty, Difficulty::Easiest);
}

TEST_F(OptionButtons, EachOptionStoresItsOwnSetting) {
    auto graphics = Row(Option::GRAFICA, 4);
    auto battery = Row(Option::BATTERY, 2);
    auto control = Row(Option::CONTROL, 2);
    world().CreateObject("Settings").AddComponent<SettingsApplier>();
    runtime.RunFrame();
    graphics[1]->Click();
    battery[1]->Click();
    control[1]->Click();
    EXPECT_EQ(Settings().grafica(), 1);
    EXPECT_FALSE(SettingsApplier::partOn);
    EXPECT_TRUE(Settings().ekonom());
    EXPECT_EQ(runtime.Time().FrameCap(), SettingsApplier::kEnergySavingFps);
    EXPECT_TRUE(Settings().controll());
    EXPECT_FALSE(MyFramework::ControlSettings::JoyContrl) << "the tap cursor steers";
    // The rows are compared after all three presses, so a press that also moved another option's
    // mark would show up here.
    EXPECT_EQ(Marks(graphics), (std::vector<bool>{false, true, false, false}));
    EXPECT_EQ(Marks(battery), (std::vector<bool>{false, true}));
    EXPECT_EQ(Marks(control), (std::vector<bool>{false, true}));
}

TEST_F(OptionButtons, CloudSavingsMarkMovesOnlyAfterTheAnswer) {
    test_support::RegisterBareMessageBoxes();
    auto row = Row(Option::CLOUD, 2);
    ASSERT_EQ(Marks(row), (std::vector<bool>{true, false}));
    // Answers the open question as a player would: takes the box on show, runs act1 for yes or
    // act2 for no, then removes the box. A failed ASSERT leaves only this lambda, so the test body
    // goes on after it.
    auto answer = [&](bool yes) {
        engine::Object* shown = MyFramework::ScreenMessage::obj.TryGet();
        ASSERT_NE(shown, nullptr) << "the question is asked";
        auto box = shown->GetComponentInChildren<MyFramework::ScreenMessage>(true);
        ASSERT_TRUE(box);
        MyFramework::ScreenMessage::Action act = yes ? box->act1 : box->act2;
        ASSERT_TRUE(act);
        act();
        // Only the box that asked is destroyed. A yes has opened a waiting box by now, and the
        // check after answer(true) needs that one still there.
        world().DestroyImmediate(*shown);
    };
    row[1]->Click();
    EXPECT_EQ(Marks(row), (std::vector<bool>{true, false})) << "asked, not yet answered";
    answer(false);
    EXPECT_EQ(Marks(row), (std::vector<bool>{true, false})) << "declined: the mark stays on off";
    EXPECT_FALSE(SettinsGex::CloudSaveOn());
    row[1]->Click();
    answer(true);
    EXPECT_EQ(Marks(row), (std::vector<bool>{false, true}));
    EXPECT_TRUE(SettinsGex::CloudSaveOn());
    EXPECT_TRUE(MyFramework::ScreenMessage::obj) << "switching on signs in and reads the cloud behind its waiting box";
    // Removes the waiting box, so that a box seen after the next press could only come from that
    // press.
    MyFramework::ScreenMessage::Delete();
    row[0]->Click();  // turning it off asks nothing
    EXPECT_FALSE(MyFramework::ScreenMessage::obj);
    EXPECT_EQ(Marks(row), (std::vector<bool>{true, false}));
    EXPECT_FALSE(SettinsGex::CloudSaveOn());
}

}  // namespace
}  // namespace vantrel

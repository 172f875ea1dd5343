// Rebound pad buttons are stored with the settings and come back after a restart.
#include "storage/prefs/binding_store.h"

#include "framework/input/joy.h"
#include "storage/scratch_store.h"

#include <gtest/gtest.h>

namespace {

class StoredButtons : public storage_test::ScratchStore {};

TEST_F(StoredButtons, AReboundButtonSurvivesARestart) {
    using MyFramework::Joy;
    // Joy has to be given its store before LoadKeys, which reads from it.
    Joy::SetBindingPreferences(std::make_shared<vantrel::StoredBindings>());
    Joy::LoadKeys();
    const std::string defaultPause = Joy::pauseButton.ToString();
    Joy::aButton = MyFramework::InputButton(engine::KeyFromName("k"));
    Joy::SaveKyes();
    Restart();
    // The button is static and keeps its value through Restart, so another key is put in first;
    // only a real load can bring k back.
    Joy::aButton = MyFramework::InputButton(engine::KeyFromName("q"));
    Joy::LoadKeys();
    EXPECT_EQ(Joy::aButton.ToString(), MyFramework::InputButton(engine::KeyFromName("k")).ToString());
    EXPECT_EQ(Joy::pauseButton.ToString(), defaultPause) << "the others keep their defaults";
    // The store is static as well and would otherwise stay attached after this test.
    Joy::SetBindingPreferences(nullptr);
}

}  // namespace

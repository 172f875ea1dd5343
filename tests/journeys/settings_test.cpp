// The settings as a player sets them: in the menu's settings rings the graphics level, the
// difficulty, the control scheme, the volume and the language; each is stored at once and is
// still there after a restart. Then the pause on a planet: Escape pauses and resumes, the pause
// menu's settings panel stores its choices, and Escape steps back out of it first.
#include "content/scenes/editor_scene.h"
#include "content/scenes/game_layers.h"
#include "content/scenes/main_menu_scene.h"
#include "content/scenes/planet_scene.h"
#include "content/ui/tips_and_training.h"
#include "engine/physics2d/physics2d_world.h"
#include "engine/render/camera.h"
#include "framework/scenes/scenes.h"
#include "menu_rings.h"
#include "player.h"
#include "storage/prefs/player_prefs.h"
#include "storage/saves/settings_record.h"
#include "ui/menus/buttons_control.h"
#include "ui/menus/menu_bubble.h"
#include "ui/screens/pause.h"
#include "ui/services/background_music.h"
#include "ui/settings/settings.h"

namespace journeys {
namespace {

using MyFramework::Scene;

// Plays the settings through taps, drags and keys, then compares the screen with
// `vantrel::Settings()` and with the stored preferences. `MenuRings` handles the menu's bubbles
// while `Player` handles the rest, and both act on the same running game. Scenes are registered in
// `SetUp` but started by each test, so preferences can be written in between. `AfterRestart` reads
// the preferences afresh, which separates a stored choice from one held only in memory.
// `PauseLanguages` reuses the fixture with a screen size and language for each case.
class SettingsJourney : public testing::Test {
protected:
    // Size and language go straight into the player's constructor, so both are in force before
    // `SetUp` registers a scene. A plain `TEST_F` uses the defaults, with English as the language.
    explicit SettingsJourney(ScreenSize size = {}, std::string language = "en") : player(size, std::move(language)) {}

    void SetUp() override {
        vantrel::FonMusic::Reset();
        vantrel::content::ApplyGameLayers(physics);
        player.AddScene(int(Scene::MainMenu), vantrel::content::BuildMainMenuScene);
        player.AddScene(int(Scene::SingleGame), vantrel::content::BuildPlanetScene);
        player.AddScene(int(Scene::Redactor), vantrel::content::BuildEditorScene);
        // The universe is only a way out of the pause ring here, so a scene with one object is
        // enough.
        player.AddScene(int(Scene::Universe), [](engine::World& world) { world.CreateObject("UniverseScene"); });
    }
    void TearDown() override {
        MyFramework::Scenes::Reset();
        vantrel::FonMusic::Reset();
    }

    std::optional<glm::vec2> OnScreen(std::string_view name) { return rings.OnScreen(name); }
    bool TapBubble(std::string_view name) { return rings.TapBubble(name); }
    void Settle() { rings.Settle(); }
    /// Taps through the rings named, letting each transition end.
    void Through(std::initializer_list<const char*> bubbles) {
        // Stops at the first bubble that cannot be tapped. The `ASSERT_` leaves only this helper,
        // and the test that called it carries on with its next line.
        for (const char* bubble : bubbles) {
            ASSERT_TRUE(TapBubble(bubble)) << bubble;
            Settle();
        }
    }
    bool Until(const std::function<bool()>& done, double seconds = 8.0) { return player.Until(done, seconds); }
    bool Marked(std::string_view bubble) {
        // A missing object, button or mark all answer false, so `EXPECT_FALSE(Marked(...))` holds
        // for a bubble that is not there too. `ActiveSelf` reads the mark's own switch and ignores
        // whether its parents are shown.
        engine::Object* object = player.Find(bubble);
        auto button = object ? object->GetComponent<vantrel::menus::ButtonGex>() : engine::Ref<vantrel::menus::ButtonGex>{};
        return button && button->chooseGameObject && button->chooseGameObject->GetObject().ActiveSelf();
    }
    /// The settings as the next start of the game reads them.
    static vantrel::SettingsParam AfterRestart() {
        // Closing and loading the preferences drops what was in memory, so a value that was never
        // stored does not come back. The "en" passed in differs from the language the test picks,
        // so reading "de" afterwards proves that it was stored.
        MyFramework::MyPlayerPrefs::Close();
        MyFramework::MyPlayerPrefs::Load();
        return vantrel::SettingsParam("en");
    }
    double TimeScale() { return player.Runtime().Time().TimeScale(); }

    // `rings` and `physics` are both built from `player`, so it has to stay declared before them.
    Player player;
    MenuRings rings{player};
    engine::Physics2DWorld physics{player.Runtime()};
};

TEST_F(SettingsJourney, TheMenusSettingsAreStoredAtOnceAndKeptOverARestart) {
    player.Start(int(Scene::MainMenu));
    player.DrawEveryFrame(true);
    player.Seconds(1.0);
    Through({"Settings", "Graphics"});
    EXPECT_TRUE(Marked("GraphicsHigh")) << "the stored level is marked";
    player.Screenshot("settings-graphics-ring-1280x720");
    // Tapped without `Through`, since choosing a level stays in the same ring: two frames are
    // enough for the mark to move.
    ASSERT_TRUE(TapBubble("GraphicsLow"));
    player.Frames(2);
    EXPECT_EQ(vantrel::Settings().grafica(), 0);
    EXPECT_TRUE(Marked("GraphicsLow"));
    EXPECT_FALSE(Marked("GraphicsHigh"));
    Through({"Battery", "BatteryOn"});
    EXPECT_TRUE(vantrel::Settings().ekonom());
    EXPECT_EQ(player.Runtime().Time().FrameCap(), vantrel::SettingsApplier::kEnergySavingFps) << "30 frames at once";
    // Each Escape goes up one ring. `Battery` lies inside `Graphics`, so two presses lead back to
    // the settings ring, where `GameSettings` is.
    player.PressKey(SDLK_ESCAPE);
    Settle();
    player.PressKey(SDLK_ESCAPE);
    Settle();
    Through({"GameSettings", "Difficulty", "Hard"});
    EXPECT_EQ(vantrel::Settings().difficulty(), vantrel::Difficulty::Hard);
    // One press only: `Control` is next to `Difficulty` in the `GameSettings` ring.
    player.PressKey(SDLK_ESCAPE);
    Settle();
    Through({"Control", "ControlTap"});
    EXPECT_TRUE(vantrel::Settings().controll());
    player.Screenshot("settings-control-ring-1280x720");
    player.PressKey(SDLK_ESCAPE);
    Settle();
    player.PressKey(SDLK_ESCAPE);
    Settle();
    ASSERT_TRUE(TapBubble("Volume"));
    player.Seconds(0.6);
    ASSERT_TRUE(player.Drag("VolumeSlider", {-100.0f, 0.0f}, false));
    // The exact level depends on where the drag ends, so the test keeps what was stored and
    // compares it after the restart. The check below only makes sure that the drag to the left
    // turned the volume down.
    const float volume = vantrel::Settings().soundLevel();
    EXPECT_LT(volume, 0.5f);

    ASSERT_TRUE(TapBubble("Language"));
    player.Seconds(0.5);
    ASSERT_TRUE(player.Tap("Language-de"));
    // Both conditions are needed: the menu's first ring is back and the list of languages is gone.
    ASSERT_TRUE(Until([&] { return player.Find("Play") != nullptr && player.Find("Language-de") == nullptr; }))
        << "the menu opens again in German";

    const vantrel::SettingsParam kept = AfterRestart();
    EXPECT_EQ(kept.grafica(), 0);
    EXPECT_TRUE(kept.ekonom());
    EXPECT_EQ(kept.difficulty(), vantrel::Difficulty::Hard);
    EXPECT_TRUE(kept.controll());
    EXPECT_FLOAT_EQ(kept.soundLevel(), volume);
    // `kept` is const, so the language is read from a copy that is not.
    vantrel::SettingsParam language = kept;
    EXPECT_EQ(language.language(), "de");
}

TEST_F(SettingsJourney, EscapePausesThePlanetAndTheSettingsPanelStepsBackFirst) {
    vantrel::content::PlayPlanet(12);
    // The tutorial's slides have their own journey; this player has seen them.
    MyFramework::MyPlayerPrefs::SetBool(vantrel::content::kPlanetTrainingSave, true);
    player.Start(int(Scene::SingleGame));
    player.DrawEveryFrame(true);
    player.Seconds(1.0);
    // The `Joystick` choice is tapped only when it is on screen, because a tap on something absent
    // would fail the test.
    if (player.VisibleCount("Joystick") > 0) {
        ASSERT_TRUE(player.Tap("Joystick"));
    }
    player.Seconds(1.0);
    // Asserted because the lines below dereference it.
    ASSERT_TRUE(vantrel::screens::Pause::pause);
    EXPECT_EQ(player.VisibleCount("Resume"), 0);

    player.PressKey(SDLK_ESCAPE);
    player.Frames(2);
    EXPECT_TRUE(vantrel::screens::Pause::pause->open);
    EXPECT_FLOAT_EQ(float(TimeScale()), vantrel::screens::Pause::kPausedTimeScale);
    ASSERT_TRUE(player.VisiblePoint("Resume"));
    player.Screenshot("journey-pause-planet-1280x720");

    ASSERT_TRUE(player.Tap("PauseSettingsButton"));
    player.Frames(2);
    ASSERT_TRUE(player.VisiblePoint("GraphicsRow-3"));
    player.Screenshot("journey-pause-settings-1280x720");
    // The number after the row's name is the value stored: `GraphicsRow-3` sets the level to 3,
    // and `DifficultyRow-0` the lowest difficulty.
    ASSERT_TRUE(player.Tap("GraphicsRow-3"));
    EXPECT_EQ(vantrel::Settings().grafica(), 3);
    ASSERT_TRUE(player.Tap("DifficultyRow-0"));
    EXPECT_EQ(vantrel::Settings().difficulty(), vantrel::Difficulty::Easiest);
    ASSERT_TRUE(player.Drag("VolumeSlider", {-120.0f, 0.0f}, false));
    EXPECT_LT(vantrel::Settings().soundLevel(), 0.5f) << "the pause's slider stores its level";

    player.PressKey(SDLK_ESCAPE);  // out of the settings panel, still paused
    player.Frames(2);
    // The panel has to be gone while the ring is back and the pause still open. If one Escape
    // closed both, the next press would pause the game again instead of resuming it.
    EXPECT_EQ(player.VisibleCount("GraphicsRow-3"), 0);
    EXPECT_TRUE(player.VisiblePoint("Resume").has_value());
    EXPECT_TRUE(vantrel::screens::Pause::pause->open);

    player.PressKey(SDLK_ESCAPE);  // resume
    player.Frames(2);
    EXPECT_FALSE(vantrel::screens::Pause::pause->open);
    // Resuming has to bring back exactly 1, or the planet would go on at the wrong speed.
    EXPECT_EQ(TimeScale(), 1.0);
    EXPECT_EQ(player.VisibleCount("Resume"), 0);

    ASSERT_TRUE(player.Tap("PauseButton"));  // the button pauses as the key does
    EXPECT_TRUE(vantrel::screens::Pause::pause->open);
    ASSERT_TRUE(player.Tap("Resume"));
    EXPECT_FALSE(vantrel::screens::Pause::pause->open);
    EXPECT_EQ(TimeScale(), 1.0);
}

// One case of `PauseLanguages`, handed on to the player's constructor.
struct PauseScreenSize {
    ScreenSize size;
    const char* language;
};

/// The pause ring and its settings panel in every language at 1280 x 720, and in German also on
/// a square-ish and on a very wide screen.
class PauseLanguages : public SettingsJourney, public testing::WithParamInterface<PauseScreenSize> {
protected:
    // `GetParam` can be called this early because it is static and GoogleTest sets the parameter
    // before it constructs the fixture.
    PauseLanguages() : SettingsJourney(GetParam().size, GetParam().language) {}
    // The ending of the screenshot names, such as "de-1024x768"; it holds both language and size,
    // so no case overwrites another's picture.
    std::string Size() const {
        return std::string(GetParam().language) + "-" + std::to_string(GetParam().size.width) + "x" +
               std::to_string(GetParam().size.height);
    }
};

TEST_P(PauseLanguages, TheRingAndTheSettingsPanelFitTheScreen) {
    vantrel::content::PlayPlanet(12);
    // The tutorial's slides have their own journey; this player has seen them.
    MyFramework::MyPlayerPrefs::SetBool(vantrel::content::kPlanetTrainingSave, true);
    player.Start(int(Scene::SingleGame));
    player.DrawEveryFrame(true);
    player.Seconds(0.5);
    if (player.VisibleCount("Joystick") > 0) {
        ASSERT_TRUE(player.Tap("Joystick"));
    }
    player.Seconds(0.5);
    ASSERT_TRUE(player.Tap("PauseButton"));
    player.Seconds(0.6);  // the frames-a-second line takes its first samples
    for (const char* button : {"Resume", "ToEditor", "ToUniverse", "ToMainMenu", "Quit", "PauseSettingsButton"})
        EXPECT_TRUE(player.VisiblePoint(button)) << button;
    // Checks only the texts on show, so it runs once for the ring and again when the panel is
    // open.
    ExpectTextsFit(player, "PauseCanvas", Texts::Shown);
    player.Screenshot("pause-" + Size());
    ASSERT_TRUE(player.Tap("PauseSettingsButton"));
    player.Frames(2);
    // One option from each of the four rows and the way back; a row pushed off the screen or
    // covered fails here.
    for (const char* option : {"GraphicsRow-0", "BatteryRow-1", "DifficultyRow-4", "ControlRow-1", "SettingsBack"})
        EXPECT_TRUE(player.VisiblePoint(option)) << option;
    ExpectTextsFit(player, "PauseCanvas", Texts::Shown);
    player.Screenshot("pause-settings-" + Size());
}

// Nine languages at 1280x720 and German at two more sizes, 11 cases in all.
constexpr PauseScreenSize kPauseScreens[] = {
    {{1280, 720}, "en"}, {{1280, 720}, "de"}, {{1280, 720}, "es"}, {{1280, 720}, "fr"}, {{1280, 720}, "ko"},  {{1280, 720}, "pt"},
    {{1280, 720}, "ru"}, {{1280, 720}, "uk"}, {{1280, 720}, "zh"}, {{1024, 768}, "de"}, {{2340, 1080}, "de"},
};

INSTANTIATE_TEST_SUITE_P(Screens, PauseLanguages, testing::ValuesIn(kPauseScreens), [](const auto& info) {
    // GoogleTest takes only letters, digits and underscores in these names, so `Size()` with its
    // hyphen would not do: a case is called "de_2340x1080". The names also have to differ, which
    // language and size together ensure.
    return std::string(info.param.language) + "_" + std::to_string(info.param.size.width) + "x" +
           std::to_string(info.param.size.height);
});

}  // namespace
}  // namespace journeys

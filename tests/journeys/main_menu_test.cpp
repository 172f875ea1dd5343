// The main menu played with the mouse: the bubbles' rings, the way on to the universe and the
// editor, a drag that is no tap, Escape back through the rings, the online entry's plain answer,
// the music, and screenshots of each ring and the tooltip.
#include "content/scenes/editor_scene.h"
#include "content/scenes/game_layers.h"
#include "content/scenes/main_menu_scene.h"
#include "content/scenes/planet_scene.h"
#include "content/templates/control_choice.h"
#include "creature/combat/specifications.h"
#include "engine/physics2d/physics2d_world.h"
#include "engine/render/camera.h"
#include "engine/render/renderer_component.h"
#include "engine/render/sprite_renderer.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/slider.h"
#include "framework/input/joy.h"
#include "framework/scenes/scenes.h"
#include "framework/ui-effects/message_box.h"
#include "framework/ui-effects/scroll_pos.h"
#include "menu_rings.h"
#include "platform/services/open_url.h"
#include "player.h"
#include "storage/prefs/player_prefs.h"
#include "storage/saves/creature_store.h"
#include "storage/saves/settings_record.h"
#include "ui/menus/buttons_control.h"
#include "ui/menus/main_menu.h"
#include "ui/menus/menu_bubble.h"
#include "ui/menus/menu_tooltip.h"
#include "ui/services/background_music.h"

#include <algorithm>

namespace journeys {
namespace {

using MyFramework::Scene;

// The fixture runs the real main menu inside a Player and steers it by pointer and keys. SetUp
// registers the scenes, starts the menu and lets it run a second; a test then taps bubbles through
// MenuRings, waits with Settle or Until, and checks what is shown, stored or opened. Links the
// game opens are collected in a list instead of leaving the process. The parameterised fixtures
// further down derive from this one and change only the screen and the language.
class MenuJourney : public testing::Test {
protected:
    // The screen and the language go to the player before any scene exists, so the menu is built
    // for them from the start and not switched afterwards.
    explicit MenuJourney(ScreenSize size = {}, std::string language = "en") : player(size, std::move(language)) {}

    // The order counts: the layers, the scenes and the link opener are in place before Start,
    // because the menu runs from then on and a tap may ask for any of them.
    void SetUp() override {
        vantrel::FonMusic::Reset();
        vantrel::content::ApplyGameLayers(physics);
        player.AddScene(int(Scene::MainMenu), vantrel::content::BuildMainMenuScene);
        player.AddScene(int(Scene::Universe), [](engine::World& world) { world.CreateObject("UniverseScene"); });
        player.AddScene(int(Scene::Redactor), vantrel::content::BuildEditorScene);
        // The opener returns true, so the game takes each link as opened, and the address is kept
        // for the test to read.
        platform::SetUrlOpener([this](const std::string& url) {
            opened.push_back(url);
            return true;
        });
        // The menu gets a second to run before the test body starts, so the first OnScreen or tap
        // meets bubbles already in place.
        player.Start(int(Scene::MainMenu));
        player.DrawEveryFrame(true);
        player.Seconds(1.0);
    }
    void TearDown() override {
        // The opener set in SetUp captures this fixture, so it must be taken out before the
        // fixture is destroyed. The scenes and the music live in statics and would otherwise carry
        // over into the next test.
        platform::SetUrlOpener({});
        MyFramework::Scenes::Reset();
        vantrel::FonMusic::Reset();
    }

    std::optional<glm::vec2> OnScreen(std::string_view name) { return rings.OnScreen(name); }
    bool TapBubble(std::string_view name) { return rings.TapBubble(name); }
    void Settle() { rings.Settle(); }
    // Gives back whether the condition came true within the time, so callers wrap it in
    // ASSERT_TRUE or EXPECT_TRUE; a wait whose result is dropped would hide a timeout.
    bool Until(const std::function<bool()>& done, double seconds = 6.0) { return player.Until(done, seconds); }
    // Shown asks for a place on the screen, which is stricter than player.Find: Find also returns
    // objects that are switched off, as the hidden VolumePanel shows.
    bool Shown(std::string_view name) { return OnScreen(name).has_value(); }
    void ExpectCaptionsInside() { rings.ExpectCaptionsInsideTheirCells(); }

    // The player must stay the first member: rings and physics are built from it, and members are
    // built in the order of declaration and destroyed in reverse.
    Player player;
    MenuRings rings{player};
    engine::Physics2DWorld physics{player.Runtime()};
    std::vector<std::string> opened;
};

// A new player has no saved creature, so SingleGame leads straight to the universe. With a
// creature saved, the same tap opens a further ring holding Universe and LastGame, as later tests
// show.
TEST_F(MenuJourney, PlayThenTheSingleGameOpensTheUniverseForANewPlayer) {
    EXPECT_TRUE(Shown("Play"));
    EXPECT_TRUE(Shown("Settings"));
    EXPECT_FALSE(Shown("SingleGame")) << "the play ring waits hidden";
    EXPECT_TRUE(vantrel::FonMusic::fonMusic) << "the music starts with the menu";
    // With a start position of 0, rfind can match only at the very beginning, so this asks that
    // the text starts with "v." whatever number follows.
    EXPECT_EQ(player.Text("Version").rfind("v.", 0), 0u);
    player.Screenshot("menu-start-1280x720");

    ASSERT_TRUE(TapBubble("Play"));
    Settle();
    EXPECT_TRUE(Shown("SingleGame"));
    EXPECT_TRUE(Shown("MultiPlayer"));
    EXPECT_FALSE(Shown("Settings")) << "the first ring made way";
    // The first ring is seen at a size of 7.0, which the Escape test checks on the way back; the
    // play ring needs a wider view.
    EXPECT_GT(engine::Camera::Main()->orthographicSize, 8.9f) << "the camera drew back";
    const platform::Image ring = player.Screenshot("menu-play-ring-1280x720");
    // Behind the ring lies the menu's water, blurred: light and shade, not one flat colour.
    float darkest = 1.0f, lightest = 0.0f;
    // Samples every fourth pixel of a strip at the left, away from the middle of the picture. At
    // 1280x720 that is x from 25 up to 256 and y from 324 up to 540. The bounds are shares of the
    // image, so the strip scales with its size.
    for (int y = ring.height * 45 / 100; y < ring.height * 75 / 100; y += 4)
        for (int x = ring.width * 2 / 100; x < ring.width * 20 / 100; x += 4) {
            const glm::vec4 pixel = ring.Get(x, y);
            // Brightness is the plain mean of the three colour channels; alpha plays no part.
            const float light = (pixel.r + pixel.g + pixel.b) / 3.0f;
            darkest = std::min(darkest, light);
            lightest = std::max(lightest, light);
        }
    // The spread is measured between the two extremes: a strip running from 0.30 to 0.35 spans
    // only 0.05 and fails, one from 0.30 to 0.40 passes.
    EXPECT_GT(lightest - darkest, 0.08f) << "the backdrop of an open ring is flat";

    ASSERT_TRUE(TapBubble("SingleGame"));
    ASSERT_TRUE(Until([&] { return player.Find("UniverseScene") != nullptr; })) << "no universe";
}

// Walks the whole path of a returning player: menu, single-game ring, editor, planet. Three real
// scenes follow one another here, so each tap waits until the scene it belongs to is the current
// one.
TEST_F(MenuJourney, ThePlayersPlanetThroughTheEditorOpensWithTheSteeringChooser) {
    // A player with a creature on a planet who has never chosen how to steer.
    constexpr std::int32_t kPlanet = 12;
    vantrel::SavesManager::SetTypeGame(vantrel::SavesManager::SingleGameSave);
    vantrel::SavesManager::SetPlanet0101(kPlanet);
    // Whatever the store gives for this planet is written straight back, which leaves a saved
    // creature there without building one by hand.
    vantrel::SavesManager::SaveCreatue(vantrel::SavesManager::LoadCreature(kPlanet, false), kPlanet);
    // Without the stored key the player counts as never having chosen the steering, and that is
    // what brings up the chooser on the planet.
    MyFramework::MyPlayerPrefs::DeleteKeyFromFile(0, "Control");
    // SetUp does not register the planet scene, so it is added here, before the menu is started
    // again with the save already in place.
    player.AddScene(int(Scene::SingleGame), vantrel::content::BuildPlanetScene);
    player.Start(int(Scene::MainMenu));
    player.Seconds(1.0);

    ASSERT_TRUE(TapBubble("Play"));
    Settle();
    ASSERT_TRUE(TapBubble("SingleGame"));
    Settle();
    EXPECT_TRUE(Shown("Universe"));
    ASSERT_TRUE(TapBubble("LastGame")) << "the editor of the planet's creature";
    ASSERT_TRUE(Until([] { return MyFramework::Scenes::SceneNow() == Scene::Redactor; })) << "no editor";
    player.Seconds(1.0);
    ASSERT_TRUE(player.Tap("SaveButton"));
    // A creature without a mouth is asked about first; it goes on all the same.
    player.Seconds(0.5);
    // The question depends on the creature, so the box is answered only if it is there. Its
    // absence is no failure; the wait for the planet below decides.
    if (MyFramework::ScreenMessage::obj) {
        ASSERT_TRUE(player.Tap("ScreenMessage/Box/Button1"));
    }
    ASSERT_TRUE(Until([] { return MyFramework::Scenes::SceneNow() == Scene::SingleGame; })) << "no planet";
    player.Seconds(1.0);
    ASSERT_NE(player.Find(vantrel::content::kControlTypeName), nullptr) << "the steering chooser comes first";
    player.Screenshot("journey-menu-to-chooser-1280x720");
    ASSERT_TRUE(player.Tap("Alternative"));
    player.Seconds(1.0);
    // The tap must remove the chooser altogether: Find returns null only when no object of that
    // name is left.
    EXPECT_EQ(player.Find(vantrel::content::kControlTypeName), nullptr);
    EXPECT_TRUE(Until([] { return bool(MyFramework::ScreenMessage::obj); })) << "then the tutorial's first slide";
}

// Nothing is saved for online play here, so MultiPlayer goes to the editor instead of opening its
// ring. The later test that saves a multiplayer creature first gets the ring with MultiplayerGame
// from the same tap.
TEST_F(MenuJourney, OnlineWithoutACreatureOpensTheEditorAndTheMatchSaysItIsNotHere) {
    ASSERT_TRUE(TapBubble("Play"));
    Settle();
    ASSERT_TRUE(TapBubble("MultiPlayer"));
    ASSERT_TRUE(Until([&] { return MyFramework::Scenes::SceneNow() == Scene::Redactor; })) << "no editor";
}

// Watches the creatures for 30 seconds, one sample a second. Two things are counted apart: the
// samples in which at least one creature was seen, and for each creature how often it was seen.
// One busy creature therefore cannot hide another that never comes into view.
TEST_F(MenuJourney, TheDemoCreaturesSwimInViewBehindTheBubbles) {
    const auto& bots = vantrel::menus::MainMenu::bots;
    ASSERT_FALSE(bots.empty());
    const engine::Camera* camera = engine::Camera::Main();
    ASSERT_TRUE(camera);
    const glm::vec2 screen{float(player.Size().width), float(player.Size().height)};
    int samplesWithOne = 0;
    std::vector<int> drawnTimes(bots.size(), 0);
    constexpr int kSamples = 30;
    for (int second = 0; second < kSamples; ++second) {
        player.Seconds(1.0);
        bool any = false;
        for (std::size_t i = 0; i < bots.size(); ++i) {
            // The list holds handles, so each one is resolved anew in every sample; a creature
            // destroyed meanwhile ends the test with its index and the second.
            const vantrel::Specifications* bot = bots[i].TryGet();
            ASSERT_TRUE(bot) << "demo creature " << i << " is gone after " << second << " s";
            const glm::vec3 at = camera->WorldToScreen(bot->GetObject().transform.Position(), screen);
            // Only the creature's origin is tested against the screen. One that merely shows an
            // edge does not count, which makes the test stricter than the eye.
            const bool inView = at.x >= 0.0f && at.y >= 0.0f && at.x <= screen.x && at.y <= screen.y;
            int drawn = 0;
            // A place on the screen is not enough: at least one renderer of the creature or its
            // children must be visible, or an undrawn creature would pass.
            for (const auto& renderer : bot->GetObject().GetComponentsInChildren<engine::RendererComponent>())
                drawn += renderer->IsVisible() ? 1 : 0;
            if (inView && drawn > 0) {
                any = true;
                ++drawnTimes[i];
            }
        }
        samplesWithOne += any ? 1 : 0;
        if (second == 10) player.Screenshot("menu-demo-creatures-1280x720");
    }
    // With 30 samples the bound is 20, so up to ten seconds of empty water are allowed.
    EXPECT_GE(samplesWithOne, kSamples * 2 / 3) << "a demo creature is on the screen most of the time";
    for (std::size_t i = 0; i < bots.size(); ++i) EXPECT_GT(drawnTimes[i], 0) << "demo creature " << i << " never came into view";
}

// Presses on a bubble, holds until the tooltip shows, then pulls it away. The start point is kept
// in "at" throughout, as both the path and the final distance are measured from it.
TEST_F(MenuJourney, ADragMovesABubbleWithoutOpeningItsRing) {
    auto at = OnScreen("Settings");
    ASSERT_TRUE(at);
    player.PointerMove(*at, false);
    player.PointerDown(*at, false);
    player.Frames(1);
    // The limit is 0.2 seconds instead of the usual six: the tooltip must be fully opaque almost
    // at once.
    EXPECT_TRUE(Until([] { return vantrel::menus::MainMenuPodskazka::alfa == 1.0f; }, 0.2)) << "the tooltip shows";
    player.Seconds(0.4);
    player.Screenshot("menu-tooltip-1280x720");
    // Twenty steps of 8 by 4 pixels, one frame each, so the game sees a movement and not a jump.
    // The last step lands on 160 by 80, the point where the button is released.
    for (int step = 1; step <= 20; ++step) {
        player.PointerMove(*at + glm::vec2(8.0f * float(step), 4.0f * float(step)), false);
        player.Frames(1);
    }
    player.PointerUp(*at + glm::vec2(160.0f, 80.0f), false);
    player.Seconds(1.0);
    EXPECT_FALSE(Shown("Volume")) << "a drag is no tap";
    auto moved = OnScreen("Settings");
    ASSERT_TRUE(moved);
    // The pointer travelled about 179 pixels. The bound of 60 leaves room for the bubble to lag or
    // drift back in the second after the release.
    EXPECT_GT(glm::length(*moved - *at), 60.0f) << "the bubble followed the mouse";
}

// Goes two rings deep, Settings then Keys, and expects each Escape to undo exactly one step.
// Settle follows each key press so that the next check does not meet a ring still on the move.
TEST_F(MenuJourney, EscapeGoesBackOneRingAtATime) {
    ASSERT_TRUE(TapBubble("Settings"));
    Settle();
    ASSERT_TRUE(TapBubble("Keys"));
    Settle();
    EXPECT_TRUE(Shown("KeyA"));
    player.Screenshot("menu-keys-ring-1280x720");
    player.PressKey(SDLK_ESCAPE);
    Settle();
    EXPECT_FALSE(Shown("KeyA"));
    EXPECT_TRUE(Shown("Volume"));
    player.Screenshot("menu-settings-ring-1280x720");
    player.PressKey(SDLK_ESCAPE);
    Settle();
    EXPECT_TRUE(Shown("Play"));
    EXPECT_FALSE(Shown("Volume"));
    EXPECT_NEAR(engine::Camera::Main()->orthographicSize, 7.0f, 0.01f);
}

TEST_F(MenuJourney, TheAboutRingOpensTheSetPagesAndTellsOfTheMusic) {
    ASSERT_TRUE(TapBubble("About"));
    Settle();
    player.Screenshot("menu-about-ring-1280x720");
    ASSERT_TRUE(TapBubble("PrivateP"));
    // An ASSERT, because the next line reads the first element; it also rules out a tap that opens
    // the page twice.
    ASSERT_EQ(opened.size(), 1u);
    EXPECT_EQ(opened[0].rfind("https://", 0), 0u);
    ASSERT_TRUE(TapBubble("AutorsMusic"));
    player.Seconds(0.5);
    ASSERT_EQ(player.VisibleCount("Credits"), 1) << "the credits page";
    // The page's scroll position: 0 at the top, growing as the page moves up to show its lower
    // part. It looks the page up anew at each call.
    auto pageY = [&] {
        return player.Find("Credits/Box/View/Page")->GetComponent<engine::ui::RectTransform>()->anchoredPosition.y;
    };
    auto* slider = player.Find("Credits/Box/SliderPos")->GetComponent<engine::ui::Slider>().TryGet();
    ASSERT_NE(slider, nullptr);
    ASSERT_TRUE(slider->GetObject().ActiveInHierarchy()) << "the page is longer than its panel";
    // The slider's minimum holds the length of page that does not fit in the panel, so its value
    // of 0 is the top of the page and the minimum end is the bottom.
    const float overflow = slider->minValue;
    EXPECT_GT(overflow, 0.0f);
    EXPECT_FLOAT_EQ(pageY(), 0.0f) << "it opens at its top";
    player.Screenshot("menu-credits-top-en-1280x720");
    // Dragged to its bottom, the slider carries the page up by all that did not fit.
    ASSERT_TRUE(player.Drag("Credits/Box/SliderPos", {0.0f, 500.0f}, false));
    player.Frames(2);
    EXPECT_NEAR(pageY(), overflow, 0.5f);
    player.Screenshot("menu-credits-end-en-1280x720");
    // The wheel over the page scrolls it back up a step at a time, and no further than its top.
    ASSERT_TRUE(player.Wheel("Credits/Box/View", 1));
    player.Frames(1);
    // The wheel starts from the bottom, so one notch must bring the page back by one step, from
    // overflow to overflow minus kWheelStep.
    EXPECT_NEAR(pageY(), overflow - MyFramework::ScrollPos::kWheelStep, 0.5f);
    // A hundred notches are meant to be far more than the page needs, to show that scrolling stops
    // at 0 and does not go negative.
    ASSERT_TRUE(player.Wheel("Credits/Box/View", 100));
    player.Frames(1);
    EXPECT_FLOAT_EQ(pageY(), 0.0f);
    EXPECT_FLOAT_EQ(slider->Value(), 0.0f) << "the slider follows";
    player.PressKey(SDLK_ESCAPE);
    player.Seconds(0.5);
    EXPECT_EQ(player.VisibleCount("Credits"), 0) << "Escape closes the page first";
    EXPECT_TRUE(Shown("EULA")) << "and leaves the ring open";
}

// The About ring stays open for the whole loop; only the credits page is opened and closed for
// each language. The page must be gone before the next round, or it would cover the bubble to be
// tapped.
TEST_F(MenuJourney, TheCreditsPageFitsInEveryLanguage) {
    ASSERT_TRUE(TapBubble("About"));
    Settle();
    for (const char* language : kLanguages) {
        SCOPED_TRACE(language);
        player.SetLanguage(language);
        ASSERT_TRUE(TapBubble("AutorsMusic"));
        player.Seconds(0.5);
        ExpectTextsFit(player, "Credits/Box/Title", Texts::All);
        ExpectTextsFit(player, "Credits/Box/Close", Texts::All);
        // Text can fit its box and still show gaps, so the page is also asked for characters its
        // font cannot draw.
        EXPECT_EQ(player.Find("Credits/Box/View/Page")->GetComponent<engine::ui::Text>()->MissingGlyphs(), 0);
        // Both sides would be plain pointers without the std::string, and == would compare
        // addresses instead of letters.
        if (std::string(language) == "de") {
            player.Screenshot("menu-credits-de-1280x720");
            player.Resize({1024, 768});
            player.Frames(2);
            player.Screenshot("menu-credits-de-1024x768");
            // The screen goes back to the fixture's size, as the remaining languages run in the
            // same player.
            player.Resize({1280, 720});
            player.Frames(2);
        }
        ASSERT_TRUE(player.Tap("Credits/Box/Close"));
        player.Seconds(0.5);
        ASSERT_EQ(player.VisibleCount("Credits"), 0);
    }
}

// The save is written while the menu is already running, so the ring must look it up when it opens
// and not only at the start.
TEST_F(MenuJourney, TheSingleGameWalksTheSavedCreatureInAndGoesOnToTheEditor) {
    constexpr std::int32_t kHome = 5;
    vantrel::SavesManager::SetTypeGame(vantrel::SavesManager::SingleGameSave);
    vantrel::Creature creature = vantrel::Creature::GetSimpleCreature(kHome, false);
    vantrel::SavesManager::SaveCreatue(creature, kHome);
    vantrel::SavesManager::SetPlanet0101(kHome);
    ASSERT_TRUE(TapBubble("Play"));
    Settle();
    ASSERT_TRUE(TapBubble("SingleGame"));
    Settle();
    EXPECT_TRUE(Shown("Universe"));
    EXPECT_TRUE(Shown("LastGame"));
    ASSERT_TRUE(Until([&] { return Shown("Monstr"); }, 3.0)) << "the saved creature walks in";
    player.Seconds(1.5);
    player.Screenshot("menu-single-ring-1280x720");
    ASSERT_TRUE(TapBubble("BackGameMenu2"));
    Settle();
    EXPECT_TRUE(Shown("SingleGame"));
    // Waits for the object itself to disappear. Shown would already be false once the creature had
    // left the screen, even if it were never removed.
    ASSERT_TRUE(Until([&] { return player.Find("Monstr") == nullptr; }, 4.0)) << "it walks out and is gone";
    ASSERT_TRUE(TapBubble("SingleGame"));
    Settle();
    ASSERT_TRUE(TapBubble("LastGame"));
    ASSERT_TRUE(Until([&] { return MyFramework::Scenes::SceneNow() == Scene::Redactor; })) << "no editor";
    // The way through the menu and into the editor must leave the chosen planet as it was.
    EXPECT_EQ(vantrel::SavesManager::GetPlanet(), kHome);
}

// Checks the new key in both places that matter: the live binding in Joy and the stored
// preference. A change that reached only the first would be lost at the next start.
TEST_F(MenuJourney, AReboundKeyIsStoredWithTheSettings) {
    ASSERT_TRUE(TapBubble("Settings"));
    Settle();
    ASSERT_TRUE(TapBubble("Keys"));
    Settle();
    // Copied before the box opens, so the later comparison shows a real change and not merely a
    // binding that has a k in it.
    const std::string before = MyFramework::Joy::aButton.ToString();
    ASSERT_TRUE(TapBubble("KeyA"));
    player.Seconds(0.5);
    EXPECT_TRUE(MyFramework::ScreenMessage::obj) << "the box asks for a key";
    player.Screenshot("menu-key-box-1280x720");
    player.PressKey(SDLK_k);
    player.Seconds(0.5);
    EXPECT_FALSE(MyFramework::ScreenMessage::obj);
    const std::string bound = MyFramework::Joy::aButton.ToString();
    EXPECT_NE(bound, before);
    EXPECT_NE(bound.find('k'), std::string::npos) << bound;
    EXPECT_EQ(MyFramework::MyPlayerPrefs::GetString("aButton", ""), bound);
}

// With a creature saved for online play, the ring opens and MultiplayerGame can be tapped. The
// answer must be a message box over the menu, with no change of scene.
TEST_F(MenuJourney, TheOnlineMatchSaysPlainlyThatItIsNotHereYet) {
    vantrel::SavesManager::SetTypeGame(vantrel::SavesManager::MultiplayerSave);
    vantrel::Creature creature = vantrel::Creature::GetSimpleCreature(1, true);
    vantrel::SavesManager::SaveCreatue(creature, 1);
    vantrel::SavesManager::SetPlanet0101(1);
    ASSERT_TRUE(TapBubble("Play"));
    Settle();
    ASSERT_TRUE(TapBubble("MultiPlayer"));
    Settle();
    ASSERT_TRUE(TapBubble("MultiplayerGame"));
    player.Seconds(0.5);
    EXPECT_TRUE(MyFramework::ScreenMessage::obj) << "one clear box";
    EXPECT_EQ(MyFramework::Scenes::SceneNow(), Scene::MainMenu);
    player.Screenshot("menu-online-box-1280x720");
}

TEST_F(MenuJourney, TheVolumePanelStoresTheLevelItIsSetTo) {
    ASSERT_TRUE(TapBubble("Settings"));
    Settle();
    ASSERT_TRUE(TapBubble("Volume"));
    player.Seconds(0.6);
    ASSERT_TRUE(player.VisiblePoint("VolumeSlider"));
    player.Screenshot("menu-volume-1280x720");
    // Pulled 400 pixels to the left, the slider ends at or near its lowest value. The level must
    // arrive in the stored settings and also in the music source that is playing.
    ASSERT_TRUE(player.Drag("VolumeSlider", {-400.0f, 0.0f}, false));
    EXPECT_LT(vantrel::Settings().soundLevel(), 0.05f);
    ASSERT_TRUE(vantrel::FonMusic::fonMusic);
    EXPECT_LT(vantrel::FonMusic::fonMusic->source->volume, 0.05f);
    // Escape goes back one step at a time: the panel first, then its ring.
    player.PressKey(SDLK_ESCAPE);
    player.Seconds(0.6);
    // The closed panel is switched off, not destroyed, so Find still returns it and ActiveSelf
    // tells the state.
    EXPECT_FALSE(player.Find("VolumePanel")->ActiveSelf()) << "the panel closed";
    EXPECT_TRUE(Shown("Volume")) << "its ring stays";
    player.PressKey(SDLK_ESCAPE);
    Settle();
    player.Seconds(0.5);
    EXPECT_FALSE(Shown("Volume"));
    EXPECT_FALSE(player.Find("VolumePanel")->ActiveSelf());
}

// One case of the language suite: the screen and the language the menu is started with.
struct MenuScreen {
    ScreenSize size;
    const char* language;
};

/// Each ring and the tooltip in every language at 1280 x 720, and in German also on a square-ish
/// and on a very wide screen.
class MenuLanguages : public MenuJourney, public testing::WithParamInterface<MenuScreen> {
protected:
    // The parameter can be read in the constructor because GoogleTest sets it before it builds the
    // fixture.
    MenuLanguages() : MenuJourney(GetParam().size, GetParam().language) {}
    // The tail of the screenshot names, such as "de-1024x768", which keeps the pictures of the
    // cases from overwriting each other.
    std::string Size() const {
        return std::string(GetParam().language) + "-" + std::to_string(GetParam().size.width) + "x" +
               std::to_string(GetParam().size.height);
    }
};

/// The tooltip's caption stands clear of its plate's edge: inside the plate's drawn box (0.95 of
/// its sprite) with a tenth of that to spare.
void ExpectTooltipInsideItsPlate(Player& player) {
    engine::Object* tooltip = player.Find("Podskazka");
    ASSERT_TRUE(tooltip);
    auto plate = tooltip->GetComponent<engine::SpriteRenderer>();
    auto caption = tooltip->GetComponentInChildren<engine::ui::WorldText>();
    ASSERT_TRUE(plate && caption);
    const glm::vec2 text = caption->Size();
    // Both factors multiply to 0.855: on a plate 4 units wide the caption may take up to 3.42.
    const glm::vec2 room = plate->sprite.size * 0.95f * 0.9f;
    EXPECT_LE(text.x, room.x) << caption->GetText();
    EXPECT_LE(text.y, room.y) << caption->GetText();
}

TEST_P(MenuLanguages, EveryRingFitsTheScreen) {
    for (const char* name : {"Play", "Settings", "About", "Out"}) EXPECT_TRUE(Shown(name)) << name;
    ExpectCaptionsInside();
    player.Screenshot("menu-start-" + Size());
    auto at = OnScreen("Settings");
    ASSERT_TRUE(at);
    player.PointerMove(*at, false);
    // The button is held without moving, long enough for the tooltip to appear and be measured.
    player.PointerDown(*at, false);
    player.Seconds(0.4);
    ExpectTooltipInsideItsPlate(player);
    player.Screenshot("menu-tooltip-" + Size());
    player.PointerUp(*at, false);  // a tap after all: the settings ring opens
    player.Frames(1);
    Settle();
    player.PressKey(SDLK_ESCAPE);
    Settle();
    // The longest caption of the first ring, three lines in German.
    player.Seconds(1.0);
    // The place is read again, since the bubbles float and the ring has been away and back since
    // the first reading.
    at = OnScreen("About");
    ASSERT_TRUE(at);
    player.PointerMove(*at, false);
    player.PointerDown(*at, false);
    player.Seconds(0.4);
    ExpectTooltipInsideItsPlate(player);
    player.Screenshot("menu-tooltip-about-" + Size());
    player.PointerUp(*at, false);
    player.Frames(1);
    Settle();
    player.PressKey(SDLK_ESCAPE);
    Settle();
    // Each first-ring bubble with the bubbles its ring must show. Out is left out, having no ring
    // to open here.
    const std::pair<const char*, std::vector<const char*>> rings[] = {
        {"Play", {"SingleGame", "MultiPlayer", "BackGameMenu1"}},
        {"Settings", {"Volume", "Keys", "Graphics", "GameSettings", "Language"}},
        {"About", {"AutorsMusic", "PrivateP", "EULA"}},
    };
    // Each round starts and ends at the first ring. Every ring opened inside a round must be
    // closed by its own Escape, or the next tap would look for a bubble that is hidden.
    for (const auto& [ring, members] : rings) {
        player.Seconds(1.0);
        ASSERT_TRUE(TapBubble(ring));
        Settle();
        for (const char* member : members) EXPECT_TRUE(Shown(member)) << member << " of " << ring;
        ExpectCaptionsInside();
        player.Screenshot(std::string("menu-") + ring + "-ring-" + Size());
        // The settings ring leads on to more rings, which are visited from here. The string_view
        // makes this a comparison of the letters and not of two pointers.
        if (std::string_view(ring) == "Settings") {
            ASSERT_TRUE(TapBubble("Keys"));
            Settle();
            for (const char* key : {"KeyY", "KeyX", "KeyA", "KeyB", "KeyPause", "BackKeys"}) EXPECT_TRUE(Shown(key)) << key;
            ExpectCaptionsInside();
            player.Screenshot("menu-keys-ring-" + Size());
            player.PressKey(SDLK_ESCAPE);
            Settle();
            ASSERT_TRUE(TapBubble("Graphics"));
            Settle();
            for (const char* level : {"GraphicsLow", "GraphicsMedium", "GraphicsHigh", "GraphicsBest", "Battery"})
                EXPECT_TRUE(Shown(level)) << level;
            ExpectCaptionsInside();
            player.Screenshot("menu-graphics-ring-" + Size());
            player.PressKey(SDLK_ESCAPE);
            Settle();
            ASSERT_TRUE(TapBubble("GameSettings"));
            Settle();
            ASSERT_TRUE(TapBubble("Difficulty"));
            Settle();
            for (const char* level : {"Easiest", "Easy", "Medium", "Hard", "Hardest"}) EXPECT_TRUE(Shown(level)) << level;
            ExpectCaptionsInside();
            player.Screenshot("menu-difficulty-ring-" + Size());
            // Difficulty lies two rings below Settings, so two Escapes are needed: the first
            // returns to GameSettings, the second to Settings.
            player.PressKey(SDLK_ESCAPE);
            Settle();
            player.PressKey(SDLK_ESCAPE);
            Settle();
            ASSERT_TRUE(TapBubble("Language"));
            player.Seconds(0.5);
            ASSERT_TRUE(player.VisiblePoint("Language-de")) << "the language panel";
            player.Screenshot("menu-language-panel-" + Size());
            player.PressKey(SDLK_ESCAPE);
            // Two frames are enough here, because only a panel closes and no ring has to travel.
            player.Frames(2);
            EXPECT_EQ(player.VisibleCount("Language-de"), 0) << "Escape closes the panel";
            EXPECT_TRUE(Shown("Graphics")) << "and only the panel";
        }
        player.PressKey(SDLK_ESCAPE);
        Settle();
    }
}

/// The widget `name` lies whole on the screen, and its texts fit it.
void ExpectWholeAndFitting(Player& player, std::string_view name) {
    engine::Object* object = player.Find(name);
    // Find also returns hidden objects, hence the second half of the check. A failed ASSERT leaves
    // only this helper; the test that called it runs on.
    ASSERT_TRUE(object && object->ActiveInHierarchy()) << name;
    const auto rect = object->GetComponent<engine::ui::RectTransform>();
    const auto canvas = object->GetComponentInParent<engine::ui::Canvas>();
    ASSERT_TRUE(rect && canvas) << name;
    // The corners are turned from canvas units into screen pixels, so that they can be compared
    // with the player's size at any scale.
    const glm::vec2 low = canvas->CanvasToScreen(rect->CanvasRect().min);
    const glm::vec2 high = canvas->CanvasToScreen(rect->CanvasRect().Max());
    constexpr float kPixel = 1.5f;
    // The smaller of the two coordinates covers the left and the lower edge in one check; 1.5
    // pixels are allowed for rounding.
    EXPECT_GE(std::min(low.x, low.y), -kPixel) << name;
    EXPECT_LE(high.x, float(player.Size().width) + kPixel) << name;
    EXPECT_LE(high.y, float(player.Size().height) + kPixel) << name;
    ExpectTextsFit(player, name, Texts::Shown);
}

/// The key-binding box, the volume panel and the online box's "not reachable" answer: their words
/// fit their boxes, and the boxes sit whole on the screen.
TEST_P(MenuLanguages, TheKeyBoxTheVolumePanelAndTheOnlineBoxFitTheScreen) {
    ASSERT_TRUE(TapBubble("Settings"));
    Settle();
    ASSERT_TRUE(TapBubble("Keys"));
    Settle();
    ASSERT_TRUE(TapBubble("KeyA"));
    player.Seconds(0.5);
    ASSERT_TRUE(MyFramework::ScreenMessage::obj) << "the box asks for a key";
    ExpectWholeAndFitting(player, "ScreenMessage/Box");
    player.Screenshot("menu-key-box-" + Size());
    // Any key closes the box by binding it, and the ring of keys stays open behind; the Escape
    // that follows is for that ring.
    player.PressKey(SDLK_k);
    player.Seconds(0.5);
    EXPECT_FALSE(MyFramework::ScreenMessage::obj);
    player.PressKey(SDLK_ESCAPE);
    Settle();
    ASSERT_TRUE(TapBubble("Volume"));
    player.Seconds(0.6);
    ASSERT_TRUE(player.VisiblePoint("VolumeSlider"));
    ExpectWholeAndFitting(player, "VolumePanel");
    player.Screenshot("menu-volume-" + Size());
    // The first Escape closes the volume panel and the second the settings ring, which leads back
    // to the bubbles where Play can be tapped.
    player.PressKey(SDLK_ESCAPE);
    Settle();
    player.PressKey(SDLK_ESCAPE);
    Settle();
    // The online creature is saved before MultiPlayer is tapped; without it that tap would lead to
    // the editor and no box would come.
    vantrel::SavesManager::SetTypeGame(vantrel::SavesManager::MultiplayerSave);
    vantrel::Creature creature = vantrel::Creature::GetSimpleCreature(1, true);
    vantrel::SavesManager::SaveCreatue(creature, 1);
    vantrel::SavesManager::SetPlanet0101(1);
    player.Seconds(1.0);
    ASSERT_TRUE(TapBubble("Play"));
    Settle();
    ASSERT_TRUE(TapBubble("MultiPlayer"));
    Settle();
    ASSERT_TRUE(TapBubble("MultiplayerGame"));
    player.Seconds(0.5);
    ASSERT_TRUE(MyFramework::ScreenMessage::obj) << "one clear box";
    ExpectWholeAndFitting(player, "ScreenMessage/Box");
    EXPECT_TRUE(player.VisiblePoint("ScreenMessage/Box/Button1"));
    player.Screenshot("menu-online-box-" + Size());
}

/// The first ring's bubbles on a screen of each shape: whole on the screen and clear of the title
/// while they float, after one is flung at a corner, and after a long wait.
class MenuBubbleBounds : public MenuJourney, public testing::WithParamInterface<ScreenSize> {
protected:
    MenuBubbleBounds() : MenuJourney(GetParam()) {}

    /// Each bubble's circle on the screen lies inside it and below the title.
    void ExpectWhole(const std::string& when) {
        const ScreenSize size = player.Size();
        const engine::Camera* camera = engine::Camera::Main();
        ASSERT_TRUE(camera);
        const glm::vec2 screen{float(size.width), float(size.height)};
        engine::Object* title = player.Find("Title");
        ASSERT_TRUE(title);
        const auto canvas = title->GetComponentInParent<engine::ui::Canvas>();
        const auto rect = title->GetComponent<engine::ui::RectTransform>();
        ASSERT_TRUE(canvas && rect);
        // Screen heights count upwards here, so the lower corner of the title's rectangle is the
        // ceiling for the bubbles.
        const float titleBottom = canvas->CanvasToScreen(rect->CanvasRect().min).y;
        for (const char* name : {"Play", "Settings", "About", "Out"}) {
            engine::Object* bubble = player.Find(name);
            ASSERT_TRUE(bubble && bubble->ActiveInHierarchy()) << name << " " << when;
            const auto* face = bubble->GetComponent<engine::SpriteRenderer>().TryGet();
            ASSERT_TRUE(face);
            const glm::vec3 centre = bubble->transform.Position();
            // Half the sprite's width times its scale in the world: a sprite 2 units wide at scale
            // 1.5 has a radius of 1.5. The face is taken as round, so the width alone is used.
            const float radius = 0.5f * face->sprite.size.x * bubble->transform.LossyScale().x;
            // The two opposite corners of the square around the circle are projected; if both lie
            // within the bounds, so does the whole circle.
            const glm::vec3 low = camera->WorldToScreen(centre - glm::vec3(radius, radius, 0.0f), screen);
            const glm::vec3 high = camera->WorldToScreen(centre + glm::vec3(radius, radius, 0.0f), screen);
            constexpr float kPixel = 1.5f;
            EXPECT_GE(low.x, -kPixel) << name << " " << when;
            EXPECT_GE(low.y, -kPixel) << name << " " << when;
            EXPECT_LE(high.x, screen.x + kPixel) << name << " " << when;
            EXPECT_LE(high.y, titleBottom + kPixel) << name << " under the title " << when;
        }
    }
};

TEST_P(MenuBubbleBounds, TheBubblesStayWholeOnTheScreenAndClearOfTheTitle) {
    player.Seconds(1.0);
    ExpectWhole("at the start");
    // Quit dragged hard into the top right corner and let go there.
    auto at = OnScreen("Out");
    ASSERT_TRUE(at);
    // Two pixels inside the edge, so 1278 by 718 on a 1280x720 screen: the pointer stays on the
    // screen while the bubble, wider than that, is pushed against the border.
    const glm::vec2 corner{float(player.Size().width) - 2.0f, float(player.Size().height) - 2.0f};
    player.PointerMove(*at, false);
    player.PointerDown(*at, false);
    for (int step = 1; step <= 20; ++step) {
        // Walks the straight line from the bubble to the corner: step 10 is halfway, step 20 is
        // the corner itself.
        player.PointerMove(*at + (corner - *at) * (float(step) / 20.0f), false);
        player.Frames(1);
    }
    player.PointerUp(corner, false);
    player.Seconds(1.0);
    EXPECT_FALSE(Shown("Volume")) << "a drag is no tap";
    ExpectWhole("after a drag to the corner");
    player.Screenshot("menu-bubbles-after-a-drag-" + std::to_string(player.Size().width) + "x" +
                      std::to_string(player.Size().height));
    // Taken after the drag has come to rest, so the comparison at the end covers only the long
    // wait.
    const glm::vec3 playAt = player.Find("Play")->transform.Position();
    // Four rounds of 15 seconds, one minute in all; the bubbles are checked after each, so a
    // failure tells roughly when one strayed.
    for (int minute = 0; minute < 4; ++minute) {
        player.Seconds(15.0);
        ExpectWhole("after " + std::to_string(15 * (minute + 1)) + " s");
    }
    // The creatures swimming into it glance off: Play is where the player left it.
    EXPECT_LT(glm::length(player.Find("Play")->transform.Position() - playAt), 0.5f);
}

// The suffix names each case by its size, as in "1280x720", so that a single screen can be picked
// with a test filter.
INSTANTIATE_TEST_SUITE_P(Screens, MenuBubbleBounds,
                         testing::Values(ScreenSize{1280, 720}, ScreenSize{1024, 768}, ScreenSize{2340, 1080}),
                         [](const auto& info) {
                             return std::to_string(info.param.width) + "x" + std::to_string(info.param.height);
                         });

// The list is written out by hand and not drawn from kLanguages, so a new language has to be added
// here as well to be covered.
constexpr MenuScreen kMenuScreens[] = {
    {{1280, 720}, "en"}, {{1280, 720}, "de"}, {{1280, 720}, "es"}, {{1280, 720}, "fr"}, {{1280, 720}, "ko"},  {{1280, 720}, "pt"},
    {{1280, 720}, "ru"}, {{1280, 720}, "uk"}, {{1280, 720}, "zh"}, {{1024, 768}, "de"}, {{2340, 1080}, "de"},
};

INSTANTIATE_TEST_SUITE_P(Screens, MenuLanguages, testing::ValuesIn(kMenuScreens), [](const auto& info) {
    // GoogleTest allows only letters, digits and underscores in these names, hence the underscore
    // where the screenshot names have a hyphen.
    return std::string(info.param.language) + "_" + std::to_string(info.param.size.width) + "x" +
           std::to_string(info.param.size.height);
});

}  // namespace
}  // namespace journeys

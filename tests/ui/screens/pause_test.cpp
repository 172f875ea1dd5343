// The pause: the keys and the buttons share one open flag, the single game's near-freeze and
// save, multiplayer's menu that leaves time alone, the editor's full stop, the still and the
// camera's mask, and the frames-a-second samples.
#include "ui/screens/pause.h"

#include "engine/input/input_system.h"
#include "engine/render/camera.h"
#include "engine/scene/world.h"
#include "framework/core/layer_masks.h"
#include "framework/input/joy.h"
#include "framework/ui-effects/message_box.h"
#include "support/runtime_fixture.h"
#include "ui/screens/performance_control.h"
#include "ui/settings/settings.h"

#include <SDL.h>

#include <memory>

namespace vantrel::screens {
namespace {

using MyFramework::LayerMasks;

// Drives Pause with SDL key events and with direct calls to Toggle, Pau and PauseOff2, then
// compares its open flag, the menu object, the time scale and the camera's mask. A key reaches it
// in three steps: the event is queued, the input system reads it, and the next frame lets Pause
// react. Joy::PAUSE and Settings::layerMaskSet are static and outlive the scene, so the destructor
// puts them back. A separate group at the end feeds PerformanceControl a made-up clock and checks
// its samples, colours and text.
class PauseScreen : public engine_test::RuntimeFixture {
protected:
    PauseScreen() {
        EXPECT_EQ(SDL_Init(SDL_INIT_EVENTS), 0) << SDL_GetError();
        input = std::make_unique<engine::InputSystem>();
        engine::Object& view = world().CreateObject("Main Camera");
        camera = &view.AddComponent<engine::Camera>();
        camera->cullingMask = LayerMasks::DefaultAndUI;
        engine::Object& holder = world().CreateObject("Pause");
        pause = &holder.AddComponent<Pause>();
        pause->mainCamera = engine::Ref<engine::Camera>(*camera);
        // The callback only counts, so tests can tell when and how often a pause asks for a save.
        pause->saveCreature = [this] { ++saves; };
        menu = &world().CreateObject("PauseMenu");
        // The menu starts hidden, to match a pause that is not open.
        menu->SetActive(false);
        pause->menu = menu->SelfRef();
        MyFramework::Joy::pauseButton = MyFramework::InputButton(engine::KeyFromName("escape"));
        Frames(1);
    }
    ~PauseScreen() override {
        MyFramework::Joy::PAUSE = false;
        Settings::layerMaskSet = false;
        // The input system is released while SDL is still up, before SDL_Quit.
        input.reset();
        SDL_Quit();
    }

    // Only queues the event. Nothing changes for the game until input->Update() reads it.
    void Key(SDL_Scancode key, bool down) {
        SDL_Event event{};
        event.type = down ? SDL_KEYDOWN : SDL_KEYUP;
        event.key.keysym.scancode = key;
        SDL_PushEvent(&event);
    }
    /// A key pressed and released over two frames, as a player taps it.
    void Tap(SDL_Scancode key) {
        Key(key, true);
        // Update comes before the frame so that the frame sees the press. The release gets an
        // update and a frame of its own, otherwise a second Tap of the same key would not count as
        // a new press.
        input->Update();
        Frames(1);
        Key(key, false);
        input->Update();
        Frames(1);
    }
    double TimeScale() { return world().Time().TimeScale(); }

    /// A still camera and its image, as the single game has them.
    void AddStill() {
        engine::Object& holder = world().CreateObject("Still");
        still = &holder.AddComponent<engine::Camera>();
        pause->blurCamera = engine::Ref<engine::Camera>(*still);
        engine::Object& image = world().CreateObject("BlurImage");
        // Starts hidden so that a test can see the pause show it and hide it again.
        image.SetActive(false);
        pause->blurImage = engine::Ref<engine::ui::RawImage>(image.AddComponent<engine::ui::RawImage>());
    }

    std::unique_ptr<engine::InputSystem> input;
    engine::Camera* camera = nullptr;
    engine::Camera* still = nullptr;
    Pause* pause = nullptr;
    engine::Object* menu = nullptr;
    int saves = 0;
};

TEST_F(PauseScreen, EscapeTwiceInTheSingleGameNearlyFreezesTimeThenResumesAndSavesOnce) {
    Tap(SDL_SCANCODE_ESCAPE);
    EXPECT_TRUE(pause->open);
    EXPECT_TRUE(menu->ActiveSelf());
    // The single game slows to a tiny scale instead of 0, unlike the editor. The double is cast
    // because EXPECT_FLOAT_EQ compares floats.
    EXPECT_FLOAT_EQ(float(TimeScale()), Pause::kPausedTimeScale);
    EXPECT_EQ(saves, 1);
    Tap(SDL_SCANCODE_ESCAPE);
    EXPECT_FALSE(pause->open);
    EXPECT_FALSE(menu->ActiveSelf());
    EXPECT_EQ(TimeScale(), 1.0);
    // Still 1 after closing: the save belongs to opening, so one open and close stores the
    // creature once.
    EXPECT_EQ(saves, 1);
}

TEST_F(PauseScreen, TheBoundPauseButtonsReleaseAfterEscapeDoesNotCloseTheMenuAgain) {
    // Escape is also the bound pause button, which counts on its release: the one press must
    // toggle once.
    Key(SDL_SCANCODE_ESCAPE, true);
    input->Update();
    Frames(1);
    Key(SDL_SCANCODE_ESCAPE, false);
    input->Update();
    // Set by hand as the bound button's release signal. The menu already opened on the press a
    // frame earlier, so acting on this signal as well would close it again.
    MyFramework::Joy::PAUSE = true;
    Frames(1);
    // Cleared after one frame, since a flag left standing would count as another release on the
    // next frame.
    MyFramework::Joy::PAUSE = false;
    EXPECT_TRUE(pause->open);
    // A pause button bound elsewhere (a pad button) toggles on its release.
    MyFramework::Joy::pauseButton = MyFramework::InputButton(engine::KeyFromName("p"));
    // The bound key is now one that Pause does not also read directly, so the same signal has to
    // toggle, and the open menu closes.
    MyFramework::Joy::PAUSE = true;
    Frames(1);
    MyFramework::Joy::PAUSE = false;
    EXPECT_FALSE(pause->open);
}

TEST_F(PauseScreen, KeysAndTheButtonShareOneOpenFlag) {
    const SDL_Scancode keys[] = {SDL_SCANCODE_HOME, SDL_SCANCODE_PAUSE, SDL_SCANCODE_ESCAPE};
    for (SDL_Scancode key : keys) {
        Tap(key);
        ASSERT_TRUE(pause->open) << SDL_GetScancodeName(key);
        // The key opened the menu and the button closes it. With a flag for each, this call would
        // try to open a menu that is already up.
        pause->Toggle();  // the resume button
        ASSERT_FALSE(pause->open) << SDL_GetScancodeName(key);
        EXPECT_EQ(TimeScale(), 1.0);
    }
    // The reverse order of the loop above: opened by the button, closed by a key.
    pause->Toggle();
    Tap(SDL_SCANCODE_ESCAPE);
    EXPECT_FALSE(pause->open) << "a key closes what the button opened";
    EXPECT_EQ(TimeScale(), 1.0);
}

TEST_F(PauseScreen, InMultiplayerTheKeysOpenAndCloseTheMenuAndNeverTouchTime) {
    // Set before the first tap, because the way the menu opens depends on it.
    pause->multi = true;
    Tap(SDL_SCANCODE_ESCAPE);
    EXPECT_TRUE(menu->ActiveSelf());
    EXPECT_EQ(pause->pos.y, Pause::kOpenHeightMulti);
    EXPECT_EQ(TimeScale(), 1.0);
    // Closes the menu without going through Toggle. It must also clear the open flag, or the next
    // Escape would be spent on closing a hidden menu.
    pause->PauseOff2();  // the connection ended
    EXPECT_FALSE(menu->ActiveSelf());
    Tap(SDL_SCANCODE_ESCAPE);
    EXPECT_TRUE(menu->ActiveSelf()) << "the next key opens it again";
    Tap(SDL_SCANCODE_ESCAPE);
    EXPECT_FALSE(menu->ActiveSelf());
    EXPECT_EQ(TimeScale(), 1.0);
    // Three taps and a forced close never ask for a save; that belongs to the single game.
    EXPECT_EQ(saves, 0);
}

TEST_F(PauseScreen, TheEditorStartsClosedAndItsFirstToggleOpensWithTimeStopped) {
    pause->editor = true;
    pause->p = 0.0f;
    Tap(SDL_SCANCODE_ESCAPE);
    EXPECT_TRUE(pause->open);
    EXPECT_TRUE(menu->ActiveSelf());
    // Exactly 0 here, where the single game keeps a small scale above it.
    EXPECT_EQ(TimeScale(), 0.0);
    EXPECT_EQ(menu->transform.LocalPosition().z, Pause::kEditorMenuDepth);
    Tap(SDL_SCANCODE_ESCAPE);
    EXPECT_FALSE(pause->open);
    EXPECT_FALSE(menu->ActiveSelf());
    EXPECT_EQ(TimeScale(), 1.0);
}

TEST_F(PauseScreen, WithoutAStillThePauseHidesNothingAndLeavesTheMask) {
    engine::Object& hud = world().CreateObject("Hud");
    // The fixture assigns no blurCamera. Hiding the HUD or masking the world would then leave
    // nothing in their place on screen, so both must stay as they are.
    pause->obj1 = hud.SelfRef();
    pause->Pau();
    EXPECT_TRUE(hud.ActiveSelf());
    EXPECT_EQ(camera->cullingMask, LayerMasks::DefaultAndUI);
    pause->Pau();
    EXPECT_TRUE(hud.ActiveSelf());
    EXPECT_EQ(camera->cullingMask, LayerMasks::DefaultAndUI);
}

TEST_F(PauseScreen, TheStillShowsOneFrameOfTheWorldAndTheCameraGetsItsOwnMaskBack) {
    AddStill();
    engine::Object& hud = world().CreateObject("Hud");
    pause->obj1 = hud.SelfRef();
    // Water makes this mask differ from the fixture's DefaultAndUI, so restoring a fixed default
    // instead of the camera's own mask would fail the last check.
    camera->cullingMask = LayerMasks::Default | LayerMasks::UI | LayerMasks::Water;
    // Copied now, because Pau overwrites the camera's mask with UI alone.
    const std::uint32_t own = camera->cullingMask;
    pause->Pau();
    EXPECT_FALSE(hud.ActiveSelf());
    EXPECT_TRUE(pause->blurImage->GetObject().ActiveSelf());
    ASSERT_TRUE(still->targetTexture);
    // The image must show the very texture the still camera renders into, not another of the same
    // size.
    EXPECT_EQ(pause->blurImage->texture, still->targetTexture);
    EXPECT_TRUE(still->renderOnRequest);
    // With renderOnRequest set the camera draws only when asked, so this confirms that the pause
    // did ask for its one frame.
    EXPECT_TRUE(still->DrawsThisFrame());
    EXPECT_EQ(still->cullingMask & LayerMasks::UI, 0u) << "the still holds the world, not the menu";
    // The world now comes from the still image, so the live camera needs to draw nothing but the
    // UI layer.
    EXPECT_EQ(camera->cullingMask, LayerMasks::UI);
    // No applier set a mask in this scene: the camera's own comes back, not an empty one.
    ASSERT_FALSE(Settings::layerMaskSet);
    pause->Pau();
    EXPECT_TRUE(hud.ActiveSelf());
    EXPECT_FALSE(pause->blurImage->GetObject().ActiveSelf());
    EXPECT_EQ(camera->cullingMask, own);
}

TEST_F(PauseScreen, AnOpenBoxKeepsEscapeToItself) {
    engine::Object& box = world().CreateObject("Box");
    // A message box counts as open while this reference points to a live object, which is enough
    // to hold Escape back.
    MyFramework::ScreenMessage::obj = box.SelfRef();
    Tap(SDL_SCANCODE_ESCAPE);
    EXPECT_FALSE(pause->open);
    // Static, so it is cleared here to keep a stale box from blocking keys in a later test.
    MyFramework::ScreenMessage::obj = {};
}

// --- Frames a second -----------------------------------------------------------------------------

class PerformanceCounter : public engine_test::RuntimeFixture {};

TEST_F(PerformanceCounter, KeepsAMinuteOfSamplesAndColoursByRate) {
    PerformanceControl& counter = world().CreateObject("Fps").AddComponent<PerformanceControl>();
    // Counting starts from clock 0, the same point as now, so the first sample covers just the
    // frames fed below.
    counter.lastInterval = 0.0;
    double now = 0.0;
    // 121 samples: the first at 10 fps, then 120 at 50 fps; the oldest leaves the average.
    for (int frame = 0; frame < 6; ++frame) counter.Count(now += 0.1);
    // Six frames of 0.1 s make 0.6 s, and 6 / 0.6 = 10 fps. Only one sample results, because one
    // is taken about every half second.
    ASSERT_EQ(counter.fpsList.size(), 1u);
    EXPECT_NEAR(counter.fpsList.front(), 10.0f, 0.01f);
    for (int sample = 0; sample < 120; ++sample)
        for (int frame = 0; frame < 26; ++frame) counter.Count(now += 0.02);
    // Each round of 26 frames lasts 0.52 s and yields one sample of 50 fps. That makes 121 with
    // the first, so one has to go to keep 120, a minute of half seconds.
    EXPECT_EQ(counter.fpsList.size(), counter.MaxSamples());
    EXPECT_EQ(counter.MaxSamples(), 120u);
    EXPECT_NEAR(counter.fpsAverage, 50.0f, 0.5f);

    // The pairs sit on either side of each limit: 40 is still green and 39.9 yellow, 25 is still
    // yellow and 24.9 red.
    const std::pair<float, glm::vec4> colours[] = {{40.0f, {0, 1, 0, 1}},
                                                   {39.9f, {1, 235.0f / 255.0f, 4.0f / 255.0f, 1}},
                                                   {25.0f, {1, 235.0f / 255.0f, 4.0f / 255.0f, 1}},
                                                   {24.9f, {1, 0, 0, 1}}};
    for (const auto& [rate, colour] : colours) EXPECT_EQ(PerformanceControl::ColourOf(rate), colour) << rate;
    // 59.94 becomes 59.9, and fpsConst brings its own leading space.
    EXPECT_EQ(PerformanceControl::OneDecimal(59.94f) + PerformanceControl::fpsConst, "59.9 fps");
}

}  // namespace
}  // namespace vantrel::screens

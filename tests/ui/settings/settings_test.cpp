/*
 * Checks how settings reach the game: difficulty as damage factors, stored values through
 * Settings::Apply, the frame cap, and the applier at work in a scene. The first tests call
 * Settings directly. The scene tests mostly store a value, then create a SettingsApplier and run
 * one frame, in which it reads the store and changes cameras, layers and sounds. Many results land
 * in static fields that outlive a test, so a test sets the ones it relies on first.
 */
#include "ui/settings/settings.h"

#include "creature/combat/specifications.h"
#include "creature/materials/creature_animation_sounds.h"
#include "storage/scratch_store.h"

#include <gtest/gtest.h>

namespace vantrel {
namespace {

TEST(DifficultySetting, SetsTheDamageFactorsOfThePlayersCreature) {
    struct Case {
        Difficulty level;
        float toBots, toMonstr;
    };
    for (Case c :
         {Case{Difficulty::Easiest, 1.44f, 0.6944444f}, Case{Difficulty::Easy, 1.2f, 0.8333333f}, Case{Difficulty::Medium, 1, 1},
          Case{Difficulty::Hard, 0.8333333f, 1.2f}, Case{Difficulty::Hardest, 0.6944444f, 1.44f}}) {
        Settings::Difficulty(c.level);
        EXPECT_EQ(Settings::difficulty, c.level);
        EXPECT_FLOAT_EQ(Specifications::koefDamageToBots, c.toBots);
        EXPECT_FLOAT_EQ(Specifications::koefDamageToMonstr, c.toMonstr);
    }
}

class SavedSettings : public storage_test::ScratchStore {};

TEST_F(SavedSettings, ApplyTakesTheStoredDifficultyAndSoundLevel) {
    SettingsParam saved("en");
    saved.difficulty(Difficulty::Hard);
    saved.soundLevel(0.25f);
    // A new SettingsParam is passed instead of `saved`, so the test does not lean on values held
    // in the object that wrote them.
    Settings::Apply(SettingsParam("en"));
    EXPECT_EQ(Settings::difficulty, Difficulty::Hard);
    EXPECT_FLOAT_EQ(Specifications::koefDamageToMonstr, 1.2f);
    EXPECT_FLOAT_EQ(Settings::soundLevel, 0.25f);
    EXPECT_FLOAT_EQ(AudioManager::soundLevel, 0.25f);
}

}  // namespace
}  // namespace vantrel

namespace vantrel {
namespace {

// Energy saving wins whatever the display's rate is. Without it the rate itself is the cap, and a
// rate of 0 falls back to 60.
TEST(FrameCap, EnergySavingDrawsThirtyElseTheDisplaysRateOrSixty) {
    const std::tuple<bool, double, double> table[] = {
        {true, 144.0, 30.0}, {true, 0.0, 30.0}, {false, 144.0, 144.0}, {false, 0.0, 60.0}};
    for (const auto& [saving, rate, cap] : table) EXPECT_EQ(Settings::FrameCapFor(saving, rate), cap) << saving << " " << rate;
}

}  // namespace
}  // namespace vantrel

// --- The applier in a scene ----------------------------------------------------------------------

#include "engine/audio/audio_source.h"
#include "engine/render/camera.h"
#include "engine/render/sprite_renderer.h"
#include "engine/runtime/runtime.h"
#include "engine/scene/world.h"
#include "engine/time/clock.h"
#include "engine/ui/slider.h"
#include "framework/core/layer_masks.h"
#include "storage/prefs/player_prefs.h"

namespace vantrel {
namespace {

using MyFramework::LayerMasks;

class SceneSettings : public storage_test::ScratchStore {
protected:
    void SetUp() override {
        // GoogleTest calls only this override, so the base has to be called by hand, and first, to
        // set up the scratch store.
        ScratchStore::SetUp();
        engine::Object& view = world().CreateObject("Main Camera");
        camera = &view.AddComponent<engine::Camera>();
        camera->cullingMask = LayerMasks::DefaultAndUI;
        water = &world().CreateObject("WaterLayer");
        water->AddComponent<engine::SpriteRenderer>();
        ground = &world().CreateObject("fonGr");
        front = &world().CreateObject("fonPered");
    }
    engine::World& world() { return runtime.GetWorld(); }
    /// An applier set up as a game scene sets it, started by the scene's first frame.
    SettingsApplier& Applier() {
        engine::Object& holder = world().CreateObject("Settings");
        auto& applier = holder.AddComponent<SettingsApplier>();
        // The layers are handed over before the frame runs, because the applier switches them when
        // it starts.
        applier.waterLayer = water->SelfRef();
        applier.fonGround = ground->SelfRef();
        applier.fonGroundPered = front->SelfRef();
        runtime.RunFrame();
        return applier;
    }

    engine::ManualClock clock;
    engine::Runtime runtime{clock};
    engine::Camera* camera = nullptr;
    engine::Object* water = nullptr;
    engine::Object* ground = nullptr;
    engine::Object* front = nullptr;
};

// The levels add up: 0 shows none of the three, 1 adds the ground, 2 the particles and 3 the
// water. The scene is kept through the loop, so level 0 has to hide layers that start active and
// later levels have to show them again.
TEST_F(SceneSettings, EachGraphicsLevelSwitchesParticlesWaterAndGround) {
    struct Case {
        int level;
        bool particles, water, ground;
    };
    for (Case c :
         {Case{0, false, false, false}, Case{1, false, false, true}, Case{2, true, false, true}, Case{3, true, true, true}}) {
        Settings().grafica(c.level);
        SettingsApplier& applier = Applier();
        EXPECT_EQ(Settings::graficLevel, c.level);
        EXPECT_EQ(Settings::partOn, c.particles) << c.level;
        EXPECT_EQ(water->ActiveSelf(), c.water) << c.level;
        EXPECT_EQ(ground->ActiveSelf(), c.ground) << c.level;
        EXPECT_EQ(front->ActiveSelf(), c.ground) << c.level;
        EXPECT_EQ(ground->Parent() == &camera->GetObject(), c.ground) << "the ground follows the camera while shown";
        EXPECT_EQ(Settings::layerMask, camera->cullingMask);
        EXPECT_TRUE(Settings::layerMaskSet);
        // Removed so that the next level is applied by a new applier alone.
        world().DestroyImmediate(applier.GetObject());
    }
}

// Level 3 is the one that shows water. A mask of water alone would leave the creatures undrawn
// unless another camera draws the default layers, so the mask depends on which cameras exist.
TEST_F(SceneSettings, TheWaterLayerStillDrawsTheCreaturesWhenTheMainCameraIsTheOnlyWorldCamera) {
    Settings().grafica(3);
    Applier();
    EXPECT_EQ(camera->cullingMask, LayerMasks::Default | LayerMasks::Water);
    // kCreature is a layer number, so it is shifted into a bit before being tested against the
    // mask.
    EXPECT_NE(camera->cullingMask & (1u << LayerMasks::kCreature), 0u);
    // With another camera drawing the world, the main camera keeps to the water layer.
    engine::Object& other = world().CreateObject("WorldCamera");
    other.AddComponent<engine::Camera>().cullingMask = LayerMasks::Default;
    Applier();
    EXPECT_EQ(camera->cullingMask, LayerMasks::Water);
}

TEST_F(SceneSettings, ADifficultyOutsideTheTableIsPublishedButLeavesTheFactors) {
    // Hard leaves factors other than 1, so a reset to neutral by the unknown level would be
    // noticed too.
    Settings::Difficulty(Difficulty::Hard);
    Settings::Difficulty(Difficulty(7));
    EXPECT_EQ(int(Settings::difficulty), 7);
    EXPECT_FLOAT_EQ(Specifications::koefDamageToBots, 0.8333333f);
    EXPECT_FLOAT_EQ(Specifications::koefDamageToMonstr, 1.2f);
}

TEST_F(SceneSettings, TheVolumeGoesToEverySoundWithTheMusicAtHalfAndEverySliderMoveIsStored) {
    Settings().soundLevel(0.8f);
    engine::Object& music = world().CreateObject("Music");
    auto& song = music.AddComponent<engine::AudioSource>();
    engine::Object& splash = world().CreateObject("Splash");
    auto& sound = splash.AddComponent<engine::AudioSource>();
    engine::Object& bar = world().CreateObject("VolumeSlider");
    auto& slider = bar.AddComponent<engine::ui::Slider>();
    engine::Object& holder = world().CreateObject("Settings");
    auto& applier = holder.AddComponent<SettingsApplier>();
    applier.soundLevelSlider = engine::Ref<engine::ui::Slider>(slider);
    // Connected before the first frame, so that if showing the stored volume calls the listener,
    // the check on the stored value covers that as well.
    slider.AddListener(engine::Callback<float>(engine::Ref<SettingsApplier>(applier), &SettingsApplier::SetSound));
    runtime.RunFrame();
    EXPECT_FLOAT_EQ(slider.Value(), 0.8f) << "the slider shows the stored volume";
    // The default of -1 lies outside the volume range, so a missing key cannot pass for a stored
    // one.
    EXPECT_FLOAT_EQ(MyFramework::MyPlayerPrefs::GetFloat("Sound", -1.0f), 0.8f) << "showing it stored nothing new";
    EXPECT_FLOAT_EQ(song.volume, 0.4f);
    EXPECT_FLOAT_EQ(sound.volume, 0.8f);
    for (float level : {0.3f, 0.6f}) {
        // No frame runs after the move: storing and applying both happen inside this call. At 0.3
        // the splash plays at 0.3 and the music at 0.15.
        slider.SetValue(level);
        EXPECT_FLOAT_EQ(MyFramework::MyPlayerPrefs::GetFloat("Sound", -1.0f), level) << "every move is stored";
        EXPECT_FLOAT_EQ(sound.volume, level);
        EXPECT_FLOAT_EQ(song.volume, level * 0.5f);
    }
}

TEST_F(SceneSettings, ASceneWithAServerPingAppliesNothing) {
    Settings().grafica(0);
    // Stored level 0 would turn particles off and hide the ground, so finding both still on shows
    // that the applier left the scene alone.
    Settings::partOn = true;
    world().CreateObject("ServerPing");
    Applier();
    EXPECT_TRUE(Settings::partOn);
    EXPECT_TRUE(ground->ActiveSelf());
}

}  // namespace
}  // namespace vantrel

// The one music player of a run: kept across scenes, its tracks in turn, the seasonal track and
// the spacing of button clicks.
#include "ui/services/background_music.h"

#include "engine/audio/audio_device.h"
#include "engine/scene/world.h"
#include "support/runtime_fixture.h"

#include <algorithm>

namespace vantrel {
namespace {

// Builds clips in memory and plays them through FonMusic, checking which clip is current and how
// many clicks the audio device recorded. At 1000 samples a second a clip's length is easy to set:
// 3 s is 3000 samples, the 0.05 s click is 50. FonMusic keeps its one player in a static reference
// that survives scene loads, so the fixture resets it before and after each test. Tests then step
// frames at 60 a second and compare with the track that was current before.
std::shared_ptr<engine::AudioClip> Tone(const char* name, double seconds) {
    auto clip = std::make_shared<engine::AudioClip>();
    clip->name = name;
    clip->sampleRate = 1000;
    clip->samples.assign(std::size_t(seconds * 1000.0), std::int16_t(100));
    return clip;
}

class Music : public engine_test::RuntimeFixture {
protected:
    Music() { FonMusic::Reset(); }
    ~Music() override { FonMusic::Reset(); }

    static void Build(engine::World& world) {
        engine::Object& object = world.CreateObject("Music");
        // Kept inactive until the clips are assigned, so the player does not start on an empty
        // list.
        object.SetActive(false);
        auto& music = object.AddComponent<FonMusic>();
        music.audios = {Tone("track-0", 3.0), Tone("track-1", 3.0), Tone("track-2", 3.0)};
        music.halloween = Tone("halloween", 3.0);
        music.click = Tone("menu-click", 0.05);
        object.SetActive(true);
    }
    void Seconds(double seconds) { Frames(int(seconds * 60.0 + 0.5)); }
    static long Clicks() {
        // The history belongs to the device, not to the scene, so a test takes a starting count
        // and compares against that.
        const auto& history = engine::AudioDevice::Instance().History();
        return std::count(history.begin(), history.end(), std::string("menu-click"));
    }
    FonMusic& Player() { return *FonMusic::fonMusic; }
};

TEST_F(Music, ASecondSceneWithAPlayerKeepsTheFirstPlayingAndDropsItsOwn) {
    runtime.RegisterScene(0, "First", Build);
    runtime.RegisterScene(1, "Second", Build);
    runtime.LoadScene(0);
    Frames(2);
    // A raw pointer is kept to prove identity: after the second load the static reference must
    // still name this very player.
    FonMusic* first = FonMusic::fonMusic.TryGet();
    ASSERT_NE(first, nullptr);
    const auto track = first->Playing();
    runtime.LoadScene(1);
    Frames(2);
    EXPECT_EQ(FonMusic::fonMusic.TryGet(), first);
    EXPECT_EQ(first->Playing(), track);
    EXPECT_TRUE(first->source->IsPlaying());
    int players = 0;
    // The second scene's own player may still be listed while it is being destroyed, so such roots
    // are left out of the count.
    for (engine::Object* root : world().Roots())
        if (root->Name() == "Music" && !root->BeingDestroyed()) ++players;
    EXPECT_EQ(players, 1);
}

TEST_F(Music, TracksFollowEachOtherInTurnFromARandomFirst) {
    Build(world());
    Frames(1);
    // The first track is random, so the expected next one is worked out from it, modulo 3: after
    // index 2 comes 0.
    const std::size_t first = Player().index;
    EXPECT_EQ(Player().Playing(), Player().audios[first]);
    Seconds(4.2);  // a 3 s track and the next 1 s look
    EXPECT_EQ(Player().index, (first + 1) % 3);
    EXPECT_EQ(Player().Playing(), Player().audios[(first + 1) % 3]);
}

TEST_F(Music, LeavingTheSeasonalTrackGoesOnWithTheNextTrackWithinASecond) {
    Build(world());
    Frames(1);
    const std::size_t before = Player().index;
    Player().PlayHalloween(true);
    Seconds(1.1);
    // The change is picked up at the player's next look, at most a second later, hence the wait of
    // 1.1 s.
    EXPECT_EQ(Player().Playing(), Player().halloween);
    Player().PlayHalloween(false);
    Seconds(1.1);
    // The interrupted track is not resumed; the turn moves on by one from the index noted before
    // the seasonal track.
    EXPECT_EQ(Player().Playing(), Player().audios[(before + 1) % 3]);
}

TEST_F(Music, ClicksAreSpacedExceptInAPauseAndQuietRightAfterALoad) {
    Build(world());
    Seconds(0.2);
    const long start = Clicks();
    Player().PlayClick();
    EXPECT_EQ(Clicks(), start) << "no click in the scene's first 0.25 s";
    // Now 0.4 s into the scene, past the quiet start, so the next press is heard.
    Seconds(0.2);
    Player().PlayClick();
    Seconds(0.1);
    Player().PlayClick();
    EXPECT_EQ(Clicks(), start + 1) << "two presses 0.1 s apart sound once";
    // A gap of 0.3 s keeps the earlier click from having a say in the paused presses.
    Seconds(0.3);
    runtime.Time().SetTimeScale(0.0001);  // paused
    Player().PlayClick();
    // At this scale 0.1 s moves game time by only 0.00001 s, so spacing measured in game time
    // would swallow the second press. Both must sound: 1 + 2 = 3.
    Seconds(0.1);
    Player().PlayClick();
    EXPECT_EQ(Clicks(), start + 3) << "in a pause every press sounds";
}

TEST_F(Music, APlayerWithoutTracksPlaysNothing) {
    // Made by hand because Build would fill in the tracks.
    engine::Object& object = world().CreateObject("Music");
    object.SetActive(false);
    object.AddComponent<FonMusic>();
    object.SetActive(true);
    // Two seconds take in the start and at least one later look for a next track, so the empty
    // list is met in both places.
    Seconds(2.0);
    EXPECT_EQ(Player().Playing(), nullptr);
    EXPECT_FALSE(Player().source->IsPlaying());
}

}  // namespace
}  // namespace vantrel

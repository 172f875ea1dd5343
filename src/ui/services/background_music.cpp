/*
 * Keeps one music player alive: the first instance registers itself in the statics, and a later
 * one destroys itself on creation. Once per period Check chooses between the seasonal clip and the
 * list, and Start switches the track and notes the time from which Ended measures. Music timing
 * uses unscaled time and so continues during a pause; click spacing uses game time.
 */
#include "ui/services/background_music.h"

#include "engine/audio/audio_device.h"
#include "engine/scene/object.h"
#include "engine/scene/world.h"
#include "platform/log/log_sink.h"
#include "storage/saves/settings_record.h"
#include "ui/menus/menu_random.h"

#include <algorithm>

namespace vantrel {
namespace {

constexpr const char* kSceneMarkName = "MusicSceneMark";

double RealNow(const engine::Component& component) { return component.GetWorld().Time().UnscaledTime(); }

}  // namespace

void FonMusic::Reset() {
    play = false;
    fonMusic = {};
}

void FonMusic::OnCreated() {
    // Both are tested because `play` stays true after the registered player is destroyed; the
    // empty reference then lets a new one take over.
    if (play && fonMusic) {
        GetWorld().Destroy(GetObject());
        return;
    }
    fonMusic = engine::Ref<FonMusic>(*this);
    play = true;
    source = GetObject().GetComponent<engine::AudioSource>();
    if (!source) source = engine::Ref<engine::AudioSource>(GetObject().AddComponent<engine::AudioSource>());
    source->music = true;
    // The music plays at half the player's stored sound level, as the volume panel plays it.
    source->volume = Settings().soundLevel() * kMusicShare;
    if (!audios.empty()) {
        const float draw = menus::MenuRandom();
        // With 4 tracks a draw of 0.6 gives index 2; the min catches a draw of exactly 1, which
        // would give 4.
        index = std::min(audios.size() - 1, std::size_t(draw * float(audios.size())));
        Start(audios[index]);
    }
    nextCheck = float(RealNow(*this)) + kCheckPeriod;
    NoteSceneLoad();
}

void FonMusic::OnEnable() {
    // An unregistered copy must not be carried into the next scene.
    if (fonMusic.TryGet() == this) GetObject().DontDestroyOnLoad();
}

void FonMusic::Start(const std::shared_ptr<const engine::AudioClip>& clip) {
    // A null clip leaves `playing` empty, so Ended reports true and the next check moves on.
    playing = clip;
    playingSince = float(RealNow(*this));
    engine::AudioSource* speaker = source.TryGet();
    if (!speaker || !clip) return;
    speaker->clip = clip;
    speaker->Play();
    platform::LogInfo("music", "playing \"" + clip->name + "\"");
}

bool FonMusic::Ended() const {
    const engine::AudioSource* speaker = source.TryGet();
    if (!speaker || !playing) return true;
    // The music channel loops a track; a track has ended once its length has passed, or when
    // another piece took the channel.
    const bool replaced = !speaker->IsPlaying();
    return replaced || RealNow(*this) - playingSince >= playing->Seconds();
}

void FonMusic::Check() {
    if (playHalloween) {
        // The seasonal clip cuts in at the next check without waiting for the current track, and
        // starts over when it ends.
        if (halloween && (playing != halloween || Ended())) Start(halloween);
        return;
    }
    if (audios.empty()) return;
    // Leaving the seasonal clip also steps the list on: with 4 tracks, index 2 goes to 3, and 3
    // wraps to 0.
    if (playing == halloween || Ended()) {
        index = (index + 1) % audios.size();
        Start(audios[index]);
    }
}

void FonMusic::NoteSceneLoad() {
    if (sceneMark) return;
    engine::Object& mark = GetWorld().CreateObject(kSceneMarkName);
    sceneMark = mark.SelfRef();
    sceneLoadedAt = float(RealNow(*this));
}

void FonMusic::OnFrame() {
    NoteSceneLoad();
    if (RealNow(*this) < nextCheck) return;
    nextCheck = float(RealNow(*this)) + kCheckPeriod;
    Check();
}

void FonMusic::PlayClick() {
    // A click can arrive before the new scene's first OnFrame; without this the quiet time would
    // count from the previous load.
    NoteSceneLoad();
    const engine::FrameTime& time = GetWorld().Time();
    const auto now = float(time.Time());
    // A click at 5.0 sets `lastClick` to 5.2, so one at 5.1 is dropped and one at 5.3 plays. In a
    // pause game time stands still, hence the time scale test.
    const bool spaced = lastClick < now || time.TimeScale() < kPausedTimeScale;
    if (!spaced || RealNow(*this) - sceneLoadedAt <= kQuietAfterLoad) return;
    lastClick = now + kClickSpacing;
    if (engine::AudioSource* speaker = source.TryGet(); speaker && click) speaker->PlayOneShot(click);
}

}  // namespace vantrel

#pragma once
/// FonMusic ("background music"): the one music player of a run. The first scene that holds one
/// keeps it across every later scene load; the copies later scenes hold remove themselves. It
/// plays the calm tracks one after another from a random first one, on the game's one music
/// channel (so a scene's own music never plays over it for more than a moment), switches to the
/// seasonal track while `playHalloween` is set, and plays the click of every button
/// (`PlayClick`, reached through `GameConstants::PlayPressButtonSound`). Its object is named
/// "Music". Main thread only.

#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_source.h"
#include "engine/scene/component.h"

#include <memory>
#include <vector>

namespace vantrel {

class FonMusic : public engine::Component {
public:
    /// Clicks are at least this far apart in game time, except while paused.
    static constexpr float kClickSpacing = 0.2f;
    /// No click in the first moments of a scene (real seconds).
    static constexpr float kQuietAfterLoad = 0.25f;
    /// Below this time scale the game is paused and every click sounds.
    static constexpr double kPausedTimeScale = 0.1;
    /// How often the player looks whether its track has ended (real seconds).
    static constexpr float kCheckPeriod = 1.0f;
    /// The music plays at this share of the player's sound level.
    static constexpr float kMusicShare = 0.5f;

    /// A player already runs in this run, and which.
    static inline bool play = false;
    static inline engine::Ref<FonMusic> fonMusic;

    // ---- Set in the scene
    std::vector<std::shared_ptr<const engine::AudioClip>> audios;
    std::shared_ptr<const engine::AudioClip> halloween;
    std::shared_ptr<const engine::AudioClip> click;
    /// Play the seasonal track instead of the list.
    bool playHalloween = false;

    engine::Ref<engine::AudioSource> source;
    /// The game time before which no further click plays.
    float lastClick = 0.0f;
    /// The track of `audios` playing (or last played before the seasonal one).
    std::size_t index = 0;

    void OnCreated() override;
    void OnEnable() override;
    void OnFrame() override;

    /// Plays the click once, unless one played less than 0.2 s ago (while not paused) or the
    /// scene was loaded less than 0.25 s ago.
    void PlayClick();
    void PlayHalloween(bool b) { playHalloween = b; }
    /// Runs the 1 s check now: starts the next track when the one playing has ended.
    void Check();
    /// The clip playing now (none before the first).
    const std::shared_ptr<const engine::AudioClip>& Playing() const { return playing; }
    /// Forgets the player of the last run (tests start several runs in a process).
    static void Reset();

private:
    void Start(const std::shared_ptr<const engine::AudioClip>& clip);
    bool Ended() const;
    void NoteSceneLoad();

    std::shared_ptr<const engine::AudioClip> playing;
    float playingSince = 0.0f;  ///< real seconds
    float nextCheck = 0.0f;
    /// A marker object of the current scene: when it is gone, another scene was loaded.
    engine::Ref<engine::Object> sceneMark;
    float sceneLoadedAt = 0.0f;  ///< real seconds
};

}  // namespace vantrel

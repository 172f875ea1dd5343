#include "content/scenes/music_player.h"

#include "content/sounds/synthesiser.h"
#include "ui/services/background_music.h"

namespace vantrel::content {

namespace {

/// The tracks are made once a run: every later scene's copy only looks whether one plays.
struct Tracks {
    std::vector<std::shared_ptr<const engine::AudioClip>> calm;
    std::shared_ptr<const engine::AudioClip> halloween = HalloweenMusicLoop();
    std::shared_ptr<const engine::AudioClip> click = ClickSound();
    Tracks() {
        for (int track = 0; track < kMenuTracks; ++track) calm.push_back(MenuMusicTrack(track));
    }
};

}  // namespace

void AddMusic(engine::World& world) {
    if (FonMusic::play && FonMusic::fonMusic) return;  // the run's player plays on
    static const Tracks tracks;
    engine::Object& object = world.CreateObject("Music");
    object.SetActive(false);  // the player starts once it holds its tracks
    auto& music = object.AddComponent<FonMusic>();
    music.audios = tracks.calm;
    music.halloween = tracks.halloween;
    music.click = tracks.click;
    object.SetActive(true);
}

}  // namespace vantrel::content

#include "content/scenes/music_player.h"

#include "content/sounds/synthesiser.h"
#include "ui/services/background_music.h"

#include <future>

namespace vantrel::content {

namespace {

/// The tracks are made once a run, each on a thread of its own: every later scene's copy only
/// looks whether one plays.
struct Tracks {
    std::vector<std::shared_ptr<const engine::AudioClip>> calm;
    std::shared_ptr<const engine::AudioClip> halloween;
    std::shared_ptr<const engine::AudioClip> click = ClickSound();
    Tracks() {
        std::vector<std::future<std::shared_ptr<engine::AudioClip>>> jobs;
        jobs.reserve(std::size_t(kMenuTracks));
        for (int track = 0; track < kMenuTracks; ++track) jobs.push_back(std::async(std::launch::async, MenuMusicTrack, track));
        halloween = HalloweenMusicLoop();
        for (auto& job : jobs) calm.push_back(job.get());
    }
};

const Tracks& MusicTracks() {
    static const Tracks tracks;
    return tracks;
}

}  // namespace

void PrepareMusic() { MusicTracks(); }

void AddMusic(engine::World& world) {
    if (FonMusic::play && FonMusic::fonMusic) return;  // the run's player plays on
    const Tracks& tracks = MusicTracks();
    engine::Object& object = world.CreateObject("Music");
    object.SetActive(false);  // the player starts once it holds its tracks
    auto& music = object.AddComponent<FonMusic>();
    music.audios = tracks.calm;
    music.halloween = tracks.halloween;
    music.click = tracks.click;
    object.SetActive(true);
}

}  // namespace vantrel::content

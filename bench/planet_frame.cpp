// frame_ms_planet: a frame of play on a planet, drawn offscreen at 1280x720 with a read-back at
// the end of each frame: the real planet scene with the player's creature of 20 parts in the
// middle, the spawner keeping its food and mobs around it, the far creature's photograph, the
// decor layers and the drifting floor behind, and the HUD; the mobs swim about the player. The
// player has chosen how to steer, so no chooser covers the play.
// frame_ratio_planet is its ratio to frame_ms_reference,
// measured in the same run; the goal is at most 1.3.
#include "designed_creature.h"
#include "figures.h"
#include "offscreen_game.h"

#include "content/scenes/planet_scene.h"
#include "content/ui/tips_and_training.h"
#include "creature/model/creature_record.h"
#include "engine/scene/object.h"
#include "framework/scenes/scenes.h"
#include "storage/prefs/player_prefs.h"
#include "storage/saves/creature_store.h"
#include "storage/saves/settings_record.h"

#include <algorithm>
#include <vector>

namespace {

constexpr std::int32_t kPlanet = 1;
constexpr int kSettleFrames = 240;  // the world fills, the far creature is photographed
constexpr int kBatches = 12;
constexpr int kFramesPerBatch = 20;
constexpr int kPartsEach = 20;

/// The game set up in a scratch data folder, the planet's creature stored, the planet loaded.
class PlanetFrame {
public:
    PlanetFrame() {
        game.RegisterScene(MyFramework::Scene::SingleGame, "SingleGame", vantrel::content::BuildPlanetScene);
        vantrel::content::PlayPlanet(kPlanet);
        game.LoadScene(MyFramework::Scene::SingleGame);
        game.Runtime().RunFrame();
        vantrel::Creature creature = bench::MakeDesignedCreature(kPlanet, {kPartsEach, 0.85f, 0.8f, 0.19f, true});
        vantrel::SavesManager::SaveCreatue(creature, kPlanet);
        vantrel::Settings().controll(false);  // the stick was chosen: play, with no chooser over it
        MyFramework::MyPlayerPrefs::SetBool(vantrel::content::kPlanetTrainingSave, true);  // nor the tutorial
        game.LoadScene(MyFramework::Scene::SingleGame);                                    // again, with the creature stored
        for (int i = 0; i < kSettleFrames; ++i) Draw();
    }

    void Draw() { game.Draw(); }

private:
    bench::OffscreenGame game{"planet", true};
};

double MillisecondsPerFrame(PlanetFrame& planet) {
    return bench::MillisecondsPerCall(kFramesPerBatch, [&] { planet.Draw(); });
}

}  // namespace

VANTREL_FIGURE(frame_ms_planet) {
    // The reference figure opens the offscreen window whose context this frame draws with.
    if (bench::Figure("frame_ms_reference") <= 0.0) return 0.0;
    PlanetFrame planet;
    // The best batch, as the reference is measured: on a shared machine the other batches
    // measure the machine's load as much as the frame.
    double best = 1e9;
    for (int batch = 0; batch < kBatches; ++batch) best = std::min(best, MillisecondsPerFrame(planet));
    return best;
}

VANTREL_FIGURE(frame_ratio_planet) {
    double reference = bench::Figure("frame_ms_reference");
    return reference > 0.0 ? bench::Figure("frame_ms_planet") / reference : 0.0;
}

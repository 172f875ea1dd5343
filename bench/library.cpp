// library_build_ms: opening the creature library with 100 library creatures stored, in the real
// editor scene drawn offscreen at 1280x720: from the window's opening until every card is shown
// with its picture (one card a frame, each picture rendered from the creature).
// library_open_ms: a frame with that library window open, its 100 cards and pictures shown;
// library_open_ratio is its ratio to frame_ms_reference.
#include "designed_creature.h"
#include "figures.h"
#include "offscreen_game.h"

#include "content/scenes/editor_scene.h"
#include "content/ui/library_window.h"
#include "creature/scene/creature_photo.h"
#include "engine/render/render_system.h"
#include "framework/scenes/scenes.h"
#include "storage/saves/creature_store.h"

#include <algorithm>
#include <chrono>
#include <vector>

namespace {

constexpr int kCreatures = 100;
constexpr int kSettleFrames = 30;
constexpr int kMaxBuildFrames = 1200;
constexpr int kBatches = 9;
constexpr int kFramesPerBatch = 20;

class LibraryBench {
public:
    LibraryBench() {
        // The cards' pictures are drawn as the game's window draws them.
        vantrel::InstallPictureShooter([this](int width, int height, bool) {
            return engine::RenderSystem::Screenshot(game.Renderer(), width, height, float(game.Runtime().Time().Time()));
        });
        game.RegisterScene(MyFramework::Scene::Redactor, "Redactor", vantrel::content::BuildEditorScene);
        vantrel::SavesManager::SetPlanet0101(1);
        game.LoadScene(MyFramework::Scene::Redactor);
        game.Runtime().RunFrame();
        // A hundred library creatures of different builds, each stored as the game stores it.
        for (int i = 0; i < kCreatures; ++i) {
            const bench::DesignedCreature design{8 + (i % 5) * 6, 0.55f + 0.05f * float(i % 4), 0.8f,
                                                 0.12f + 0.01f * float(i % 3), i % 2 == 0};
            vantrel::Creature creature = bench::MakeDesignedCreature(-(i + 1), design);
            creature.statistic.lastTime = 1000 + i;
            vantrel::SavesManager::SaveCreatue(creature, -(i + 1));
        }
        game.LoadScene(MyFramework::Scene::Redactor);
        for (int i = 0; i < kSettleFrames; ++i) Draw();
    }
    ~LibraryBench() { vantrel::InstallPictureShooter(nullptr); }

    void Draw() { game.Draw(); }

    /// Opens the window and draws until every card shows its picture; the milliseconds taken, or
    /// 0 when it did not finish.
    double Open() {
        vantrel::content::LibraryWindow& window = vantrel::content::LibraryWindow::Of(game.World());
        const auto start = std::chrono::steady_clock::now();
        window.View();
        for (int frame = 0; frame < kMaxBuildFrames; ++frame) {
            Draw();
            if (window.EndView() && window.CardCount() == kCreatures && AllPictured(window)) {
                const std::chrono::duration<double, std::milli> elapsed = std::chrono::steady_clock::now() - start;
                return elapsed.count();
            }
        }
        return 0.0;
    }

private:
    static bool AllPictured(const vantrel::content::LibraryWindow& window) {
        for (int i = 1; i <= kCreatures; ++i) {
            const vantrel::content::CreatureFromLibrary* card = window.CardOf(-i);
            if (!card || !card->icon || !card->icon->texture) return false;
        }
        return true;
    }

    bench::OffscreenGame game{"library"};
};

struct Measured {
    double buildMs = 0.0;
    double frameMs = 0.0;
};

/// One library opened in one game: the build, then the frames with it open.
Measured MeasureLibrary() {
    Measured measured;
    LibraryBench library;
    measured.buildMs = library.Open();
    if (measured.buildMs <= 0.0) return measured;  // the list never came up whole
    std::vector<double> batches;
    for (int batch = 0; batch < kBatches; ++batch)
        batches.push_back(bench::MillisecondsPerCall(kFramesPerBatch, [&] { library.Draw(); }));
    std::sort(batches.begin(), batches.end());
    measured.frameMs = batches[batches.size() / 2];
    return measured;
}

const Measured& LibraryFigures() {
    static const Measured measured = MeasureLibrary();
    return measured;
}

}  // namespace

VANTREL_FIGURE(library_build_ms) {
    if (bench::Figure("frame_ms_reference") <= 0.0) return 0.0;
    return LibraryFigures().buildMs;
}

VANTREL_FIGURE(library_open_ms) {
    if (bench::Figure("frame_ms_reference") <= 0.0) return 0.0;
    return LibraryFigures().frameMs;
}

VANTREL_FIGURE(library_open_ratio) {
    double reference = bench::Figure("frame_ms_reference");
    return reference > 0.0 ? bench::Figure("library_open_ms") / reference : 0.0;
}

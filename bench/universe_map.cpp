// The universe's map. universe_ms_map: building the universe scene and its first frame, in which
// the map clones its few hundred stars, their decor and nebulae and lists the saved creatures
// (best of several builds in fresh runtimes, no drawing); universe_ratio_map is that over
// frame_ms_reference, and it is held to at most 10: opening the map may cost ten frames.
#include "figures.h"

#include "content/scenes/universe_scene.h"
#include "engine/runtime/runtime.h"
#include "engine/time/clock.h"

#include <algorithm>
#include <chrono>

VANTREL_FIGURE(universe_ms_map) {
    constexpr int kBuilds = 8;
    double best = 1e9;
    for (int i = 0; i < kBuilds; ++i) {
        engine::ManualClock clock;
        engine::Runtime runtime{clock};
        runtime.RegisterScene(1, "Universe", vantrel::content::BuildUniverseScene);
        const auto start = std::chrono::steady_clock::now();
        runtime.LoadScene(1);
        runtime.RunFrame();
        best = std::min(best, std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
        runtime.Quit();
    }
    return best;
}

VANTREL_FIGURE(universe_ratio_map) {
    const double map = bench::Figure("universe_ms_map");
    const double reference = bench::Figure("frame_ms_reference");
    return reference > 0.0 ? map / reference : 0.0;
}

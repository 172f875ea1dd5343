/*
 * Stops and restores the engine's time scale: at a scale of 2, a pause saves 2 and sets 0, and the
 * matching resume sets 2 again.
 */
#include "framework/ads/ads_pause.h"

#include "engine/runtime/runtime.h"

namespace MyFramework {

void AdsPause::Set(bool paused) {
    if (!engine::Runtime::Exists() || paused == active) return;
    engine::FrameTime& time = engine::Runtime::Current().Time();
    if (paused) {
        saved = time.TimeScale();
        time.SetTimeScale(0.0);
    } else {
        time.SetTimeScale(saved);
    }
    active = paused;
}

bool AdsPause::Active() { return active; }

}  // namespace MyFramework

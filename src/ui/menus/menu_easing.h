#pragma once
/// How menus ease: a value moves towards its target by a share of the remaining way each frame,
/// worked out from the unscaled frame time, so rings and panels keep their pace while the game
/// is paused (time scale 0.0001) or stopped (0), and never divide by the time scale.

#include "engine/runtime/runtime.h"

#include <algorithm>

namespace vantrel::menus {

/// The real length of the last frame in seconds (0 before the first).
inline float UnscaledFrameTime() { return float(engine::Runtime::Current().Time().UnscaledDeltaTime()); }
/// The real seconds since the game started; what menu delays are measured in.
inline float UnscaledNow() { return float(engine::Runtime::Current().Time().UnscaledTime()); }
/// The share of the remaining way a value covers this frame at `rate` per second: 0..1.
inline float EaseShare(float rate) { return std::clamp(rate * UnscaledFrameTime(), 0.0f, 1.0f); }

}  // namespace vantrel::menus

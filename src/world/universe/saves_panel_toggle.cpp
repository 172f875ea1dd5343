/*
 * `Butt` flips only `open`; `OnFrame` then eases the panel towards the matching place.
 */
#include "world/universe/saves_panel_toggle.h"

#include "engine/runtime/runtime.h"
#include "framework/core/game_constants.h"

#include <algorithm>

namespace vantrel {

void ShowSave::OnStart() {
    if (panel) panel->anchoredPosition = open ? openAt : closedAt;
}

void ShowSave::OnFrame() {
    if (!panel) return;
    const auto dt = static_cast<float>(engine::Runtime::Current().Time().DeltaTime());
    const glm::vec2 target = open ? openAt : closedAt;
    // A 1/60 s frame covers 15% of the remaining way; the clamp keeps frames longer than 1/9 s
    // from overshooting.
    panel->anchoredPosition += (target - panel->anchoredPosition) * std::clamp(dt * kRate, 0.0f, 1.0f);
}

void ShowSave::Butt() {
    MyFramework::GameConstants::PlayPressButtonSound();
    open = !open;
}

}  // namespace vantrel

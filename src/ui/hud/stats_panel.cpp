/*
 * Moves the statistics panel by easing `v0` towards `v` each frame, while `on` and a touch merely
 * change the target `v`. The figures are read once as the panel is called in, so they do not
 * follow changes while it is shown.
 */
#include "ui/hud/stats_panel.h"

#include <algorithm>
#include <string>

#include "creature/model/achievements.h"
#include "engine/scene/object.h"
#include "engine/scene/world.h"
#include "engine/ui/rect_transform.h"
#include "framework/input/input_manager.h"
#include "storage/saves/creature_store.h"

namespace vantrel {

void CreatureFigures::Fill() {
    const std::int32_t planet = SavesManager::GetPlanet();
    // The order must match `Row`, since each figure is written to the text of the same index. The
    // first two are looked up by planet, the others are the counters `Statistic` holds at the
    // moment.
    const std::array<std::int32_t, kRows> figures{SavesManager::GetLevel(planet),
                                                  SavesManager::GetDNKStatistic(planet),
                                                  Statistic::levelPl,
                                                  Statistic::levelTravoyad,
                                                  Statistic::levelPlotoyad,
                                                  Statistic::mertvec};
    for (int row = 0; row < kRows; ++row)
        if (engine::ui::Text* text = values[row].TryGet()) text->SetText(std::to_string(figures[row]));
}

void stats::OnCreated() {
    if (auto rect = GetObject().GetComponent<engine::ui::RectTransform>()) {
        v0 = kHidden;
        rect->anchoredPosition = {v0.x, v0.y};
    }
}

void stats::OnFrame() {
    const float k = std::clamp(kRate * float(GetWorld().Time().DeltaTime()), 0.0f, 1.0f);
    // At 60 frames a second `k` is 0.025, so a panel coming in from 600 moves to 585 in its first
    // frame and slows as it nears 0.
    v0 += (v - v0) * k;
    if (auto rect = GetObject().GetComponent<engine::ui::RectTransform>()) rect->anchoredPosition = {v0.x, v0.y};
    if (MyFramework::InputManager::IsTouchDown()) v = kHidden;
}

void stats::on() {
    v = glm::vec3(0.0f);
    if (CreatureFigures* shown = figures.TryGet()) shown->Fill();
}

}  // namespace vantrel

/*
 * A press only sets `move`; the steering happens in `OnFrame`, which repeats `KlickSave` with the
 * stored planet through the controller shared by the rows. While the controller reports `back` the
 * requests pause, but `move` stays set.
 */
#include "world/universe/saved_creature_row.h"

#include "engine/render/camera.h"
#include "engine/scene/object.h"
#include "framework/core/game_constants.h"
#include "framework/text/localization.h"
#include "world/universe/universe_flight.h"

namespace vantrel {

void PlanetPanel::SetCreature(const Creature& creature0) {
    creature = creature0;
    planet = creature0.planet;
    const std::string level = std::to_string(creature0.statistic.level[0]);
    if (levelCreature) levelCreature->SetText(MyFramework::LocalizedText("Уровень существа") + " " + level);
    if (nameCreature) nameCreature->SetText(creature0.name());
}

void PlanetPanel::Butt() {
    MyFramework::GameConstants::PlayPressButtonSound();
    // Clears the flag on the rows under the same parent, inactive ones included, before setting
    // its own, so siblings do not steer to different planets.
    if (engine::Object* parent = GetObject().Parent())
        for (auto& row : parent->GetComponentsInChildren<PlanetPanel>(true)) row->move = false;
    move = true;
}

void PlanetPanel::OnFrame() {
    if (!move) return;
    if (!pl)
        if (engine::Camera* camera = engine::Camera::Main()) pl = camera->GetObject().GetComponent<ToPlanet>();
    if (!pl || pl->back) return;
    pl->KlickSave(planet);
    pl->HideNames();
}

}  // namespace vantrel

#pragma once
/// PlanetPanel (a saved creature's row): one row of the saves panel, showing a creature that
/// lives on a planet, with its name and level. Pressing the row chooses it: the camera then
/// flies by itself through the creature's star and system to its planet, the row asking the
/// universe controller again each frame until the camera is there. Main thread only.

#include "creature/model/creature_record.h"
#include "engine/scene/component.h"
#include "engine/ui/text.h"

#include <cstdint>

namespace vantrel {

class ToPlanet;

class PlanetPanel : public engine::Component {
public:
    Creature creature{false};
    std::int32_t planet = 0;
    engine::Ref<engine::ui::Text> nameCreature;
    engine::Ref<engine::ui::Text> levelCreature;
    /// This row was chosen and steers the camera.
    bool move = false;
    /// The universe controller.
    static inline engine::Ref<ToPlanet> pl;

    /// Fills the row from a saved creature.
    void SetCreature(const Creature& creature0);
    /// The row's button: chooses this row alone.
    void Butt();
    void OnFrame() override;
};

}  // namespace vantrel

#pragma once
/// Perst: the single game's two-button prompt after the creature's first new level on a planet:
/// keep swimming here (`Skip`) or leave for the universe to find the creature a new planet
/// (`Go`). The game waits (time scale 0) while it shows; both answers set the time scale back
/// to 1. The component sits on the prompt's panel, which it hides.
///
/// GrowthPrompt shows the prompt: it watches the level of the player's creature and offers the
/// prompt once per visit of the planet, at the first level above the one the visit began with,
/// unless the world is already reloading (an outgrown planet) or the player is leaving; an open
/// pause menu or message box makes it wait until it closes. Main thread only.

#include "engine/scene/component.h"
#include "engine/scene/ref.h"

#include <cstdint>

namespace vantrel::screens {

class Perst : public engine::Component {
public:
    /// Shows the prompt and stops the game while it waits.
    void Show();
    /// "Keep swimming": hides the prompt, time runs again.
    void Skip();
    /// "To the universe": time runs again and the universe loads.
    void Go();
};

class GrowthPrompt : public engine::Component {
public:
    /// The prompt to offer; set in the scene.
    engine::Ref<Perst> prompt;

    void OnFrame() override;

    /// Whether the prompt was offered on this visit.
    bool Offered() const { return offered; }

private:
    /// The creature's level when the visit began; -1 until a creature is seen.
    std::int32_t startLevel = -1;
    bool offered = false;
};

}  // namespace vantrel::screens

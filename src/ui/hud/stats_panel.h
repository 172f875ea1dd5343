#pragma once
/// stats ("statistics"): a panel that slides in from above the screen when its button is pressed
/// and back out at the next touch or click outside the interface. The component sits on the
/// panel's holder, whose anchored position eases each frame towards its target by
/// clamp01(1.5 x frame time): (0, 0) shown, (0, 600) hidden, which is where it starts.
///
/// CreatureFigures fills the panel's values with the current planet's creature as the game
/// knows it: its level, its DNA, its swimmer, herbivore and carnivore levels and its deaths;
/// `stats::on` refreshes them as the panel comes in. Canvas units; main thread only.

#include <array>

#include "engine/scene/component.h"
#include "engine/scene/ref.h"
#include "engine/ui/text.h"

#include <glm/vec3.hpp>

namespace vantrel {

class CreatureFigures : public engine::Component {
public:
    enum Row { Level, Dna, Swimmer, Herbivore, Carnivore, Deaths, kRows };
    /// The value texts, one per row; set in the scene.
    std::array<engine::Ref<engine::ui::Text>, kRows> values;

    void Fill();
};

class stats : public engine::Component {
public:
    static constexpr glm::vec3 kHidden{0.0f, 600.0f, 0.0f};
    static constexpr float kRate = 1.5f;

    glm::vec3 v = kHidden;  ///< the target position
    glm::vec3 v0{0.0f};     ///< the current position
    /// Refreshed as the panel comes in; optional.
    engine::Ref<CreatureFigures> figures;

    void OnCreated() override;
    void OnFrame() override;
    /// The button: the panel slides in.
    void on();

    bool Shown() const { return v == glm::vec3(0.0f); }
};

}  // namespace vantrel

#pragma once
/// AbilityInput: fires the abilities of the player's creature, from the pad
/// or keys (A dart, X discharge, B spike, Y poison) and from the four ability buttons of the
/// HUD. It also hands each button's fill image to the creature's controller of that kind, so the
/// button shows the reload, and keeps the buttons of kinds the creature lacks hidden until a part
/// of the kind enables its controller. In a match the buttons only ask the server (the creature
/// reads the keys itself). It sits on the HUD; the creature is the scene's "Monstr" unless set.
/// Main thread only.

#include "engine/scene/component.h"
#include "engine/scene/ref.h"

#include <array>
#include <cstddef>

namespace engine::ui {
class Button;
class Image;
}  // namespace engine::ui

namespace vantrel {

class AbilityController;
class Specifications;

class AbilityInput : public engine::Component {
public:
    /// The kinds, in the order of `buttons` and `fills`.
    enum Kind : std::size_t { Dart = 0, Discharge = 1, Spike = 2, Poison = 3, kKinds = 4 };

    /// The HUD's ability buttons and, on a child of each, its radial fill image.
    std::array<engine::Ref<engine::ui::Button>, kKinds> buttons;
    std::array<engine::Ref<engine::ui::Image>, kKinds> fills;
    /// The player's creature; the scene's "Monstr" when left empty.
    engine::Ref<Specifications> creature;

    /// Fires one kind, as its key or button does.
    void Fire(Kind kind);
    void FireDart() { Fire(Dart); }
    void FireDischarge() { Fire(Discharge); }
    void FireSpike() { Fire(Spike); }
    void FirePoison() { Fire(Poison); }

    void OnStart() override;
    void OnFrame() override;

private:
    AbilityController* ControllerOf(Kind kind) const;
    void FindCreature();
    /// Hands the buttons over to a creature newly played.
    void Bind();
    /// Shows the buttons of kinds whose controller has been enabled since.
    void ShowEnabled();

    engine::Ref<Specifications> bound;
    std::array<bool, kKinds> shown{};
};

}  // namespace vantrel

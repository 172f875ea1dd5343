#pragma once
/// The controls of the sculpting scene. `Interfce2Control` (interface control) passes the
/// sliders and the mode dropdown to the body and the brush: length and bone angle to the
/// `capsula`, brush force and radius and the brush mode to `Deformation`'s shared settings
/// (0 thicken, 1 smooth, 2 bend). The sliders' first values become the brush's when the scene
/// starts. `ChangeInterfaceRedactor` (interface switch) swaps two panels. Main thread only.

#include "engine/scene/component.h"
#include "engine/scene/ref.h"
#include "engine/ui/dropdown.h"
#include "engine/ui/slider.h"
#include "world/prototype/capsule_body.h"

namespace vantrel {

class Interfce2Control : public engine::Component {
public:
    /// The dropdown's choices.
    enum Mode { kThicken = 0, kSmooth = 1, kBend = 2 };

    engine::Ref<engine::ui::Slider> length, force, radius, ugl;
    engine::Ref<engine::ui::Dropdown> mode;
    engine::Ref<ProceduralBody::Capsula> capsula;

    void OnStart() override;

    void ChangeLength(float value);
    void ChangeUgl(float value);
    void ChangeForce(float value);
    void ChangeRadius(float value);
    void ChangeMode(int value);
};

class ChangeInterfaceRedactor : public engine::Component {
public:
    engine::Ref<engine::Object> interface1, interface2;

    /// Flips the active state of both panels.
    void Change();
};

}  // namespace vantrel

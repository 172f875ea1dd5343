/*
 * Passes interface values on to the body and the brush, and swaps panels. Force, radius and
 * smoothing are static settings of `Deformation`, while bending is a flag on the body's own
 * `Deformation` component.
 */
#include "world/prototype/sculpt_controls.h"

#include "engine/scene/object.h"
#include "world/prototype/capsule_sculpting.h"

namespace vantrel {

void Interfce2Control::OnStart() {
    if (force) ChangeForce(force->Value());
    if (radius) ChangeRadius(radius->Value());
    if (mode) ChangeMode(mode->Value());
}

void Interfce2Control::ChangeLength(float value) {
    if (capsula) capsula->ChangeDl(value);
}

void Interfce2Control::ChangeUgl(float value) {
    if (capsula) capsula->PworotX(value);
}

void Interfce2Control::ChangeForce(float value) { Deformation::force = value; }

void Interfce2Control::ChangeRadius(float value) { Deformation::radius = value; }

void Interfce2Control::ChangeMode(int value) {
    // Written before the body check, so the smoothing choice takes effect without a `capsula` too.
    Deformation::smooth = value == kSmooth;
    if (!capsula) return;
    if (auto deformation = capsula->GetObject().GetComponent<Deformation>()) deformation->newRegim = value == kBend;
}

void ChangeInterfaceRedactor::Change() {
    // Each panel flips by itself, so the two alternate only when they start in opposite states.
    if (interface1) interface1->SetActive(!interface1->ActiveSelf());
    if (interface2) interface2->SetActive(!interface2->ActiveSelf());
}

}  // namespace vantrel

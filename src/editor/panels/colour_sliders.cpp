/*
 * Passes the slot buttons on to the part panel; without a panel instance the slot number is only
 * stored in `Svoictva::svetNum`, and starting clears both open flags.
 */
#include "editor/panels/colour_sliders.h"

#include "editor/panels/part_properties_panel.h"

namespace vantrel::editor {

namespace {

void EditSlot(std::int32_t slot) {
    if (Svoictva::sv) Svoictva::sv->SmenaCveta(slot);
    else Svoictva::svetNum = slot;
}

}  // namespace

void Sliders::OnStart() {
    if (obj) pos = obj->transform.LocalPosition();
    o = s = false;
}

void Sliders::CvetChast(std::int32_t a) { EditSlot(a); }
void Sliders::CvetSush() { EditSlot(1); }
void Sliders::ParSush() { EditSlot(1); }
void Sliders::ParChast() { EditSlot(1); }

}  // namespace vantrel::editor

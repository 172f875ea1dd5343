#pragma once
/// The part panel's three dialogs: upgrade (abilities now and after, the step dropdown, price
/// and required level), delete (abilities with values and the DNA the player gets back) and
/// requirements (price against the free DNA, required level against the creature's). Each is
/// a fade panel over the editor; their behaviour is the part-panel's `Updt` component, whose
/// texts and panels these widgets are. Main thread only.

#include "engine/scene/object.h"

namespace vantrel::content::editor {

/// Builds the three dialogs on `canvas` and the buttons that open them ("Updt", "Delete",
/// "Trebovania") on `partPanel` ("PanelChar"); adds and wires the upgrade component there.
void BuildPartDialogs(engine::Object& canvas, engine::Object& partPanel);

}  // namespace vantrel::content::editor

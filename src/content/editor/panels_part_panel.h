#pragma once
/// The editor's part panel as the player sees it: the panel "PanelChar" (name, abilities,
/// description, price, level and required level, a framed 3D preview, the colour-slot buttons
/// with copy and paste, the mirror toggle), the part sliders (size, extra rotation, texture scale, contour), the
/// body sliders (length, segment width) and the colour sliders' object "Sliders". The panel's
/// behaviour is `Svoictva`, `Sliders` and the part-panel controller `CubeC` on the editor's main
/// camera; this file only lays the widgets out and wires them. Main thread only.

#include "editor/panels/colour_sliders.h"
#include "editor/panels/part_panel_controller.h"
#include "editor/panels/part_properties_panel.h"
#include "engine/scene/object.h"
#include "engine/ui/toggle.h"

namespace vantrel::content::editor {

/// What `BuildPartPanel` made, for the scene to hand to other pieces.
struct PartPanelWidgets {
    engine::Ref<vantrel::editor::Svoictva> panel;    ///< on "PanelChar"
    engine::Ref<vantrel::editor::Sliders> sliders;   ///< on "Sliders"
    engine::Ref<vantrel::editor::CubeC> controller;  ///< on the camera
    engine::Ref<engine::Object> partSliders;         ///< the part-slider panel
    engine::Ref<engine::Object> bodySliders;         ///< the body-slider panel
    engine::Ref<engine::Object> previewFrame;        ///< the frame the 3D preview hangs in
    engine::Ref<engine::ui::Toggle> mirror;          ///< the mirror toggle, for the body shaper's `mirrorPart`
};

/// Builds the part panel on `canvas` (the editor's camera-space canvas) and adds `CubeC` to
/// `camera` (the editor's main camera object) with its sliders wired.
PartPanelWidgets BuildPartPanel(engine::Object& canvas, engine::Object& camera);

}  // namespace vantrel::content::editor

#pragma once
/// The editor's creature-info panel: age, the four achievement bars (swimmer, herbivore,
/// carnivore, dead) with their bonuses, the editable name and the diet, and the button that
/// opens it. Its behaviour is `StatsPanel` on the editor's main camera. Main thread only.

#include "editor/panels/creature_info_panel.h"
#include "engine/scene/object.h"

namespace vantrel::content::editor {

/// Builds the info panel on `canvas` and adds `StatsPanel` to `camera`, wired to it. The
/// editor set-up runs `StartPanel` itself.
engine::Ref<vantrel::editor::StatsPanel> BuildInfoPanel(engine::Object& canvas, engine::Object& camera);

}  // namespace vantrel::content::editor

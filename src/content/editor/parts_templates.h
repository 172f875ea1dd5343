#pragma once
/// The editor's part templates: for each catalogue entry an inactive object that carries the
/// placed-part component (`editor::Cube`, filled from the entry and its part template), the
/// part's model (from the installed part models), its trigger box on the parts layer and its
/// idle animation settings. The catalogue preview and the editor set-up instantiate them; the
/// templates live under the catalogue object and end with the scene. Main thread only.

#include "creature/scene/part_catalogue_scene.h"

namespace vantrel::content::editor {

/// Builds the templates into `catalogue.obj` (index = part id - 1) unless they are built already.
void BuildPartTemplates(ChastiTelaScene& catalogue);

}  // namespace vantrel::content::editor

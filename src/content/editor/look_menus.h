#pragma once
/// The editor's menus on its canvas: the tabs (parts, body, colours), the part rings (mouths,
/// eyes, movers, weapons) of small animated models, the body and part texture rings of spinning
/// swatches, the body parameter panel (length and segment width), the colour categories, and the
/// selection frames "Plashka", "Plashka2" and "Plashka3". Texts in every language of the tables.

#include "creature/model/part_catalogue.h"
#include "editor/menus/menu_category.h"
#include "editor/menus/part_ring.h"
#include "editor/menus/ring_rotator.h"
#include "engine/scene/object.h"
#include "engine/ui/button.h"

#include <cstdint>
#include <span>
#include <vector>

namespace vantrel::content::editor {

struct LookMenus {
    /// The tabs, in order: parts, body, colours.
    std::vector<engine::Ref<vantrel::editor::Category0>> tabs;
    /// The second-level buttons of the parts tab (one per ring) and of the other tabs.
    std::vector<engine::Ref<vantrel::editor::Category>> partRingButtons;
    /// "ParamButt" (body parameters) and "MonstrParam" (the same panel, opened by a tap on the body).
    engine::Ref<vantrel::editor::Category> paramButt;
    engine::Ref<vantrel::editor::Category> monstrParam;
    /// The colour categories: body colours (b1) and part colours (b2).
    engine::Ref<vantrel::editor::Category> bodyColours;
    engine::Ref<vantrel::editor::Category> partColours;
    /// The rings: one per part group, then the body and the part texture rings.
    std::vector<engine::Ref<vantrel::editor::ChastiView>> partRings;
    engine::Ref<vantrel::editor::MonstrColors> bodyTextures;
    engine::Ref<vantrel::editor::MonstrColors> partTextures;
    /// The ring rotators "ButtonRot" (part rings), "ButtonCv" and "ButtonMv" (texture rings).
    engine::Ref<vantrel::editor::RotetionC> partRotator;
    /// The body parameter panel "Param": the scene puts the part panel's body-slider and
    /// part-slider panels under it, so that they open and park with it.
    engine::Ref<engine::Object> paramPanel;
    /// The object holding the first part ring (the save path presses its first button).
    engine::Ref<engine::Object> chastPress;
};

/// Builds the menus under `canvas` (the editor's camera-space canvas "Canvas"), with a part ring
/// for each group of part kinds in `catalogue` (catalogue order within a ring). The ring models
/// come from the catalogue's editor templates (`ChastiTelaScene::obj`) when the rings start, and
/// the swatches from the installed creature materials.
LookMenus BuildLookMenus(engine::Object& canvas, std::span<const vantrel::Cube> catalogue);
/// The same with the catalogue of the canvas's scene ("ChastiTela").
LookMenus BuildLookMenus(engine::Object& canvas);

/// The catalogue indices of each part ring: mouths, eyes, movers, weapons.
std::vector<std::vector<std::int32_t>> PartRingIndices(std::span<const vantrel::Cube> catalogue);

}  // namespace vantrel::content::editor

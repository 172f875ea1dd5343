#pragma once
/// The new-parts notice of the editor: when the creature has reached levels that unlock parts
/// since its last visit to the editor, a panel lists those parts, one tile each with a small
/// animated model of the part and its name. The editor's catalogue decides which parts are new
/// and calls `View` on the scene object "NewPart"; the notice lives only in the editor scene.
/// Closing it (its fade panel stores the creature's level as the level last seen in the
/// editor) keeps the same parts from being announced again. Main thread only.
///
/// Scene objects: "NewPart" (the notice, with `NewPartOpen` and the fade panel), "PrefabNewParts"
/// (the hidden tile template inside the list) and "ScrollViewNewPart" (the list's scroll view).

#include "creature/materials/material_cache.h"
#include "creature/scene/part_catalogue_scene.h"
#include "engine/scene/component.h"
#include "engine/scene/object.h"
#include "engine/ui/text.h"

#include <cstdint>
#include <memory>
#include <span>
#include <vector>

namespace vantrel::editor {

/// NewPartOpen ("new part open"): fills the notice with one tile per new part and shows it.
class NewPartOpen : public NewPartsView {
public:
    /// The name of the hidden tile template and of the list's scroll view.
    static constexpr const char* kTemplateName = "PrefabNewParts";
    static constexpr const char* kScrollName = "ScrollViewNewPart";

    /// Deactivates the tile template of `world` and adds an active copy of it for each catalogue
    /// index of `objs`, in order (the list's layout arranges them).
    static void NewParts(engine::World& world, std::span<const std::int32_t> objs);

    /// The editor's screen widgets, hidden while the notice shows (it stands alone over the water).
    engine::Ref<engine::Object> covered;

    /// Fills the notice with `catalogueIndices`, hides `covered` and fades the notice in.
    void View(std::span<const std::int32_t> catalogueIndices) override;
    /// The notice closed: the creature's level is stored as seen in the editor, the creature
    /// saved, and the editor's widgets shown again (the fade panel's `onNeedSave`).
    void Closed();
};

/// NewPartView ("new part view"): one tile of the notice: part `num` as a small, slowly animated
/// model in front of the tile's image, and the part's name. The model is built by the same part
/// model source as the catalogue's templates, so it carries none of their behaviours.
class NewPartView : public engine::Component {
public:
    /// Catalogue index (part id - 1).
    std::int32_t num = 0;
    /// The name text.
    engine::Ref<engine::ui::Text> text;
    /// Canvas units the model's longer side takes on the tile (scene-set).
    float modelScale = 100.0f;
    /// The tile's image, under which the model hangs.
    engine::Ref<engine::Object> obj;
    /// The model.
    engine::Ref<engine::Object> trans;
    /// The catalogue ("ChastiTela").
    engine::Ref<ChastiTelaScene> chasti;
    /// The tile's own materials, cleared when the tile goes.
    std::shared_ptr<MaterialCache> materialCache;

    void OnStart() override;
    /// Shows the model only while its tile lies inside the list's view (models are not masked).
    void OnLateFrame() override;
    void OnDestroyed() override;

private:
    void BuildModel();
};

}  // namespace vantrel::editor

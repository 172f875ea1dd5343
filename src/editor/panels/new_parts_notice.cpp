/*
 * Shows the notice of new parts as a scrolling list of tiles, each with a live 3D model.
 * `NewPartOpen::View` clones one tile for each catalogue index and then brings the notice up. Each
 * tile's `NewPartView` looks its part up when it starts, builds a display-only model and hands its
 * placing to a `WidgetModel`. From then on the tile only switches the model on and off as it
 * scrolls through the viewport. `Closed` records the level, saves the creature and brings the
 * covered object back.
 */
#include "editor/panels/new_parts_notice.h"

#include "creature/materials/creature_animation_action.h"
#include "creature/materials/creature_animation_controller.h"
#include "creature/materials/renderers.h"
#include "creature/scene/creature_assembly_part_models.h"
#include "editor/menus/widget_place.h"
#include "engine/physics2d/collider2d.h"
#include "engine/physics2d/rigidbody2d.h"
#include "engine/physics3d/collider.h"
#include "engine/physics3d/rigidbody3d.h"
#include "engine/render/bounds.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/skinned_mesh_renderer.h"
#include "engine/scene/transform.h"
#include "engine/scene/world.h"
#include "framework/ui-effects/fade_panel.h"
#include "storage/prefs/player_prefs.h"
#include "storage/saves/creature_store.h"

#include <algorithm>
#include <optional>

#include "engine/ui/rect_transform.h"
#include "engine/ui/scroll_view.h"
#include "framework/ui-effects/scroll_list_layout.h"
#include "platform/log/log_sink.h"
#include <glm/gtc/quaternion.hpp>

namespace vantrel::editor {

namespace {

/// Tiles show the part a little slower than it moves on a creature.
constexpr float kTileAnimationSpeed = 0.5f;

/// The tile's look of a part: soft sand with warm marks and a light rim, no texture, no contour.
MaterialCollectionKey TileKey() {
    // The colours are fixed here, so a tile does not depend on the colours the player gave to
    // parts.
    const Colour sand{0.96f, 0.82f, 0.58f, 1}, rim{1.0f, 0.95f, 0.85f, 1};
    return MaterialCollectionKey(0, sand, {0.95f, 0.62f, 0.42f, 1}, {0.72f, 0.36f, 0.32f, 1}, 1.0f, false, 0.0f, 1, rim, 0,
                                 false);
}

/// The box round the model's meshes in the model's own space; empty when it has none.
std::optional<engine::Bounds> ModelBounds(engine::Object& model) {
    std::optional<engine::Bounds> box;
    const glm::mat4 toModel = model.transform.WorldToLocal();
    const auto add = [&](const engine::Object& holder, const engine::Mesh& mesh) {
        const engine::Bounds part = mesh.LocalBounds().Transformed(toModel * holder.transform.LocalToWorld());
        if (!box) box = part;
        // For an axis-aligned box the two opposite corners are enough to take in the whole part.
        box->Encapsulate(part.min);
        box->Encapsulate(part.max);
    };
    for (auto& renderer : model.GetComponentsInChildren<engine::MeshRenderer>(true))
        if (renderer->mesh) add(renderer->GetObject(), *renderer->mesh);
    for (auto& renderer : model.GetComponentsInChildren<engine::SkinnedMeshRenderer>(true))
        if (renderer->sharedMesh) add(renderer->GetObject(), *renderer->sharedMesh);
    return box;
}

/// Removes from a display model everything that would make it take part in play: bodies,
/// colliders of both kinds (all of them) and the clip's event actions.
void MakeDisplayOnly(engine::Object& model) {
    engine::World& world = model.GetWorld();
    for (auto& body : model.GetComponentsInChildren<engine::Rigidbody3D>(true)) world.DestroyImmediate(*body);
    for (auto& body : model.GetComponentsInChildren<engine::Rigidbody2D>(true)) world.DestroyImmediate(*body);
    for (auto& collider : model.GetComponentsInChildren<engine::Collider>(true)) world.DestroyImmediate(*collider);
    for (auto& collider : model.GetComponentsInChildren<engine::Collider2D>(true)) world.DestroyImmediate(*collider);
    // Here the action components are destroyed, not just emptied as `DetachAnimationAction` does.
    for (auto& action : model.GetComponentsInChildren<AnimationAction>(true)) world.DestroyImmediate(*action);
}

}  // namespace

void NewPartOpen::NewParts(engine::World& world, std::span<const std::int32_t> objs) {
    engine::Ref<engine::Object> prefab = world.Find(kTemplateName);
    if (!prefab) {
        platform::LogWarning("editor", "the new-parts notice has no tile template");
        return;
    }
    prefab->SetActive(false);
    engine::Object* list = prefab->Parent();
    engine::Ref<engine::Object> scroll = world.Find(kScrollName);
    engine::Ref<MyFramework::ScrollViewLayout> layout = scroll ? scroll->GetComponent<MyFramework::ScrollViewLayout>() : nullptr;
    for (const std::int32_t index : objs) {
        // An index that occurs twice in `objs` gets two tiles of the same name.
        engine::Object& tile = world.Instantiate(*prefab, list);
        tile.SetName("NewPart" + std::to_string(index));
        tile.transform.SetLocalScale(glm::vec3(1.0f));
        // All tiles start at the template's position. Spreading them out is the layout's work, so
        // without one they lie on top of each other.
        tile.transform.SetLocalPosition(prefab->transform.LocalPosition());
        // The index has to be set before the tile is activated, because `OnStart` picks the part
        // by it.
        if (engine::Ref<NewPartView> view = tile.GetComponent<NewPartView>()) view->num = index;
        tile.SetActive(true);
        if (layout)
            if (engine::Ref<engine::ui::RectTransform> rect = tile.GetComponent<engine::ui::RectTransform>()) layout->Add(rect);
    }
    // The layout is applied after the loop, once it knows all the new tiles.
    if (layout && !layout->IsApply()) layout->Apply();
}

void NewPartOpen::View(std::span<const std::int32_t> catalogueIndices) {
    // The tiles are built before the fade starts, so the notice does not come up empty.
    NewParts(GetWorld(), catalogueIndices);
    if (covered) covered->SetActive(false);
    if (engine::Ref<MyFramework::ViewImages> fade = GetObject().GetComponent<MyFramework::ViewImages>()) fade->View();
    else GetObject().SetActive(true);
}

void NewPartOpen::Closed() {
    // Without loaded preferences nothing is written, but the covered object still comes back.
    if (MyFramework::MyPlayerPrefs::IsLoaded()) {
        const std::int32_t planet = SavesManager::GetPlanet();
        // The stored level is at least 1: level 0 is recorded as 1, level 4 as 4.
        SavesManager::SetLevelRedactor(std::max(SavesManager::GetLevel(planet), 1), planet);
        SavesManager::SaveNowCreature();
    }
    if (covered) covered->SetActive(true);
}

void NewPartView::OnStart() {
    chasti = engine::Ref<ChastiTelaScene>(&ChastiTelaScene::Of(GetWorld()));
    materialCache = std::make_shared<MaterialCache>();
    const ChastiTela& catalogue = ChastiTela::Current();
    // Tiles number parts from 0 while the catalogue is asked for one more: `num` 0 fetches entry
    // 1. `BuildModel` must use the same shift.
    const Cube* entry = catalogue.Entry(num + 1);
    if (entry == nullptr) {
        platform::LogWarning("editor", "a new-parts tile names no catalogue part: " + std::to_string(num));
        return;
    }
    if (text) text->SetText(entry->name0);
    BuildModel();
}

void NewPartView::BuildModel() {
    PartModelSource* source = InstalledPartModels();
    // The entry is dereferenced without a test, because `OnStart` returns early when this lookup
    // gives null. A new caller has to check it first.
    const Cube& entry = *ChastiTela::Current().Entry(num + 1);
    engine::Object& parent = obj ? *obj : GetObject();
    engine::Object& model = GetWorld().CreateObject("111", &parent);
    model.SetLayer(parent.Layer());
    if (source != nullptr)
        source->BuildPartModel(model, PartModelRequest{entry, entry.typeDetal, PartVariant(ChastiTela::Current(), entry.id)});
    // `OnLateFrame` takes an empty `trans` to mean that no model was built.
    trans = model.SelfRef();
    // Stripping comes after the build, since it can only remove components that are already there.
    MakeDisplayOnly(model);
    auto& place = model.AddComponent<WidgetModel>();

    engine::Ref<Renderers> groups = model.GetComponent<Renderers>();
    // A model without `Renderers` counts as having no decal, so it gets no quarter turn about x
    // below.
    const std::int32_t decal = groups ? groups->decal : -1;
    if (groups && CreatureMaterials::Installed()) {
        const MaterialCollectionKey key = TileKey();
        groups->SetMaterials(std::span<const MaterialCollectionKey>(&key, 1), {}, *materialCache, false,
                             CreatureMaterials::Current());
    }
    for (auto& controller : model.GetComponentsInChildren<AnimationController>(true))
        controller->AnimationSpeed(kTileAnimationSpeed);
    place.euler = {decal < 0 ? 0.0f : 90.0f, 90.0f, 0.0f};
    // Every part fills its tile alike, whatever its length: its longer side takes `modelScale`
    // canvas units, and the middle of the part sits on the middle of the image.
    if (const std::optional<engine::Bounds> box = ModelBounds(model)) {
        // The box is measured in the model's own space, so it has to be turned by the same angles
        // that `Place` will apply before its width and height mean anything on the tile.
        const glm::mat3 turn = glm::mat3_cast(engine::EulerToRotation(place.euler));
        const glm::vec3 centre = turn * box->Centre();
        // The turned diagonal gives the true extents because the angles are quarter turns: a part
        // of 1 x 2 x 4 turned 90 degrees about y becomes 4 wide and 2 high. Angles in between
        // would need all the corners.
        const glm::vec3 extent = glm::abs(turn * (box->max - box->min));
        const float longer = std::max(extent.x, extent.y);
        // With a longer side of 4 and a `modelScale` of 100, one model unit takes 25 canvas units.
        // A box without width and height keeps the default size and avoids a division by zero.
        if (longer > 0.0f) place.unitSize = modelScale / longer;
        // The offset cancels the turned centre: a middle 0.5 model units to the right, at 25
        // canvas units each, moves the model 12.5 units left.
        place.offset = {-centre.x * place.unitSize, -centre.y * place.unitSize, 0.0f};
    }
    // Placing at once spares the model from waiting at its unplaced pose for the next late frame.
    place.Place();
}

void NewPartView::OnLateFrame() {
    if (!trans) return;
    engine::Ref<engine::ui::ScrollView> scroll = GetObject().GetComponentInParent<engine::ui::ScrollView>();
    engine::Ref<engine::ui::RectTransform> tile = GetObject().GetComponent<engine::ui::RectTransform>();
    if (!scroll || !scroll->viewport || !tile) return;
    const engine::ui::UiRect view = scroll->viewport->CanvasRect(), card = tile->CanvasRect();
    constexpr float kSlack = 2.0f;
    // The whole card has to lie in the viewport, give or take the slack. With a left edge at 0, a
    // card starting at -2 still shows its model and one at -3 hides it.
    const bool inside = card.min.x >= view.min.x - kSlack && card.min.y >= view.min.y - kSlack &&
                        card.Max().x <= view.Max().x + kSlack && card.Max().y <= view.Max().y + kSlack;
    if (trans->ActiveSelf() != inside) trans->SetActive(inside);
}

void NewPartView::OnDestroyed() {
    // The cache is made in `OnStart`, so a tile destroyed before it started has none to clear.
    if (materialCache) materialCache->Clear(false);
}

}  // namespace vantrel::editor

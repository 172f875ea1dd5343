#include "editor/panels/new_parts_notice.h"

#include "creature/materials/creature_animation_action.h"
#include "creature/materials/creature_animation_controller.h"
#include "creature/materials/renderers.h"
#include "creature/scene/creature_assembly_part_models.h"
#include "engine/physics2d/collider2d.h"
#include "engine/physics2d/rigidbody2d.h"
#include "engine/physics3d/collider.h"
#include "engine/physics3d/rigidbody3d.h"
#include "engine/scene/world.h"
#include "engine/ui/rect_transform.h"
#include "framework/ui-effects/scroll_list_layout.h"
#include "platform/log/log_sink.h"

namespace vantrel::editor {

namespace {

/// Tiles show the part a little slower than it moves on a creature.
constexpr float kTileAnimationSpeed = 0.5f;
/// A catalogue part's model scale on a tile, times its icon scale.
constexpr float kIconScaleFactor = 0.4f;

/// The tile's look of a part: soft sand with warm marks and a light rim, no texture, no contour.
MaterialCollectionKey TileKey() {
    const Colour sand{0.96f, 0.82f, 0.58f, 1}, rim{1.0f, 0.95f, 0.85f, 1};
    return MaterialCollectionKey(0, sand, {0.95f, 0.62f, 0.42f, 1}, {0.72f, 0.36f, 0.32f, 1}, 1.0f, false, 0.0f, 1, rim, 0,
                                 false);
}

/// Removes from a display model everything that would make it take part in play: bodies,
/// colliders of both kinds (all of them) and the clip's event actions.
void MakeDisplayOnly(engine::Object& model) {
    engine::World& world = model.GetWorld();
    for (auto& body : model.GetComponentsInChildren<engine::Rigidbody3D>(true)) world.DestroyImmediate(*body);
    for (auto& body : model.GetComponentsInChildren<engine::Rigidbody2D>(true)) world.DestroyImmediate(*body);
    for (auto& collider : model.GetComponentsInChildren<engine::Collider>(true)) world.DestroyImmediate(*collider);
    for (auto& collider : model.GetComponentsInChildren<engine::Collider2D>(true)) world.DestroyImmediate(*collider);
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
        engine::Object& tile = world.Instantiate(*prefab, list);
        tile.SetName("NewPart" + std::to_string(index));
        tile.transform.SetLocalScale(glm::vec3(1.0f));
        tile.transform.SetLocalPosition(prefab->transform.LocalPosition());
        if (engine::Ref<NewPartView> view = tile.GetComponent<NewPartView>()) view->num = index;
        tile.SetActive(true);
        if (layout)
            if (engine::Ref<engine::ui::RectTransform> rect = tile.GetComponent<engine::ui::RectTransform>()) layout->Add(rect);
    }
    if (layout && !layout->IsApply()) layout->Apply();
}

void NewPartOpen::View(std::span<const std::int32_t> catalogueIndices) {
    NewParts(GetWorld(), catalogueIndices);
    GetObject().SetActive(true);
}

void NewPartView::OnStart() {
    chasti = engine::Ref<ChastiTelaScene>(&ChastiTelaScene::Of(GetWorld()));
    materialCache = std::make_shared<MaterialCache>();
    const ChastiTela& catalogue = ChastiTela::Current();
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
    const Cube& entry = *ChastiTela::Current().Entry(num + 1);
    engine::Object& parent = obj ? *obj : GetObject();
    engine::Object& model = GetWorld().CreateObject("111", &parent);
    model.SetLayer(parent.Layer());
    if (source != nullptr)
        source->BuildPartModel(model, PartModelRequest{entry, entry.typeDetal, PartVariant(ChastiTela::Current(), entry.id)});
    trans = model.SelfRef();
    if (kIconScaleFactor * entry.iconScale != 0.0f)
        model.transform.SetLocalScale(glm::vec3(kIconScaleFactor * entry.iconScale * modelScale));
    MakeDisplayOnly(model);

    engine::Ref<Renderers> groups = model.GetComponent<Renderers>();
    const std::int32_t decal = groups ? groups->decal : -1;
    if (groups && CreatureMaterials::Installed()) {
        const MaterialCollectionKey key = TileKey();
        groups->SetMaterials(std::span<const MaterialCollectionKey>(&key, 1), {}, *materialCache, false,
                             CreatureMaterials::Current());
    }
    for (auto& controller : model.GetComponentsInChildren<AnimationController>(true))
        controller->AnimationSpeed(kTileAnimationSpeed);
    model.transform.SetLocalEulerAngles({decal < 0 ? 0.0f : 90.0f, 90.0f, 0.0f});
    model.transform.SetLocalPosition({0.0f, 0.0f, 0.0f});
}

void NewPartView::OnDestroyed() {
    if (materialCache) materialCache->Clear(false);
}

}  // namespace vantrel::editor

#include "editor/menus/ring_button.h"

#include "creature/materials/creature_animation_action.h"
#include "creature/materials/creature_animation_controller.h"
#include "creature/materials/creature_materials.h"
#include "creature/materials/renderers.h"
#include "creature/scene/part_catalogue_scene.h"
#include "editor/body/body_shaper.h"
#include "editor/menus/shown_model.h"
#include "editor/menus/widget_place.h"
#include "editor/panels/part_properties_panel.h"
#include "editor/parts/placed_part.h"
#include "engine/physics2d/rigidbody2d.h"
#include "engine/physics3d/collider.h"
#include "engine/physics3d/rigidbody3d.h"
#include "engine/render/mesh_renderer.h"
#include "engine/runtime/runtime.h"
#include "engine/scene/world.h"
#include "framework/core/game_constants.h"
#include "framework/ui-effects/canvas_scaling.h"
#include "platform/log/log_sink.h"

namespace vantrel::editor {

namespace {

constexpr Colour kModelGrey{0.9f, 0.9f, 0.9f, 1};
constexpr float kModelAnimationSpeed = 0.5f;
constexpr float kStillPose = 0.5f;

}  // namespace

void ButtonObj::OnStart() {
    rect = GetObject().GetComponent<engine::ui::RectTransform>();
    if (engine::Object* catalogue = GetWorld().Find(ChastiTelaScene::kObjectName).TryGet())
        chasti = catalogue->GetComponent<ChastiTelaScene>();
    sv = GetWorld().Find("PanelChar");
    if (cvet) {
        StartSwatch();
    } else {
        if (!plashka.Alive()) plashka = GetWorld().Find(kFrameName);
        StartPartButton();
    }
}

void ButtonObj::OnDestroyed() { materialCache.Clear(false); }

void ButtonObj::StartPartButton() {
    ChastiTelaScene* catalogue = chasti.TryGet();
    if (!catalogue || num < 0 || static_cast<std::size_t>(num) >= catalogue->obj.size() ||
        !catalogue->obj[static_cast<std::size_t>(num)]) {
        platform::LogWarning("editor", "a part ring button has no catalogue template for index " + std::to_string(num));
        return;
    }
    // The model is built without the colours the player gave to parts of its kind.
    RememberedColours kept = RememberedColours::TakeAndClear();
    engine::Object& templ = catalogue->obj[static_cast<std::size_t>(num)].Get();
    auto entry = templ.GetComponent<Cube>();
    engine::Object& model = engine::Instantiate(templ, &GetObject());
    model.SetName(kPreviewName);
    StripForShow(model);
    model.SetActive(true);
    obj = model.SelfRef();
    trans = obj;
    transObj = obj;

    auto& place = model.AddComponent<WidgetModel>();
    float scale = sc.x * (entry ? entry->iconScale : 1.0f) * MyFramework::MyScaleCanvas::scaleCanvas;
    if (scale != 0) place.unitSize = scale;

    Renderers* groups = model.GetComponentInChildren<Renderers>(true).TryGet();
    const std::int32_t decal = groups ? groups->decal : -1;
    if (groups && CreatureMaterials::Installed()) {
        groups->decal = -1;
        std::vector<MaterialCollectionKey> keys = entry && !entry->materialsKey.empty()
                                                      ? entry->materialsKey
                                                      : groups->InitMaterialKeys(std::span<const MaterialCollectionKey>());
        if (!keys.empty()) {
            keys[0].decal = false;
            keys[0].texture = 0;
            keys[0].contur = 0;
        }
        if (entry && entry->glaz) {
            groups->SetMaterials(keys, {}, materialCache, true, CreatureMaterials::Current());
        } else {
            MaterialCollectionKey key = keys.empty() ? MaterialCollectionKey() : keys[0];
            key.color = key.color2 = kModelGrey;
            groups->SetOneMaterial(key, materialCache, CreatureMaterials::Current());
        }
    }
    if (auto controller = model.GetComponentInChildren<AnimationController>(true)) {
        DetachAnimationAction(model);
        controller->AnimationSpeed(kModelAnimationSpeed);
        if (unical) {
            controller->AnimationTime(kStillPose);
            controller->AnimationSpeed(0);
        }
    }
    place.euler = {decal < 0 ? 0.0f : 90.0f, 90, 0};
    place.offset = unical ? d : glm::vec3(0, entry ? entry->iconSdvig : 0.0f, 0);
    place.Place();
    kept.Restore();
}

void ButtonObj::StartSwatch() {
    engine::Object* templ = obj0.TryGet();
    if (!templ || !CreatureMaterials::Installed()) return;
    const CreatureMaterials& materials = CreatureMaterials::Current();
    if (num < 0 || static_cast<std::size_t>(num) >= materials.materialChasti().size()) return;
    engine::Object& swatch = engine::Instantiate(*templ, &GetObject());
    StripForShow(swatch);
    swatch.SetActive(true);
    obj = swatch.SelfRef();
    trans = obj;
    if (auto watcher = swatch.GetComponent<VisibleControl>()) {
        watcher->obj = GetObject().SelfRef();
        watcher->Reset();
    }
    auto& place = swatch.AddComponent<WidgetModel>();
    const float scale = sc.x * MyFramework::MyScaleCanvas::scaleCanvas;
    if (scale != 0) place.unitSize = scale;
    place.offset = d;
    // Body and part materials share their textures index by index; the swatch takes a copy so the
    // catalogue's own material keeps its colours.
    auto material = std::make_shared<engine::Material>(*materials.materialChasti()[static_cast<std::size_t>(num)]);
    if (bChasti) {
        material->SetColour("_Color2", {0, 1, 0, 1});
        material->SetColour("_Color3", {0.2f, 0.2f, 0.2f, 1});
    } else {
        ugl = {0, 90, 0};
        material->SetColour("_Color", {0, 1, 0, 1});
        material->SetColour("_DopColor", {0.2f, 0.2f, 0.2f, 1});
    }
    material->SetVector("_MainTex_ST", {0.5f, 0.5f, 0, 0});
    for (const engine::Ref<engine::MeshRenderer>& renderer : swatch.GetComponentsInChildren<engine::MeshRenderer>(true))
        renderer->material = material;
    place.euler = ugl;
    place.Place();
}

void ButtonObj::OnFrame() {
    if (!cvet || !turning) return;
    engine::Object* swatch = obj.TryGet();
    if (!swatch) return;
    ugl.y += kSwatchTurnSpeed * static_cast<float>(engine::Runtime::Current().Time().DeltaTime());
    if (auto place = swatch->GetComponent<WidgetModel>()) place->euler = ugl;
}

void ButtonObj::Visible() { turning = true; }
void ButtonObj::Invisible() { turning = false; }

void ButtonObj::FrameToThis() {
    if (engine::Object* frame = plashka.TryGet()) FrameOn(*frame, GetObject());
}

void ButtonObj::Button() {
    MyFramework::GameConstants::PlayPressButtonSound();
    if (MonstrChange* shaper = MonstrChange::monstrChange.TryGet()) shaper->Button(num);
    FrameToThis();
    Cube::butt = engine::Ref<ButtonObj>(this);
}

void ButtonObj::MonstrButt() {
    MyFramework::GameConstants::PlayPressButtonSound();
    if (MonstrChange* shaper = MonstrChange::monstrChange.TryGet()) shaper->SmenaMateriala(num);
    if (!plashka.Alive()) plashka = GetWorld().Find(kFrameName);
    FrameToThis();
}

void ButtonObj::CvetButton() {
    MyFramework::GameConstants::PlayPressButtonSound();
    engine::Object* panel = sv.TryGet();
    if (!panel) panel = GetWorld().Find("PanelChar").TryGet();
    if (!panel) return;
    if (auto properties = panel->GetComponent<Svoictva>()) properties->SmenaMater0(num);
}

}  // namespace vantrel::editor

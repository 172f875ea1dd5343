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
#include "editor/parts/catalogue_preview.h"
#include "editor/parts/editor_links.h"
#include "editor/parts/placed_part.h"
#include "engine/input/input_system.h"
#include "engine/input/key_codes.h"
#include "engine/physics2d/rigidbody2d.h"
#include "engine/physics3d/collider.h"
#include "engine/physics3d/rigidbody3d.h"
#include "engine/render/bounds.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/skinned_mesh_renderer.h"
#include "engine/runtime/runtime.h"
#include "engine/scene/world.h"
#include "engine/ui/keyboard_focus.h"
#include "framework/core/game_constants.h"
#include "framework/ui-effects/canvas_scaling.h"
#include "platform/log/log_sink.h"

#include <algorithm>
#include <glm/gtc/quaternion.hpp>
#include <optional>

namespace vantrel::editor {

namespace {

constexpr Colour kModelGrey{0.9f, 0.9f, 0.9f, 1};
constexpr float kModelAnimationSpeed = 0.5f;
constexpr float kStillPose = 0.5f;
/// Where a part taken from a ring by the keys lands first, in the body's own space: on its right
/// flank a little above the middle, from where the arrows move it on.
constexpr glm::vec3 kKeysLanding{0.55f, 0.1f, 0.0f};

/// The share of its disc a part model may take at rest (its clip opens jaws and fans wider).
constexpr float kDiscFill = 0.6f;

/// Whether `button`'s press this frame came from Enter or Space on its keyboard focus.
bool SubmittedByKeys(const engine::Object& button) {
    const engine::Ref<engine::ui::Selectable> focused = engine::ui::KeyboardFocus::Focused();
    const engine::InputSystem* system = engine::InputSystem::Current();
    if (!focused || &focused->GetObject() != &button || system == nullptr) return false;
    const engine::InputState& input = system->State();
    return input.KeyDown(engine::KeyFromName("return")) || input.KeyDown(engine::KeyFromName("keypadenter")) ||
           input.KeyDown(engine::KeyFromName("space"));
}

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
    // A long part (a tail, a trunk) shrinks to stay within its disc.
    const std::optional<engine::Bounds> box = ModelMeshBox(model);
    const glm::vec3 size = box ? box->max - box->min : glm::vec3(0.0f);
    const float extent = std::max({size.x, size.y, size.z});
    if (rect && extent > 0.0f)
        scale = std::min(scale, kDiscFill * rect->sizeDelta.x * MyFramework::MyScaleCanvas::scaleCanvas / extent);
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
    // The middle of the model, not its root, sits on the middle of the disc.
    if (!unical && box) {
        const glm::vec3 middle = glm::mat3_cast(engine::EulerToRotation(place.euler)) * box->Centre();
        place.offset = {-middle.x * place.unitSize, -middle.y * place.unitSize, 0.0f};
    }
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
    // The keyboard has no preview to press: a second Enter on the button takes its part.
    if (SubmittedByKeys(GetObject()) && TakeShownPart()) return;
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

bool ButtonObj::TakeShownPart() {
    Svoictva* panel = Svoictva::sv.TryGet();
    ChastiTelaScene* catalogue = chasti.TryGet();
    if (panel == nullptr || catalogue == nullptr || num < 0 || static_cast<std::size_t>(num) >= catalogue->obj.size())
        return false;
    engine::Object* preview = panel->objChast0.TryGet();
    Spawn* spawn = preview ? preview->GetComponent<Spawn>().TryGet() : nullptr;
    if (spawn == nullptr || spawn->obj != catalogue->obj[static_cast<std::size_t>(num)]) return false;
    Cube* part = spawn->Press();
    if (part == nullptr) return true;
    // No finger holds it: it lands on the flank as if dropped there, and the arrows move it on.
    part->nagatie = false;
    engine::Object* body = EditorLinks::PartsParent(GetWorld());
    const glm::vec3 landing = body ? body->transform.TransformPoint(kKeysLanding) : kKeysLanding;
    part->GetObject().transform.SetPosition(landing);
    // The arrows are the part's from now on (and a drop that misses the body reopens the preview
    // as a tap would).
    engine::ui::KeyboardFocus::Clear();
    part->Nudge({0, 0});
    part->EndNudge();
    return true;
}

}  // namespace vantrel::editor

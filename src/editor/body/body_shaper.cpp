/*
 * Reshapes the creature's body in the editor from its length and width sliders, and handles the
 * touches, colours and part previews that go with it. The sliders write only targets (`dl`, `r`);
 * each late frame LateStep moves the shown values (`dl0`, `r0`) toward them and, when something
 * changed, rebuilds the mesh once through Transformation2. That step anchors the placed parts to
 * the old surface first and carries them to the new one afterwards. Segment selection shares the
 * width slider with the body, so OnSkelet and Shirina guard against calling into each other's
 * effects. Button stands apart: it turns a catalogue template into a display-only preview.
 */
#include "editor/body/body_shaper.h"

#include "creature/materials/creature_animation_controller.h"
#include "creature/materials/creature_materials.h"
#include "creature/model/creature_record.h"
#include "creature/scene/part_catalogue_scene.h"
#include "editor/menus/menu_category.h"
#include "editor/menus/shown_model.h"
#include "editor/menus/widget_place.h"
#include "editor/panels/part_panel_controller.h"
#include "editor/panels/part_properties_panel.h"
#include "editor/parts/catalogue_preview.h"
#include "editor/parts/placed_part.h"
#include "editor/scene/editor_setup.h"
#include "editor/scene/pointer_pick.h"
#include "engine/physics2d/rigidbody2d.h"
#include "engine/physics3d/collider.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/sprite_renderer.h"
#include "engine/runtime/runtime.h"
#include "engine/scene/world.h"
#include "engine/ui/slider.h"
#include "framework/core/game_constants.h"
#include "framework/ui-effects/canvas_scaling.h"
#include "platform/log/log_sink.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <vector>

#include <glm/geometric.hpp>

namespace vantrel::editor {

namespace {

// Smaller than the gap between neighbouring floats from 0.2 to 1, the range Dlina sets, so any
// difference in length counts as a change.
constexpr float kLengthEpsilon = 1e-9f;
// One slider step changes a width by 1/255, about 0.0039, so even a single step is above this
// limit.
constexpr float kWidthEpsilon = 0.001f;
// Per second. At a frame time of 0.016 the largest step is about 4800, far more than the whole
// length range, so the shown length reaches its target in one frame.
constexpr float kLengthRate = 300000.3f;
constexpr float kWidthRate = 1000000.25f;
/// `teloChange` stays set this many frames (counted before the increment) after the last change.
constexpr std::int32_t kSettleFrames = 5;
constexpr float kSliderEpsilon = 0.0001f;
constexpr Colour kHandleColour{1, 1, 1, 0.5f};
constexpr Colour kSelectedHandleColour{1, 1, 1, 0.95f};
constexpr glm::vec3 kPanelsAside{500, 0, 0};

// Never overshoots: from 0.2 to 1 with a step of 0.5 it gives 0.7, then exactly 1. `maxStep` must
// not be negative.
float MoveToward(float from, float to, float maxStep) {
    if (std::fabs(to - from) <= maxStep) return to;
    return from + (to > from ? maxStep : -maxStep);
}

/// A part on the body and the body vertex nearest to it as seen from the front, taken before a
/// reshape: the part keeps
/// its place on the surface by moving as that vertex moves (the tail and the mouth with the
/// body's ends, a flank part with its flank).
struct PartAnchor {
    engine::Ref<Cube> part;
    // Index into the list BodySurface returns. It means the same point before and after a reshape
    // only while the mesh keeps its vertex order.
    std::size_t vertex = 0;
    // World position of that vertex before the reshape; CarryParts subtracts it from the new one.
    glm::vec3 was{0.0f};
};

/// The body's vertices where they stand in the world now.
std::vector<glm::vec3> BodySurface(const NewBehaviourScript1& deformer) {
    std::vector<glm::vec3> surface;
    // Without a mesh the list is empty; AnchorParts then anchors nothing and CarryParts has
    // nothing to move.
    if (!deformer.q) return surface;
    const glm::mat4 toWorld = deformer.GetObject().transform.LocalToWorld();
    surface.reserve(deformer.q->Vertices().size());
    for (const engine::Vertex& vertex : deformer.q->Vertices()) surface.emplace_back(toWorld * glm::vec4(vertex.position, 1.0f));
    return surface;
}

/// Anchors every main part placed on the body under `root` (a part that a shape change took off
/// the body stays anchored, so the next change can bring it back); a part in a finger's hold or
/// never placed is left to its own snapping.
std::vector<PartAnchor> AnchorParts(engine::Object& root, const std::vector<glm::vec3>& surface) {
    std::vector<PartAnchor> anchors;
    if (surface.empty()) return anchors;
    for (const engine::Ref<Cube>& part : root.GetComponentsInChildren<Cube>(false)) {
        if (!part->glav || part->nagatie || !(part->installed || part->firstInstall) || part->GetObject().BeingDestroyed())
            continue;
        const glm::vec3 at = part->GetObject().transform.Position();
        std::size_t nearest = 0;
        float best = std::numeric_limits<float>::max();
        for (std::size_t v = 0; v < surface.size(); ++v) {
            // Nearest as the body is seen from the front: the parts snap along the view.
            const glm::vec2 d = glm::vec2(surface[v]) - glm::vec2(at);
            // The squared distance ranks the vertices just as the distance would, without a square
            // root: an offset of (3, 4) gives 25. On a tie the vertex with the lower index stays.
            const float distance = glm::dot(d, d);
            if (distance < best) {
                best = distance;
                nearest = v;
            }
        }
        anchors.push_back({part, nearest, surface[nearest]});
    }
    return anchors;
}

/// Moves each anchored part in the body's plane as far as its vertex moved; the parts then snap
/// onto the new surface while the shape settles.
void CarryParts(const std::vector<PartAnchor>& anchors, const std::vector<glm::vec3>& surface) {
    for (const PartAnchor& anchor : anchors) {
        Cube* part = anchor.part.TryGet();
        // The part may have been destroyed, or the mesh may have fewer vertices, since the anchor
        // was taken.
        if (!part || anchor.vertex >= surface.size()) continue;
        const glm::vec3 moved = surface[anchor.vertex] - anchor.was;
        // A part whose vertex stayed put is left alone, so `chastUpdate` is not raised for it.
        if (std::fabs(moved.x) < 1e-6f && std::fabs(moved.y) < 1e-6f) continue;
        engine::Transform& transform = part->GetObject().transform;
        const glm::vec3 at = transform.Position();
        // Depth is kept. If the vertex goes from (1, 0) to (1.2, 0.1), a part at (1.1, 0.3, -2)
        // goes to (1.3, 0.4, -2).
        transform.SetPosition({at.x + moved.x, at.y + moved.y, at.z});
        part->chastUpdate = true;
    }
}

float FrameTime() { return static_cast<float>(engine::Runtime::Current().Time().DeltaTime()); }

/// Tints every renderer under `object`: a sprite by its colour, anything else by its material's.
void SetRendererColour(engine::Object& object, std::string_view name, Colour colour) {
    for (const engine::Ref<engine::RendererComponent>& renderer :
         object.GetComponentsInChildren<engine::RendererComponent>(true)) {
        // `name` matters only for renderers with a material; a sprite takes the colour directly.
        if (auto* sprite = dynamic_cast<engine::SpriteRenderer*>(renderer.TryGet())) {
            sprite->colour = colour;
        } else if (renderer->material) {
            renderer->material->SetColour(name, colour);
        }
    }
}

}  // namespace

// ---- Life

void MonstrChange::OnCreated() {
    monstrChange = engine::Ref<MonstrChange>(this);
    if (engine::ui::RectTransform* icon = helperIcon.TryGet()) {
        helperStartPosition = icon->GetObject().transform.Position();
        const glm::vec3 local = icon->GetObject().transform.LocalPosition();
        startMag = glm::length(local);
    }
}

void MonstrChange::OnStart() {
    sv0 = GetWorld().Find("PanelChar");
    if (engine::Object* body = GetWorld().Find(kBodyObjectName).TryGet()) {
        if (!nbs) nbs = body->GetComponent<NewBehaviourScript1>();
    }
    // A handle without a Number leaves its slot empty, and DlinaChange then does not move it.
    for (std::size_t i = 0; i < sk.size(); ++i) {
        if (engine::Object* handle = sk[i].TryGet()) skNum[i] = handle->GetComponent<Number>();
    }
}

void MonstrChange::OnDestroyed() {
    materialCache.Clear(false);
    // Cleared only while it still points here, so destroying an old shaper does not unset a newer
    // one.
    if (monstrChange.TryGet() == this) monstrChange.Reset();
}

// ---- The frame

void MonstrChange::OnLateFrame() { LateStep(Spauwn::creatureTeloData); }

void MonstrChange::LateStep(CreatureTeloData& creatureTeloData) {
    if (teloChange) {
        // The counter is compared before it is raised: after a change it reads 0 to 5 on the next
        // six frames, and on the seventh it reads 6 and the flag drops. Each further change starts
        // it again from 0.
        if (teloChangeTemp++ > kSettleFrames) {
            teloChange = false;
            teloChangeTemp = 0;
        }
    }
    if (MouseButton::push) {
        if (engine::Object* picked = MouseButton::obj.TryGet()) {
            const std::int32_t handle = Skel(*picked);
            engine::Object* hint = helperIcon.TryGet() ? &helperIcon->GetObject() : nullptr;
            if (picked == o.TryGet()) {
                ClickOnMonstr();
            } else if (hint && picked == hint) {
                DragHelperTouch();
            } else if (handle >= 0) {
                // Must run before the loop below, which compares against the `numSk` set here. The
                // other handles go to layer 0 and the chosen one keeps its layer.
                OnSkelet(handle, creatureTeloData, false);
                MyFramework::GameConstants::PlayPressButtonSound();
                for (std::size_t i = 0; i < sk.size(); ++i) {
                    if (engine::Object* other = sk[i].TryGet(); other && static_cast<std::int32_t>(i) != numSk)
                        other->SetLayer(0);
                }
            } else {
                // A touch on anything else ends the segment selection: the handles are hidden and
                // the body's collider is switched on again. A touch that picked no object does not
                // get this far.
                for (const engine::Ref<engine::Object>& other : sk) {
                    if (engine::Object* object = other.TryGet()) object->SetLayer(0);
                }
                ViewSkelet(false);
            }
        }
    }
    if (helperActive && MouseButton::up) DragHelperTouchUp();
    Transformation(creatureTeloData);
    // The mesh is rebuilt in the first two frames whatever happens.
    if (!init) {
        // Raised after Transformation has run, so the forced rebuild takes place on the next
        // frame; the second flag adds one more on the frame after that.
        init = true;
        change = true;
    } else if (!init2) {
        init2 = true;
        change = true;
    }
}

std::int32_t MonstrChange::Skel(const engine::Object& picked) const {
    for (std::size_t i = 0; i < sk.size(); ++i) {
        if (sk[i].TryGet() == &picked) return static_cast<std::int32_t>(i);
    }
    return -1;
}

void MonstrChange::Transformation(CreatureTeloData& creatureTeloData) {
    // Length and all widths are advanced first and only raise `change`, so however many of them
    // moved, the mesh is rebuilt once per frame.
    Dlina0();
    for (std::int32_t i = 0; i < kSegments; ++i) Shirina0(i, creatureTeloData);
    if (change) {
        Transformation2(creatureTeloData);
        change = false;
    }
}

void MonstrChange::Dlina0() {
    if (std::fabs(dl0 - dl) <= kLengthEpsilon) {
        dl0 = dl;
        return;
    }
    teloChange = true;
    teloChangeTemp = 0;
    dl0 = MoveToward(dl0, dl, kLengthRate * FrameTime());
    change = true;
}

void MonstrChange::Shirina0(std::int32_t i, CreatureTeloData& creatureTeloData) {
    const auto k = static_cast<std::size_t>(i);
    if (std::fabs(r0[k] - r[k]) > kWidthEpsilon) {
        teloChange = true;
        teloChangeTemp = 0;
        r0[k] = MoveToward(r0[k], r[k], kWidthRate * FrameTime());
        change = true;
    } else {
        r0[k] = r[k];
    }
    if (engine::Object* handle = sk[k].TryGet()) handle->transform.SetLocalScale({r0[k], 1, 1});
    // Written every frame, changed or not, so a width put directly into the data lasts only until
    // the next step; to last, it has to go into `r` and `r0`.
    creatureTeloData.force[k] = r0[k];
}

void MonstrChange::Transformation2(CreatureTeloData& creatureTeloData) {
    NewBehaviourScript1* shaped = nbs.TryGet();
    // Taken before DlinaChange and Deform2, which alter the surface. Anchors taken later would
    // measure no movement and the parts would stay behind.
    const std::vector<PartAnchor> anchors = shaped ? AnchorParts(GetObject(), BodySurface(*shaped)) : std::vector<PartAnchor>{};
    DlinaChange(dl0, creatureTeloData);
    for (std::size_t k = 0; k < sk.size(); ++k) {
        if (engine::Object* handle = sk[k].TryGet()) handle->transform.SetLocalScale({r0[k], 1, 1});
        creatureTeloData.force[k] = r0[k];
    }
    if (NewBehaviourScript1* deformer = nbs.TryGet()) {
        deformer->Deform2(creatureTeloData.koefNow, creatureTeloData.force, creatureTeloData);
        deformer->ReColc();
        // Reads the surface again, now in its new shape, and moves each anchored part by the
        // difference.
        CarryParts(anchors, BodySurface(*deformer));
    }
}

void MonstrChange::DlinaChange(float a, CreatureTeloData& creatureTeloData) {
    nowLengthCreature = a;
    if (NewBehaviourScript1* deformer = nbs.TryGet()) {
        deformer->Dlina(a, creatureTeloData);
        deformer->dl = a;
    }
    for (std::size_t k = 0; k < sk.size(); ++k) {
        Number* number = skNum[k].TryGet();
        engine::Object* moved = number ? number->trans.TryGet() : nullptr;
        if (!moved) continue;
        if (k >= kHandleHiddenBelow.size()) continue;  // handles 4 and 5 always show where the scene put them
        // Each of these handles has its own shortest length: below it the handle goes to the
        // hidden place, at or above it to its shown height.
        const bool hidden = a < kHandleHiddenBelow[k];
        moved->transform.SetLocalPosition({hidden ? kHandleHiddenX : 0.0f, hidden ? kHandleHiddenY : kHandleShownY[k], 0});
    }
    skY = 0;
    if (engine::Object* overlay = skelet.TryGet()) {
        const glm::vec3 at = overlay->transform.LocalPosition();
        // Shifts the handle overlay with the length: 0 at length 1, and (1 - 0.5) * 2 = 1 at
        // length 0.25. The length must not be negative because of the root.
        overlay->transform.SetLocalPosition({at.x, (1 - std::sqrt(a)) * 2, -1.5f});
    }
}

// Tells whether a shape change is still under way. An index outside the segments asks about the
// length alone. The tolerance is coarser than a slider step: two width steps, about 0.0078, still
// count as arrived.
bool MonstrChange::Proverka(std::int32_t i) const {
    if (i < 0 || i >= kSegments) return std::fabs(dl - dl0) > 0.01f;
    const auto k = static_cast<std::size_t>(i);
    return std::fabs(r[k] - r0[k]) > 0.01f || std::fabs(dl - dl0) > 0.01f;
}

// ---- Sliders

void MonstrChange::SwitchColliderOn() {
    if (engine::Collider* collider = creatureCollider.TryGet()) collider->SetEnabled(true);
}

void MonstrChange::Dlina(float value) {
    SwitchColliderOn();
    const auto b = static_cast<float>(SliderByte(value));
    // Maps the byte to a length from 0.2 to 1: 0 gives 0.2, 51 gives 0.36 and 255 gives 1. Only
    // the target is set here; the mesh follows in LateStep, while the material is rebuilt at once.
    dl = b / 255.0f * 0.8f + 0.2f;
    material.dl = dl;
    RebuildMaterial();
}

void MonstrChange::Shirina(float value) {
    if (!skipColliderControll) SwitchColliderOn();
    // Gives a width from 0.5 to 1.5; a byte of 51 gives 0.7. OnSkelet uses the inverse to place
    // the slider.
    const float w = static_cast<float>(SliderByte(value)) / 255.0f + 0.5f;
    const auto k = static_cast<std::size_t>(std::clamp(numSk, 0, kSegments - 1));
    r[k] = w;
    if (TeloParameters::IsPlain(w)) {
        // No byte gives exactly 1 (127 gives about 0.998, 128 about 1.002), so a width that counts
        // as plain is set to 1 and the slider moved to its rest.
        r[k] = 1;
        CubeC* controller = CubeC::cubeC.TryGet();
        engine::ui::Slider* slider = controller ? controller->sliderShirinaCreature.TryGet() : nullptr;
        // Setting the slider can lead back into this method, so it is set only while it is off its
        // rest position; that ends the round trip.
        if (slider && std::fabs(slider->Value() - kWidthSliderRest) > kSliderEpsilon) slider->SetValue(kWidthSliderRest);
    }
}

// ---- Segments and the skeleton

void MonstrChange::ViewSkelet(bool view) {
    for (const engine::Ref<engine::RendererComponent>& renderer : skelets) {
        if (engine::RendererComponent* shown = renderer.TryGet()) shown->SetEnabled(view);
    }
    // The body's collider is off while the handles show, so that it does not take the touches
    // meant for them.
    if (engine::Collider* collider = creatureCollider.TryGet()) collider->SetEnabled(!view);
}

void MonstrChange::OnSkelet(std::int32_t i, CreatureTeloData& creatureTeloData, bool skipClick) {
    // ClickOnMonstr comes back here through ShowBodyParameters, which passes true for `skipClick`;
    // without that the calls would never end. It also selects the body's default segment, so
    // `numSk` has to be set after it.
    if (!skipClick) ClickOnMonstr();
    ViewSkelet(true);
    numSk = std::clamp(i, 0, kSegments - 1);
    // Moving the slider can call Shirina, which would switch on the body collider that ViewSkelet
    // has just switched off. The flag holds that back for this one call.
    skipColliderControll = true;
    CubeC* controller = CubeC::cubeC.TryGet();
    if (engine::ui::Slider* slider = controller ? controller->sliderShirinaCreature.TryGet() : nullptr)
        slider->SetValue((creatureTeloData.force[static_cast<std::size_t>(numSk)] - 0.5f) * 255.0f);
    skipColliderControll = false;
    for (std::size_t k = 0; k < sk.size(); ++k) {
        if (engine::Object* handle = sk[k].TryGet())
            SetRendererColour(*handle, "_Color", static_cast<std::int32_t>(k) == numSk ? kSelectedHandleColour : kHandleColour);
    }
}

void MonstrChange::ClickOnMonstr() {
    ShowBodyParameters();
    if (engine::Object* menu = GetWorld().Find("MonstrParam").TryGet()) {
        if (auto category = menu->GetComponent<Category>()) category->ButtPar();
    }
}

void MonstrChange::ShowBodyParameters() {
    if (engine::Object* panel = sv0.TryGet()) {
        if (auto properties = panel->GetComponent<Svoictva>()) properties->obj0.Reset();
    }
    Svoictva::posC = Svoictva::pos0 - kPanelsAside;
    Svoictva::pos = kPanelsAside;
    Svoictva::posSlM = Svoictva::pos0;
    ViewSkelet(true);
    OnSkelet(kBodyTapSegment, Spauwn::creatureTeloData, true);
}

// Clears `init` but not `init2`, so the next frame rebuilds because of `change` and the one after
// because of `init`.
void MonstrChange::Reset() {
    ViewSkelet(false);
    init = false;
    change = true;
    teloChange = true;
}

// ---- The selected part

void MonstrChange::ChangeHasMirror() {
    Svoictva* panel = Cube::svo.TryGet();
    Cube* part = panel ? panel->obj.TryGet() : nullptr;
    if (!part) return;
    part->ChangeHasMirror();
    if (engine::ui::Toggle* toggle = mirrorPart.TryGet())
        toggle->SetIsOnWithoutNotify(part->hasMirror == static_cast<std::uint8_t>(ChastParameters::Mirror::Mirror));
}

void MonstrChange::DragHelperTouch() {
    Svoictva* panel = Cube::svo.TryGet();
    Cube* selected = panel ? panel->obj.TryGet() : nullptr;
    if (!selected) return;
    // The drag works on the main part: when the selected one is not main, its `childCube` is taken
    // instead.
    Cube* part = selected->glav ? selected : selected->childCube.TryGet();
    if (!part) return;
    helperActive = true;
    part->PressOnCube(true);
}

void MonstrChange::DragHelperTouchUp() {
    Svoictva* panel = Cube::svo.TryGet();
    Cube* selected = panel ? panel->obj.TryGet() : nullptr;
    Cube* part = selected ? (selected->glav ? selected : selected->childCube.TryGet()) : nullptr;
    // Lowered before the check for a part, so the drag also ends when the part has gone in the
    // meantime.
    helperActive = false;
    if (!part) return;
    part->SetHelper(true);
    part->needUpdatePosition = true;
}

// ---- Body material

void MonstrChange::RebuildMaterial() {
    // Without installed materials the body keeps its present look, but the changed values stay in
    // `material` for a later rebuild.
    if (!CreatureMaterials::Installed()) return;
    std::shared_ptr<engine::Material> built = CreatureMaterials::Current().GetMaterialTelo(material, materialCache, true, true);
    engine::Object* body = o.TryGet();
    if (!body || !built) return;
    if (auto renderer = body->GetComponent<engine::RendererComponent>()) renderer->material = built;
}

void MonstrChange::RecolourParts() {
    for (const engine::Ref<Cube>& part : GetObject().GetComponentsInChildren<Cube>(true)) part->SetColorChast(false);
}

void MonstrChange::SmenaMateriala(std::int32_t n) {
    material.texture = n;
    RebuildMaterial();
    numMater = n;
    RecolourParts();
}

void MonstrChange::ChangeScale(float scale) {
    material.scale = scale;
    RebuildMaterial();
    Scale = scale;
}

void MonstrChange::ChangeAlpha(float alpha) {
    material.alpha = alpha;
    RebuildMaterial();
    Alpha = alpha;
}

void MonstrChange::ChangeColor(Colour col) {
    if (colorNum != 0) {
        Color2 = col;
    } else {
        Color1 = col;
        // Set before the parts are recoloured, so the new main colour is already in place for
        // them. Changing the second colour leaves the parts alone.
        material.mainColor = Color1;
        RecolourParts();
    }
    material.mainColor = Color1;
    material.color = Color2;
    RebuildMaterial();
    ShowBodySwatches();
}

void MonstrChange::ShowBodySwatches() {
    engine::Object* swatches = GetWorld().Find("ColorsM").TryGet();
    if (!swatches) return;
    for (const engine::Ref<engine::MeshRenderer>& mesh : swatches->GetComponentsInChildren<engine::MeshRenderer>(true)) {
        if (!mesh->material) continue;
        mesh->material->SetColour("_Color", Color1);
        mesh->material->SetColour("_DopColor", Color2);
        mesh->material->SetColour("_Color2", Color2);
    }
}

// ---- The catalogue preview

void MonstrChange::Button(std::int32_t id) {
    // `id` is used directly as an index from 0, unlike the part ids from 1 that objData takes. The
    // catalogue set on this object is preferred, and the process-wide one is the last resort.
    ChastiTelaScene* catalogue = chastiTela.TryGet() ? chastiTela.TryGet() : chasti.TryGet();
    if (!catalogue) catalogue = ChastiTelaScene::chasti.TryGet();
    if (!catalogue || id < 0 || static_cast<std::size_t>(id) >= catalogue->obj.size() ||
        !catalogue->obj[static_cast<std::size_t>(id)]) {
        platform::LogWarning("editor", "no catalogue template to preview for index " + std::to_string(id));
        return;
    }
    Svoictva* panel = Svoictva::sv.TryGet();
    if (!panel) {
        if (engine::Object* found = GetWorld().Find("PanelChar").TryGet()) panel = found->GetComponent<Svoictva>().TryGet();
    }
    // The preview shows the part in its own default colours, never the remembered ones.
    RememberedColours kept = RememberedColours::TakeAndClear();
    engine::Object& templ = catalogue->obj[static_cast<std::size_t>(id)].Get();
    engine::Object& preview = engine::Instantiate(templ);
    preview.SetActive(true);
    Cube* part = preview.GetComponent<Cube>().TryGet();
    if (panel) {
        panel->objChast = preview.SelfRef();
        panel->smena = true;
        panel->obj = part ? engine::Ref<Cube>(part) : engine::Ref<Cube>();
        panel->magaz = true;
    }
    Svoictva::sdvigfl = part ? part->iconSdvig : 0.0f;
    if (part) part->SetColorChast(true);
    DetachAnimationAction(preview);

    Renderers* groups = preview.GetComponentInChildren<Renderers>(true).TryGet();
    // Saved because the field is set to -1 before the materials are applied, while the rotation
    // below still depends on the original value: 180 degrees for 0 or more, otherwise 0.
    const std::int32_t decal = groups ? groups->decal : -1;
    if (groups && part && CreatureMaterials::Installed()) {
        groups->decal = -1;
        groups->SetMaterials(part->materialsKey, {}, part->materialCache, true, CreatureMaterials::Current());
    }
    const float iconScale = part ? part->iconScale : 1.0f;
    preview.transform.SetPosition(kFarAway);
    preview.transform.SetLocalEulerAngles({decal < 0 ? 0.0f : 180.0f, 90, 0});
    preview.transform.SetLocalScale(glm::vec3(0.4f * iconScale * MyFramework::MyScaleCanvas::scaleCanvas));

    const PartBox box = part ? part->vantrel::Cube::box : PartBox{};
    // The touch box is made larger than the part: a size of (1, 1, 2) becomes (1, 2, 3).
    preview.AddComponent<engine::Collider>(
        engine::physics3d::BoxShape{box.center, {box.size.x, 2 * box.size.y, 1.5f * box.size.z}});
    auto& spawn = preview.AddComponent<Spawn>();
    // Points at the template, not at the preview, which loses its part component below.
    spawn.obj = templ.SelfRef();

    if (part) part->Svoistva();
    if (engine::ui::RectTransform* remove = Svoictva::delete_.TryGet()) SetLocalPositionOf(remove->GetObject(), {9000, -75, 0});
    if (engine::ui::RectTransform* upgrade = Svoictva::upgt.TryGet()) SetLocalPositionOf(upgrade->GetObject(), {50000, -75, 0});
    if (auto controller = preview.GetComponentInChildren<AnimationController>(true)) controller->AnimationSpeed(0.5f);
    spawn.MonstrLevel = part ? part->MonstrLevel : 0;
    if (part) part->SetDefaultMaterial();

    // Removed only after everything above has read it. Without its part component and 2D bodies
    // the preview is a mere display object that 2D physics cannot move.
    if (part) engine::DestroyImmediate(*part);
    for (const engine::Ref<engine::Rigidbody2D>& body : preview.GetComponentsInChildren<engine::Rigidbody2D>(true))
        engine::DestroyImmediate(*body);
    kept.Restore();
}

}  // namespace vantrel::editor

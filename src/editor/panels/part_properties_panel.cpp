// The part panel: its slide out and back in on a change of selection, its refill, and the edits
// of the selected part's appearance keys.
//
//   1. Sliding and refilling (OnFrame, StartSlideOut, Refill)
//   2. Slot buttons (Cveta)
//   3. Key edits, copy and paste, remembered colours
#include "editor/panels/part_properties_panel.h"

#include "creature/materials/renderers.h"
#include "editor/body/body_shaper.h"
#include "editor/menus/menu_category.h"
#include "editor/menus/widget_place.h"
#include "editor/panels/colour_sliders.h"
#include "editor/panels/part_panel_controller.h"
#include "editor/parts/placed_part.h"
#include "engine/scene/world.h"
#include "framework/ui-effects/canvas_scaling.h"
#include "platform/log/log_sink.h"

#include <algorithm>
#include <glm/gtc/quaternion.hpp>
#include <optional>

namespace vantrel::editor {

namespace {

/// How far the panels slide out of view, in canvas units.
constexpr float kSlide = 500.0f;
/// Past this x the panel is out of view and is refilled.
constexpr float kRefillX = 480.0f;
constexpr float kEaseRate = 16.0f;
constexpr glm::vec3 kPanelIn{0.0f, 0.0f, -22.0f};
constexpr glm::vec3 kPanelOut{kSlide, 0.0f, 0.0f};
constexpr float kFrameY = -115.0f;
constexpr float kBackdropZ = -4.0f;
/// The share of the preview frame the part's longest side takes (its clip opens jaws and fans
/// wider), and how far the part stands in front of the frame toward the camera (world units).
constexpr float kPreviewFill = 0.6f;
constexpr float kPreviewLift = 0.5f;
/// World units the preview moves right per unit of its part's icon offset (times the canvas scale).
constexpr float kIconShift = 0.045f;
/// The stored form of a contour width: the parts keep it times this.
constexpr float kContourStored = 0.99f;

glm::vec3 Out(glm::vec3 rest) { return rest - glm::vec3(kSlide, 0.0f, 0.0f); }

/// Hangs the catalogue preview in front of the preview frame, its middle on the frame's middle
/// and its longest side a share of the frame, in the turn it was given: the frame is a widget of
/// the camera-space canvas, whose world transform is not where it is drawn, so the preview
/// follows the frame's drawn place.
void ShowPreview(engine::Object& preview, engine::Object& frame) {
    const glm::vec3 turn = preview.transform.LocalEulerAngles();
    const std::optional<engine::Bounds> box = ModelMeshBox(preview);
    const glm::vec3 size = box ? box->max - box->min : glm::vec3(1.0f);
    const float longest = std::max({size.x, size.y, size.z, 1e-3f});
    const auto frameRect = frame.GetComponent<engine::ui::RectTransform>();
    const float frameSize = frameRect ? std::min(frameRect->Rect().size.x, frameRect->Rect().size.y) : 100.0f;
    preview.SetParent(&frame, false);
    engine::Ref<WidgetModel> place = preview.GetComponent<WidgetModel>();
    if (!place) place = engine::Ref<WidgetModel>(&preview.AddComponent<WidgetModel>());
    place->unitSize = kPreviewFill * frameSize / longest;
    const glm::vec3 middle = box ? glm::mat3_cast(engine::EulerToRotation(turn)) * box->Centre() : glm::vec3(0.0f);
    place->offset = {-middle.x * place->unitSize, -middle.y * place->unitSize, 0.0f};
    place->lift = kPreviewLift;
    place->worldShiftX = Svoictva::sdvigfl * kIconShift * MyFramework::MyScaleCanvas::scaleCanvas;
    place->euler = turn;
    place->Place();
}

glm::vec3 PositionOf(const engine::ui::RectTransform& rect) {
    return {rect.anchoredPosition.x, rect.anchoredPosition.y, rect.GetObject().transform.LocalPosition().z};
}

void Place(engine::ui::RectTransform& rect, glm::vec3 position) {
    rect.anchoredPosition = {position.x, position.y};
    glm::vec3 local = rect.GetObject().transform.LocalPosition();
    local.z = position.z;
    rect.GetObject().transform.SetLocalPosition(local);
}

void EaseTowards(const engine::Ref<engine::ui::RectTransform>& rect, glm::vec3 target, float f) {
    if (!rect) return;
    const glm::vec3 p = PositionOf(*rect);
    Place(*rect, p + (target - p) * f);
}

engine::Ref<engine::ui::RectTransform> RectOf(const engine::Ref<engine::Object>& object) {
    return object ? object->GetComponent<engine::ui::RectTransform>() : nullptr;
}

}  // namespace

// ---- 1. Sliding and refilling

float Svoictva::EaseStep(float frameTime) { return std::clamp(frameTime * kEaseRate, 0.0f, 1.0f); }

void Svoictva::OnStart() {
    sv = engine::Ref<Svoictva>(this);
    slidersMonR = RectOf(slidersMon);
    slidersR = RectOf(sliders);
    thisR = GetObject().GetComponent<engine::ui::RectTransform>();
    toblackR = RectOf(toblack);
    if (slidersMonR) pos0 = PositionOf(*slidersMonR);
    pos = kPanelOut;
    posC = posSlM = Out(pos0);
    panel0Pos = {kFrameHiddenX, kFrameY, 0.0f};
}

void Svoictva::OnDestroyed() {
    if (sv.TryGet() == this) sv.Reset();
}

void Svoictva::StartSlideOut() {
    posC = Out(pos0);
    pos = kPanelOut;
    posSlM = Out(pos0);
    // The preview frame goes with the panel; a refill for a catalogue preview brings it back.
    panel0Pos.x = kFrameHiddenX;
    if (MonstrChange::monstrChange) MonstrChange::monstrChange->ViewSkelet(false);
}

void Svoictva::OnFrame() {
    if (!obj0 && MonstrChange::monstrChange && MonstrChange::monstrChange->helper &&
        MonstrChange::monstrChange->helper->GetObject().ActiveSelf())
        MonstrChange::monstrChange->helper->GetObject().SetActive(false);
    if (smena) {
        // A catalogue preview always refills: it brings a new model even when no part was selected.
        if (obj == obj0 && !magaz) smena = false;
        else StartSlideOut();
    }
    // The frame stands beside the panel only while the panel shows a catalogue preview in it: it
    // leaves when the preview became the part or went, and whenever the panel is sent away.
    const bool previewLive = previewShown && objChast0 && !objChast0->BeingDestroyed();
    panel0Pos.x = previewLive && pos.x == kPanelIn.x ? kFrameShownX : kFrameHiddenX;
    const float f = EaseStep(float(GetWorld().Time().DeltaTime()));
    EaseTowards(slidersMonR, posSlM, f);
    EaseTowards(slidersR, posC, f);
    EaseTowards(thisR, pos, f);
    EaseTowards(toblackR, panel0Pos, f);
    PlaceBackdrop();
    if (smena && thisR && thisR->anchoredPosition.x > kRefillX) Refill();
}

void Svoictva::PlaceBackdrop() {
    if (!black || !toblack) return;
    const glm::vec3 frame = toblack->transform.Position();
    black->transform.SetPosition({frame.x, frame.y, kBackdropZ});
}

void Svoictva::Refill() {
    if (fonIm) fonIm->sprite = normalRamka;
    previewShown = magaz;
    if (magaz) {
        magaz = false;
        posC = Out(pos0);
        panel0Pos.x = kFrameShownX;
    } else {
        if (obj && CubeC::cubeC) {
            const float scaleZ = obj->GetObject().transform.LocalScale().z;
            if (CubeC::cubeC->sliderObjSize)
                CubeC::cubeC->sliderObjSize->SetValueWithoutNotify(CubeC::SizeSliderOf(scaleZ, obj->iconScale));
            if (CubeC::cubeC->sliderObjPov) CubeC::cubeC->sliderObjPov->SetValueWithoutNotify(CubeC::RotationSliderOf(obj->pow));
        }
        posC = pos0;
        panel0Pos.x = kFrameHiddenX;
    }
    panel0Pos.y = kFrameY;
    panel0Pos.z = 0.0f;

    const auto show = [](const engine::Ref<engine::ui::Text>& control, const std::string& text) {
        if (control) control->SetText(text);
    };
    show(nameText, name0);
    show(sposobText, sposob);
    show(opisanText, opisan);
    show(cenaText, cena);
    show(reqLevelText, levelReqT);
    show(levelText, level);

    if (objChast0 && objChast0 != objChast) GetWorld().Destroy(*objChast0);
    objChast0 = objChast;
    pos = kPanelIn;
    PlaceBackdrop();
    if (objChast0 && toblack) ShowPreview(*objChast0, *toblack);
    posSlM = Out(pos0);
    smena = false;
    obj0 = obj;
    if (obj) {
        Cveta();
        if (fonIm) fonIm->sprite = obj->noLevel ? redRamka : normalRamka;
    }
}

// ---- 2. Slot buttons

void Svoictva::Cveta() {
    if (!obj) return;
    const engine::Ref<Renderers> groups = obj->renderers;
    const std::size_t count = groups ? groups->renderers.size() : 0;
    for (std::size_t i = 0; i < count && i < butt.size(); ++i)
        if (butt[i]) butt[i]->SetActive(!groups->renderers[i].renderer.empty());
    if (razdel) razdel->SetActive(count > 1);
    if (count <= 2)
        for (std::size_t i = count; i <= 2 && i < butt.size(); ++i)
            if (butt[i]) butt[i]->SetActive(false);
    engine::Ref<engine::Object> colourSliders = GetWorld().Find(Sliders::kObjectName);
    if (engine::Ref<Sliders> found = colourSliders ? colourSliders->GetComponent<Sliders>() : nullptr) found->CvetChast(1);
}

// ---- 3. Key edits, copy and paste, remembered colours

MaterialCollectionKey* Svoictva::CurrentKey() {
    if (!obj) return nullptr;
    std::vector<MaterialCollectionKey>& keys = obj->materialsKey;
    if (keys.empty()) return nullptr;
    // The slot may still name a slot of the part selected before, which had more keys.
    svetNum = std::clamp(svetNum, std::int32_t{1}, std::int32_t(keys.size()));
    return &keys[std::size_t(svetNum - 1)];
}

void Svoictva::Recolour() {
    if (obj) obj->SetColorChast(false);
}

void Svoictva::SmenaCveta(std::int32_t n) { svetNum = n; }

void Svoictva::ChangeMaterialTexture(std::int32_t n, std::int32_t y) {
    if (!obj) return;
    if (n == -1) n = 0;
    const auto setTexture = [n, y](Cube& part) {
        if (y >= 1 && std::size_t(y) <= part.materialsKey.size()) part.materialsKey[std::size_t(y - 1)].texture = n;
    };
    setTexture(*obj);
    if (obj->childCube) setTexture(*obj->childCube);
    Recolour();
}

void Svoictva::SmenaMater0(std::int32_t n) {
    if (!CurrentKey()) return;
    ChangeMaterialTexture(n, svetNum);
    SaveMaterials();
}

void Svoictva::SmenaMainCveta0(std::int32_t y, Colour col) {
    if (!obj || y < 1 || std::size_t(y) > obj->materialsKey.size()) return;
    MaterialCollectionKey& key = obj->materialsKey[std::size_t(y - 1)];
    (Cube::numCol != 0 ? key.color2 : key.color) = col;
    Recolour();
    SaveMaterials();
}

void Svoictva::SmenaMainCveta00(Colour col) {
    if (!CurrentKey()) return;
    SmenaMainCveta0(svetNum, col);
}

void Svoictva::SmenaMainScale(float s) {
    MaterialCollectionKey* key = CurrentKey();
    if (!key) return;
    key->scale = s;
    Recolour();
    SaveMaterials();
}

float Svoictva::GetMainScale() {
    const MaterialCollectionKey* key = CurrentKey();
    return key ? key->scale : 1.0f;
}

void Svoictva::SmenaContur(float c) {
    if (!obj) return;
    for (MaterialCollectionKey& key : obj->materialsKey) key.contur = c * kContourStored;
    Recolour();
    SaveMaterials();
}

float Svoictva::GetConture() {
    if (!obj || obj->materialsKey.empty()) return 0.0f;
    for (const MaterialCollectionKey& key : obj->materialsKey)
        if (key.contur > 0.01f) return key.contur / kContourStored;
    return obj->materialsKey.back().contur / kContourStored;
}

Colour Svoictva::GetMainColor(std::int32_t i) {
    const MaterialCollectionKey* key = CurrentKey();
    if (!key) return Colour{1, 1, 1, 1};
    return i != 0 ? key->color2 : key->color;
}

void Svoictva::CopyMaterial() {
    const MaterialCollectionKey* key = CurrentKey();
    if (!key) return;
    MaterialCollectionKey copy = MaterialCollectionKey::CopyOf(*key);
    copy.contur /= kContourStored;
    bufferMaterial = copy;
    if (pastButt) pastButt->SetActive(true);
}

void Svoictva::PastMaterial() {
    if (!bufferMaterial) return;
    MaterialCollectionKey* key = CurrentKey();
    if (!key) return;
    MaterialCollectionKey pasted = MaterialCollectionKey::CopyOf(*bufferMaterial);
    pasted.contur *= kContourStored;
    *key = pasted;
    for (MaterialCollectionKey& other : obj->materialsKey) other.contur = pasted.contur;
    Recolour();
    if (Category::lalstCat) Category::lalstCat->CvetButt();
}

void Svoictva::SaveMaterials() {
    if (!obj) return;
    const std::vector<MaterialCollectionKey> stored = obj->SetupContureToSave();
    if (obj->glaz && obj->onBody) Cube::glazM = stored;
    else if (obj->glaz) Cube::glazOnLegM = stored;
    else Cube::simlpeM = stored;
    const auto remember = [&stored](auto& list, auto matches, auto make) {
        for (auto& entry : list)
            if (matches(entry)) {
                entry.materials = stored;
                return;
            }
        list.push_back(make());
    };
    const TypeDetal kind = obj->typeDetal;
    const std::int32_t id = obj->id;
    remember(
        Cube::typeDetalMaterial, [kind](const TypeDetalMaterial& e) { return e.type == kind; },
        [&] {
            return TypeDetalMaterial{kind, stored};
        });
    remember(
        Cube::idDetalMaterial, [id](const IdDetalMaterial& e) { return e.id == id; },
        [&] {
            return IdDetalMaterial{id, stored};
        });
}

}  // namespace vantrel::editor

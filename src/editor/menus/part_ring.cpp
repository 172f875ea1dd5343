#include "editor/menus/part_ring.h"

#include "creature/materials/creature_materials.h"
#include "creature/scene/part_catalogue_scene.h"
#include "editor/menus/ring_button.h"
#include "editor/menus/widget_place.h"
#include "engine/scene/world.h"
#include "engine/ui/button.h"
#include "platform/log/log_sink.h"

#include <algorithm>
#include <cmath>
#include <string>

namespace vantrel::editor {

namespace {

constexpr float kRadiansToRingDegrees = 60.0f;  // a button's outward turn: theta x 60 + 90 degrees
constexpr float kButtonTurn = 90.0f;
constexpr float kDegreesToRadians = 3.14159265f / 180.0f;
/// Canvas units a ring button keeps clear of the screen's edges (its selection frame's rim).
constexpr float kEdgeMargin = 6.0f;
/// The smallest scale of a button past an edge: too small to see, yet its models, placed through
/// it, keep a transform that can be inverted.
constexpr float kLeastScale = 0.01f;

/// A copy of a ring button template under `ring`, active, at scale 1, named "name" + k.
engine::Object* NewRingButton(engine::Object& ring, const engine::Ref<engine::Object>& templ, std::size_t k) {
    engine::Object* original = templ.TryGet();
    if (!original) {
        platform::LogWarning("editor", "a ring has no button template");
        return nullptr;
    }
    engine::Object& button = engine::Instantiate(*original, &ring);
    button.SetName("name" + std::to_string(k));
    button.transform.SetLocalScale({1, 1, 1});
    button.SetActive(true);
    return &button;
}

}  // namespace

void RingLayout(engine::Object& ring, const std::vector<engine::Ref<engine::ui::RectTransform>>& buttons,
                const std::vector<glm::vec3>& restPositions) {
    const float z = ring.transform.LocalEulerAngles().z * kDegreesToRadians;
    const float c = std::cos(z), s = std::sin(z);
    const engine::Ref<engine::ui::RectTransform> parent = ring.GetComponent<engine::ui::RectTransform>();
    for (std::size_t k = 0; k < buttons.size() && k < restPositions.size(); ++k) {
        engine::ui::RectTransform* rect = buttons[k].TryGet();
        if (!rect) continue;
        const glm::vec3 rest = restPositions[k];
        const glm::vec2 at{rest.x * c - rest.y * s, rest.x * s + rest.y * c};
        rect->anchoredPosition = at;
        // The ring's centre is the screen's lower left corner: a button that the turn brings near
        // the left or lower edge shrinks so that it stays whole on the screen, down to a dot
        // past the edge.
        const float reach = rect->sizeDelta.x * 0.5f + kEdgeMargin;
        const float fit = reach > 0.0f ? std::clamp(std::min(at.x, at.y) / reach, kLeastScale, 1.0f) : 1.0f;
        const auto press = rect->GetObject().GetComponent<engine::ui::Button>();
        const float pressed = press && press->IsPressed() ? press->pressedScale : 1.0f;
        rect->GetObject().transform.SetLocalScale({fit * pressed, fit * pressed, 1.0f});
        // A button shrunk to a dot past the edge takes no keyboard focus: its frame would be a dot
        // too. The arrows turn the ring to bring it back.
        const bool shown = fit > kLeastScale;
        if (press && press->Interactable() != shown) press->SetInteractable(shown);
        // The button's rectangle and its model move to the new place at once: the canvas resolved
        // the layout before the ring turned, and a model placed from that would trail its button
        // by a frame, so that the model the player aims at is not where the press lands.
        if (parent) rect->Resolve(parent->Rect(), parent->Placement());
        for (const engine::Ref<WidgetModel>& model : rect->GetObject().GetComponentsInChildren<WidgetModel>()) model->Place();
    }
}

void ChastiView::OnStart() {
    if (engine::Object* found = GetWorld().Find(ChastiTelaScene::kObjectName).TryGet())
        chastiTela = found->GetComponent<ChastiTelaScene>();
    SetUpRing();
}

void ChastiView::SetUpRing() {
    if (!chastiView.empty()) return;
    for (std::size_t k = 0; k < chasti.size(); ++k) {
        engine::Object* button = NewRingButton(GetObject(), obj0, k);
        if (!button) return;
        const float theta = ugl * static_cast<float>(k) + ugl0;
        const glm::vec3 at{-r * std::cos(theta), -r * std::sin(theta), kButtonDepth};
        SetLocalPositionOf(*button, at);
        button->transform.SetLocalEulerAngles({0, 0, theta * kRadiansToRingDegrees + kButtonTurn});
        chastiView.push_back(button->GetComponent<engine::ui::RectTransform>());
        restPositions.push_back(at);
        if (auto part = button->GetComponent<ButtonObj>()) {
            part->num = chasti[k];
            part->SetEnabled(true);
        }
    }
    RingLayout(GetObject(), chastiView, restPositions);
}

void ChastiView::OnLateFrame() { RingLayout(GetObject(), chastiView, restPositions); }

void MonstrColors::OnStart() { SetUpRing(); }

void MonstrColors::SetUpRing() {
    if (!swatches.empty()) return;
    if (!CreatureMaterials::Installed()) {
        platform::LogWarning("editor", "a texture ring found no creature materials");
        return;
    }
    const CreatureMaterials& materials = CreatureMaterials::Current();
    const std::size_t count = monstr ? materials.materialTelo().size() : materials.materialChasti().size();
    // One swatch fewer than materials: the last material gets none.
    for (std::size_t k = 0; k + 1 < count; ++k) {
        engine::Object* swatch = NewRingButton(GetObject(), color0, k);
        if (!swatch) return;
        const float angle = ugl * static_cast<float>(k);
        const glm::vec3 at{-r * std::cos(angle), -r * std::sin(angle), ChastiView::kButtonDepth};
        SetLocalPositionOf(*swatch, at);
        swatches.push_back(swatch->GetComponent<engine::ui::RectTransform>());
        restPositions.push_back(at);
        if (auto button = swatch->GetComponent<ButtonObj>()) {
            button->num = static_cast<std::int32_t>(k);
            if (k < shaderNum.size() && shader.size() > 2) {
                const std::int32_t index = shaderNum[k];
                if (index >= 0 && static_cast<std::size_t>(index) < shader.size())
                    button->sh = shader[static_cast<std::size_t>(index)];
            }
        }
    }
    RingLayout(GetObject(), swatches, restPositions);
}

void MonstrColors::OnLateFrame() { RingLayout(GetObject(), swatches, restPositions); }

}  // namespace vantrel::editor

/*
 * Places, sizes, fades and switches the floating display. SetEnable chooses which set of renderers
 * is drawn, SetAlpha and SetAlphaMulti set opacity, and OnLateFrame rewrites the display's whole
 * transform while a bar is drawn. Remote(), which is multiplayer without isLocal, changes how
 * sizing, fading and switching come out. Both flags are read at each call, so a change to them
 * shows in the renderers only once the setters run again.
 */
#include "creature/combat/health_bar.h"

#include "engine/render/camera.h"
#include "engine/scene/object.h"
#include "framework/text/localization.h"

#include <glm/gtc/quaternion.hpp>

#include <algorithm>
#include <cmath>
#include <string>

namespace vantrel {
namespace {

void SetOpacity(const engine::Ref<engine::SpriteRenderer>& sprite, float alpha) {
    if (sprite) sprite->colour.a = alpha;
}

void SetOpacity(const engine::Ref<HealthBarLabel>& label, float alpha) {
    if (!label) return;
    glm::vec4 colour = label->Colour();
    colour.a = alpha;
    label->SetColour(colour);
}

template <typename T>
void SetDrawn(const std::vector<engine::Ref<T>>& renderers, bool drawn) {
    for (const auto& renderer : renderers)
        if (renderer) renderer->SetEnabled(drawn);
}

}  // namespace

void HpS::OnStart() {
    // Read before the first OnLateFrame overwrites the position; taken later, the offset would
    // already contain the creature's scale and the lift.
    offset = GetObject().transform.LocalPosition();
    SetAlpha(1);
    SetEnable(true);
    SetAlpha(0);
    SetEnable(false);
}

bool HpS::Shown() const {
    const engine::SpriteRenderer* main = hp.TryGet();
    const engine::SpriteRenderer* second = hpInvers.TryGet();
    return (main && main->Enabled() && main->GetObject().ActiveInHierarchy()) ||
           (second && second->Enabled() && second->GetObject().ActiveInHierarchy());
}

void HpS::OnLateFrame() {
    const engine::Object* creature = GetObject().Parent();
    if (!creature || !Shown()) return;
    const float scale = creature->transform.LossyScale().x;
    // Another player's display is read from afar: sized for the view, it grows from its bottom
    // edge, so it never sinks into its creature.
    const float size = Remote() ? ReadableScale(std::abs(scale)) : std::abs(scale);
    // The parent's scale multiplies this one, so dividing by it leaves a world scale of size:
    // creature scale 0.5 with size 1.2 gives a local 2.4. A zero scale skips the division.
    if (std::abs(scale) > 0.0f) GetObject().transform.SetLocalScale(glm::vec3(size / std::abs(scale)));
    const glm::vec3 lift{0.0f, (size - std::abs(scale)) * kHalfHeight, 0.0f};
    GetObject().transform.SetPosition(creature->transform.Position() + offset * scale + lift);
    GetObject().transform.SetRotation(glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
}

float HpS::ReadableScale(float creatureScale) {
    const engine::Camera* camera = engine::Camera::Main();
    if (camera == nullptr || !camera->orthographic || !(camera->orthographicSize > 0.0f)) return creatureScale;
    const float viewHeight = 2.0f * camera->orthographicSize;
    const float line = std::clamp(kNameLine * kGrowth * creatureScale, kSmallestLine * viewHeight, kLargestLine * viewHeight);
    return line / kNameLine;
}

void HpS::On() {
    SetAlpha(1);
    SetEnable(true);
}

void HpS::Off() {
    SetAlpha(0);
    SetEnable(false);
}

void HpS::SetAlpha(float alpha) {
    if (Remote()) alpha = 1;
    for (const auto& sprite : sprites) SetOpacity(sprite, alpha);
    for (const auto& text : texts) SetOpacity(text, alpha);
    SetOpacity(nameText, alpha);
}

void HpS::SetEnable(bool b) {
    if (nameText && nameText->renderer) nameText->renderer->SetEnabled(!isLocal);
    // For a remote creature On and Off therefore end alike: main set off, second set drawn.
    if (Remote()) b = false;
    SetDrawn(sprites, b);
    SetDrawn(textsM, b);
    const bool second = !b && !isLocal;
    SetDrawn(spritesInvers, second);
    SetDrawn(textsMInvers, second);
}

void HpS::SetAlphaMulti(float alpha) {
    if (!Remote()) return;
    // An alpha of 0.5 is written as 0.4. The name is also written by SetAlpha, so the later of the
    // two calls decides its opacity.
    const float a = alpha * 0.8f;
    for (const auto& sprite : spritesInvers) SetOpacity(sprite, a);
    for (const auto& text : textsInvers) SetOpacity(text, a);
    SetOpacity(nameText, a);
}

void HpS::SetHpKoef(float koef) {
    // Health can fall below zero before death is noticed; a bar never turns inside out.
    koef = std::isnan(koef) ? 0.0f : std::clamp(koef, 0.0f, 1.0f);
    if (!hp) return;
    // Scaled from the stored full width, not the current one, so repeated calls don't compound:
    // full width 2 at 0.25 gives 0.5.
    hp->sprite.size = {hpScale0 * koef, hp->sprite.size.y};
    if (hpInvers) hpInvers->sprite.size = {hpInversScale0 * koef, hp->sprite.size.y};
}

void HpS::SetLevel(std::int32_t level) {
    if (levelText) levelText->SetText(MyFramework::LocalizedText("Уровень") + "\n" + std::to_string(level));
}

}  // namespace vantrel

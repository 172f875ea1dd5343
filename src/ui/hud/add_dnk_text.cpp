/*
 * Runs one reusable pop-up: `NewText` wakes the object, writes the texts and resets clock, alpha
 * and offset, and `OnFrame` then fades and moves it until it switches itself off. The fade's
 * current alpha is kept in the first text's own colour, which the next frame reads back. `col1` is
 * shared by all instances, so they paint texts and icon in the same colour.
 */
#include "ui/hud/add_dnk_text.h"

#include "engine/scene/object.h"
#include "engine/scene/world.h"

#include <glm/gtc/quaternion.hpp>

#include <algorithm>
#include <cmath>

namespace vantrel {
namespace {

constexpr const char* kPlayersCreature = "Monstr";
/// The fade's rate: the share of the way to the target covered per second.
constexpr float kFadeRate = 2.0f;

}  // namespace

std::vector<engine::Ref<engine::ui::WorldText>> AddDnkText::Texts() const {
    std::vector<engine::Ref<engine::ui::WorldText>> texts;
    if (dna) texts.push_back(dna);
    if (score) texts.push_back(score);
    return texts;
}

// The text's colour is read before `SetAlpha`, which paints with `col1`; the other way round the
// colour set in the scene would be overwritten by the default white.
void AddDnkText::OnCreated() {
    FollowPlayersCreature();
    if (dna) {
        col1 = glm::vec4(glm::vec3(dna->colour), 1.0f);
        col0 = glm::vec4(glm::vec3(dna->colour), kFadeTarget);
    }
    SetAlpha(0.0f);
    SetEnabled(false);
}

// Called again for each new text, because the creature may not exist yet, or may be another
// object, since the last call. Without a creature the present parent stays.
void AddDnkText::FollowPlayersCreature() {
    engine::Object& self = GetObject();
    engine::Ref<engine::Object> creature = GetWorld().Find(kPlayersCreature);
    if (!creature || self.Parent() == creature.TryGet()) return;
    self.SetParent(creature.TryGet(), false);
}

void AddDnkText::NewText(const std::string& str, const std::string& second) {
    timeStartView = float(GetWorld().Time().Time());
    FollowPlayersCreature();
    GetObject().SetActive(true);
    SetEnabled(true);
    if (dna) dna->SetText(str);
    for (auto& text : outlines)
        if (text) text->SetText(str);
    if (score) score->SetText(second);
    SetAlpha(1.0f);
    offset = pos1;
    PlaceAt(offset);
}

// The size is taken without its sign, so a mirrored creature does not throw the text below itself:
// at an x scale of -2, `pos1` (0, 2.4, -2) becomes (0, 4.8, -4) from the creature.
void AddDnkText::PlaceAt(glm::vec3 at) {
    engine::Transform& transform = GetObject().transform;
    const engine::Object* creature = GetObject().Parent();
    const glm::vec3 origin = creature ? creature->transform.Position() : glm::vec3(0.0f);
    const float size = creature ? std::abs(creature->transform.LossyScale().x) : 1.0f;
    transform.SetPosition(origin + at * size);
    transform.SetRotation(glm::quat(1, 0, 0, 0));  // upright whatever the creature's turn
}

void AddDnkText::SetAlpha(float alpha) {
    const glm::vec4 colour(glm::vec3(col1), alpha);
    for (auto& text : Texts()) text->colour = colour;
    if (icon) icon->colour = colour;
    // The outline fades faster than the number, so a fading number never turns muddy over its
    // own dark copies behind it.
    const float shown = std::max(alpha, 0.0f);
    // At alpha 0.5 the copies get 0.125 * 0.85, about 0.11. The cut at zero matters because the
    // fade aims below it.
    const float dark = shown * shown * shown * outlineAlpha;
    for (auto& text : outlines)
        if (text) text->colour.a = dark;
    for (auto& sprite : outlineIcons)
        if (sprite) sprite->colour.a = dark;
}

void AddDnkText::OnFrame() {
    // Capped at 1 so that a long frame lands on the target instead of overshooting it.
    const float k = std::clamp(kFadeRate * float(GetWorld().Time().DeltaTime()), 0.0f, 1.0f);
    const float shown = float(GetWorld().Time().Time()) - timeStartView;
    // Without a first text this is 0, so the pop-up goes as soon as the hold ends.
    const float first = dna ? dna->colour.a : 0.0f;
    // Whole while it is read, then fading.
    const float alpha = shown < kHoldSeconds ? 1.0f : first + (kFadeTarget - first) * k;
    SetAlpha(alpha);
    // The drift does not wait for the hold to end; only the fade does.
    offset += (pos0 - offset) * k;
    PlaceAt(offset);
    if (alpha < kGoneAlpha || shown > kShowSeconds) {
        SetEnabled(false);
        GetObject().SetActive(false);
    }
}

}  // namespace vantrel

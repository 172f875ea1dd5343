/*
 * Turns a bubble press into a caption that follows the bubble. ViewText is static and writes the
 * press into shared static fields: the bubble's coloured layer, its sprite, the caption and the
 * target alpha. OnFrame reads them each frame, moves the caption's alpha towards the target and
 * has Place keep the tooltip by the bubble. OnStart must run first, because it sets the object
 * reference without which ViewText returns at once.
 */
#include "ui/menus/menu_tooltip.h"

#include "engine/render/camera.h"
#include "engine/scene/object.h"
#include "engine/scene/world.h"
#include "framework/core/my_screen.h"
#include "framework/input/input_manager.h"
#include "ui/menus/bubble_visuals.h"

#include <glm/common.hpp>
#include <glm/geometric.hpp>

#include <algorithm>

namespace vantrel::menus {
namespace {

// The tooltip keeps its share of the screen as the camera zooms: a half-height of 7 gives scale 1,
// and 9 gives about 1.29.
constexpr float kScalePerCameraSize = 1.0f / 7.0f;
constexpr float kFarShare = 1.1f;
constexpr float kNearShare = 0.7f;
constexpr float kGlideRate = 3.0f;

// Stops exactly on the target instead of passing it, which lets OnFrame compare the two alphas
// with ==.
float Towards(float value, float target, float step) {
    return value < target ? std::min(value + step, target) : std::max(value - step, target);
}

std::string OneWordALine(std::string text) {
    std::replace(text.begin(), text.end(), ' ', '\n');
    return text;
}

}  // namespace

void MainMenuPodskazka::OnStart() {
    newCos = false;
    time = 0.0f;
    rect = GetObject().SelfRef();
    text = textMesh;
}

void MainMenuPodskazka::ViewText(const std::string& str0, engine::Object& bubble) {
    engine::Object* tooltip = rect.TryGet();
    if (!tooltip) return;
    newCos = true;
    // A bubble without a coloured layer empties both references, so the tooltip does not go on
    // following the bubble pressed before.
    auto colour = bubble.GetComponentInChildren<BubbleColor>(true);
    trans = colour ? colour->GetObject().SelfRef() : engine::Ref<engine::Object>();
    sp = colour ? colour->GetObject().GetComponent<engine::SpriteRenderer>() : engine::Ref<engine::SpriteRenderer>();
    tooltip->SetParent(nullptr, true);
    const engine::Camera* camera = engine::Camera::Main();
    const float size = camera ? camera->orthographicSize * kScalePerCameraSize : 1.0f;
    tooltip->transform.SetLocalScale(glm::vec3(size));
    alfa = 1.0f;
    str = OneWordALine(str0);
    if (engine::ui::WorldText* shown = text.TryGet()) {
        // The width limit is lifted before the text is set, so that Size measures the caption's
        // natural width and not the limit left by the last one.
        shown->wrapWidth = 0.0f;
        shown->SetText(str);
        // The lines centred on the longest one, and the plate round them all.
        const glm::vec2 size = shown->Size();
        // One per cent of slack keeps the longest line from wrapping at its own measured width: 4
        // becomes 4.04.
        shown->wrapWidth = size.x * 1.01f;
        if (auto plate = tooltip->GetComponent<engine::SpriteRenderer>())
            plate->sprite.size = glm::max(kPlateSize, size + kPlatePadding);
    }
    time = float(tooltip->GetWorld().Time().Time());
}

void MainMenuPodskazka::OnFrame() {
    engine::ui::WorldText* shown = text.TryGet();
    if (!shown) return;
    const float now = float(GetWorld().Time().Time());
    const float frame = float(GetWorld().Time().DeltaTime());
    const float alpha = shown->colour.a;
    float next = alpha;
    if (now < time + kShownSeconds) {
        if (alpha == alfa) {
            if (trans && alfa > 0.0f) Place();
        } else if (alfa >= alpha) {
            // A full fade in takes about 0.17 s at 6 a second; a full fade out takes about 0.67 s
            // at 1.5.
            next = Towards(alpha, alfa, kFadeInRate * frame);
            Place();
        } else {
            if (trans) Place();
            next = Towards(alpha, alfa, kFadeOutRate * frame);
        }
    } else {
        // The time is up: the caption fades even though `alfa` may still be 1, until the next
        // ViewText renews `time`.
        if (trans && alpha > 0.0f) Place();
        next = Towards(alpha, 0.0f, kFadeOutRate * frame);
    }
    shown->colour.a = next;
    if (engine::SpriteRenderer* backing = sprite.TryGet()) backing->colour.a = next;
}

void MainMenuPodskazka::Place() {
    const engine::SpriteRenderer* bubble = sp.TryGet();
    if (!bubble) return;
    const engine::Transform& at = bubble->GetObject().transform;
    const glm::vec3 centre = at.Position();
    const glm::vec3 scale = at.LossyScale();
    const glm::vec2 half = 0.5f * bubble->sprite.size * glm::vec2(std::abs(scale.x), std::abs(scale.y));
    const glm::vec2 pointer = MyFramework::InputManager::GetTouchPosition();
    // The offset points away from the pointer's half of the screen: on a screen 1000 wide, a touch
    // at 300 puts the tooltip on the bubble's right.
    temp.x = pointer.x <= 0.5f * float(MyFramework::MyScreen::width) ? half.x : -half.x;
    temp.y = pointer.y <= 0.5f * float(MyFramework::MyScreen::height) ? half.y : -half.y;
    temp.z = 0.0f;
    engine::Transform& self = GetObject().transform;
    const glm::vec3 here = self.Position();
    const glm::vec3 flatCentre{centre.x, centre.y, here.z};
    if (newCos) {
        newCos = false;
        streml = flatCentre + temp;
        self.SetPosition(streml);
        return;
    }
    // The tooltip trails the bubble with some slack. With an offset of (3, 4), length 5, it starts
    // heading for the centre once it is more than 5.5 away, and stops gliding at 3.85 or nearer.
    // In between it keeps its last target, so small wobbles of the bubble do not move it.
    const float distance = glm::distance(flatCentre, here);
    const float reach = kFarShare * glm::length(temp);
    if (distance > reach) streml = flatCentre;
    if (distance <= kNearShare * reach) return;
    // The clamp keeps a long frame from overshooting: 0.5 s would give 1.5 of the way, and becomes
    // 1.
    self.SetPosition(here + (streml - here) * std::clamp(kGlideRate * float(GetWorld().Time().DeltaTime()), 0.0f, 1.0f));
}

}  // namespace vantrel::menus

/*
 * Animates the menu bubbles' looks: a decoration that wobbles between random shapes and angles, an
 * object that turns steadily, and a lamp that changes colour at intervals. Each component keeps
 * its own state between frames and advances it by game time.
 */
#include "ui/menus/bubble_visuals.h"

#include "engine/scene/object.h"
#include "engine/scene/world.h"
#include "ui/menus/menu_random.h"

#include <glm/gtc/quaternion.hpp>

#include <cmath>

namespace vantrel::menus {
namespace {

float Draw() { return menus::MenuRandom(); }

}  // namespace

void BubbleColor::OnStart() {
    engine::Object& object = GetObject();
    if (engine::Object* parent = object.Parent()) sp = parent->GetComponent<engine::SpriteRenderer>();
    tm = object.GetComponent<engine::SpriteRenderer>();
    if (const auto* own = tm.TryGet()) temp = own->colour;
    // With current and target scale equal, the first frame already counts as arrived and draws a
    // new target.
    tek = scale0 = cell = object.transform.LocalScale();
    rot = object.transform.LocalRotation();
    cellRot = rot;
}

void BubbleColor::OnFrame() {
    if (const auto* face = sp.TryGet()) {
        // Only the alpha follows the parent's sprite, so the decoration and caption fade with the
        // bubble but keep the decoration's colour.
        temp.a = face->colour.a;
        if (auto* own = tm.TryGet()) own->colour = temp;
        if (auto* caption = text.TryGet()) caption->colour = temp;
    }
    // The scale alone decides arrival, within 1% of the base size on both axes; the turn may still
    // be under way when a new angle is drawn.
    if (std::abs(tek.x - cell.x) <= 0.01f * std::abs(scale0.x) && std::abs(tek.y - cell.y) <= 0.01f * std::abs(scale0.y)) {
        random = Draw() - 0.5f;
        // One draw drives both axes in opposite directions, so a bubble that grows wider also
        // grows flatter.
        cell.x = scale0.x * (1.0f + kStretch * random);
        cell.y = scale0.y * (1.0f - kStretch * random);
        cellRot = glm::angleAxis(glm::radians(Draw() * 360.0f), glm::vec3(0.0f, 0.0f, 1.0f));
    }
    const float frame = float(GetWorld().Time().DeltaTime());
    // A quaternion and its negative are the same rotation; picking the one on the near side makes
    // the bubble turn the short way.
    const glm::quat aim = glm::dot(rot, cellRot) < 0.0f ? -cellRot : cellRot;
    const float share = kTurnRate * frame;
    // Blending shortens the quaternion, so it is brought back to unit length.
    rot = glm::normalize(rot * (1.0f - share) + aim * share);
    tek += (cell - tek) * kScaleRate * frame;
    engine::Transform& transform = GetObject().transform;
    transform.SetLocalRotation(rot);
    transform.SetLocalScale(tek);
}

void Rotation::OnStart() {
    const auto children = GetObject().Children();
    if (!children.empty()) trans = children.front()->SelfRef();
}

void Rotation::OnFrame() {
    ugl.y += kDegreesPerSecond * float(GetWorld().Time().DeltaTime());
    if (engine::Object* turned = trans.TryGet()) turned->transform.SetLocalEulerAngles(ugl);
}

void Lamp::OnFrame() {
    const float now = float(GetWorld().Time().Time());
    if (now <= time) return;
    if (auto* shown = sprite.TryGet(); shown && !colors.empty()) {
        const auto pick = std::size_t(Draw() * float(colors.size()));
        // With 4 colours a draw of 0.6 picks index 2; a draw of 1 would give 4, which the next
        // line cuts to 3.
        shown->colour = colors[std::min(pick, colors.size() - 1)];
    }
    // Counted from now rather than from the time that was due, so a long frame brings one change
    // and not a burst.
    time = now + wait;
}

}  // namespace vantrel::menus

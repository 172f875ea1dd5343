/*
 * Carries one spike through its strikes. Initial hands the spike to the creature's controller,
 * whose activation calls Strike; that opens a hit window, and contacts forwarded by ShipCollider
 * reach ShipEnter while it lasts. EndAction or Invisible closes the window by turning the collider
 * off.
 */
#include "creature/parts/spike.h"

#include "creature/combat/specifications.h"
#include "creature/parts/spike_controller.h"
#include "engine/physics2d/circle_collider2d.h"
#include "engine/scene/object.h"

#include <algorithm>

namespace vantrel {
namespace {

constexpr int kDefaultLayer = 0;
constexpr int kGrassLayer = 10;
constexpr int kMeatLayer = 11;

}  // namespace

void Ship::Initial() {
    if (Specifications* owner = parentSpecification.TryGet())
        if (auto controller = engine::RefCast<ShipController>(owner->shipController)) {
            controller->Enable();
            controller->ships.emplace_back(this);
        }
    AnimationTime(kRestTime);
    if (col) col->SetEnabled(false);  // the spike rests retracted
}

void Ship::Strike(bool hits) {
    if (hits) {
        // Without this, creatures hit by the previous strike would be passed over in this one.
        nowTargets.clear();
        if (col) col->SetEnabled(true);
    }
    // Runs for a non-hitting strike too, so a match client plays the clip while the collider stays
    // as it was.
    AnimationSpeed(1.0f);
}

void Ship::ShipEnter(engine::Collider2D& other) {
    Specifications* owner = parentSpecification.TryGet();
    if (!owner || (owner->multiplayer && !owner->onRoomServer)) return;
    const int layer = other.GetObject().Layer();
    if (layer == kDefaultLayer || layer == kGrassLayer || layer == kMeatLayer) return;
    Specifications* creature = CreatureOf(other);
    if (!creature || creature == owner) return;
    engine::Ref<Specifications> target(creature);
    if (std::find(nowTargets.begin(), nowTargets.end(), target) != nowTargets.end()) return;
    // Listed before the damage is applied, so a second collider of the same creature finds it here
    // and stops.
    nowTargets.push_back(target);
    Damage(*creature, Copies());
}

void Ship::EndAction() {
    AnimationSpeed(0.0f);
    if (col) col->SetEnabled(false);
}

void Ship::Invisible() {
    if (col) col->SetEnabled(false);
}

void ShipCollider::OnTriggerEnter2D(engine::Collider2D& other) {
    if (ship && !other.IsTrigger()) ship->ShipEnter(other);
}

}  // namespace vantrel

/*
 * Translates contacts in the vision zone into Enter and Exit calls on the creature's vision, and
 * keeps a count of foreign bodies inside. OnFrame compares that count with the last state applied
 * and switches the controller colliders only when it changes, so several contacts in one frame
 * cause at most one switch.
 */
#include "creature/parts/vision_zone_relay.h"

#include "creature/combat/specifications.h"
#include "creature/parts/vision.h"
#include "engine/physics2d/collider2d.h"
#include "engine/physics2d/rigidbody2d.h"
#include "engine/scene/object.h"

#include <algorithm>

namespace vantrel {

engine::Object& GlazaSled::SeenObject(const engine::Collider2D& collider) {
    // Colliders of one body all resolve to the same object, yet each still raises its own entry
    // and exit.
    if (engine::Ref<engine::Rigidbody2D> body = collider.AttachedRigidbody()) return body->GetObject();
    return collider.GetObject();
}

void GlazaSled::OnStart() {
    GetObject().SetLayer(kVisionLayer);
    if (engine::Object* parent = GetObject().Parent()) sp = parent->GetComponentInParent<Specifications>();
    en = true;
}

bool GlazaSled::IsOwn(const engine::Object& seen) const {
    // Bodies without statistics (food, stones) are never the creature's own.
    engine::Ref<Specifications> theirs = seen.GetComponent<Specifications>();
    // The first test keeps a body without statistics from matching an empty `specification`.
    return theirs && theirs == specification;
}

void GlazaSled::OnTriggerEnter2D(engine::Collider2D& other) {
    if (other.IsTrigger()) return;
    engine::Object& seen = SeenObject(other);
    // Counted before the start and life checks, so that entries and exits stay paired even when
    // the vision is not told.
    if (!IsOwn(seen)) ++enter;
    if (en && sp && sp->isAlive() && gl0) gl0->Enter(seen);
}

void GlazaSled::OnTriggerExit2D(engine::Collider2D& other) {
    if (other.IsTrigger()) return;
    engine::Object& seen = SeenObject(other);
    // Held at zero because OnFrame treats any non-zero count, even a negative one, as something in
    // view.
    if (!IsOwn(seen)) enter = std::max(0, enter - 1);
    if (gl0) gl0->Exit(seen);
}

void GlazaSled::OnFrame() {
    const bool seeing = enter != 0;
    // triggersActive starts true, so a first frame with an empty zone already switches the
    // colliders off.
    if (seeing == triggersActive) return;
    triggersActive = seeing;
    if (sp) ControllerCollidersActive(*sp, seeing);
}

void GlazaSled::OnDisable() {
    if (gl0) gl0->Dis();
}

void GlazaSled::ControllerCollidersActive(Specifications& creature, bool active) {
    if (!creature.multiplayer && !creature.multiplayerBot) return;
    for (const auto& zone : creature.controllerColliders)
        if (zone) zone->SetEnabled(active);
}

}  // namespace vantrel

/*
 * Turns the net's trigger events into drag changes: an entering creature collider multiplies its
 * body's drag and adds a record to `inside`, and only a recorded body has its drag divided back,
 * by the exit or by a release of everything.
 */
#include "world/objects/net.h"

#include "engine/physics2d/collider2d.h"
#include "engine/physics2d/rigidbody2d.h"
#include "engine/scene/object.h"
#include "framework/core/layer_masks.h"

#include <algorithm>

namespace vantrel {

// A body with two creature colliders inside has two records: its drag goes from 1 to 2 to 4, and
// each exit halves it once.
void SendControl::OnTriggerEnter2D(engine::Collider2D& other) {
    if (other.GetObject().Layer() != MyFramework::LayerMasks::kCreature) return;
    engine::Ref<engine::Rigidbody2D> body = other.AttachedRigidbody();
    if (!body) return;
    body->SetLinearDrag(body->LinearDrag() * kDragFactor);
    inside.push_back({engine::Ref<engine::Collider2D>(&other), body});
}

void SendControl::OnTriggerExit2D(engine::Collider2D& other) {
    // Only what this net slowed is given back (a release may have come first).
    auto found = std::find_if(inside.begin(), inside.end(), [&other](const Slowed& s) { return s.collider.TryGet() == &other; });
    if (found == inside.end()) return;
    if (found->body) found->body->SetLinearDrag(found->body->LinearDrag() / kDragFactor);
    inside.erase(found);
}

void SendControl::ReleaseAll() {
    for (Slowed& slowed : inside)
        if (slowed.body) slowed.body->SetLinearDrag(slowed.body->LinearDrag() / kDragFactor);
    inside.clear();
}

void SendControl::OnDisable() { ReleaseAll(); }

void SendControl::ResetObject() {
    ReleaseAll();
    ControllPosition::ResetObject();
}

void SendControl::PositionFar() {
    ReleaseAll();
    ControllPosition::PositionFar();
}

void SendControl::Visible() {
    visible = true;
    if (col) col->SetEnabled(true);
}

void SendControl::Invisible() {
    visible = false;
    // Releasing first empties the records, so an exit reported once the collider is off halves
    // nothing again.
    ReleaseAll();
    if (col) col->SetEnabled(false);
}

}  // namespace vantrel

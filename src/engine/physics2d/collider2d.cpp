/*
 * Holds the settings common to the 2D shapes and carries changes to the simulation. Friction,
 * bounciness and the sensor flag go straight to the existing fixtures, while a change of shape
 * sets `shapeDirty` for a later rebuild. A collider marked for a composite also tells the nearest
 * one above it, which may then renew its union.
 */
#include "engine/physics2d/collider2d.h"

#include "engine/physics2d/composite_collider2d.h"
#include "engine/physics2d/physics2d_world.h"
#include "engine/physics2d/rigidbody2d.h"
#include "engine/scene/object.h"

#include <box2d/box2d.h>

namespace engine {

void Collider2D::SetTrigger(bool trigger) {
    // A trigger on a dynamic body is kept out of Box2D's world: a change either way is rebuilt.
    if (trigger != isTrigger_ && link_->body != nullptr) link_->shapeDirty = true;
    // Stored only after the comparison above, which needs the old value to notice a change.
    isTrigger_ = trigger;
    for (b2Fixture* fixture : link_->fixtures) fixture->SetSensor(trigger);
    if (usedByComposite_) ShapeChanged();
}

void Collider2D::SetOffset(glm::vec2 offset) {
    offset_ = offset;
    ShapeChanged();
}

void Collider2D::SetUsedByComposite(bool used) {
    if (used == usedByComposite_) return;
    usedByComposite_ = used;
    // The flag decides whether this collider makes shapes of its own, so it needs a rebuild
    // itself, whether or not a composite is found.
    link_->shapeDirty = true;
    // Joining or leaving changes the composite either way.
    if (auto composite = GetObject().GetComponentInParent<CompositeCollider2D>(); composite && composite.TryGet() != this)
        composite->PartChanged();
}

void Collider2D::SetFriction(float friction) {
    friction_ = std::max(friction, 0.0f);
    for (b2Fixture* fixture : link_->fixtures) fixture->SetFriction(friction_);
}

void Collider2D::SetBounciness(float bounciness) {
    bounciness_ = std::clamp(bounciness, 0.0f, 1.0f);
    for (b2Fixture* fixture : link_->fixtures) fixture->SetRestitution(bounciness_);
}

Ref<Rigidbody2D> Collider2D::AttachedRigidbody() const { return Ref<Rigidbody2D>(link_->body); }

// Pieces kept outside Box2D's world count too; a collider with neither fixtures nor zones is not
// in the simulation.
bool Collider2D::InSimulation() const { return link_->world != nullptr && (!link_->fixtures.empty() || !link_->zones.empty()); }

// Only polygons are passed on. A shape of circles alone would add nothing, so CircleCollider2D
// supplies its own outline.
void Collider2D::AppendOutlines(const PlanarAffine& toSpace, std::vector<Outline>& out) const {
    PlanarShapes shapes;
    BuildShapes(toSpace, shapes);
    for (const Outline& polygon : shapes.polygons) out.push_back(polygon);
}

void Collider2D::ShapeChanged() {
    link_->shapeDirty = true;
    // A collider that is not running is no part of the union; OnEnable calls this again, so a
    // change made meanwhile is not lost.
    if (!usedByComposite_ || !Running()) return;
    // The search can find this very collider when it is itself a composite. Without the last test,
    // GenerateGeometry and ShapeChanged would call each other without end.
    if (auto composite = GetObject().GetComponentInParent<CompositeCollider2D>(); composite && composite.TryGet() != this)
        composite->PartChanged();
}

void Collider2D::OnEnable() {
    if (Physics2DWorld* world = Physics2DWorld::Of(GetWorld())) world->AddCollider(*this);
    if (usedByComposite_) ShapeChanged();
}

void Collider2D::OnDisable() {
    if (link_->world != nullptr) link_->world->RemoveCollider(*this);
    // Calls PartChanged directly, because the Running() test in ShapeChanged could hold the
    // message back while disabling.
    if (usedByComposite_)
        if (auto composite = GetObject().GetComponentInParent<CompositeCollider2D>(); composite && composite.TryGet() != this)
            composite->PartChanged();
}

}  // namespace engine

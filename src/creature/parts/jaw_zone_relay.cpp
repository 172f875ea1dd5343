/*
 * Counts the bodies inside a mouth's outer circle and tells the mouth which food and prey come and
 * go. Enter and exit first change `entered`, then take the change back for bodies that should not
 * count, such as the owner's own. `OnFrame` turns the inner circle on or off from that count. Both
 * handlers finish by passing the contact to the relays merged into this zone, which keep counts of
 * their own.
 */
#include "creature/parts/jaw_zone_relay.h"

#include "creature/combat/specifications.h"
#include "creature/parts/mouth_biting.h"
#include "engine/physics2d/collider2d.h"
#include "engine/scene/object.h"
#include "framework/core/layer_masks.h"
#include "world/food/food.h"

namespace vantrel {

using MyFramework::LayerMasks;

Specifications* PreyOf(const engine::Collider2D& body) {
    const engine::Object& object = body.GetObject();
    // A body part carries no statistics of its own here, so a part-layer object without a parent
    // yields null.
    if (object.Layer() == LayerMasks::kCreature) return object.GetComponent<Specifications>().TryGet();
    if (object.Layer() == LayerMasks::kPartCreature && object.Parent())
        return object.Parent()->GetComponent<Specifications>().TryGet();
    return nullptr;
}

Eda* FoodOf(const engine::Collider2D& body) { return body.GetObject().GetComponent<Eda>().TryGet(); }

ZoneLayers ChelColEnter1::Layers() const { return {LayerMasks::kJawZone, LayerMasks::kMeat, -1}; }
ZoneLayers VseadColEnter1::Layers() const { return {LayerMasks::kBiteZone, LayerMasks::kMeat, LayerMasks::kGrass}; }
ZoneLayers Hobotok2Enter1::Layers() const { return {LayerMasks::kBiteZone, -1, LayerMasks::kGrass}; }

void ChelColEnter1::OnCreated() {
    // `Layers` is virtual and is called from this hook rather than a constructor, where the call
    // would reach only the base version and a derived zone would get the jaw's layers.
    const ZoneLayers layers = Layers();
    en = true;
    myaso = layers.meat;
    trava = layers.grass;
    GetObject().SetLayer(layers.zone);
}

void ChelColEnter1::OnStart() {
    enter1Collieder = GetObject().GetComponent<engine::CircleCollider2D>();
    if (RotActive* mouth = rot.TryGet())
        if (Specifications* owner = mouth->parentSpecification.TryGet()) {
            if (enter1Collieder) owner->controllerColliders.push_back(enter1Collieder);
            owner->collidersToOptimize.push_back(engine::Ref<ChelColEnter1>(this));
        }
    position = GetObject().transform.Position();
    scaleCollider = GetObject().transform.LossyScale().x;
    // A circle of radius 0.5 on an object of world scale 2 gives 1; without a circle the radius is
    // 0.
    R = enter1Collieder ? enter1Collieder->Radius() * scaleCollider : 0.0f;
}

bool ChelColEnter1::OwnerAlive() const {
    const RotActive* mouth = rot.TryGet();
    const Specifications* owner = mouth ? mouth->parentSpecification.TryGet() : nullptr;
    return owner && owner->isAlive();
}

bool ChelColEnter1::IsFoodLayer(int layer) const { return layer != -1 && (layer == myaso || layer == trava); }

void ChelColEnter1::OnTriggerEnter2D(engine::Collider2D& other) {
    if (other.IsTrigger()) return;
    obj = other.ObjectRef();
    // Counted before the owner is checked, so a body that enters while the owner is dead still
    // counts as inside.
    ++entered;
    RotActive* mouth = rot.TryGet();
    if (en && mouth && OwnerAlive()) {
        const int layer = other.GetObject().Layer();
        if (IsFoodLayer(layer)) {
            if (Eda* food = FoodOf(other)) ForEachMouth(*mouth, [food](RotActive& each) { each.AddEda(*food); });
        } else if (layer == LayerMasks::kCreature || layer == LayerMasks::kPartCreature) {
            Specifications* prey = PreyOf(other);
            if (!prey || prey == mouth->parentSpecification.TryGet()) {
                // Takes back the increment above: with 2 bodies inside, the owner's own part moves
                // the count to 3 and back to 2.
                --entered;  // its own body does not count
            } else if (mouth->IsPrey(*prey)) {
                // Only prey reaches the mouths, but a creature that is not prey stays in the count
                // and keeps the inner circle on.
                ForEachMouth(*mouth, [prey](RotActive& each) { each.AddObject1(*prey); });
            }
        } else {
            --entered;
        }
    }
    // Runs whatever happened above, even with this mouth's owner missing, because each merged
    // relay makes its own checks for its own mouth.
    for (auto& merged : enter2ColliederFromOptimize)
        if (ChelColEnter1* relay = merged.TryGet()) relay->OnTriggerEnter2D(other);
}

void ChelColEnter1::OnTriggerExit2D(engine::Collider2D& other) {
    if (other.IsTrigger()) return;
    --entered;
    RotActive* mouth = rot.TryGet();
    const int layer = other.GetObject().Layer();
    if (IsFoodLayer(layer)) {
        if (Eda* food = FoodOf(other); food && mouth) ForEachMouth(*mouth, [food](RotActive& each) { each.DeleteEda(*food); });
    } else if (layer == LayerMasks::kCreature || layer == LayerMasks::kPartCreature) {
        Specifications* prey = PreyOf(other);
        // `IsPrey` is not asked again, since a creature may have stopped being prey since it
        // entered and must still leave the mouths' lists.
        if (prey && mouth && prey != mouth->parentSpecification.TryGet()) {
            const engine::Object& body = prey->GetObject();
            ForEachMouth(*mouth, [prey, &body](RotActive& each) { each.DeleteObj1(*prey, body); });
        } else if (en && OwnerAlive()) {
            // Undoes the decrement under the same conditions in which the enter handler refused to
            // count the owner's body.
            ++entered;
        }
    } else {
        ++entered;
    }
    // Keeps an unmatched exit from pushing the count below zero, which would hide the next body to
    // enter: from -1, one entry gives 0 and the inner circle stays off.
    if (entered <= 0) entered = 0;
    for (auto& merged : enter2ColliederFromOptimize)
        if (ChelColEnter1* relay = merged.TryGet()) relay->OnTriggerExit2D(other);
}

void ChelColEnter1::OnFrame() {
    // The inner circle costs contacts only while something is within reach.
    const bool wanted = entered > 0;
    // Acts only on a change. `enableCollider2` starts true, so the first frame with nothing inside
    // switches the inner circle off.
    if (wanted == enableCollider2) return;
    enableCollider2 = wanted;
    if (engine::Collider2D* inner = enter2Collieder.TryGet()) inner->SetEnabled(wanted);
}

void ChelColEnter1::OnDisable() {
    // The duplicates are cleared too, because they were given the same targets as `rot`.
    if (RotActive* mouth = rot.TryGet()) ForEachMouth(*mouth, [](RotActive& each) { each.Dis(); });
}

}  // namespace vantrel

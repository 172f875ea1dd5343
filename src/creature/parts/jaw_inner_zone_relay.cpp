/*
 * Passes creatures that enter or leave a mouth's inner circle on to the mouth and its stacked
 * duplicates. Entry is filtered strictly, by a live owner and `IsPrey`, while exit skips those
 * tests so that a target already held can still be dropped. Contacts on the mouth's food layers
 * are ignored both ways.
 */
#include "creature/parts/jaw_inner_zone_relay.h"

#include "creature/combat/specifications.h"
#include "creature/parts/mouth_biting.h"
#include "engine/physics2d/collider2d.h"
#include "engine/scene/object.h"
#include "framework/core/layer_masks.h"

namespace vantrel {

using MyFramework::LayerMasks;

ZoneLayers ChelColEnter2::Layers() const { return {LayerMasks::kJawZone, LayerMasks::kMeat, -1}; }
ZoneLayers VseyadColEnter2::Layers() const { return {LayerMasks::kBiteZone, LayerMasks::kMeat, LayerMasks::kGrass}; }
ZoneLayers Hobotok2Enter2::Layers() const { return {LayerMasks::kBiteZone, -1, LayerMasks::kGrass}; }

void ChelColEnter2::OnCreated() {
    const ZoneLayers layers = Layers();
    en = true;
    myaso = layers.meat;
    trava = layers.grass;
    GetObject().SetLayer(layers.zone);
}

// The -1 test keeps an unused food slot, which also holds -1, from ever matching.
bool ChelColEnter2::IsFoodLayer(int layer) const { return layer != -1 && (layer == myaso || layer == trava); }

void ChelColEnter2::OnTriggerEnter2D(engine::Collider2D& other) {
    if (other.IsTrigger() || !en) return;
    RotActive* mouth = rot.TryGet();
    const Specifications* owner = mouth ? mouth->parentSpecification.TryGet() : nullptr;
    // The tests run before `obj` is set, so a food contact or a dead owner leaves the last contact
    // unchanged.
    if (!owner || owner->isDead() || IsFoodLayer(other.GetObject().Layer())) return;
    obj = other.ObjectRef();
    Specifications* prey = PreyOf(other);
    if (prey && mouth->IsPrey(*prey)) ForEachMouth(*mouth, [prey](RotActive& each) { each.AddObject2(*prey); });
}

void ChelColEnter2::OnTriggerExit2D(engine::Collider2D& other) {
    if (other.IsTrigger()) return;
    RotActive* mouth = rot.TryGet();
    if (!mouth || IsFoodLayer(other.GetObject().Layer())) return;
    Specifications* prey = PreyOf(other);
    // The owner's own body parts also cross the circle; they are never targets, so their exit is
    // dropped here.
    if (!prey || prey == mouth->parentSpecification.TryGet()) return;
    const engine::Object& body = prey->GetObject();
    ForEachMouth(*mouth, [prey, &body](RotActive& each) { each.DeleteObj2(*prey, body); });
}

}  // namespace vantrel

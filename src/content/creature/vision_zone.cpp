/*
 * Links the components both ways: on the root, `Specifications` and `Glaz0` refer to each other,
 * while the zone's relay refers back to both. The editor half reads `Glaz` components already
 * under the root, so the eye parts must be attached before it runs.
 */
#include "content/creature/vision_zone.h"

#include "creature/combat/specifications.h"
#include "creature/parts/editor_eyes.h"
#include "creature/parts/eye.h"
#include "creature/parts/vision.h"
#include "creature/parts/vision_zone_relay.h"
#include "engine/physics2d/circle_collider2d.h"
#include "engine/scene/world.h"

namespace vantrel::content {

Glaz0& AddVision(engine::Object& creatureRoot) {
    engine::World& world = creatureRoot.GetWorld();
    engine::Ref<Specifications> spec = creatureRoot.GetComponent<Specifications>();
    Glaz0& vision = creatureRoot.AddComponent<Glaz0>();
    vision.spec = spec;
    // A root without `Specifications` still gets its vision, with `spec` empty here and in the
    // relay.
    if (spec) spec->glaz = engine::Ref<Glaz0>(&vision);

    engine::Object& zone = world.CreateObject(kVisionZoneName, &creatureRoot);
    zone.SetActive(false);
    zone.SetLayer(GlazaSled::kVisionLayer);
    auto& circle = zone.AddComponent<engine::CircleCollider2D>();
    circle.SetTrigger(true);
    circle.SetRadius(kVisionRadius);
    auto& relay = zone.AddComponent<GlazaSled>();
    relay.specification = spec;
    relay.gl0 = engine::Ref<Glaz0>(&vision);
    vision.objSled = zone.SelfRef();
    return vision;
}

void AddEditorEyes(engine::Object& creatureRoot) {
    if (!creatureRoot.GetComponent<Glaz0Touch>()) creatureRoot.AddComponent<Glaz0Touch>();
    for (const auto& eye : creatureRoot.GetComponentsInChildren<Glaz>(true)) {
        engine::Object& part = eye->GetObject();
        // A repeated call fills in only new eyes; those already wired keep their values.
        if (part.GetComponent<GlazPush>()) continue;
        auto& push = part.AddComponent<GlazPush>();
        push.passiveGlaz = eye->passiveGlaz;
        push.zr = eye->zr;
        push.yabl = eye->yabl;
        if (!eye->zr || !eye->yabl) continue;
        // The eye's own reach and depth, per unit of the pupil's world scale.
        float scale = eye->zr->transform.LossyScale().x;
        // Both results below divide by this scale.
        if (scale <= 0.0f) continue;
        float partScale = part.transform.LossyScale().x;
        // With `pupilTravel` 0.1, part scale 2 and pupil scale 0.5, this gives 0.4.
        push.travel = eye->pupilTravel * partScale / scale;
        // Positive when the pupil's z is below the eyeball's.
        push.depth = (eye->yabl->transform.Position().z - eye->zr->transform.Position().z) / scale;
    }
}

}  // namespace vantrel::content

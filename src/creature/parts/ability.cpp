/*
 * Works out a weapon part's damage once, when the part starts, and gives the weapon kinds shared
 * helpers for applying it. `OnStart` has to run before a hit counts, because `Damage` uses the
 * stored figure and never recomputes it. A hit goes from a collider, through `CreatureOf`, to
 * `Damage`, which filters by life and team, hands the health loss to the target's `Specifications`
 * and then adds the force from `PushDirection`.
 */
#include "creature/parts/ability.h"

#include "creature/combat/specifications.h"
#include "creature/materials/creature_animation_controller.h"
#include "creature/model/part_catalogue.h"
#include "creature/scene/change_material_scene.h"
#include "engine/physics2d/collider2d.h"
#include "engine/physics2d/rigidbody2d.h"
#include "engine/scene/object.h"
#include "engine/scene/world.h"

#include <glm/geometric.hpp>

namespace vantrel {
namespace {

/// The parts point away from the body along their local +z.
constexpr glm::vec3 kOutwardLocal{0.0f, 0.0f, 1.0f};

}  // namespace

void Ability::OnStart() {
    // A decoration creature only shows its parts; the removal waits for the end of the frame,
    // so the set-up below still runs once.
    if (changeMaterial.decorBot) GetWorld().Destroy(*this);
    // With the skip flag set, `damage` keeps the value it already had, 0 by default. Otherwise a
    // mirrored part worth 20 ends up with 10.
    if (!changeMaterial.skipDamageCulc) {
        damage = PartValue();
        if (changeMaterial.hasMirror == ChastParameters::Mirror::Mirror) damage *= 0.5f;
    }
    trans = GetObject().SelfRef();
    Initial();
}

// The factor stays 1 when any link from owner to main body to its record is missing, so a part
// without a complete creature still gets its plain catalogue value.
float Ability::PartValue() const {
    float koef = 1.0f;
    if (Specifications* owner = parentSpecification.TryGet())
        if (ChangeMaterialScene* body = owner->mainChangeMaterial.TryGet())
            if (const ChangeMaterial* mainRecord = body->Record()) koef = changeMaterial.GetKoef(*mainRecord);
    return ChastiTela::CalculateVelichina(changeMaterial, koef);
}

std::int32_t Ability::Copies() const { return 1 + std::int32_t(changeMaterial.childParams.size()); }

void Ability::AnimationSpeed(float speed) {
    if (animationController) animationController->AnimationSpeed(speed);
}

void Ability::AnimationTime(float time) {
    if (animationController) animationController->AnimationTime(time);
}

Specifications* Ability::CreatureOf(const engine::Collider2D& collider) {
    const engine::Object& object = collider.GetObject();
    if (object.Layer() == kCreatureLayer) return object.GetComponent<Specifications>().TryGet();
    if (object.Layer() == kCreaturePartLayer && object.Parent()) return object.Parent()->GetComponent<Specifications>().TryGet();
    return nullptr;
}

glm::vec3 Ability::CentrePosition() const {
    const engine::Object& centre = damageCentre ? *damageCentre : GetObject();
    return centre.transform.Position();
}

glm::vec2 Ability::OutwardAxis() const {
    const glm::vec3 axis = GetObject().transform.TransformDirection(kOutwardLocal);
    return {axis.x, axis.y};
}

void Ability::Damage(Specifications& target, std::int32_t damageCount) {
    if (!target.isAlive()) return;
    Specifications* owner = parentSpecification.TryGet();
    // Team -1 means no side: two creatures that both carry it can hurt each other. A part without
    // an owner skips this test as well.
    if (owner && target.team != -1 && target.team == owner->team) return;
    // The copy count scales only the push, not the `damage` passed on below. With force 24, a
    // target scale of 2 and three copies, the push is 144.
    const std::int32_t copies = Specifications::CalculateZK(&target, owner, damageCount);
    target.Damage(damage, parentSpecification, false, false);
    const glm::vec2 push = PushDirection(target) * target.GetObject().transform.LocalScale().x * float(copies);
    if (push != glm::vec2(0.0f) && target.rig) target.rig->AddForce(push);
}

glm::vec2 Ability::PushDirection(const Specifications& target) const {
    if (!otherForce) return OutwardAxis() * force;
    const glm::vec3 apart = target.GetObject().transform.Position() - CentrePosition();
    // The length includes z although only x and y are returned: an offset of (3, 0, 4) has length
    // 5 and gives 3 / 5 * 24 = 14.4 along x.
    const float distance = glm::length(apart);
    // A target sitting on the centre has no way to be pushed: it is hurt, not thrown.
    if (distance < kMinPushDistance) return glm::vec2(0.0f);
    return glm::vec2(apart.x, apart.y) / distance * force;
}

}  // namespace vantrel

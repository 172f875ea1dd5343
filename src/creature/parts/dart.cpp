/*
 * Drives both roles of Strela, chosen by vipusk. A launcher adds itself to its owner's
 * DartController and afterwards only runs its clip: StartAction pauses it and has the controller
 * schedule its resumption. A launched dart checks its range each frame and its contacts in
 * OnTriggerEnter2D; both paths end in DestroyStrela.
 */
#include "creature/parts/dart.h"

#include "creature/combat/specifications.h"
#include "creature/parts/dart_controller.h"
#include "engine/physics2d/collider2d.h"
#include "engine/physics2d/rigidbody2d.h"
#include "engine/scene/object.h"
#include "engine/scene/world.h"

#include <cmath>

namespace vantrel {
namespace {

constexpr int kDefaultLayer = 0;
constexpr int kGrassLayer = 10;
constexpr int kMeatLayer = 11;

bool IsLooseThing(int layer) { return layer == kDefaultLayer || layer == kGrassLayer || layer == kMeatLayer; }

}  // namespace

void Strela::Initial() {
    if (vipusk) {
        AnimationSpeed(1.0f);
        AnimationTime(1.0f);
        if (multiplayer) SetEnabled(false);
        return;
    }
    if (Specifications* owner = parentSpecification.TryGet())
        if (auto controller = engine::RefCast<DartController>(owner->dartController)) {
            controller->streli.emplace_back(this);
            controller->Enable();
        }
    SetEnabled(false);  // a launcher has no per-frame work
    AnimationSpeed(1.0f);
}

void Strela::Setup(Strela& copy) const {
    copy.parentSpecification = parentSpecification;
    copy.damage = damage;
    copy.changeMaterial.skipDamageCulc = true;  // the copy's own start keeps this damage
    copy.totalCount = Copies();
}

void Strela::DestroyStrela() {
    // Cleared first because a networked dart stays in the world after its hit; OnTriggerEnter2D
    // then ignores its further contacts.
    active = false;
    if (!multiplayer && !networked) GetWorld().Destroy(GetObject());
}

void Strela::RestartClip() {
    AnimationSpeed(1.0f);
    AnimationTime(0.0f);
}

void Strela::StartAction() {
    AnimationSpeed(0.0f);
    if (vipusk) return;
    if (Specifications* owner = parentSpecification.TryGet(); owner && owner->isAlive())
        if (auto controller = engine::RefCast<DartController>(owner->dartController)) controller->Zar();
}

void Strela::EndAction() { AnimationSpeed(0.0f); }

void Strela::OnFrame() {
    if (!vipusk || multiplayer) return;
    Specifications* owner = parentSpecification.TryGet();
    if (!owner) {
        DestroyStrela();  // nothing left to measure the range from
        return;
    }
    const glm::vec3 at = GetObject().transform.Position();
    const glm::vec3 from = owner->GetObject().transform.Position();
    // The limit is a square around the owner: at playerScale 2 a dart is spent once it is more
    // than 280 units away on x or y.
    const float range = Specifications::playerScale * kRange;
    if (std::abs(at.x - from.x) > range || std::abs(at.y - from.y) > range) DestroyStrela();
}

void Strela::OnTriggerEnter2D(engine::Collider2D& other) {
    if (!vipusk || !active || multiplayer || other.IsTrigger()) return;
    Hit(other);
}

void Strela::Hit(engine::Collider2D& other) {
    const int layer = other.GetObject().Layer();
    if (IsLooseThing(layer)) {
        if (auto dart = other.GetObject().GetComponent<Strela>(); dart && dart->vipusk) return;  // darts pass each other
        if (auto body = other.AttachedRigidbody()) {
            // The push grows with the struck body's local scale: a body of scale 3 gets three
            // times the force of one of scale 1.
            const glm::vec2 push = OutwardAxis() * force * body->GetObject().transform.LocalScale().x;
            body->AddForce(push);
        }
        DestroyStrela();
        return;
    }
    Specifications* creature = CreatureOf(other);
    // A dart starts at its launcher's place, so without the owner test it could hit its own
    // creature at once. In both cases here it is not spent and flies on.
    if (!creature || creature == parentSpecification.TryGet()) return;
    Damage(*creature, totalCount);
    DestroyStrela();
}

}  // namespace vantrel

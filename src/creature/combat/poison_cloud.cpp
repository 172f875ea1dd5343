/*
 * Drops poison clouds behind a creature and applies their damage from one place. Yad2 runs a timed
 * task that instantiates clouds and links each Yad3 back to itself. The clouds only report
 * contacts, adding and removing entries in the emitter's mobs list, and Yad2::OnFrame turns that
 * list into damage. Each entry a cloud adds is mirrored in its own inside list, and the two must
 * change together.
 */
#include "creature/combat/poison_cloud.h"

#include "creature/combat/remove_dead_creatures.h"
#include "creature/combat/specifications.h"
#include "creature/parts/ability.h"
#include "engine/physics2d/circle_collider2d.h"
#include "engine/physics2d/rigidbody2d.h"
#include "engine/scene/object.h"
#include "engine/scene/world.h"
#include "framework/scenes/scenes.h"

#include <algorithm>

namespace vantrel {
namespace {

bool InMatch() { return MyFramework::Scenes::SceneNow() == MyFramework::Scene::Multiplayer; }

/// The creature whose body a collider belongs to.
engine::Ref<Specifications> CreatureOfBody(const engine::Collider2D& collider) {
    // A collider may sit on a different object from its rigidbody, so the body's object is
    // searched first; a collider without a body is searched on its own object.
    auto body = collider.AttachedRigidbody();
    const engine::Object& object = body ? body->GetObject() : collider.GetObject();
    return object.GetComponent<Specifications>();
}

}  // namespace

// --- The emitter --------------------------------------------------------------------------

void Yad2::OnStart() {
    const bool onServer = spec && spec->onRoomServer;
    if (!onServer && (InMatch() || (spec && spec->multiplayer))) {
        SetEnabled(false);  // a match's clouds are the server's
        return;
    }
    StartTask(DropClouds());
}

engine::Task Yad2::DropClouds() {
    // The count stands for seconds, since each pass waits one: timeOff 3 gives four clouds, at 0,
    // 1, 2 and 3 s. The owner is tested again after each wait because it can die or disappear
    // meanwhile.
    for (int i = 0; float(i) < timeOff + 1.0f && spec && spec->isAlive(); ++i) {
        DropCloud();
        co_await engine::Seconds(kCloudInterval);
    }
    if (!spec || spec->isDead()) ForceStop();
}

void Yad2::DropCloud() {
    if (!cloud) return;
    engine::Object& made = GetWorld().Instantiate(*cloud);
    const engine::Object& at = trans ? *trans : GetObject();
    made.transform.SetPosition(at.transform.Position());
    if (spec) made.transform.SetLocalScale(spec->GetObject().transform.LocalScale());
    made.SetLayer(0);
    if (auto puff = made.GetComponent<Yad3>()) {
        puff->rod = spec ? spec->GetObject().SelfRef() : engine::Ref<engine::Object>();
        puff->spec = spec;
        puff->yad2 = engine::Ref<Yad2>(this);
        if (!puff->col) {
            auto& trigger = made.AddComponent<engine::CircleCollider2D>();
            trigger.SetRadius(Yad3::kRadius);
            trigger.SetTrigger(true);
            puff->col = engine::Ref<engine::CircleCollider2D>(&trigger);
        }
    }
    // Activated after the owner, emitter and trigger are filled in, because OnTriggerEnter2D reads
    // those links and ignores a contact while yad2 is null.
    made.SetActive(true);
}

void Yad2::OnFrame() {
    FastRemoveNullsSpecifications(mobs);
    if (mobs.count == 0) return;
    const TempTargetsScope scratch;
    auto& hurt = Ability::tempTargets;
    const float perFrame = damage * float(GetWorld().Time().DeltaTime());
    for (int i = 0; i < mobs.count; ++i) {
        engine::Ref<Specifications> mob = mobs[i];
        // A creature in two clouds has two entries in mobs, but is hurt only for the first. With
        // damage 10 and a frame of 0.02 s it loses 0.2, not 0.4.
        if (!mob || std::find(hurt.begin(), hurt.end(), mob) != hurt.end()) continue;
        hurt.push_back(mob);
        mob->Damage(perFrame, spec, true, true);  // poison also slows its victims
    }
}

// --- A cloud ------------------------------------------------------------------------------

void Yad3::OnStart() {
    Invoke(Yad2::kCloudSeconds, [this] { GetWorld().Destroy(GetObject()); });
}

void Yad3::OnTriggerEnter2D(engine::Collider2D& other) {
    if (!yad2 || InMatch()) return;
    auto body = other.AttachedRigidbody();
    const engine::Object& entering = body ? body->GetObject() : other.GetObject();
    if (rod && &entering == rod.TryGet()) return;  // the owner swims through its own poison
    engine::Ref<Specifications> creature = CreatureOfBody(other);
    if (!creature || creature == spec) return;
    // A body with several colliders can enter several times, and each contact adds its own entry,
    // so the creature stays listed until the matching exits have come.
    inside.push_back(creature);
    yad2->mobs.Add(creature);
}

void Yad3::OnTriggerExit2D(engine::Collider2D& other) {
    engine::Ref<Specifications> creature = CreatureOfBody(other);
    auto found = std::find(inside.begin(), inside.end(), creature);
    // An exit with no entry here, such as the owner's, must not reach the emitter: Remove could
    // then take out an entry that another cloud added.
    if (found == inside.end()) return;
    inside.erase(found);
    if (yad2) yad2->mobs.Remove(creature);
}

void Yad3::OnDisable() {
    // A cloud that goes takes its creatures out of the emitter's list, whatever the contacts say.
    if (yad2)
        for (auto& creature : inside) yad2->mobs.Remove(creature);
    // Emptied so that an exit arriving after this finds nothing and can't remove the same entry
    // twice.
    inside.clear();
}

}  // namespace vantrel

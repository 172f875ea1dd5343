/*
 * Picks a target for a biting mouth and decides what happens to it when the jaw shuts. Zone
 * entries and exits fill enterCr1 and enterCr2, and SetObj1 or SetObj2 turns one entry into the
 * target, leaving just one of enter1 and enter2 set. In view, the jaw clip drives StartAction and
 * EndAction; for a match creature out of view damageCor takes over, and corRun keeps it to one
 * task at a time. Both routes lead to a meal or a bite, and a finished target gives way to a new
 * search.
 */
#include "creature/parts/mouth_biting.h"

#include "creature/combat/remove_dead_creatures.h"
#include "creature/combat/specifications.h"
#include "creature/materials/creature_animation_controller.h"
#include "creature/materials/creature_animation_sounds.h"
#include "creature/model/achievements.h"
#include "engine/physics2d/rigidbody2d.h"
#include "engine/scene/object.h"
#include "engine/scene/world.h"
#include "framework/input/joy.h"
#include "world/food/food.h"

#include <algorithm>

namespace vantrel {
namespace {

/// Consecutive unfinished `EndAction`s after which the mouth starts its targeting afresh.
constexpr std::int32_t kErrorsBeforeReset = 4;
/// The most stacked copies whose push a bite adds up.
constexpr std::int32_t kMostPushCopies = 7;
/// Seconds between the bites of a creature that nobody sees.
constexpr double kOffScreenBiteSeconds = 1.0;

}  // namespace

void RotActive::RotBonus() { damage = PartValue(); }

// With hishnik false, LowLevelUkus skips the statistic, the experience and the sound, but still
// deals its damage.
void Hobotok2::RotBonus() {
    RotActive::RotBonus();
    hishnik = false;
}

void RotActive::AnimationSpeed(float speed) {
    if (AnimationController* controller = animationController.TryGet()) controller->AnimationSpeed(speed);
}

void RotActive::SetAnimationController(engine::Ref<AnimationController> controller) { animationController = controller; }

bool RotActive::IsPrey(const Specifications& creature) const {
    const Specifications* owner = Owner();
    if (!owner || &creature == owner || creature.isDead()) return false;
    // Team -1 is tested first, so two creatures without a team are prey to each other, while two
    // of team 2 are not.
    return creature.team == -1 || creature.team != owner->team;
}

bool RotActive::WeakEnough(const Specifications& creature) const {
    const Specifications* owner = Owner();
    // An owner of level 10 swallows creatures up to level 7; level 8 gives 11 <= 10, which fails,
    // and is bitten normally.
    return owner && owner->isMonstr && creature.level + lowLevelDelta <= owner->level;
}

void RotActive::SetEda(Eda& food) {
    Rot::SetEda(food);
    AnimationSpeed(kWorkingSpeed);  // the jaw closes on it
    BiteWhileHidden();              // unseen, no clip shuts it: the routine does
}

void RotActive::ActionOnDead() {
    enterCr1.Clear();
    enterCr2.Clear();
    targetSpecifications = {};
}

void RotActive::DisObjects() {
    enterCr1.Clear();
    enterCr2.Clear();
    targetSpecifications = {};
    damageCorut.Stop();
    // A stopped task never reaches the lines at its end that clear corRun, so both are reset here.
    // Left true, corRun would make every later BiteWhileHidden return at once.
    damageCorut = {};
    corRun = false;
}

void RotActive::AddObject1(Specifications& creature) {
    // The entry is recorded even while the mouth is busy, so that a later Find1 can still take
    // this creature.
    enterCr1.Add(engine::Ref<Specifications>(&creature));
    if (enter1 || enter2) return;
    SetObj1(creature);
    AnimationSpeed(kWorkingSpeed);
    SetEnabled(true);
}

void RotActive::AddObject2(Specifications& creature) {
    enterCr2.Add(engine::Ref<Specifications>(&creature));
    // Only a mouth that is watching an outer target switches at once. The newcomer replaces that
    // target even if it is a different creature.
    if (!enter1 || enter2) return;
    SetObj2(creature);
    // The prey came close: a jaw held open snaps shut on it.
    AnimationSpeed(kWorkingSpeed);
    openRot = false;
}

void RotActive::DeleteObj1(Specifications& creature, const engine::Object& object) {
    // One exit event removes one entry, matching the one that its entry event added.
    enterCr1.Remove(engine::Ref<Specifications>(&creature));
    if (celObject.TryGet() == &object) FindNew();
}

void RotActive::DeleteObj2(Specifications& creature, const engine::Object& object) {
    enterCr2.Remove(engine::Ref<Specifications>(&creature));
    if (celObject.TryGet() == &object) FindNew();
}

void RotActive::SetObj1(Specifications& creature) {
    if (creature.isDead()) return;
    celObject = creature.ObjectRef();
    celTransform = celObject;
    enter1 = true;
    enter2 = eat = false;
    lowLeveleat = WeakEnough(creature);
    SetEnabled(true);
    Specifications* owner = Owner();
    // In view, an outer target is only watched. Out of view it is also made the creature to bite,
    // because the task bites targetSpecifications whichever zone it is in.
    if (owner && owner->multiplayer && !owner->visible) {
        targetSpecifications = engine::Ref<Specifications>(&creature);
        BiteWhileHidden();
    }
}

void RotActive::SetObj2(Specifications& creature) {
    if (creature.isDead()) return;
    celObject = creature.ObjectRef();
    celTransform = celObject;
    targetSpecifications = engine::Ref<Specifications>(&creature);
    enter2 = true;
    enter1 = eat = false;
    lowLeveleat = WeakEnough(creature);
    SetEnabled(true);
    BiteWhileHidden();
}

void RotActive::BiteWhileHidden() {
    const Specifications* owner = Owner();
    // corRun also stops the task from starting a second one when its own search reaches SetObj1 or
    // SetObj2.
    if (!owner || !owner->multiplayer || owner->visible || corRun || !HasTarget()) return;
    if (eat) {
        corRun = true;
        damageCorut = StartTask(damageCor());
        return;
    }
    // An outer target taken in view did not set targetSpecifications, so when the owner goes out
    // of view the first remaining entry of the outer zone is used.
    if (!targetSpecifications && enter1) {
        FastRemoveNullsSpecifications(enterCr1);
        if (enterCr1.count > 0) targetSpecifications = enterCr1[0];
    }
    if (!targetSpecifications) return;
    corRun = true;
    damageCorut = StartTask(damageCor());
}

void RotActive::Find1() {
    FastRemoveNullsSpecifications(enterCr1);
    if (enterCr1.count > 0) SetObj1(*enterCr1[0]);
    // The clip is restarted only when the jaw does not match the target: prey is there but the jaw
    // is not held, or the jaw is held with no prey. A jaw already held for outer prey stays as it
    // is.
    if (enter1 != openRot) {
        AnimationSpeed(kWorkingSpeed);
        openRot = false;
    }
}

void RotActive::Find2() {
    FastRemoveNullsSpecifications(enterCr2);
    if (enterCr2.count > 0) SetObj2(*enterCr2[0]);
    if (enter2) {
        AnimationSpeed(kWorkingSpeed);
        openRot = false;
    }
}

void RotActive::StartAction() {
    openRot = true;
    if (enter1) {
        AnimationSpeed(speedOff);  // wide open until the prey comes closer
    } else {
        openRot = false;
    }
}

void RotActive::ResetTargets() {
    enter1 = enter2 = eat = false;
    FastRemoveNullsSpecifications(enterCr1);
    FastRemoveNullsSpecifications(enterCr2);
    celObject = {};
    eda = {};
    celTransform = {};
    if (OwnerAlive()) FindNew();
    AnimationSpeed(HasTarget() ? kWorkingSpeed : speedOff);
}

void RotActive::EndAction() {
    if (allRight) {
        countError = 0;
        allRight = false;
    } else {
        // The last call stopped half way: its targets may be stale. After five such calls in a
        // row the mouth starts over.
        if (countError >= kErrorsBeforeReset) ResetTargets();
        ++countError;
    }
    if (OwnerAlive()) {
        if (enter2 && eat) {
            Eat();
            enter1 = enter2 = false;
            FindNew();
            AnimationSpeed(HasTarget() ? kWorkingSpeed : speedOff);
        } else if (enter2) {
            const Specifications* owner = Owner();
            // Whole swallowing is for single game only; in a match even a weak creature goes
            // through Ukus.
            if (lowLeveleat && owner->isMonstr && !owner->multiplayer) {
                LowLevelUkus();
                RemoveNowTarget();
                AnimationSpeed(HasTarget() ? kWorkingSpeed : speedOff);
            } else {
                Ukus();
                AnimationSpeed(kWorkingSpeed);
            }
        } else {
            AnimationSpeed(enter1 ? kWorkingSpeed : speedOff);
        }
    }
    allRight = true;
}

void RotActive::Ukus() {
    Specifications* owner = Owner();
    Specifications* target = targetSpecifications.TryGet();
    if (target && target->isAlive()) target->Damage(damage, parentSpecification, false, false);
    // Damage can change or destroy the target, so the reference is looked up again before the push
    // and once more before the death check.
    target = targetSpecifications.TryGet();
    if (target && target->isAlive() && owner && !owner->multiplayer) {
        const std::int32_t copies = 1 + std::int32_t(changeMaterial.childParams.size());
        const std::int32_t n = std::min(Specifications::CalculateZK(target, owner, copies), kMostPushCopies);
        // The prey is thrown back along the mouth's outward axis.
        const glm::vec3 outward = GetObject().transform.Forward();
        // With scale 0.5 and n = 2 the push is 36 * 0.5 * 2 = 36; at scale 1 the cap of seven
        // copies limits it to 252.
        const float push = kBitePush * target->GetObject().transform.LocalScale().x * float(n);
        if (engine::Rigidbody2D* body = target->rig.TryGet()) body->AddForce(glm::vec2(outward.x, outward.y) * push);
    }
    target = targetSpecifications.TryGet();
    if (!target || target->isDead()) RemoveNowTarget();
}

void RotActive::LowLevelUkus() {
    Specifications* owner = Owner();
    Specifications* target = targetSpecifications.TryGet();
    if (!owner || !target || target->isDead()) return;
    if (hishnik) {
        Statistic::Plotoyad();
        owner->Exper(1 + owner->level / levelBonus, Specifications::EdaType::Мясо);
        if (AudioManager* sound = audioManager.TryGet()) sound->PlayEda();
    }
    target->LowLevelDamage();
}

void RotActive::RemoveNowTarget() {
    if (targetSpecifications) {
        // A creature can have several entries, one per entry event. All of them go, or the search
        // below could pick the same creature again.
        enterCr1.RemoveAll(targetSpecifications);
        enterCr2.RemoveAll(targetSpecifications);
    }
    targetSpecifications = {};
    enter1 = enter2 = lowLeveleat = false;
    FindNew();
}

engine::Task RotActive::damageCor() {
    auto ownerHidden = [this] {
        const Specifications* owner = Owner();
        return owner && !owner->visible;
    };
    // Both conditions are tested again after each wait, since the target or the owner's visibility
    // may have changed during that second.
    while (HasTarget() && ownerHidden()) {
        co_await engine::Seconds(kOffScreenBiteSeconds);
        if (eat && enter2) {
            // The jaw has shut on the food it holds: eaten, and the next target taken. Match food
            // leaves the zones only when the server's word hides it, so it is struck off here,
            // lest the mouth take the same piece again.
            if (eda) enterEda.RemoveAll(eda);
            EndAction();
            continue;
        }
        const float now = float(GetWorld().Time().Time());
        // time outlives the task, so stopping and restarting it does not let the mouth bite
        // sooner.
        if (now > time && HasTarget() && targetSpecifications) {
            Ukus();
            time = now + float(kOffScreenBiteSeconds);
        }
    }
    // A target still held here means that the owner has come back into view. EndAction deals with
    // it and sets the clip's speed, which hands the biting back to the jaw.
    if (Owner() && HasTarget()) EndAction();
    // Cleared only after EndAction, whose search could otherwise start another task while this one
    // is still running.
    corRun = false;
    damageCorut = {};
}

}  // namespace vantrel

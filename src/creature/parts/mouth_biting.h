#pragma once
/// RotActive ("active mouth"): the biting mouth, the base of jaws, omnivore jaws and biting
/// trunks. Besides food it takes creatures as targets: one that comes into its outer zone is
/// watched and the jaw opens; one in its inner zone is bitten (damage and a knock-back) each
/// time the jaw closes. The player's creature swallows a creature three or more levels below it
/// in one bite.
///
/// The jaw clip drives the bites: the mouth plays it at speed 2 while it has a target; its event
/// "StartAction" fires with the jaw fully open and holds it there (speed 0) while the prey is
/// only in the outer zone, "EndAction" fires once the jaw has shut and does the bite or the meal.
/// An `EndAction` that did not run to its end is noticed by the next one; after five in a row the
/// mouth forgets its targets and searches again. A creature off screen in a match (every creature
/// on the room server) has no clip running: a task bites once a second instead, and eats the food
/// the mouth holds a second after taking it, so that the mouth is free for the next target. Main
/// thread only.

#include "creature/parts/animation_action.h"
#include "creature/parts/mouth.h"
#include "engine/tasks/task.h"

namespace engine {
class Collider2D;
}

namespace vantrel {

class AnimationController;

class RotActive : public Rot, public IAnimationAction {
public:
    /// The animation speed that holds the jaw open.
    static constexpr float speedOff = 0.0f;
    /// The speed the jaw works at.
    static constexpr float kWorkingSpeed = 2.0f;
    /// A creature this many levels below the player's is swallowed whole.
    static constexpr std::int32_t lowLevelDelta = 3;
    /// The knock-back of a bite, per unit of the prey's scale (other parts push with 24).
    static constexpr float kBitePush = 36.0f;

    /// Creatures in the outer and inner zones, one entry per entry event.
    MyFramework::MyFastCollection<engine::Ref<Specifications>> enterCr1;
    MyFramework::MyFastCollection<engine::Ref<Specifications>> enterCr2;
    engine::Ref<AnimationController> animationController;
    /// The creature to bite.
    engine::Ref<Specifications> targetSpecifications;
    /// The jaw is held open.
    bool openRot = false;
    /// Damage of one bite: the part's value.
    float damage = 0;
    /// A predator's mouth: swallowing prey gives experience.
    bool hishnik = true;
    /// The inner zone's circle (template).
    engine::Ref<engine::Collider2D> enterCol2;
    /// The running off-screen bite task.
    engine::TaskHandle damageCorut;
    bool corRun = false;
    /// Game time (seconds) before which the off-screen task does not bite again.
    float time = 0;
    /// The last `EndAction` ran to its end.
    bool allRight = true;
    /// Consecutive `EndAction` calls that found the one before unfinished.
    std::int32_t countError = 0;

    void AddObject1(Specifications& creature);
    void DeleteObj1(Specifications& creature, const engine::Object& object);
    void AddObject2(Specifications& creature);
    void DeleteObj2(Specifications& creature, const engine::Object& object);
    /// Makes a living creature the outer or inner target; refuses a dead one.
    void SetObj1(Specifications& creature);
    void SetObj2(Specifications& creature);
    /// One bite of the inner target.
    void Ukus();
    /// The player's creature swallows the inner target whole.
    void LowLevelUkus();
    /// Drops the current creature target and searches again.
    void RemoveNowTarget();
    /// A match creature that nobody sees has no jaw clip to bite with: while it holds a target,
    /// a routine bites once a second, or eats the held food a second after it was taken. Started
    /// when a target or food comes and when the owner goes out of view with a target already held
    /// (a creature starts in view until its first frame).
    void BiteWhileHidden();

    /// Whether the zones take `creature` as prey: alive, not the owner, and of no team or
    /// another team than the owner's.
    bool IsPrey(const Specifications& creature) const;

    void SetEda(Eda& food) override;

    // The jaw clip's events.
    void SetAnimationController(engine::Ref<AnimationController> controller) override;
    void StartAction() override;
    void EndAction() override;

protected:
    void RotBonus() override;
    void DisObjects() override;
    void ActionOnDead() override;
    void Find1() override;
    void Find2() override;

    void AnimationSpeed(float speed);

private:
    engine::Task damageCor();
    bool WeakEnough(const Specifications& creature) const;
    void ResetTargets();
    bool HasTarget() const { return enter1 || enter2; }
};

/// Chelust2 ("jaw"): a biting mouth whose zones take meat.
class Chelust2 : public RotActive {};

/// ChelustVseyadnaya ("omnivore jaw"): a biting mouth whose zones take meat and grass; beaks
/// carry it too.
class ChelustVseyadnaya : public RotActive {};

/// Hobotok2 ("trunk 2"): the biting trunk; it takes grass, and swallowing gives no experience.
class Hobotok2 : public RotActive {
protected:
    void RotBonus() override;
};

}  // namespace vantrel

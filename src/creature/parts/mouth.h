#pragma once
/// Rot ("mouth"): the eating mouth, the base of every mouth part. Its zones (trigger circles on
/// objects of the part, each with a small relay) report food that comes within reach; the mouth
/// claims one piece at a time, pulls it to `pointTransform` and eats it, which turns the food's
/// score into experience for the player's creature and into health for a mob. Biting mouths
/// (`RotActive`) also take creatures as targets.
///
/// The mouth holds at most one target: held food (`enter2` with `eat`), a creature in the inner
/// zone (`enter2`) or a creature only in the outer zone (`enter1`). When nothing is left the
/// behaviour disables itself, so an idle mouth costs nothing per frame. Food in a mouth's list is
/// shared with the creature's other mouths: the first to claim it marks it in use (`Eda::Use`)
/// and the others pass it by. A creature off screen eats food the moment it reaches a zone.
/// Main thread only.

#include "creature/parts/part_of_body.h"
#include "engine/scene/ref.h"
#include "framework/collections/my_fast_collection.h"

#include <cstdint>

namespace engine {
class Object;
}

namespace vantrel {

class AudioManager;
class Eda;

class Rot : public PartOfBody {
public:
    /// The experience factor of food grows by one every this many levels of the eater.
    static constexpr std::int32_t levelBonus = 5;

    /// The point inside the mouth that held food is pulled to (template).
    engine::Ref<engine::Object> pointTransform;
    /// A target is in the inner zone, or food is held.
    bool enter2 = false;
    /// A creature target is in the outer zone only.
    bool enter1 = false;
    /// The held target is food.
    bool eat = false;
    /// The owner's mob controller, looked up at start when the owner is not the player's.
    engine::Ref<engine::Component> bm;
    /// The current target's object (its transform is `celTransform`'s).
    engine::Ref<engine::Object> celObject;
    engine::Ref<Eda> eda;
    engine::Ref<engine::Object> celTransform;
    /// Food inside the mouth's zones, one entry per entry event, unordered.
    MyFramework::MyFastCollection<engine::Ref<Eda>> enterEda;
    engine::Ref<AudioManager> audioManager;
    /// The current creature target is weak enough to be swallowed whole.
    bool lowLeveleat = false;

    /// The experience the player's creature of level `eaterLevel` gains from a food (before the
    /// factors of `Specifications::Exper`): grass gives score x (1 + level div 5); meat gives its
    /// score, more for meat of a much stronger creature, less for a much weaker one, never below
    /// that factor; meat of no creature (level 0 or less) gives just its score.
    static std::int32_t MealExperience(bool meat, std::int32_t score, std::int32_t foodLevel, std::int32_t eaterLevel);

    /// Food came into a zone: kept, and taken as the target when no inner target is held.
    void AddEda(Eda& food);
    /// Food left a zone.
    void DeleteEda(Eda& food);
    /// The zones were switched off: held food is dropped (deleted), every list and target cleared.
    void Dis();
    /// Drops the current target and looks for the next: food first, then an inner creature, then
    /// an outer one; with nothing left the behaviour disables itself.
    void FindNew();
    /// Takes the first food of the list that no mouth has claimed; true when one was taken.
    bool FindEda();
    /// Claims `food` and holds it.
    virtual void SetEda(Eda& food);
    /// Eats the held food: sound, experience or health, and the food goes.
    void Eat();
    /// Pulls the held target towards `pointTransform` by 15 x the frame time (as a share).
    void CelTarget();
    /// Each frame while food (or a creature being swallowed) is held.
    virtual void UpdateEda();

    void OnStart() override;
    void OnFrame() override;

protected:
    /// Set-up of the kind's value at start.
    virtual void RotBonus() {}
    /// Clears what a kind keeps of its targets.
    virtual void DisObjects() {}
    /// The owner died.
    virtual void ActionOnDead() {}
    /// Looks for an outer and an inner creature target.
    virtual void Find1() {}
    virtual void Find2() {}
    /// Food was taken, or nothing is left to take.
    virtual void YesEda() {}
    virtual void NoEda() {}
    /// Runs after every search.
    virtual void DeleteEdaAction() {}
    /// True for a mouth whose meal the room server plays out frame by frame in a match (a trunk,
    /// which has no bite to end it); a biting mouth's bite ends its meal there.
    virtual bool FeedsOnRoomServer() const { return false; }

    /// The owner of this mouth; null while it has none.
    Specifications* Owner() const;
    bool OwnerAlive() const;
    bool InMultiplayer() const;
    /// The owner is a match creature on the room server, which decides what is eaten.
    bool OnRoomServer() const;
    /// The part's value (merged copies and the owner's achievement bonus included), halved for
    /// the mirror copy of a mirrored pair.
    float PartValue() const;
    /// Frame time in seconds.
    float FrameSeconds() const;
};

}  // namespace vantrel

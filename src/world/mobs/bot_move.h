#pragma once
/// BotMove ("bot movement"): how a mob decides where to swim: the generated mobs of the single
/// game, the copies of the player's creature that roam the same pond, the main menu's demo
/// creatures and a match's bots. It steers the creature the way a player's stick would: it picks
/// a target point and hands locomotion the same command the stick makes (`Joy::CalculateJoy`).
/// It wanders to random points, eats what its eyes see (grass for grazers, meat or weaker
/// creatures for predators), fights back or flees when hurt, gives a target up after being
/// stuck for a while, and goes back to the spawner once it is far from the camera.
///
/// Decisions run in the update queue's turns (about every third frame), not every frame; the
/// forces are applied in the physics step. Times are seconds of `MyTime::time`, distances world
/// units. Main thread only.

#include "creature/parts/move_base.h"
#include "engine/scene/ref.h"

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include <cstdint>
#include <functional>

namespace engine {
class Object;
}

namespace vantrel {

class Specifications;

class BotMove : public MoveBase {
public:
    /// Seconds between stuck checks.
    static constexpr float deltaTime = 4;
    /// Seconds until the next search after a target was found, and after a new wander point.
    static constexpr float deltaNewCell = 5;
    static constexpr float deltaNewPlace = 1;
    /// Seconds a hit is remembered.
    static constexpr float deltaLastAttaked = 10;
    /// A drop of health bigger than this is a hit.
    static constexpr float kHurt = 0.01f;
    /// Wander points lie this many units away at most on each axis.
    static constexpr std::int32_t kWanderRange = 20;
    /// A demo creature of the main menu wanders to points this far from the menu's middle at
    /// most (across, up and down), so that it swims where the player sees it.
    static constexpr std::int32_t kMenuWanderAcross = 10;
    static constexpr std::int32_t kMenuWanderUp = 5;

    /// Predator: hunts meat and weaker creatures instead of grazing.
    bool hishnik = false;
    /// Fights back (its mouth bites).
    bool sdacha = false;
    /// The target point.
    float xMove = 0;
    float yMove = 0;
    /// The target point follows `obj`; `tempObj` is the last object found.
    bool objCel = false;
    engine::Ref<engine::Object> obj;
    engine::Ref<engine::Object> tempObj;
    /// The remembered attacker and whether the mob is under attack.
    engine::Ref<Specifications> attaker;
    bool ataced = false;
    /// Own position at the last decision.
    glm::vec3 transPos{0.0f};
    /// Positions of the stuck check: at the previous check and now.
    float xStar0 = 0, yStar0 = 0, xStar1 = 0, yStar1 = 0;
    /// Time of the next stuck check.
    float time0 = 0;
    /// Moving less than this on both axes between two checks is stuck; twice the mob's scale.
    float DeltaCoord = 2;
    /// Earliest time of the next search.
    float timeLastFindCell = 0;
    /// End of the attack memory.
    float timeLastAttaced = 0;
    /// Health at the last decision.
    float lastHp = 0;
    bool initHp = false;

    /// The player's creature ("Monstr"), found once for all mobs.
    static inline engine::Ref<engine::Object> gamerObj;
    static inline engine::Ref<engine::Object> gamer;
    /// A random point of the match's room square, where a match bot wanders (the match sets it).
    static inline std::function<glm::vec2()> roomPosition;

    void OnStart() override;
    void OnFrame() override;
    void OnPhysicsStep() override;

    /// One decision; always true, so each queue turn serves one mob.
    bool ScriptUpdate() override;
    void ResetObject() override;
    void PositionFar() override;
    /// Resets the decisions after the mob was placed.
    void NewPosition();
    void SetType(bool b0) { hishnik = b0; }

protected:
    /// What the eyes see first on `layer` (10 grass, 11 meat, 8 creature), or none.
    virtual engine::Ref<engine::Object> Seen(std::int32_t layer) const;
    /// A random int in [from, to) for the mob's choices.
    virtual std::int32_t Draw(std::int32_t from, std::int32_t to);

private:
    void AttackCheck(float now);
    void ForgetAttack();
    void Motion(float now);
    void Pursue(float now);
    void UnderAttack(glm::vec3 here);
    /// The object to go for, or none.
    engine::Ref<engine::Object> Find();
    void Steer(float now);
    void FindNewCell(float now);
    void ChaseFound(const engine::Ref<engine::Object>& found, float now);
    void SetTarget(glm::vec3 point);
    bool IsMenuMob() const;
    bool IsMatchBot() const;
};

}  // namespace vantrel

/*
 * Steers a mob that no player controls. Each `ScriptUpdate` notes damage, picks a target point,
 * turns it into a joystick direction and, when the mob isn't moving, looks for a new goal. These
 * steps share the point `xMove`/`yMove`, the chased object `obj` with its flag `objCel`, the
 * attack state, and two deadlines, `time0` and `timeLastFindCell`, on the `MyTime` clock. Swimming
 * runs on the physics step outside multiplayer; in multiplayer, `OnFrame` only animates mobs in
 * view.
 */
#include "world/mobs/bot_move.h"

#include "creature/combat/specifications.h"
#include "creature/model/part_catalogue.h"
#include "creature/parts/ability_controller.h"
#include "creature/parts/mover_part.h"
#include "creature/parts/part_of_body.h"
#include "creature/parts/vision.h"
#include "engine/physics2d/rigidbody2d.h"
#include "engine/runtime/runtime.h"
#include "engine/scene/object.h"
#include "engine/scene/world.h"
#include "framework/core/layer_masks.h"
#include "framework/core/my_time.h"
#include "framework/core/platform_random.h"
#include "framework/input/joy.h"
#include "world/spawn/respaun.h"

#include <cmath>

namespace vantrel {
namespace {

using MyFramework::LayerMasks;

/// Below this time scale the game is paused and mobs decide nothing.
constexpr float kPausedTimeScale = 0.1f;
/// A mob hunts a creature when a draw of 0..2 is not this (one time in three).
constexpr std::int32_t kHuntDraw = 1;
/// The one-in-ten draw that makes a mob look for something new.
constexpr std::int32_t kSearchDraw = 2;
/// A target just beside the mob: it stops there.
constexpr float kBeside = 0.01f;
/// Fights when its health is above this share, or the attacker's below `kWeakAttacker`.
constexpr float kStrongEnough = 0.2f;
constexpr float kWeakAttacker = 0.5f;
/// A mob flees to this many times the separation from its attacker.
constexpr float kFleeFactor = 10.0f;

/// The mouths that bite other creatures.
bool IsBitingMouth(TypeDetal kind) {
    return kind == TypeDetal::Клюв || kind == TypeDetal::Хоботок2 || kind == TypeDetal::Челюсть || kind == TypeDetal::Всеядная;
}

bool HasBitingMouth(const engine::Object& root) {
    const ChastiTela& catalogue = ChastiTela::Current();
    for (const auto& part : root.GetComponentsInChildren<PartOfBody>()) {
        const Cube* entry = catalogue.Entry(part->id);
        // A part counts only while active and listed in the catalogue, so a switched-off jaw
        // doesn't make its owner a biter.
        if (entry && part->activeNow && IsBitingMouth(entry->typeDetal)) return true;
    }
    return false;
}

glm::vec3 PositionOf(const engine::Object& object) { return object.transform.Position(); }

}  // namespace

void BotMove::OnStart() {
    engine::Object& root = GetObject();
    if (!spec) spec = root.GetComponent<Specifications>();
    // Culling measures the mob's own position.
    if (!trans) trans = root.SelfRef();
    // Sets whether a copy of a player's creature can fight back: `UnderAttack` accepts `sdacha` in
    // place of `hishnik`.
    if (spec && spec->playerCopy) sdacha = HasBitingMouth(root);
    if (IsDecorationCreature(root)) {
        engine::Destroy(*this);
        return;
    }
    if (!gamerObj) {
        gamerObj = GetWorld().Find("Monstr");
        gamer = gamerObj;
    }
    // Scales the tolerance of the stuck test in `Steer` with the body: a mob of scale 2 may move
    // twice as far and still count as stuck.
    DeltaCoord *= root.transform.LocalScale().x;
}

void BotMove::OnFrame() {
    if (!spec || !spec->multiplayer || !visible) return;
    SpeedKoefConfig();
    Animation();
}

void BotMove::OnPhysicsStep() {
    if (spec && !spec->multiplayer) Swim();
}

bool BotMove::IsMenuMob() const { return spec && spec->menu; }

bool BotMove::IsMatchBot() const { return spec && spec->multiplayerBot; }

bool BotMove::ScriptUpdate() {
    if (engine::Runtime::Current().Time().TimeScale() <= kPausedTimeScale || !OwnerAlive()) return true;
    const float now = MyFramework::MyTime::time.load();
    // The attack state must be fresh before `Motion` chooses between fleeing and hunting, and
    // `Steer` needs the point that `Motion` sets.
    AttackCheck(now);
    Motion(now);
    Steer(now);
    FindNewCell(now);
    Controll();
    return true;
}

void BotMove::AttackCheck(float now) {
    const float hp = spec->hp;
    // The first call only records the health, so a mob that starts below full health isn't taken
    // for a wounded one.
    if (!initHp) {
        lastHp = hp;
        initHp = true;
    }
    // Health is compared with the previous call's, so a slow drain of no more than `kHurt` per
    // call never counts as an attack.
    if (hp < lastHp - kHurt) {
        lastHp = hp;
        if (spec->attaker) {
            timeLastAttaced = now + deltaLastAttaked;
            // The first living attacker is kept. Hits from others only prolong the alarm until
            // that one dies or the time runs out.
            if (!ataced || !attaker || attaker->isDead()) attaker = spec->attaker;
            ataced = true;
            return;
        }
        ForgetAttack();
        return;
    }
    lastHp = hp;
    if (timeLastAttaced >= now) return;
    ForgetAttack();
}

void BotMove::ForgetAttack() {
    ataced = false;
    attaker = {};
}

void BotMove::Motion(float now) {
    transPos = PositionOf(GetObject());
    if (ataced) {
        UnderAttack(transPos);
    } else {
        Pursue(now);
    }
}

void BotMove::Pursue(float now) {
    // A mob without a target searches on each call once the deadline has passed; one that has a
    // target reconsiders on one draw value in ten, and keeps the old target if nothing is found.
    if (visible && timeLastFindCell < now && (!obj || Draw(0, 10) == kSearchDraw)) {
        if (engine::Ref<engine::Object> found = Find()) {
            objCel = true;
            time0 = now + deltaTime;
            timeLastFindCell = now + deltaNewCell;
            obj = found;
        }
    }
    // Without a chase the target point stays untouched, so a wander begun in `FindNewCell` goes
    // on.
    if (!objCel) return;
    // The chased object is gone, for instance eaten by another, so the mob halts just beside its
    // own position.
    if (!obj) {
        objCel = false;
        obj = {};
        SetTarget(transPos + glm::vec3(kBeside, kBeside, 0.0f));
        return;
    }
    SetTarget(PositionOf(*obj));
}

void BotMove::UnderAttack(glm::vec3 here) {
    objCel = false;
    obj = {};
    Specifications* enemy = attaker.TryGet();
    if (!enemy || enemy->isDead()) {
        ForgetAttack();
        SetTarget(here + glm::vec3(kBeside, kBeside, 0.0f));
        return;
    }
    const glm::vec3 there = PositionOf(enemy->GetObject());
    // A mob at 15 of 100 health still fights if its attacker is at 40 of 100.
    const bool strongEnough = spec->hp > kStrongEnough * spec->maxHp || enemy->hp < kWeakAttacker * enemy->maxHp;
    // The attacker may be at most one level higher: a level 5 mob stands up to level 6 but flees
    // from level 7.
    const bool fight = (hishnik || sdacha) && strongEnough && enemy->level - 1 <= spec->level;
    if (fight) {
        SetTarget(there);
        return;
    }
    if (!spec->multiplayer)
        if (AbilityController* poison = spec->poisonController.TryGet()) poison->On();
    // This equals `here + 10 * (here - there)`: a mob at x 2 attacked from x 1 heads for x 12,
    // straight away from the attacker.
    SetTarget(here * (kFleeFactor + 1.0f) - there * kFleeFactor);
}

engine::Ref<engine::Object> BotMove::Seen(std::int32_t layer) const {
    Glaz0* eyes = spec ? spec->glaz.TryGet() : nullptr;
    if (!eyes) return {};
    return eyes->GetObject(layer, false);
}

std::int32_t BotMove::Draw(std::int32_t from, std::int32_t to) { return MyFramework::PlatformRandom::Range(from, to); }

engine::Ref<engine::Object> BotMove::Find() {
    if (!visible) return {};
    if (!hishnik) return tempObj = Seen(LayerMasks::kGrass);
    // Meat comes before live prey, and a creature is considered only when none is seen and the
    // draw equals `kHuntDraw`.
    if (engine::Ref<engine::Object> meat = Seen(LayerMasks::kMeat)) return tempObj = meat;
    if (Draw(0, 3) != kHuntDraw) return {};
    engine::Ref<engine::Object> creature = Seen(LayerMasks::kCreature);
    if (!creature) return {};
    // A copy of a player's creature doesn't hunt the player.
    if (spec->playerCopy && gamerObj && creature.TryGet() == gamerObj.TryGet()) return {};
    auto prey = creature->GetComponentInParent<Specifications>();
    // The same level limit as in a fight; a creature without `Specifications` passes it.
    if (prey && prey->level - 1 > spec->level) return {};
    return tempObj = creature;
}

void BotMove::Steer(float now) {
    const glm::vec3 here = PositionOf(GetObject());
    MoveControll(MyFramework::Joy::CalculateJoy(here, {xMove, yMove}, GetObject().transform.LocalScale().x));
    xStar1 = here.x;
    yStar1 = here.y;
    // Both deadlines must have passed, so the two positions compared are at least `deltaTime`
    // apart and a fresh goal gets time to be reached.
    if (time0 >= now || timeLastFindCell >= now) return;
    time0 = now + deltaTime;
    const bool stuck = std::abs(xStar1 - xStar0) <= DeltaCoord && std::abs(yStar1 - yStar0) <= DeltaCoord;
    // A mob under attack keeps its target even when it barely moves.
    if (!ataced && stuck) {
        SetTarget(here);
        objCel = false;
        obj = {};
    }
    xStar0 = xStar1;
    yStar0 = yStar1;
}

void BotMove::FindNewCell(float now) {
    if (move) return;
    if (Draw(0, 10) == kSearchDraw) {
        if (engine::Ref<engine::Object> found = Find()) {
            ChaseFound(found, now);
            return;
        }
    }
    objCel = false;
    obj = {};
    time0 = now + deltaTime;
    // The longer-term goal set below also holds off `Pursue` and the stuck test until this
    // deadline.
    timeLastFindCell = now + deltaNewPlace;
    if (IsMatchBot() && roomPosition) {
        const glm::vec2 point = roomPosition();
        SetTarget({point.x, point.y, 0.0f});
        return;
    }
    if (IsMenuMob()) {
        const std::int32_t across = Draw(-kMenuWanderAcross, kMenuWanderAcross);
        const std::int32_t up = Draw(-kMenuWanderUp, kMenuWanderUp);
        // Menu mobs wander about the world's origin, not about their own position.
        SetTarget({float(across) + 0.1f, float(up) + 0.1f, 0.0f});
        return;
    }
    const glm::vec3 here = PositionOf(GetObject());
    const std::int32_t i = Draw(-kWanderRange, kWanderRange);
    const std::int32_t j = Draw(-kWanderRange, kWanderRange);
    // The added 0.1 keeps the offset from being zero: draws of 0 and 0 still give a point off the
    // spot.
    SetTarget(here + glm::vec3(float(i) + 0.1f, float(j) + 0.1f, 0.0f));
}

void BotMove::ChaseFound(const engine::Ref<engine::Object>& found, float now) {
    obj = found;
    objCel = true;
    time0 = now + deltaTime;
    timeLastFindCell = now + deltaNewCell;
    SetTarget(PositionOf(*found));
}

void BotMove::SetTarget(glm::vec3 point) {
    xMove = point.x;
    yMove = point.y;
}

void BotMove::PositionFar() {
    // `IsMenuMob` is true only when `spec` is set, so it can be used here without a check.
    if (IsMenuMob()) {
        spec->ResetMenuBot();
    } else if (Respaun::resp && spec) {
        Respaun::resp->AddBot(*spec);
    } else {
        MoveBase::PositionFar();
    }
}

void BotMove::ResetObject() {
    MoveBase::ResetObject();
    if (engine::Rigidbody2D* body = Body()) {
        body->SetVelocity({0.0f, 0.0f});
        body->SetAngularVelocity(0.0f);
    }
    totalUglSpeed = 0;
    cellRotationSpeed = 0;
    uglSpeed = 0;
    attaker = {};
    objCel = false;
    obj = {};
    const float now = MyFramework::MyTime::time.load();
    time0 = now + deltaTime;
    // A search in `Pursue` has to wait out this deadline, and the target below gives the mob
    // nowhere to go until a goal is chosen.
    timeLastFindCell = now + deltaNewCell;
    SetTarget(IsMenuMob() ? glm::vec3(0.0f) : PositionOf(GetObject()));
}

// Unlike `ResetObject`, this leaves the body's velocity and turning speeds alone and only drops
// the goal and the attack.
void BotMove::NewPosition() {
    SetTarget(IsMenuMob() ? glm::vec3(0.0f) : PositionOf(GetObject()));
    ataced = false;
    objCel = false;
    const float now = MyFramework::MyTime::time.load();
    time0 = now + deltaTime;
    timeLastFindCell = now + deltaNewCell;
    attaker = {};
    obj = {};
}

}  // namespace vantrel

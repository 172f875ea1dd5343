#include "world/spawn/respaun.h"

#include "creature/combat/specifications.h"
#include "creature/parts/move_base.h"
#include "engine/physics2d/physics2d_world.h"
#include "engine/scene/object.h"
#include "engine/scene/world.h"
#include "framework/core/layer_masks.h"
#include "framework/core/ochered.h"
#include "framework/core/random_generate.h"
#include "world/spawn/object_pool.h"

#include <glm/gtc/constants.hpp>
#include <glm/gtc/quaternion.hpp>

#include <cmath>

namespace vantrel {
namespace {

/// A dead mob this many levels below the player is not worth keeping for reuse.
constexpr std::int32_t kKeepLevelsBelow = 3;
/// How far ahead of the player new objects appear, and how far to either side (world units at
/// player scale 1): just beyond the edge of the view.
constexpr float kAheadDistance = 30.0f;
constexpr float kSideSpread = 20.0f;
/// The free-spot search: rings around the wanted place, each this much wider, so many tries.
constexpr int kRings = 4;
constexpr int kTriesPerRing = 8;
/// The room an object needs around it, per unit of its scale.
constexpr float kRoomPerScale = 0.6f;
/// The spread of a pooled object's size per axis when its scale is not uniform.
constexpr float kScaleSpread = 0.2f;

float Draw() { return MyFramework::RandomGenerate::Value(); }

/// The first spot at or around `centre` where nothing solid of the world lies within `room`;
/// `centre` itself when every try is taken (the world is crowded: overlapping beats nothing).
glm::vec2 FreeSpot(engine::World& world, glm::vec2 centre, float room) {
    engine::Physics2DWorld* physics = engine::Physics2DWorld::Of(world);
    if (!physics) return centre;
    const std::uint32_t solid = MyFramework::LayerMasks::CreatureAndFood;
    if (!physics->OverlapCircle(centre, room, solid)) return centre;
    for (int ring = 1; ring <= kRings; ++ring) {
        const float distance = 2.0f * room * float(ring);
        const float start = Draw() * glm::two_pi<float>();
        for (int i = 0; i < kTriesPerRing; ++i) {
            const float angle = start + glm::two_pi<float>() * float(i) / float(kTriesPerRing);
            glm::vec2 spot = centre + distance * glm::vec2(std::cos(angle), std::sin(angle));
            if (!physics->OverlapCircle(spot, room, solid)) return spot;
        }
    }
    return centre;
}

/// Where the player is headed: a place ahead of its creature, off to one side at random.
glm::vec2 AheadOfThePlayer(glm::vec2 fallback) {
    Specifications* gamer = Respaun::gamerSpecification.TryGet();
    if (!gamer) return fallback;
    glm::vec2 at(gamer->GetObject().transform.Position());
    glm::vec2 heading(0.0f, 1.0f);
    if (MoveBase* move = gamer->move.TryGet()) heading = {move->cosMob, move->sinMob};
    const glm::vec2 side(-heading.y, heading.x);
    const float scale = Specifications::playerScale;
    return at + heading * (kAheadDistance * scale) + side * ((Draw() * 2.0f - 1.0f) * kSideSpread * scale);
}

/// Queues the object's pooled parts: a mob (it swims by itself) with the mob movers, whichever of
/// the mob pools it came from, anything else with the other objects.
void Queue(engine::Object& object) {
    MyFramework::Ochered* ochered = MyFramework::Ochered::ochered.TryGet();
    if (!ochered) return;
    const bool isMob = static_cast<bool>(object.GetComponent<MoveBase>());
    for (auto& pooled : object.GetComponentsInChildren<ControllPosition>(true)) {
        if (isMob) ochered->botMove.Add(*pooled);
        else ochered->otherObjects.Add(*pooled);
    }
}

/// The pool that handed the object out, when it is one of the world's pools.
PullObjects* HomePool(engine::Object& object) {
    for (auto& pooled : object.GetComponents<ControllPosition>())
        if (auto pool = engine::RefCast<PullObjects>(pooled->pullObject)) return pool.TryGet();
    return nullptr;
}

}  // namespace

void Respaun::OnEnable() {
    resp = engine::Ref<Respaun>(this);
    sceneOff = false;
}

void Respaun::OnDestroyed() {
    // A spawner of the next scene may already have taken over: what it set stays.
    if (resp && resp.TryGet() != this) return;
    sceneOff = true;
    resp = {};
    gamerSpecification = {};
    myasoPull = {};
    botsPull = {};
    botsDecorPull = {};
}

void Respaun::AddBot(Specifications& bot) {
    engine::Object& mob = bot.GetObject();
    const Specifications* gamer = gamerSpecification.TryGet();
    const std::int32_t playerLevel = gamer ? gamer->level : 0;
    // Back to the pool it came from, so that a weaker or stronger mob comes back as one.
    PullObjects* pool = HomePool(mob);
    if (!pool) pool = botsPull.TryGet();
    if (!pool || bot.level + kKeepLevelsBelow < playerLevel) {
        GetWorld().Destroy(mob);
        return;
    }
    mob.SetActive(false);
    pool->Put(mob);
}

engine::Object* Respaun::RespFromPull(PullObjects& pull, float posZ, float scale, bool nofindPos, bool setParent,
                                      engine::Object* parent, bool randomUgl, bool three_d, bool noRandomScale) {
    engine::Object& object = pull.Take();
    const float size = scale * Specifications::playerScale;
    glm::vec3 local(size);
    if (!noRandomScale) {
        local.x *= 1.0f + (Draw() * 2.0f - 1.0f) * kScaleSpread;
        local.y *= 1.0f + (Draw() * 2.0f - 1.0f) * kScaleSpread;
    }
    object.transform.SetLocalScale(local);
    if (randomUgl) {
        glm::vec3 degrees(0.0f, 0.0f, 360.0f * Draw());
        if (three_d) {
            degrees.x = 360.0f * Draw();
            degrees.y = 360.0f * Draw();
        }
        object.transform.SetLocalEulerAngles(degrees);
    }
    glm::vec3 at = object.transform.Position();
    if (!nofindPos) {
        glm::vec2 spot = FreeSpot(pull.GetWorld(), AheadOfThePlayer(glm::vec2(at)), size * kRoomPerScale);
        at = {spot.x, spot.y, at.z};
    }
    if (!setParent) at.z = posZ;
    object.transform.SetPosition(at);
    if (setParent && parent) object.SetParent(parent, true);
    object.SetActive(true);
    Queue(object);
    return &object;
}

}  // namespace vantrel

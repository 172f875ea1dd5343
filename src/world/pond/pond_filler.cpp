/*
 * Compares each pool's `count` with its stock's target and takes objects out until they match. The
 * start fills everything at once; after that the frame step either tops up on a timer or, when the
 * player's object has jumped, sends distant objects back and refills one frame later. Distances
 * grow with `ControllPosition::playerScale`, so the same code serves a small and a large creature.
 */
#include "world/pond/pond_filler.h"

#include "creature/parts/controll_position.h"
#include "engine/scene/object.h"
#include "engine/scene/world.h"
#include "framework/core/random_generate.h"
#include "world/spawn/object_pool.h"
#include "world/spawn/respaun.h"

#include <glm/geometric.hpp>
#include <glm/gtc/constants.hpp>

#include <algorithm>
#include <cmath>

namespace vantrel {

void PondFiller::OnStart() {
    ControllPosition::erazeAll = false;
    ControllPosition::Init();
    Scatter();
    // The scatter has just filled the stocks, so the first top-up waits a full interval.
    nextTopUp_ = float(GetWorld().Time().Time()) + interval;
}

std::int32_t PondFiller::Scatter() {
    const glm::vec3 centre = player ? player->transform.Position() : glm::vec3(0.0f);
    const float scale = ControllPosition::playerScale;
    std::int32_t placed = 0;
    for (Stock& stock : stocks) {
        // The loop relies on each object taken out raising the pool's `count`; without that it
        // would not end.
        while (stock.pool && stock.pool->count < stock.target) {
            const float angle = MyFramework::RandomGenerate::Value() * glm::two_pi<float>();
            const float near = stock.mobs ? kMobsNear : kScatterNear;
            const float far = stock.mobs ? kMobsFar : kScatterFar;
            // At player scale 2, food lands 8 to 48 units away and mobs 48 to 80.
            const float distance = MyFramework::RandomGenerate::Range(near, far) * scale;
            const glm::vec2 at(centre.x + distance * std::cos(angle), centre.y + distance * std::sin(angle));
            if (stock.mobs) {
                Respaun::MobFromPull(*stock.pool, stock.scale, at);
            } else {
                engine::Object& made = *Respaun::RespFromPull(*stock.pool, stock.posZ, stock.scale, true, false, nullptr,
                                                              stock.randomTurn, false, true);
                made.transform.SetPosition({at.x, at.y, stock.posZ});
            }
            ++placed;
        }
    }
    return placed;
}

std::int32_t PondFiller::TopUp() {
    std::int32_t placed = 0;
    for (Stock& stock : stocks) {
        // A stock gets at most one object a call: one that is five short needs five calls, 2.5
        // game seconds at the default interval.
        if (!stock.pool || stock.pool->count >= stock.target) continue;
        if (stock.mobs) {
            Respaun::MobFromPull(*stock.pool, stock.scale, std::nullopt);
        } else {
            Respaun::RespFromPull(*stock.pool, stock.posZ, stock.scale, false, false, nullptr, stock.randomTurn, false, true);
        }
        ++placed;
    }
    return placed;
}

// Each call overwrites `lastAt_`, so a second call in the same frame would compare the position
// with itself and miss the jump. The first call only records the position.
bool PondFiller::Jumped() {
    if (!player) return false;
    const glm::vec2 at(player->transform.Position());
    const bool jumped = placed_ && glm::distance(at, lastAt_) > kScatterFar * ControllPosition::playerScale;
    lastAt_ = at;
    placed_ = true;
    return jumped;
}

std::int32_t PondFiller::SendBackLeftBehind() {
    if (!player) return 0;
    const glm::vec2 centre(player->transform.Position());
    const float reach = kMobsFar * ControllPosition::playerScale;
    // Collected first and sent back after the walk: a rock's `PositionFar` unparents its crystals,
    // which would add roots while the roots are being read.
    std::vector<engine::Ref<ControllPosition>> behind;
    for (engine::Object* root : GetWorld().Roots()) {
        // Only root objects are looked at; a crystal mounted on a rock goes back with its rock.
        if (!root->ActiveInHierarchy() || root->BeingDestroyed()) continue;
        for (auto& pooled : root->GetComponents<ControllPosition>()) {
            const bool ours = std::any_of(stocks.begin(), stocks.end(), [&](const Stock& stock) {
                return stock.pool && engine::RefCast<PullObjects>(pooled->pullObject).TryGet() == stock.pool.TryGet();
            });
            const glm::vec2 at(root->transform.Position());
            if (ours && glm::distance(at, centre) > reach) {
                behind.push_back(pooled);
                break;
            }
        }
    }
    // The way the culling sends them: a mob through the spawner, anything else to its pool.
    for (auto& pooled : behind)
        if (ControllPosition* object = pooled.TryGet()) object->PositionFar();
    return std::int32_t(behind.size());
}

void PondFiller::OnFrame() {
    // What went back rests in its pool for this frame: the pond is scattered anew on the next,
    // from the members left behind rather than from new copies.
    if (scatterNext_) {
        scatterNext_ = false;
        Scatter();
    }
    if (Jumped()) {
        SendBackLeftBehind();
        scatterNext_ = true;
        return;
    }
    const float now = float(GetWorld().Time().Time());
    if (now < nextTopUp_) return;
    // Counted from now rather than from the missed time, so one long frame gives one top-up and
    // not a burst.
    nextTopUp_ = now + interval;
    TopUp();
}

}  // namespace vantrel

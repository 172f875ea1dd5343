#include "content/scenes/pond_mobs.h"

#include "content/creature/mob_records.h"
#include "creature/combat/specifications.h"
#include "creature/parts/player_move.h"
#include "creature/scene/creature_spawn.h"
#include "creature/scene/display_creature.h"
#include "engine/scene/object.h"
#include "engine/scene/world.h"
#include "world/mobs/bot_move.h"
#include "world/pond/pond_filler.h"
#include "world/spawn/object_pool.h"
#include "world/spawn/respaun.h"

#include <algorithm>
#include <cmath>
#include <string>

namespace vantrel::content {
namespace {

/// Mobs swim in the creatures' plane.
constexpr float kMobDepth = 0.0f;
/// Where a pool's template is built; it is switched off in the same frame, before the physics
/// steps, and its copies are placed by the spawner.
constexpr glm::vec3 kBuiltAt{0.0f, 0.0f, 0.0f};

/// The grazer of the three designs eats plants; the others hunt.
constexpr std::uint32_t kGrazerDesign = 1;
/// The design of each kind, weakest first: the grazer is the prey, the coral hunter the
/// player's match, the violet drifter with its electric organs the danger.
constexpr std::array<std::uint32_t, 3> kDesigns{kGrazerDesign, 0, 2};

/// A mob steers itself: the player's steering gives way to the mob's own, which takes over its
/// speeds, and it hunts or grazes as its design eats.
void BecomeMob(engine::Object& made, std::uint32_t seed) {
    auto& mob = made.AddComponent<BotMove>();
    auto spec = made.GetComponent<Specifications>();
    mob.spec = spec;
    mob.SetType(seed % 3u != kGrazerDesign);
    if (auto steering = made.GetComponent<Move>()) {
        steering->CopyMove(mob);
        made.GetWorld().DestroyImmediate(*steering);
    }
    if (spec) spec->move = engine::Ref<MoveBase>(&mob);
}

}  // namespace

PullObjects& PondMobs::MakePool(std::int32_t mobLevel, std::uint32_t seed) {
    engine::World& world = GetWorld();
    engine::Object& holder = world.CreateObject("Mobs" + std::to_string(mobLevel), &GetObject());
    auto& pool = holder.AddComponent<PullObjects>();
    // The template's statistics are copied with it: the mob is built at its level.
    engine::Object* original = CreatureTemplate(world);
    auto statistics = original ? original->GetComponent<Specifications>() : engine::Ref<Specifications>();
    const std::int32_t kept = statistics ? statistics->level : 1;
    if (statistics) statistics->level = mobLevel;
    Creature record = MobRecord(mobLevel, seed);
    BotSpawn* mob = SpawnBot(world, record, kBuiltAt);
    if (statistics) statistics->level = kept;
    if (!mob) return pool;
    engine::Object& made = mob->GetObject();
    BecomeMob(made, seed);
    made.SetActive(false);
    made.SetParent(&holder, false);
    pool.prefab = made.SelfRef();
    return pool;
}

std::array<std::int32_t, 3> PondMobs::LevelsAround(std::int32_t playerLevel) {
    const std::int32_t weakest = std::max(playerLevel - 1, std::int32_t{1});
    return {weakest, weakest + 1, weakest + 2};
}

float PondMobs::SizeAgainst(std::int32_t mobLevel, std::int32_t playerLevel) {
    return kSameLevelSize * std::pow(kSizePerLevel, float(mobLevel - playerLevel));
}

void PondMobs::GenerateLevelUp(std::int32_t newLevel) {
    level = std::max(newLevel, std::int32_t{1});
    const std::array<engine::Ref<PullObjects>, 3> old = pools;
    const std::array<std::int32_t, 3> levels = LevelsAround(level);
    for (std::size_t i = 0; i < pools.size(); ++i)
        pools[i] = engine::Ref<PullObjects>(&MakePool(levels[i], std::uint32_t(level) * 3u + kDesigns[i]));
    Respaun::botsPull = pools[1];
    PondFiller* stock = filler.TryGet();
    if (!stock) return;
    // The mobs of the old level are left to swim off; the new kinds take their places.
    std::erase_if(stock->stocks,
                  [&old](const PondFiller::Stock& s) { return std::find(old.begin(), old.end(), s.pool) != old.end(); });
    for (std::size_t i = 0; i < pools.size(); ++i)
        stock->stocks.push_back({pools[i], kAround[i], SizeAgainst(levels[i], level), kMobDepth, false, true});
    stock->Scatter();
}

void PondMobs::OnFrame() {
    if (level != 0) return;
    Specifications* player = Respaun::gamerSpecification.TryGet();
    if (!player) return;
    // Its level is known once its builder has handed it over.
    if (auto builder = player->GetObject().GetComponent<CreateCreature>(); builder && builder->Enabled()) return;
    GenerateLevelUp(player->level);
}

}  // namespace vantrel::content

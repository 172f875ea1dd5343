// The batches of the mob generator: a whole visit of the planet, one level after a level-up, a
// match bot, the main menu's demo mobs, and the one-mob step they all share.
#include "world/mobs/generation_mobs.h"

#include "creature/combat/specifications.h"
#include "creature/materials/creature_materials.h"
#include "creature/model/part_catalogue.h"
#include "creature/parts/move_base.h"
#include "creature/parts/vision.h"
#include "creature/scene/creature_spawn.h"
#include "creature/scene/part_catalogue_scene.h"
#include "engine/render/renderer_component.h"
#include "engine/scene/object.h"
#include "engine/scene/world.h"
#include "framework/core/checked_conversion.h"
#include "framework/core/ochered.h"
#include "framework/core/platform_random.h"
#include "multiplayer/lobby/lobby_manager.h"
#include "multiplayer/social/parties.h"
#include "platform/log/log_sink.h"
#include "storage/saves/creature_store.h"
#include "world/mobs/bot_move.h"
#include "world/spawn/object_pool.h"
#include "world/spawn/respaun.h"

#include <cmath>
#include <string>

namespace vantrel::world {
namespace {

/// Where mobs are built and where match bots wait, off the play beside the player.
constexpr glm::vec3 kBuildOffset{-279.0f, 279.0f, -500.0f};
// Added to the player's x and y, while z is used as it stands: with the player at (10, 20) this
// point is (-1069, -1059, -500). The build offset works the same way.
constexpr glm::vec3 kParkOffset{-1079.0f, -1079.0f, -500.0f};
/// From this player level on, one more level below is generated and the mob count grows.
constexpr std::int32_t kWiderFromLevel = 4;
constexpr float kMoreMobs = 1.26f;
/// Background mobs are this many levels above the highest generated level.
constexpr std::int32_t kBackgroundAbove = 2;
constexpr std::int32_t kBackgroundRaise = 3;
/// The main menu's mobs are of this level, from a random planet up to this id.
constexpr std::int32_t kMenuLevel = 5;
constexpr std::int32_t kMenuPlanets = 9999;
/// A match bot's size.
constexpr float kBotScale = 0.8f;

constexpr int kDefaultLayer = 0;

}  // namespace

ChastiTelaScene& GenerationMobs::Catalogue() { return ChastiTelaScene::Of(GetWorld()); }

// The object set in `tranMonst` wins over the spawner's static reference. The callers below cope
// with null: the level becomes 1 and the position the origin, so mobs can be built without a
// player.
engine::Object* GenerationMobs::PlayerObject() const {
    if (engine::Object* player = tranMonst.TryGet()) return player;
    if (Specifications* spec = Respaun::gamerSpecification.TryGet()) return &spec->GetObject();
    return nullptr;
}

std::int32_t GenerationMobs::PlayerLevel() const {
    engine::Object* player = PlayerObject();
    auto spec = player ? player->GetComponent<Specifications>() : engine::Ref<Specifications>();
    return spec ? spec->level : 1;
}

// Points into the player's own `CreateCreature` component, so it must not be kept beyond that
// component's life.
const ChangeMaterial* GenerationMobs::PlayerRecord() const {
    engine::Object* player = PlayerObject();
    auto assembly = player ? player->GetComponent<CreateCreature>() : engine::Ref<CreateCreature>();
    return assembly ? &assembly->bodyRecord : nullptr;
}

glm::vec3 GenerationMobs::PlayerPosition() const {
    engine::Object* player = PlayerObject();
    return player ? player->transform.Position() : glm::vec3(0.0f);
}

// Has to run before any mob is built for the spawner, because `AddBot` puts mobs into these two
// static slots.
void GenerationMobs::MakeMobPools() {
    engine::Object& holder = GetObject();
    auto remake = [&](engine::Ref<PullObjects>& slot, const char* name) {
        // Mobs of an earlier visit still out are destroyed when they come back.
        if (PullObjects* old = slot.TryGet()) {
            old->Destroy();
            GetWorld().Destroy(old->GetObject());
        }
        // The pool starts with an empty list; `AddBot` fills it as mobs are finished.
        PullObjects& pool = PullObjects::Create(GetWorld(), &holder, name, {});
        pool.random = true;
        slot = engine::Ref<PullObjects>(&pool);
    };
    remake(Respaun::botsPull, "MobPool");
    remake(Respaun::botsDecorPull, "BackgroundMobPool");
}

// Builds the playable levels first, then one background batch, and starts the spawner last, when
// both pools are filled. With `dlevel` 2, `numLevel` 4 and a player of level 5, levelA is 5 - 2 -
// 1 = 2 and levelB is 7, so levels 2 to 7 get four mobs each, 24 in all.
void GenerationMobs::StartGenerationMobs() {
    SetEnabled(true);
    numGlaz = 0;
    MakeMobPools();
    if (!resp) resp = GetObject().GetComponent<Respaun>();
    if (Respaun* spawner = resp.TryGet()) spawner->StaticInit();

    planet = SavesManager::GetPlanet();
    numOnLevel = 0;
    const std::int32_t p = PlayerLevel();
    levelA = p - dlevel;
    if (p >= kWiderFromLevel) {
        levelA -= 1;
        // The product is cut, not rounded: 20 becomes 25.2 and then 25.
        if (Respaun* spawner = resp.TryGet()) spawner->maxBot = MyFramework::TruncateToInt32(float(spawner->maxBot) * kMoreMobs);
    }
    // Low players would otherwise start below level 1: at level 1 with `dlevel` 2 the subtraction
    // gives -1.
    if (levelA <= 0) levelA = 1;
    level = levelA;
    levelB = p + dlevel;
    decorBot = false;
    GenerateBots();

    // With levelB at 7 the background mobs are of level 9. The loop below looks at `numOnLevel`
    // alone, so it makes one level's worth whatever levelB is.
    numOnLevel = 0;
    level = levelB + kBackgroundAbove;
    levelB += kBackgroundRaise;
    // The two flags go up and down together: `decorBot` steers this object, the static one is
    // visible to other code. Left set, `decorBot` would send later level-up mobs to the background
    // pool.
    decorBot = Respaun::buildingDecorMobs = true;
    do {
        Creature record(true);
        NewBot(record, false, nullptr, false, false);
    } while (numOnLevel < numLevel);
    decorBot = Respaun::buildingDecorMobs = false;

    if (Respaun* spawner = resp.TryGet()) {
        spawner->SetEnabled(true);
        spawner->StartRespaun();
        spawner->WarmUp();  // the water is full before the first frame
    }
    SetEnabled(false);
}

// `NewBot` moves `level` and `numOnLevel` on, and does so before it looks for the template, so the
// loop ends even when no mob can be built. The second condition completes the last level, making
// levelB inclusive.
void GenerationMobs::GenerateBots() {
    while (level < levelB || numOnLevel < numLevel) {
        Creature record(true);
        NewBot(record, false, nullptr, false, false);
    }
}

void GenerationMobs::GenerateLevelUp(std::int32_t newLevel) {
    numOnLevel = 0;
    // With both levels equal the first loop condition is false from the start, so just `numLevel`
    // mobs of this one level are made. Player level 6 with `dlevel` 2 gives level 8.
    level = levelB = newLevel + dlevel;
    GenerateBots();
}

// Gives the object to build on: the caller's own, turned upright and parked, or a new instance of
// the template. Null means that there is nothing to build on, and `NewBot` gives up.
engine::Object* GenerationMobs::MobObject(bool forceReturn, engine::Object* tempBot) {
    const glm::vec3 player = PlayerPosition();
    if (forceReturn) {
        if (!tempBot) return nullptr;
        tempBot->transform.SetLocalRotation(glm::quat(1, 0, 0, 0));
        tempBot->transform.SetPosition({player.x + kParkOffset.x, player.y + kParkOffset.y, kParkOffset.z});
        return tempBot;
    }
    engine::Object* original = obj0.TryGet();
    if (!original) {
        platform::LogError("mob generation", "no mob template is set");
        return nullptr;
    }
    engine::Object& made = GetWorld().Instantiate(*original);
    made.transform.SetPosition({player.x + kBuildOffset.x, player.y + kBuildOffset.y, kBuildOffset.z});
    return &made;
}

// Counts the mob, seeds the draws, builds body and parts on an active object, then switches it off
// and hands it over. Callers set `level`, `numOnLevel` and `planet` beforehand, because together
// they decide the seed.
engine::Object* GenerationMobs::NewBot(Creature& creature, bool forceReturn, engine::Object* tempBot, bool peace, bool useReady) {
    if (useReady) {
        std::string why;
        // Checked before the counters move, so a rejected record uses up no place and the next mob
        // gets the number it would have had.
        if (!ReadyCreatureIsSound(creature, Catalogue().objCube.size(), why)) {
            platform::LogWarning("mob generation", "a creature with its own parts is skipped: " + why);
            return nullptr;
        }
    }
    numGlaz = 0;
    numOnLevel += 1;
    // Rolls over to the next level: with `numLevel` 4, the fifth mob of level 3 becomes place 1 of
    // level 4.
    if (numOnLevel > numLevel) {
        numOnLevel = 1;
        level += 1;
    }
    if (!useReady) creature.statistic.level[0] = static_cast<std::uint8_t>(level);
    dnk = tempDnk = MobDnaBudget(level, ChastiTela::Current());
    // Must follow the roll-over, so that the seed uses the final level and place. A `FastRandom`
    // draw added between here and `DrawMobBody` would change the body of the mob.
    SeedMob(planet, level, numOnLevel);

    engine::Object* mob = MobObject(forceReturn, tempBot);
    if (!mob) return nullptr;
    obj1 = mob->SelfRef();
    mob->SetActive(true);
    createCreature = mob->GetComponent<BotSpawn>();
    auto spec = mob->GetComponent<Specifications>();
    if (!createCreature || !spec) {
        platform::LogError("mob generation", "the mob template lacks its builder or statistics");
        // A new instance is ours to remove; an object passed in belongs to the caller and is left
        // alone.
        if (!forceReturn) GetWorld().DestroyImmediate(*mob);
        return nullptr;
    }
    spec->level = level;
    createCreature->bodyRecord.decorBot = decorBot;

    // Drawn for a ready creature too, which keeps its own `telo` but takes `dlina` and
    // `creatureColor` from this draw.
    const MobBody body = DrawMobBody(static_cast<std::int32_t>(CreatureMaterials::Current().materialTelo().size()));
    dlina = body.dlina;
    creatureColor = body.color;
    if (!useReady) creature.telo = body.Telo();
    CreatureTeloData data;
    createCreature->CreateTelo(creature.telo, false, data);
    BuildParts(creature, peace, useReady);
    createCreature->ConfigCreature(decorBot);
    mob->SetActive(false);

    // A match bot leaves here, moved from the parking point to the build point and switched on. It
    // never reaches the pools or the menu list below.
    if (forceReturn) {
        const glm::vec3 player = PlayerPosition();
        mob->transform.SetPosition({player.x + kBuildOffset.x, player.y + kBuildOffset.y, kBuildOffset.z});
        mob->SetActive(true);
        return mob;
    }
    if (decorBot)
        for (auto& renderer : mob->GetComponentsInChildren<engine::RendererComponent>(true))
            renderer->GetObject().SetLayer(kDefaultLayer);
    // Does nothing in the menu. In the game a playable mob goes in here and once more as a copy
    // through `RespMob`, so 24 built mobs fill 48 places; background mobs go in once.
    AddBot(*mob);
    if (menu) {
        FinishMenuMob(*mob);
    } else if (!decorBot) {
        RespMob(*mob);
    }
    return mob;
}

// Ready parts carry their own placement and are added as recorded, without the disabled ones.
// Generated parts are placed against the body's outline, so the body collider exists just for the
// time of `Chasti`.
void GenerationMobs::BuildParts(Creature& creature, bool peace, bool useReady) {
    if (useReady) {
        for (ChastParameters& part : creature.chast)
            if (part.status != ChastParameters::ChastStatus::Disable) createCreature->AddChast(part, false, false, nullptr);
        return;
    }
    AddBodyCollider();
    Chasti(creature, peace);
    RemoveBodyCollider();
}

void GenerationMobs::FinishMenuMob(engine::Object& mob) {
    auto spec = mob.GetComponent<Specifications>();
    if (spec) {
        // A demo creature: its colliders are converted as a match's are, and one that swims
        // too far comes back beside the menu rather than going to a pool the menu has not.
        spec->menu = true;
        bots.push_back(spec);
    }
    MyFramework::Ochered* queue = MyFramework::Ochered::ochered.TryGet();
    if (!queue) return;
    // Mover and eyes join the update queue here. Without a queue the mob still stays in `bots`,
    // and `GenerateBotsForMenu` still places it.
    if (auto mover = mob.GetComponent<MoveBase>()) queue->botMove.Add(*mover);
    if (auto eyes = mob.GetComponentInChildren<Glaz0>(true)) queue->glaz.Add(*eyes);
}

engine::Object* GenerationMobs::MatchBot(Creature& creature, engine::Object& obj, std::int32_t id0, std::int32_t level0,
                                         bool peace, bool useReady) {
    level = level0;
    // `NewBot` raises this to 1, so the bot is seeded from (id0, level0, 1) however many mobs this
    // generator made before.
    numOnLevel = 0;
    planet = id0;
    engine::Object* bot = NewBot(creature, true, &obj, peace, useReady);
    if (!bot) return nullptr;
    if (auto spec = bot->GetComponent<Specifications>()) {
        spec->level = level0;
        if (auto mover = bot->GetComponent<MoveBase>()) {
            mover->SetLevel(level0);
            mover->controllEnable = false;
        }
        spec->SetScale(kBotScale);
    }
    return bot;
}

engine::Object* GenerationMobs::GenerateBot(Creature& creature, engine::Object& obj, std::int32_t id0, std::int32_t level0,
                                            bool peace) {
    return MatchBot(creature, obj, id0, level0, peace, false);
}

engine::Object* GenerationMobs::GenerateBotCurrent(Creature& creature, engine::Object& obj, std::int32_t id0, std::int32_t level0,
                                                   bool peace) {
    return MatchBot(creature, obj, id0, level0, peace, true);
}

void GenerationMobs::GenerateBotsForMenu() {
    level = kMenuLevel;
    numOnLevel = 0;
    planet = 1 + MyFramework::TruncateToInt32(MyFramework::PlatformRandom::Value() * float(kMenuPlanets));
    // A draw of exactly 1 would give 1 + 9999 = 10000, one above the range; 0.5 gives 5000.
    if (planet > kMenuPlanets) planet = kMenuPlanets;
    bots.clear();
    // With a party at hand, about half the mobs are copies of its creatures, each used once.
    std::vector<Creature> guests = multiplayer::Parties::CreaturesForMenu(multiplayer::LobbyManager::parties.get());
    for (std::int32_t made = 0; made < numLevel; ++made) {
        if (!guests.empty() && MyFramework::PlatformRandom::Value() < 0.5f) {
            Creature guest = std::move(guests.back());
            // Taken off the list before it is tried, so a guest is used once even if it is
            // refused. In that case the same turn goes on to a generated mob.
            guests.pop_back();
            if (NewBot(guest, false, nullptr, false, true)) continue;
        }
        Creature record(true);
        // A mob that cannot be built ends the making, but those already made still swim.
        if (!NewBot(record, false, nullptr, false, false)) break;
    }
    // `bots` was filled by `FinishMenuMob` while the mobs were built; they are still switched off
    // and far away until this loop.
    for (auto& bot : bots) {
        if (!bot) continue;
        engine::Object& object = bot->GetObject();
        object.SetActive(true);
        object.transform.SetPosition(GenPos());
        // It was built far off, where it would otherwise still be heading: it swims about the
        // menu from here.
        if (auto mover = object.GetComponent<BotMove>()) mover->NewPosition();
    }
}

// Keeps the middle clear: x is 9 to 14 units to either side and y between -7 and 7. Draws of 0.6,
// 0.4 and 0.25 give (11, -3.5, 7). These draws leave the seeded `FastRandom` alone.
glm::vec3 GenerationMobs::GenPos() {
    const float side = MyFramework::PlatformRandom::Value() > 0.5f ? 1.0f : -1.0f;
    const float x = side * (9.0f + 5.0f * MyFramework::PlatformRandom::Value());
    const float y = -7.0f + 14.0f * MyFramework::PlatformRandom::Value();
    return {x, y, 7.0f};
}

// The pool is chosen by `decorBot` at the moment of the call, so the flag must still be what it
// was when the mob was built.
void GenerationMobs::AddBot(engine::Object& o) {
    if (menu) return;
    PullObjects* pool = decorBot ? Respaun::botsDecorPull.TryGet() : Respaun::botsPull.TryGet();
    if (!pool) {
        platform::LogError("mob generation", "no mob pool to take the mob");
        GetWorld().Destroy(o);
        return;
    }
    pool->Put(o);
}

void GenerationMobs::RespMob(engine::Object& o) {
    engine::Object& copy = GetWorld().Instantiate(o);
    // Switched off before pooling, like the mob it was copied from.
    copy.SetActive(false);
    AddBot(copy);
}

// Covers disabled parts as well, although `BuildParts` skips them. A creature without parts
// passes, and `why` is written only on failure.
bool GenerationMobs::ReadyCreatureIsSound(const Creature& creature, std::size_t catalogueSize, std::string& why) {
    if (creature.chast.size() > kMaxReadyParts) {
        why = std::to_string(creature.chast.size()) + " parts";
        return false;
    }
    for (const ChastParameters& part : creature.chast) {
        // Ids count from 1, so with 40 catalogue entries 1 to 40 pass while 0 and 41 fail. The
        // lower bound is tested first, so a negative id never reaches the unsigned cast.
        if (part.id < 1 || std::size_t(part.id) > catalogueSize) {
            why = "part id " + std::to_string(part.id);
            return false;
        }
        if (part.level < 1 || part.level > ChastParameters::kMaxLevel) {
            why = "part level " + std::to_string(part.level);
            return false;
        }
    }
    return true;
}

}  // namespace vantrel::world

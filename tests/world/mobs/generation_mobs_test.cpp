// The mob generator in a scene: real parts placed on real bodies from the mob's seed, the mobs of
// a visit in the spawner's pools, match bots rebuilt alike, the main menu's mobs, and the faults
// mended on the way (a mob without a mouth, statistic levels that cost nothing, other players'
// creatures that would not build safely).
#include "world/mobs/generation_mobs.h"

#include "content/creature/body_showcase_creatures.h"
#include "content/creature/body_skins.h"
#include "content/world/mob_generation_setup.h"
#include "creature/combat/specifications.h"
#include "creature/materials/creature_materials.h"
#include "creature/model/achievements.h"
#include "creature/model/creature_bytes.h"
#include "creature/model/part_catalogue.h"
#include "creature/scene/creature_spawn.h"
#include "creature/scene/part_catalogue_scene.h"
#include "engine/physics2d/physics2d_world.h"
#include "engine/render/renderer_component.h"
#include "engine/scene/world.h"
#include "framework/core/platform_random.h"
#include "multiplayer/lobby/lobby_manager.h"
#include "multiplayer/social/parties.h"
#include "platform/log/log_sink.h"
#include "storage/prefs/player_prefs.h"
#include "storage/saves/creature_store.h"
#include "support/runtime_fixture.h"
#include "world/mobs/bot_move.h"
#include "world/spawn/object_pool.h"
#include "world/spawn/respaun.h"

#include <algorithm>
#include <map>
#include <string>

namespace vantrel::world {
namespace {

// Builds the least scene the generator needs: a part catalogue, a player creature to take the
// level from, and one spawner object that carries both Respaun and the generator. Tests then
// change numLevel, menu or the mouth lists before they call the generator.
class MobGeneration : public engine_test::RuntimeFixture {
protected:
    MobGeneration() {
        content::InstallCreatureLook(true);
        engine::Object& catalogueObject = world().CreateObject(ChastiTelaScene::kObjectName);
        // The object stays inactive while game and materialSetUp are filled in, so that the
        // catalogue first becomes active with both in place. Activating it earlier would start it
        // on unset fields.
        catalogueObject.SetActive(false);
        auto& catalogue = catalogueObject.AddComponent<ChastiTelaScene>();
        catalogue.game = true;
        catalogue.materialSetUp = content::CreatureMaterialsSetUp(true);
        catalogueObject.SetActive(true);

        engine::Object& player = world().CreateObject("Monstr");
        playerSpec = &player.AddComponent<Specifications>();
        playerBuild = &player.AddComponent<CreateCreature>();
        playerBuild->bodyRecord.levelspeed = 4;
        playerBuild->bodyRecord.leveldefeand = 2;

        engine::Object& spawner = world().CreateObject(GenerationMobs::kObjectName);
        spawner.AddComponent<Respaun>().maxBot = 20;  // the scene's maximum before a visit grows it
        generator = &spawner.AddComponent<GenerationMobs>();
        content::SetUpMobGeneration(*generator);
        // Set after SetUpMobGeneration so that the small number stands. It is the count of
        // different mobs per level, and the expected totals below are multiples of it.
        generator->numLevel = 2;
        generator->tranMonst = player.SelfRef();
        // Lines are kept as the module, a colon and the message. Tests search this text, both for
        // a whole line and for the word skipped, so a change of format here breaks them.
        platform::SetLogSink([this](platform::LogLevel, std::string_view module, std::string_view message) {
            logged.push_back(std::string(module) + ": " + std::string(message));
        });
    }
    // The sink captures this fixture, so it has to be removed before the logged list goes away; a
    // later message would otherwise write into a destroyed object.
    ~MobGeneration() override { platform::SetLogSink({}); }

    const ChastiTelaScene& Catalogue() { return ChastiTelaScene::Of(world()); }

    /// A match bot's body of `level` at place 1 of `planet`, built into a fresh template copy.
    engine::Object* Bot(Creature& record, std::int32_t planet, std::int32_t level) {
        engine::Object& into = world().Instantiate(*generator->obj0);
        // The result is null when no mob could be built, which is why callers assert on it before
        // they read the record. The record is filled in by the call and is what most checks
        // compare.
        return generator->GenerateBot(record, into, planet, level, false);
    }

    /// The mobs built from the template, in their pools or out in the water, by level.
    std::map<std::int32_t, int> MobsByLevel(bool background) {
        std::map<std::int32_t, int> levels;
        for (engine::Object* root : world().Roots()) {
            auto build = root->GetComponent<BotSpawn>();
            // The template carries a BotSpawn too and stands among the roots, so it is left out by
            // identity. Without that its level would gain one mob too many.
            if (!build || root == generator->obj0.TryGet()) continue;
            if (build->bodyRecord.decorBot != background) continue;
            levels[root->GetComponent<Specifications>()->level] += 1;
        }
        return levels;
    }

    void ExpectVisit(std::int32_t player, std::int32_t lowest, std::int32_t highest, std::int32_t maxBot);

    engine::Physics2DWorld physics{runtime};
    Specifications* playerSpec = nullptr;
    CreateCreature* playerBuild = nullptr;
    GenerationMobs* generator = nullptr;
    std::vector<std::string> logged;
};

bool Contains(const std::vector<std::int32_t>& list, std::int32_t index) {
    return std::find(list.begin(), list.end(), index) != list.end();
}

/// A visit with the player at `player`: two of every mob of `lowest` .. `highest`, the background
/// mobs apart on the default layer, and the spawner's mob count.
void MobGeneration::ExpectVisit(std::int32_t player, std::int32_t lowest, std::int32_t highest, std::int32_t maxBot) {
    playerSpec->level = player;
    generator->StartGenerationMobs();
    std::map<std::int32_t, int> expected;
    // Each level has numLevel different mobs in two copies. With numLevel at 2 that makes four per
    // level, so a visit over levels 1 to 3 expects 4, 4 and 4.
    for (std::int32_t level = lowest; level <= highest; ++level) expected[level] = 2 * generator->numLevel;
    EXPECT_EQ(MobsByLevel(false), expected);
    // Background mobs share a single level, two above the player's level plus dlevel, and come in
    // one copy each, so the map has one entry of numLevel.
    const std::map<std::int32_t, int> background{{player + generator->dlevel + 2, generator->numLevel}};
    EXPECT_EQ(MobsByLevel(true), background);
    // Mobs waiting in the pool and mobs already out are added together, because the spawner has
    // moved some out by now. Levels 1 to 3 give 2 x 2 x 3 = 12, and levels 2 to 7 give 24.
    EXPECT_EQ(Respaun::botsPull->FreeCount() + Respaun::botsPull->count, 2 * generator->numLevel * (highest - lowest + 1));
    EXPECT_EQ(Respaun::botsDecorPull->FreeCount(), generator->numLevel);
    EXPECT_GT(Respaun::botsPull->count, 0) << "the spawner's first steps put mobs out before the first frame";
    EXPECT_EQ(Respaun::resp->maxBot, maxBot);
    // The generator switches itself off once the visit is prepared.
    EXPECT_FALSE(generator->Enabled());
    for (engine::Object* root : world().Roots()) {
        auto build = root->GetComponent<BotSpawn>();
        if (!build || !build->bodyRecord.decorBot) continue;
        // The true argument includes inactive objects. It is needed because the background mobs
        // are still waiting in their pool, where a search of active objects could miss them.
        for (auto& renderer : root->GetComponentsInChildren<engine::RendererComponent>(true))
            EXPECT_EQ(renderer->GetObject().Layer(), 0) << "background mobs are drawn on the default layer";
    }
}

// Two levels above the player is 3, while the lower end stops at 1 instead of going below the
// first level. The spawner keeps its maximum of 20.
TEST_F(MobGeneration, AYoungPlayersVisitStartsAtLevelOne) { ExpectVisit(1, 1, 3, 20); }

// With the player at 5 the range runs from three below to two above, 2 to 7, and the spawner's
// maximum grows from 20 to 25.
TEST_F(MobGeneration, FromLevelFourAVisitReachesOneLevelLowerWithMoreMobsOut) { ExpectVisit(5, 2, 7, 25); }

TEST_F(MobGeneration, TheSameSeedRebuildsTheSameMobAndItsFirstDrawsAreTheSketchs) {
    struct Case {
        std::int32_t planet, level;
    };
    for (const Case c : {Case{1, 1}, Case{906, 6}, Case{-40, 12}}) {
        SCOPED_TRACE(testing::Message() << c.planet << " " << c.level);
        // Two records and two template copies are used, so equal results can come from the planet,
        // level and place alone and not from shared objects.
        Creature first(true), second(true);
        ASSERT_TRUE(Bot(first, c.planet, c.level));
        ASSERT_TRUE(Bot(second, c.planet, c.level));
        // The sizes are asserted first because the loop indexes both lists by the length of the
        // first.
        ASSERT_EQ(first.chast.size(), second.chast.size());
        for (std::size_t i = 0; i < first.chast.size(); ++i) {
            EXPECT_EQ(first.chast[i].id, second.chast[i].id);
            EXPECT_EQ(first.chast[i].pos, second.chast[i].pos);
            EXPECT_EQ(first.chast[i].pow, second.chast[i].pow);
            EXPECT_EQ(first.chast[i].scale, second.chast[i].scale);
            EXPECT_EQ(first.chast[i].level, second.chast[i].level);
            EXPECT_EQ(first.chast[i].hasMirror, second.chast[i].hasMirror);
            ASSERT_EQ(first.chast[i].materials.size(), second.chast[i].materials.size());
            for (std::size_t k = 0; k < first.chast[i].materials.size(); ++k)
                EXPECT_EQ(first.chast[i].materials[k].color, second.chast[i].materials[k].color);
        }
        EXPECT_EQ(first.statistic.level, second.statistic.level);

        // The texture draw depends on how many body textures are loaded, so the sketch must be
        // given the same count the generator works with, or the bodies would differ.
        const auto textures = std::int32_t(CreatureMaterials::Current().materialTelo().size());
        const MobSketch sketch = SketchMob(c.planet, c.level, 1, textures, ChastiTela::Current());
        EXPECT_EQ(first.telo.dlina, sketch.body.dlina);
        EXPECT_EQ(first.telo.shirina, sketch.body.Telo().shirina);
        EXPECT_EQ(first.telo.material.mainColor, sketch.body.color);
        EXPECT_EQ(first.telo.material.texture, sketch.body.texture);
        // The slots are an upper limit: a mob may end with fewer parts than its sketch allows.
        EXPECT_LE(std::int32_t(first.chast.size()), sketch.slots);
        EXPECT_GE(first.chast.size(), 2u) << "a mouth, an eye or a mover at least";
    }
}

TEST_F(MobGeneration, APooledMobIsTheMobItsThreeNumbersName) {
    playerSpec->level = 1;
    generator->StartGenerationMobs();
    const auto textures = std::int32_t(CreatureMaterials::Current().materialTelo().size());
    int checked = 0;
    for (engine::Object* root : world().Roots()) {
        auto build = root->GetComponent<BotSpawn>();
        if (!build || root == generator->obj0.TryGet() || build->bodyRecord.decorBot) continue;
        // Two copies of each mob, so each sketch matches one of the level's bodies.
        const std::int32_t level = root->GetComponent<Specifications>()->level;
        bool found = false;
        for (std::int32_t place = 1; place <= generator->numLevel; ++place) {
            const MobSketch sketch = SketchMob(SavesManager::GetPlanet(), level, place, textures, ChastiTela::Current());
            // Length and widths are compared exactly, since the same seed repeats the same draws
            // to the last bit. Either place may match, because a body in the scene does not say
            // which place it was built for.
            found = found ||
                    (build->teloParametr.dlina == sketch.body.dlina && build->teloParametr.shirina == sketch.body.Telo().shirina);
        }
        EXPECT_TRUE(found) << "a level-" << level << " mob";
        ++checked;
    }
    // Three levels, two copies and numLevel mobs each make 12. The count also guards against a
    // loop that passes because it found no mobs.
    EXPECT_EQ(checked, 3 * 2 * generator->numLevel);
}

TEST_F(MobGeneration, PartsKeepToTheirLimits) {
    const ChastiTelaScene& catalogue = Catalogue();
    for (std::int32_t level : {1, 4, 9, 20}) {
        for (std::int32_t planet : {3, 77, 1200}) {
            SCOPED_TRACE(testing::Message() << "level " << level << " planet " << planet);
            Creature record(true);
            engine::Object* mob = Bot(record, planet, level);
            ASSERT_TRUE(mob);
            const MobSketch sketch = SketchMob(planet, level, 1, std::int32_t(CreatureMaterials::Current().materialTelo().size()),
                                               ChastiTela::Current());
            EXPECT_LE(std::int32_t(record.chast.size()), sketch.slots);
            if (level == 1) {
                // Level 1 gives three slots and at most one more.
                EXPECT_LE(sketch.slots, 4);
            }
            int eyes = 0;
            for (const ChastParameters& part : record.chast) {
                const ChangeMaterial* entry = catalogue.objData(part.id);
                ASSERT_TRUE(entry);
                eyes += entry->glaz ? 1 : 0;
                EXPECT_LE(part.level, entry->maxLevel);
                // A part starts at level 1 on the mob level that unlocks it and may gain one for
                // each mob level after that. A part unlocked at 4 can reach 9 - 4 + 1 = 6 on a
                // level 9 mob.
                EXPECT_LE(part.level, level - entry->monstrLevel + 1);
                EXPECT_LE(entry->monstrLevel, level);
            }
            EXPECT_LE(eyes, 4);
            // Index 0 is left out of this check; the range is asserted for indices 1 to 3.
            for (std::int32_t statistic : {record.statistic.level[1], record.statistic.level[2], record.statistic.level[3]}) {
                EXPECT_GE(statistic, 1);
                EXPECT_LE(statistic, Statistic::maxLevel);
            }
            // The first part is the mouth, of the family the sketch drew; a biting one makes a hunter.
            const std::vector<std::int32_t>* families[] = {&generator->hobotoki, &generator->chelustiPlot,
                                                           &generator->chelustiTrav, &generator->chelustVseyad};
            ASSERT_FALSE(record.chast.empty());
            // The family lists hold catalogue positions that start at 0, while a part's id starts
            // at 1, hence the subtraction.
            EXPECT_TRUE(Contains(*families[std::size_t(sketch.mouth)], record.chast[0].id - 1));
            const TypeDetal kind = catalogue.objData(record.chast[0].id)->typeDetal;
            // These three kinds count as biting. Any other mouth must leave hishnik false, so the
            // comparison checks both directions.
            const bool hunter = kind == TypeDetal::Челюсть || kind == TypeDetal::Всеядная || kind == TypeDetal::Клюв;
            EXPECT_EQ(mob->GetComponent<BotMove>()->hishnik, hunter);
        }
    }
}

TEST_F(MobGeneration, AMenuMobAlwaysHasCarnivoreJawsAndAppearsBesideTheTitle) {
    // No party kept from an earlier run: its creatures would swim among the generated mobs.
    MyFramework::MyPlayerPrefs::DeleteKeyFromFile(multiplayer::Parties::kDocument, multiplayer::Parties::kIdsKey);
    generator->menu = true;
    generator->GenerateBotsForMenu();
    ASSERT_EQ(std::int32_t(generator->bots.size()), generator->numLevel);
    for (auto& bot : generator->bots) {
        engine::Object& mob = bot->GetObject();
        EXPECT_TRUE(mob.ActiveSelf());
        const glm::vec3 at = mob.transform.Position();
        // The absolute value accepts either side of the title: a mob may stand between 9 and 14
        // units to the left or to the right.
        EXPECT_GE(std::abs(at.x), 9.0f);
        EXPECT_LE(std::abs(at.x), 14.0f);
        EXPECT_EQ(at.z, 7.0f);
        EXPECT_TRUE(bot->menu) << "a demo creature comes back beside the menu when it swims too far";
        // It swims about the menu, not back to where it was built.
        const auto mover = mob.GetComponent<BotMove>();
        ASSERT_TRUE(mover);
        EXPECT_EQ(glm::vec2(mover->xMove, mover->yMove), glm::vec2(0.0f));
        // The mouth is built first.
        const auto& parts = mob.GetComponent<CreateCreature>()->allParts;
        ASSERT_FALSE(parts.empty());
        EXPECT_TRUE(Contains(generator->chelustiPlot, parts.front()->id - 1));
    }
}

TEST_F(MobGeneration, TheMenuSwimsAPartysCreaturesAmongItsMobs) {
    // The demo party's three designed creatures, stored as records the way the lobby sends them.
    std::vector<multiplayer::CreatureUserData> entries;
    for (int design = 0; design < 3; ++design) {
        Creature guest = content::DesignedCreature(design);
        // The three guests get lengths 0.3, 0.55 and 0.8, so a creature found in the scene can be
        // recognised by its length alone.
        guest.telo.dlina = 0.3f + 0.25f * float(design);
        entries.emplace_back(creature_bytes::ToArray(guest, 3, ChastiTela::Current()), std::vector<std::uint8_t>{1}, design + 1);
    }
    multiplayer::LobbyManager::parties = std::make_unique<multiplayer::Parties>(true);
    multiplayer::Party& party = multiplayer::LobbyManager::parties->parties.emplace_back(std::move(entries), "Party", 0, 7, 1);
    // Lengths no generated mob draws mark the party's creatures, as their records keep them.
    std::vector<float> guestLengths;
    // The lengths are read back from the party and not from the designs, so any rounding in the
    // byte form is already included and the exact comparison below can hold.
    for (auto& entry : party.creatures()) guestLengths.push_back(entry.creature().telo.dlina);
    // More places than usual give the random choice between guests and generated mobs more chances
    // to pick a guest.
    generator->numLevel = 6;
    generator->menu = true;
    // The fixed seed makes that choice repeatable. The last check needs at least one guest, so it
    // rests on what this seed draws.
    MyFramework::PlatformRandom::Seed(11);
    generator->GenerateBotsForMenu();
    // The shared party list is cleared before the first assertion, because a failed ASSERT leaves
    // the test at once and would hand the list on to later tests.
    multiplayer::LobbyManager::parties.reset();

    ASSERT_EQ(std::int32_t(generator->bots.size()), generator->numLevel);
    int guests = 0;
    for (auto& bot : generator->bots) {
        engine::Object& mob = bot->GetObject();
        EXPECT_TRUE(mob.ActiveSelf());
        EXPECT_GE(std::abs(mob.transform.Position().x), 9.0f);
        EXPECT_FALSE(mob.GetComponent<CreateCreature>()->allParts.empty());
        const float length = mob.GetComponent<BotSpawn>()->teloParametr.dlina;
        guests += int(std::count(guestLengths.begin(), guestLengths.end(), length));
    }
    // A skipped line would mean that a creature was refused, so none may appear when all the
    // guests are sound.
    for (const std::string& line : logged) EXPECT_EQ(line.find("skipped"), std::string::npos) << line;
    EXPECT_GT(guests, 0);
}

TEST_F(MobGeneration, AMobWithoutAMouthIsStillCompletedAndItsEmptyRowIsPassedOverByTheUpgrades) {
    // No mouth of the lists is allowed at level 1.
    const std::vector<std::int32_t> lateMouths{11};  // the titan jaw, from level 10
    // All four families get the same list, so whichever one the mob draws has no mouth to offer at
    // level 1.
    generator->hobotoki = generator->chelustiPlot = generator->chelustiTrav = generator->chelustVseyad = lateMouths;
    Creature record(true);
    ASSERT_TRUE(Bot(record, 5, 1));
    // The message ends with 1 and then 5, the second being the planet passed to Bot.
    EXPECT_NE(std::find(logged.begin(), logged.end(), "mob generation: Ошибка генерации 1 5"), logged.end());
    EXPECT_FALSE(record.chast.empty()) << "the eye and the mover are placed";
    // List entry 11 is part id 12, so this confirms that the mouth that comes too late was not
    // placed after all.
    for (const ChastParameters& part : record.chast) EXPECT_NE(part.id, 12);
}

TEST_F(MobGeneration, TheUpgradesOfAMobOfTheHighestLevelStopOnceNoPartCanRise) {
    // This level-500 mob has 128 slots and tens of millions of upgrade passes to run; they end with
    // the last part that can rise, and every part ends at its highest level.
    Creature record(true);
    ASSERT_TRUE(Bot(record, 27, 500));
    // Equality is asked for, not just the upper limit, so stopping the upgrades too early fails
    // here as well.
    for (const ChastParameters& part : record.chast) EXPECT_EQ(part.level, Catalogue().objData(part.id)->maxLevel);
}

TEST_F(MobGeneration, StatisticLevelsThatCostNothingEndTheirLoop) {
    // A price of zero leaves the budget as it was, so a loop that buys until the budget is spent
    // would never finish. Both prices must be zero before Bot runs, and the two statistics then
    // stay at level 1.
    Statistic::trL = 0;
    Statistic::plotL = 0;
    Creature record(true);
    ASSERT_TRUE(Bot(record, 8, 3));
    EXPECT_EQ(record.statistic.level[2], 1);
    EXPECT_EQ(record.statistic.level[3], 1);
}

TEST_F(MobGeneration, OtherPlayersCreaturesAreBuiltWithTheirOwnPartsOnlyWhenSound) {
    // Everything but the id and the level is an ordinary value, so a refused creature can be
    // traced to the one thing its row changes.
    auto part = [](std::int32_t id, std::int32_t level) {
        ChastParameters p(id, {0.3f, 0.2f, 0}, {10, 90, 0}, 1, 0, ChastParameters::Mirror::Left, 1, {});
        p.level = level;
        return p;
    };
    // Valid ids run from 1 to this size, which makes 0 and size + 1 the nearest wrong values on
    // either side.
    const std::int32_t size = std::int32_t(Catalogue().objCube.size());
    struct Case {
        const char* what;
        std::vector<ChastParameters> parts;
        bool built;
    };
    const Case cases[] = {
        {"sound", {part(1, 1), part(15, 2)}, true},
        {"id 0", {part(0, 1)}, false},
        {"id past the catalogue", {part(size + 1, 1)}, false},
        {"level 501", {part(1, 501)}, false},
        {"256 parts", std::vector<ChastParameters>(256, part(15, 1)), false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Cleared for each row, because the count of skipped lines below has to belong to this
        // creature alone.
        logged.clear();
        Creature record(TeloParameters::Default(), c.parts, StatisticsCreature{}, "Other", 1, true);
        engine::Object& into = world().Instantiate(*generator->obj0);
        engine::Object* bot = generator->GenerateBotCurrent(record, into, 4, 3, false);
        EXPECT_EQ(bot != nullptr, c.built);
        if (c.built) {
            std::vector<std::int32_t> ids;
            for (auto& built : bot->GetComponentsInChildren<PartOfBody>(true)) ids.push_back(built->id);
            // The parts are expected in the order of the record, with nothing added by the
            // generator.
            EXPECT_EQ(ids, (std::vector<std::int32_t>{1, 15}));
            for (const std::string& line : logged) EXPECT_EQ(line.find("skipped"), std::string::npos) << line;
        } else {
            // A refused creature is reported once as a whole, even when it has 256 parts.
            EXPECT_EQ(std::count_if(logged.begin(), logged.end(),
                                    [](const std::string& line) { return line.find("skipped") != std::string::npos; }),
                      1);
            // The template copy must be left without parts, so a creature is never half built when
            // one of its parts is bad.
            EXPECT_TRUE(into.GetComponentsInChildren<PartOfBody>(true).empty());
        }
    }
}

}  // namespace
}  // namespace vantrel::world

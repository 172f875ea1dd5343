#pragma once
/// GenerationMobs ("generation of mobs"): the mob factory of a planet. From the planet id and a
/// creature level it builds whole creatures: a body drawn from the mob's seed, real catalogue
/// parts placed on that body the way the player's own creature is assembled (a ray finds the
/// body's outline, a circle test keeps parts apart), their upgrade levels and the four statistic
/// levels; then it hands the finished mobs to the spawner's pools. Every choice is drawn from
/// `FastRandom`, seeded per mob from (planet, level, place in the level), in one fixed order, so
/// the same three numbers always give the same mob (see mob_draws.h for the first draws).
///
/// It sits on the spawner "Resp" of the single game (the statistics call `GenerateLevelUp` two
/// seconds after each level-up) and, with `menu` set, on "Generation" of the main menu. The
/// scene sets the mob template, the eleven part lists (catalogue indices, part id = index + 1),
/// `dlevel` and `numLevel`; content/world/mob_generation_setup.h does it. Every mob of a visit
/// is built when the scene starts and one level's worth at each level-up; play only recycles
/// them. Main thread only.
///
/// Sections: batches (generation_mobs.cpp), parts and statistic levels (mob_parts.cpp),
/// placement on the body (mob_part_placement.cpp).

#include "creature/combat/mob_generator.h"
#include "creature/model/creature_record.h"
#include "creature/model/material_collection_key.h"
#include "creature/parts/part_of_body.h"
#include "engine/scene/ref.h"
#include "world/mobs/mob_draws.h"

#include <glm/vec3.hpp>

#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace engine {
class Object;
}

namespace vantrel {
class BotSpawn;
class ChastiTelaScene;
class Respaun;
class Specifications;
struct ChangeMaterial;
}  // namespace vantrel

namespace vantrel::world {

/// A placed part and its mirror copy (either may be empty).
using PlacedPart = std::array<engine::Ref<PartOfBody>, 2>;

class GenerationMobs : public vantrel::GenerationMobs {
public:
    /// A part that overlaps its neighbours is tried once more at this share of its size.
    static constexpr float scaleKoefDown = 0.6f;
    /// Creatures of other players that the main menu shows hold at most this many parts.
    static constexpr std::size_t kMaxReadyParts = 255;
    /// The name of the probe object that places parts.
    static constexpr const char* kProbeName = "ObjBot";

    // ---- Set in the scene
    /// This generator serves the main menu.
    bool menu = false;
    /// The mob template: the creature template with `BotSpawn` and `BotMove` (inactive).
    engine::Ref<engine::Object> obj0;
    /// The part lists (catalogue indices): eyes, eyes on stalks, tails, accelerators, carnivore,
    /// herbivore and omnivore jaws, trunks, poison, spikes and electric organs. The fallback
    /// choice takes the last entry the mob's level allows; `glaza[0]` is every mob's first eye.
    std::vector<std::int32_t> glaza, glazaNaNogke, hvosti, uskoriteli, chelustiPlot, chelustiTrav, chelustVseyad, hobotoki, yads,
        ships, electros;
    /// Mobs are made from `dlevel` levels below the player's to `dlevel` above, `numLevel` a level.
    std::int32_t dlevel = 2;
    std::int32_t numLevel = 4;
    /// The player's creature (the spawner's when unset); its level and statistic levels set the mobs'.
    engine::Ref<engine::Object> tranMonst;
    /// The scene's spawner, which receives the mobs.
    engine::Ref<Respaun> resp;

    // ---- Working state of the mob being built
    std::int32_t level = 1;
    std::int32_t levelA = 1;
    std::int32_t levelB = 1;
    /// Place of the mob in its level, from 1.
    std::int32_t numOnLevel = 0;
    /// The seed base: the planet id.
    std::int32_t planet = 0;
    /// DNA left for parts and for statistic levels.
    std::int32_t dnk = 0;
    std::int32_t tempDnk = 0;
    /// Building background mobs (drawn behind the play, never met).
    bool decorBot = false;
    /// Eyes placed on this mob.
    std::int32_t numGlaz = 0;
    float dlina = 0.5f;
    Colour creatureColor{1, 1, 1, 1};
    engine::Ref<engine::Object> obj1;
    engine::Ref<BotSpawn> createCreature;
    /// The probe "ObjBot", made once and parented to the mob being built.
    engine::Ref<engine::Object> objBot0;
    /// The main menu's demo mobs.
    std::vector<engine::Ref<Specifications>> bots;

    // ---- Batches (generation_mobs.cpp)
    /// Every mob of a visit of the planet, then the spawner's start and its first 120 steps.
    void StartGenerationMobs();
    /// Builds mobs while `level` < `levelB` or `numOnLevel` < `numLevel`.
    void GenerateBots();
    /// Builds one mob into `creature`. `forceReturn` builds into `tempBot` and returns it without
    /// pooling it; `peace` gives it a trunk; `useReady` builds the record's own parts. Null when
    /// nothing could be built (no template, or a ready creature that fails the checks).
    engine::Object* NewBot(Creature& creature, bool forceReturn, engine::Object* tempBot, bool peace, bool useReady);
    /// A match bot's body, the same on every client for the same `id0` and `level0`.
    engine::Object* GenerateBot(Creature& creature, engine::Object& obj, std::int32_t id0, std::int32_t level0, bool peace);
    /// The same with the record's own parts instead of generated ones.
    engine::Object* GenerateBotCurrent(Creature& creature, engine::Object& obj, std::int32_t id0, std::int32_t level0,
                                       bool peace);
    /// The main menu's demo mobs: `numLevel` level-5 mobs of a random planet, active beside the
    /// title. With a party at hand (the lobby's, or one kept from an earlier visit) each is with
    /// chance one half a copy of one of its creatures not yet used, built with its own parts.
    void GenerateBotsForMenu();
    /// Where a menu demo mob appears: left or right of the title.
    static glm::vec3 GenPos();
    /// `numLevel` new mobs of `level` + `dlevel` join the mob pool.
    void GenerateLevelUp(std::int32_t level) override;
    /// Into the background-mob pool while building background mobs, else the mob pool.
    void AddBot(engine::Object& o);
    /// `AddBot` of a fresh copy of `o`.
    void RespMob(engine::Object& o);

    // ---- Parts and statistic levels (mob_parts.cpp)
    void Chasti(Creature& creature, bool peace);
    /// The four statistic levels from the spare budget; `hish` 2 for predators, else 1.
    void AchivGenerate(Creature& creature, float hish);
    const std::vector<std::int32_t>& GetRot(bool peace);
    const std::vector<std::int32_t>& GetPeredvig();
    const std::vector<std::int32_t>& GetGlaza();
    const std::vector<std::int32_t>& GetZashita();
    /// A part of the list allowed at `level` (catalogue index), or -1.
    std::int32_t GetChast(const std::vector<std::int32_t>& ch);
    /// Pays for and places part `ch0` at relative height `pos0` (-1 tail .. 1 head) on the
    /// outline; `contr` places it even beyond the budget.
    PlacedPart Chast(Creature& creature, engine::Object& m, std::int32_t ch0, float pos0, float ugl0, float sc0, bool contr);
    /// The same on the body's face at across-position `pos0X` (eyes on the back).
    PlacedPart ChastXY(Creature& creature, engine::Object& m, std::int32_t ch0, float pos0, float pos0X, float ugl0, float sc0,
                       bool contr);

    // ---- Placement on the body (mob_part_placement.cpp)
    PlacedPart Spawn(Creature& creature, engine::Object& m, std::int32_t ch0, float pos0, float ugl0, float sc0);
    PlacedPart SpawnXY(Creature& creature, engine::Object& m, std::int32_t ch0, float pos0, float pos0X, float ugl0, float sc0);
    /// Turns a relative height (-1 .. 1) into body units for body length parameter `dl0`.
    static float f(float dl0);
    /// The colours of part `ch0`: one key per renderer group of its model.
    std::vector<MaterialCollectionKey> GenerateMaterial(std::int32_t ch0);
    /// Appends the part to the record and builds it on the mob.
    PlacedPart AddChast(Creature& creature, glm::vec3 pos, glm::vec3 rot, float scale, float dopPow,
                        ChastParameters::Mirror hasMirror, std::vector<MaterialCollectionKey> materials, std::int32_t id,
                        std::int32_t level);

    /// Whether another player's creature may be built with its own parts: at most 255 parts,
    /// every id in the catalogue and every level within 1..500. `why` tells what failed.
    static bool ReadyCreatureIsSound(const Creature& creature, std::size_t catalogueSize, std::string& why);

private:
    /// One row of the part grid: the part, its mirror copy and its entry in the record.
    struct Row {
        PlacedPart parts;
        std::size_t record = 0;
    };

    ChastiTelaScene& Catalogue();
    /// A match bot of `level0` built into `obj`, its own parts when `useReady`, else generated ones.
    engine::Object* MatchBot(Creature& creature, engine::Object& obj, std::int32_t id0, std::int32_t level0, bool peace,
                             bool useReady);
    /// New random-pick pools for the mobs and the background mobs of this visit.
    void MakeMobPools();
    /// The player's creature: `tranMonst`, else the spawner's; null without one.
    engine::Object* PlayerObject() const;
    std::int32_t PlayerLevel() const;
    glm::vec3 PlayerPosition() const;
    const ChangeMaterial* PlayerRecord() const;
    engine::Object& Probe(engine::Object& m);
    engine::Object* MobObject(bool forceReturn, engine::Object* tempBot);
    void BuildParts(Creature& creature, bool peace, bool useReady);
    void PlaceMouth(Creature& creature, bool peace, std::vector<Row>& rows);
    void Upgrade(Creature& creature, std::vector<Row>& rows, std::int32_t a);
    bool TryUpgrade(Creature& creature, Row& row);
    bool CanRise(const Row& row) const;
    /// The radius of the part's first solid circle in part units, for the spacing test.
    float PartRadius(std::int32_t ch0);
    bool Crowded(engine::Object& m, glm::vec3 localPoint, float radius);
    void AddBodyCollider();
    void RemoveBodyCollider();
    void FinishMenuMob(engine::Object& mob);
};

}  // namespace vantrel::world

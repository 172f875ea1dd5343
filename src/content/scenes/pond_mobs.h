#pragma once
/// PondMobs: the pond's mob generator, on the spawner "Resp". For the player's level it makes
/// three kinds of mob of three levels in a row: a level below (weaker prey), the same level and
/// a level above (a danger); at level 1, where nothing is weaker, the levels 1, 2 and 3, so the
/// pond still holds creatures stronger than the player's. Each kind is a pool whose template is
/// a mob built once from a generated record of its level and steered by the mob's own movement:
/// the weakest kind is a grazer that eats plants and flees, the others hunt; the pond filler keeps a few of each around the player,
/// each sized for its level against the player's. After a level-up the statistics ask for the
/// mobs of the new level, and the pools are made again. Mobs that die go back to the pool they
/// came from. Main thread only.

#include "creature/combat/mob_generator.h"
#include "engine/scene/ref.h"

#include <array>
#include <cstdint>

namespace vantrel {
class PondFiller;
class PullObjects;
}  // namespace vantrel

namespace vantrel::content {

class PondMobs : public GenerationMobs {
public:
    /// How many of each kind swim around the player, weakest first: plenty of prey and few
    /// hunters, so a new player meets a hunter now and then, not at every turn.
    static constexpr std::array<std::int32_t, 3> kAround{5, 2, 1};
    /// A mob of the player's level is the player's own size factor in the world scale; each
    /// level of difference makes it half as large again, or smaller by as much.
    static constexpr float kSameLevelSize = 0.8f;
    static constexpr float kSizePerLevel = 1.5f;

    /// The levels of the three kinds for a player of `playerLevel`, weakest first.
    static std::array<std::int32_t, 3> LevelsAround(std::int32_t playerLevel);
    /// The size of a mob of `mobLevel` in the world scale of a player of `playerLevel`.
    static float SizeAgainst(std::int32_t mobLevel, std::int32_t playerLevel);

    engine::Ref<PondFiller> filler;
    /// The mob pools of the level generated last, weakest first.
    std::array<engine::Ref<PullObjects>, 3> pools;
    /// The level the pools were made for; 0 before the first.
    std::int32_t level = 0;

    void GenerateLevelUp(std::int32_t level) override;
    /// Waits for the player's creature, then makes the mobs of its level.
    void OnFrame() override;

private:
    PullObjects& MakePool(std::int32_t mobLevel, std::uint32_t seed);
};

}  // namespace vantrel::content

#pragma once
/// PondMobs: the pond's mob generator, on the spawner "Resp". For the player's level it makes
/// three kinds of mob, a level below (weaker prey), of the same level and a level above (a
/// danger), each a pool whose template is a mob built once from a generated record of its level
/// and steered by the mob's own movement (grazers eat plants, the others hunt);
/// the pond filler keeps a few of each around the player. After a level-up the statistics ask
/// for the mobs of the new level, and the pools are made again. Mobs that die go back to the pool
/// of the player's level. Main thread only.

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
    /// Below, at and above the player's level.
    static constexpr std::array<std::int32_t, 3> kLevelOffsets{-1, 0, 1};
    /// How many of each kind swim around the player.
    static constexpr std::array<std::int32_t, 3> kAround{4, 3, 2};
    /// Their size in the player's world scale: the player's own size factor (0.8) for the same
    /// level, and a level makes a creature half as large again.
    static constexpr std::array<float, 3> kSizes{0.8f / 1.5f, 0.8f, 0.8f * 1.5f};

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

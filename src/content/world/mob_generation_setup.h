#pragma once
/// What a planet scene gives its mob generator: the mob template (the creature template with the
/// mob's builder `BotSpawn` and the mob's steering `BotMove` in place of the player's), the eleven
/// part lists and the numbers of levels and mobs. Each list is ordered weakest first: the
/// generator's fallback choice takes the last entry the mob's level allows, so a mob carries the
/// strongest part its level reaches; lists whose own kind only comes later start with a plain
/// part of level 1 (a tail among the accelerators, a feeding trunk among the herbivore jaws, an
/// eye among the stalked eyes), so every level-1 mob can swim, eat and see. Main thread.

#include <cstdint>

namespace engine {
class Object;
class World;
}  // namespace engine

namespace vantrel::world {
class GenerationMobs;
}

namespace vantrel::content {

/// Mobs are made from this many levels below the player's to as many above.
inline constexpr std::int32_t kMobLevelsAround = 2;
/// Mobs made for each level.
inline constexpr std::int32_t kMobsPerLevel = 3;

/// An inactive mob template named "Bot" under `parent`; null (logged) without a creature template.
engine::Object* BuildMobTemplate(engine::World& world, engine::Object* parent);

/// Sets the generator's template (built under its object), part lists, `dlevel` and `numLevel`.
void SetUpMobGeneration(world::GenerationMobs& generator);

}  // namespace vantrel::content

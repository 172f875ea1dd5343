#pragma once
/// GenerationMobs ("generation of mobs"): the world's mob generator, on the scene object "Resp",
/// as the creature's statistics reach it. Two seconds after the player's creature of the single
/// game gains a level, the statistics ask it for the mobs of the new level; the world's own
/// generator derives from it. Main thread only.

#include "engine/scene/component.h"

#include <cstdint>

namespace vantrel {

class GenerationMobs : public engine::Component {
public:
    /// The scene object that carries the generator.
    static constexpr const char* kObjectName = "Resp";

    /// Makes the mobs for `level` and adds them to the mob pool.
    virtual void GenerateLevelUp(std::int32_t level) = 0;
};

}  // namespace vantrel

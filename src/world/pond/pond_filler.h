#pragma once
/// PondFiller: keeps the pond stocked around the player's creature. Each stock is a pool (grass,
/// meat, or mobs of one level) and the number of its objects that should be out in the water.
/// When the pond opens, each stock is scattered around the creature, so there is something to
/// eat at once, and mobs to meet just beyond the first view, so the pond opens calm; afterwards, every `interval` game seconds, each stock that is short
/// gets one more object, which the spawner places ahead of the swimming creature. Eaten food,
/// dead mobs and whatever falls far behind go back to their pools by themselves, which is what
/// makes a stock short again. When the creature comes back far from where it was (a respawn),
/// what was left behind goes back to the pools at once and the pond is scattered anew around it
/// on the next frame.
/// World units; main thread only.

#include "engine/scene/component.h"
#include "engine/scene/ref.h"

#include <glm/vec2.hpp>

#include <cstdint>
#include <vector>

namespace engine {
class Object;
}

namespace vantrel {

class PullObjects;

class PondFiller : public engine::Component {
public:
    struct Stock {
        engine::Ref<PullObjects> pool;
        /// Objects of this pool kept out in the pond.
        std::int32_t target = 0;
        /// Size relative to the player's world scale.
        float scale = 1.0f;
        /// Depth in the play space (food a little behind the creatures).
        float posZ = 0.0f;
        /// Turned at random about the view axis when placed (food; mobs swim their own way).
        bool randomTurn = false;
        /// The pool holds mobs: each comes out as a new life (`Respaun::MobFromPull`).
        bool mobs = false;
    };

    /// The first scatter: between these distances from the creature, at player scale 1.
    static constexpr float kScatterNear = 4.0f;
    static constexpr float kScatterFar = 24.0f;
    /// Mobs are scattered between these distances instead: out of the first view, on their way.
    static constexpr float kMobsNear = 24.0f;
    static constexpr float kMobsFar = 40.0f;

    std::vector<Stock> stocks;
    /// The creature the pond is stocked around; the spawner's own placement follows it too.
    engine::Ref<engine::Object> player;
    /// Game seconds between two top-ups.
    float interval = 0.5f;

    void OnStart() override;
    void OnFrame() override;
    /// Takes one object from each stock that is short, placed by the spawner; returns how many.
    std::int32_t TopUp();
    /// Fills every stock to its target at once, scattered around the creature; returns how many.
    std::int32_t Scatter();
    /// Sends back to their pools the stocks' objects that lie beyond the mobs' scatter distance
    /// from the creature, as the distance culling would once the view got there; returns how many.
    std::int32_t SendBackLeftBehind();

private:
    /// The creature moved farther than a swim could take it since the last frame.
    bool Jumped();

    float nextTopUp_ = 0.0f;
    bool placed_ = false;
    bool scatterNext_ = false;
    glm::vec2 lastAt_{0.0f};
};

}  // namespace vantrel

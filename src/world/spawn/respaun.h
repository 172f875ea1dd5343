#pragma once
/// Respaun ("respawn"): the world spawner on the scene object "Resp". It fills the pond with
/// grass, meat and mobs from its pools around the player's creature, takes dead mobs back and,
/// after a level change, tints the next decoration. The statics are what creatures reach it
/// through; they are cleared when the spawner goes. Main thread only.

#include "engine/scene/component.h"
#include "engine/scene/ref.h"

#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

#include <cstdint>

namespace engine {
class Object;
}

namespace vantrel {

class PullObjects;
class Specifications;

class Respaun : public engine::Component {
public:
    /// The spawner of the running scene.
    static inline engine::Ref<Respaun> resp;
    /// The world is leaving the scene.
    static inline bool sceneOff = false;
    /// The player's creature of the single game; empty elsewhere.
    static inline engine::Ref<Specifications> gamerSpecification;
    static inline engine::Ref<PullObjects> myasoPull;
    static inline engine::Ref<PullObjects> botsPull;
    /// The DNA the creature had when its last single game began: the base of the leaving bonus.
    /// The editor, the main menu and the universe set it to 0 when they start.
    static inline std::int32_t dnk0 = 0;

    /// The scene's main colour, which the decoration takes times the level's colour.
    glm::vec4 mainColor{1, 1, 1, 1};
    /// The tint of the next decoration pieces and spots, and whether it changed since the
    /// decoration last took it (the decoration clears the flag).
    glm::vec4 decorationTint{1, 1, 1, 1};
    bool recolor = false;

    /// Takes back a dead single-game mob: destroyed when its level + 3 is below the player's
    /// level, else deactivated into the pool it came from (the mob pool when none is known).
    void AddBot(Specifications& bot);
    /// After a level change the next decoration takes the tint of the new level.
    void Recolor();
    /// Takes an object from `pull`, scales it by `scale` x the player's scale (each of x and y
    /// varied by up to a fifth unless `noRandomScale`), turns it at random when asked (about z,
    /// or about all three axes when `three_d`), places it at a free spot ahead of the player
    /// unless `nofindPos` (z = `posZ` unless `setParent`, which hangs it under `parent` keeping
    /// its world pose), activates it and queues it (mobs of `botsPull` with the mob movers).
    static engine::Object* RespFromPull(PullObjects& pull, float posZ, float scale, bool nofindPos, bool setParent,
                                        engine::Object* parent, bool randomUgl, bool three_d, bool noRandomScale);

    void OnEnable() override;
    void OnDestroyed() override;
};

}  // namespace vantrel

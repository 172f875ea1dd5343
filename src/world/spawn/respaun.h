#pragma once
/// Respaun ("respawn"): the world spawner on the scene object "Resp". It fills the pond with
/// grass, meat and mobs from its pools around the player's creature, takes dead mobs back and,
/// after a level change, tints the next decoration. The statics are what creatures reach it
/// through; they are cleared when the spawner goes. Main thread only.

#include "engine/scene/component.h"
#include "engine/scene/ref.h"

#include <cstdint>

#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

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
    /// The large creatures photographed for the far background (empty until a pool is made).
    static inline engine::Ref<PullObjects> botsDecorPull;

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

    // ---- Leaving bonus: half the DNA earned on a planet visit, for a rewarded video
    /// The player's DNA at the start of the planet visit; 0 = no visit measured. Kept across the
    /// reloads of the planet scene, cleared when the editor, the menu or the universe starts.
    static inline std::int32_t dnk0 = 0;
    /// The share of the DNA earned that the video pays.
    static constexpr float bonusKoef = 0.5f;
    /// The least bonus worth a video; a smaller one above 0 is raised to it.
    static constexpr std::int32_t kLeastBonus = 5;
    /// The bonus panel (scene-set), with its text "DnkBonus" and its two buttons.
    engine::Ref<engine::Object> bunusButt;
    /// The player's creature, found when the player leaves.
    engine::Ref<engine::Object> monstrO;

    /// The bonus for `earned` DNA: half, halves to the even neighbour, 1..4 raised to 5.
    static std::int32_t BonusFor(std::int32_t earned);
    /// Starts measuring a visit at the player's DNA `dna` (1 for 0), unless one is measured.
    static void StartVisit(std::int32_t dna);
    /// The editor is loaded behind the loading screen: offers the bonus or lets the editor open.
    void GetBonus();
    /// The panel's watch-video button.
    void RedBonus();
    /// The video was watched: books the bonus on the planet's creature, then goes on.
    void RedBonusYes();
    /// The panel's continue button, and the end of a granted bonus: opens the editor.
    void Red();
    /// The video failed or is not available: tells the player; the panel stays.
    static void ErrorAds();

    void OnEnable() override;
    void OnDestroyed() override;
};

}  // namespace vantrel

#pragma once
/// Respaun ("respawn"): the world spawner on the scene object "Resp". Nothing in the planet's
/// water is made while the game runs: mobs, grass, viruses, nets, currents, rocks, crystals,
/// background decor, bubbles and spots live in pools and the spawner takes them out one at a
/// time, ahead of where the player swims and beyond the view, until each kind reaches its
/// maximum. Each frame it adds at most one object of each kind. In a match room it runs only the
/// decoration kinds (background decor, bubbles, spots).
///
/// The generator of the scene calls `StartRespaun` once the player's creature exists, then
/// `WarmUp`; from then on the frame step (`Update`) does the spawning while the component is
/// enabled (before the start-up it does nothing). Objects go back to
/// their pools by themselves (culling, eating, death: `AddBot` for mobs). The statics are what
/// creatures and the scene reach the spawner through; they are cleared when it goes. Sizes are
/// in units of the player's world scale; positions are world units. Main thread only.

#include "engine/scene/component.h"
#include "engine/scene/ref.h"

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

namespace engine {
class Material;
class Object;
}  // namespace engine

namespace vantrel {

class MoveBase;
class PullObjects;
class Specifications;

class Respaun : public engine::Component {
public:
    /// Viruses swim only while the player's creature is below this level.
    static constexpr std::int32_t MaxLevelToVirus = 4;
    /// The spawning steps the generator runs in a row at start, so the water is full at once.
    static constexpr int kWarmUpSteps = 120;

    // --- Set by the scene ---------------------------------------------------------------------
    /// The match room's variant: decoration only.
    bool multiplayer = false;
    /// The player's creature (in a room the local player's creature sets it when it starts).
    engine::Ref<engine::Object> gamer;
    /// Parents of the back and the front background layer.
    engine::Ref<engine::Object> fonGr;
    engine::Ref<engine::Object> fonGrPered;
    /// The grass material and template.
    std::shared_ptr<engine::Material> travaMaterials;
    engine::Ref<engine::Object> travaPrefab;
    /// Templates: background decor, net, current, rock, crystals, meat, virus, spot, bubble.
    engine::Ref<engine::Object> bubble;
    engine::Ref<engine::Object> setka;
    engine::Ref<engine::Object> flow;
    engine::Ref<engine::Object> rockPrefab;
    std::vector<engine::Ref<engine::Object>> cristallPrefab;
    engine::Ref<engine::Object> myasoPrefab;
    engine::Ref<engine::Object> virus;
    engine::Ref<engine::Object> pyatno;
    engine::Ref<engine::Object> bubbleGame;
    /// How many of each kind are out at most. `maxDekor` counts rocks and crystals together.
    std::int32_t maxBot = 0, maxTrav = 0, maxDekor = 0, maxPyatno = 0, maxBackDecor = 0, maxBubbleGame = 0, maxVirus = 0,
                 maxSetka = 0, maxFlow = 0;

    // --- Working state ------------------------------------------------------------------------
    engine::Ref<Specifications> specMonstr;
    /// The grass template prepared at start-up (an inactive copy wearing the grass material).
    engine::Ref<engine::Object> trav;
    /// The object spawned last.
    engine::Ref<engine::Object> o;
    std::int32_t planet = 0;
    /// How many of the next background decor pieces and spots still take the tint `colorP`.
    std::int32_t newLevel1 = 0;
    std::int32_t newLevel2 = 0;
    glm::vec4 colorP{1, 1, 1, 1};
    /// The once-per-component part of the start-up has run.
    bool initial = false;

    // --- Shared with the scene ---------------------------------------------------------------
    /// The spawner of the running scene.
    static inline engine::Ref<Respaun> resp;
    /// The world is leaving the scene: a level-up or death of the player reloads nothing.
    static inline bool sceneOff = false;
    /// The main camera's object: the centre of placement.
    static inline engine::Ref<engine::Object> gamerStaticTransform;
    /// The player's movement and statistics; empty outside the planet game and rooms.
    static inline engine::Ref<MoveBase> gamerMoveStatic;
    static inline engine::Ref<Specifications> gamerSpecification;
    /// The pools: spots, bubbles, background decor, viruses, currents, grass, nets, crystals,
    /// rocks, meat, mobs and background mobs.
    static inline engine::Ref<PullObjects> pitnoPull, bubblePull, backDecorPull, virusPull, flowPull, travaPull, sendPull,
        cristalPull, rockPull, myasoPull, botsPull, botsDecorPull;
    /// The generator is filling the background-mob pool: placed mobs get no new decisions.
    static inline bool buildingDecorMobs = false;

    /// Start-up: takes the player and the camera, tints and prepares the templates, makes the
    /// pools. Called by the generator in the single game, by the local player's creature in a
    /// room; the part that must happen once runs once per component.
    void StartRespaun();
    /// The camera, the player's movement and statistics into the statics.
    void StaticInit();
    /// One spawning step: at most one object of each kind whose pool is below its maximum.
    void Update();
    /// The fill at start: `kWarmUpSteps` steps in a row, so the water is full when play begins.
    void WarmUp();
    void OnFrame() override;

    /// Takes an object from `pull`, scaled to `scale` x the player's scale (each axis varied by
    /// 0.75..1.33 unless `noRandomScale`), turned at random when `randomUgl` (about z, or about
    /// all three axes when `three_d`), placed ahead of the player (at a free spot unless
    /// `nofindPos`), at depth `posZ` or hung under `parent` when `setParent`; queued, which
    /// resets it. Null when the pool has nothing to give.
    static engine::Object* RespFromPull(PullObjects& pull, float posZ, float scale, bool nofindPos, bool setParent,
                                        engine::Object* parent, bool randomUgl, bool three_d, bool noRandomScale);
    /// A place ahead of the player's heading, beyond the view (see the .cpp for the distances).
    static glm::vec3 GetPosition(float scale);
    /// Up to ten places from `GetPosition`; the first where a circle of radius `ves` touches no
    /// collider, else the last.
    static glm::vec3 FindPosition(float ves, bool mob);
    /// Whether a circle of `radius` at `position` touches no collider.
    static bool Okrest(glm::vec2 position, float radius);
    /// Sizes a mob taken from the pool for its level against the player's and places it.
    static void PositionBot(Specifications& bot);
    /// A mob leaves the area or dies: destroyed when more than 3 levels below the player, else
    /// deactivated into the pool it came from (the mob pool when none is known).
    void AddBot(Specifications& bot);
    /// Takes a mob from `pull` and sends it into the water as a new life: sized `scale` x the
    /// player's scale through its statistics (body, mass and thrust follow the size), placed at
    /// `at` or else at a free spot ahead of the player, revived at full health, leaving meat when
    /// it dies, heavier when it is far below the player's level, queued with the mob movers and
    /// heading for where it is. Null when the pool has nothing free.
    static engine::Object* MobFromPull(PullObjects& pull, float scale, std::optional<glm::vec2> at);
    /// Puts one copy of the player's creature into the mob pool, steering itself like a mob.
    void RespGame();
    /// After a level-up the next background decor pieces and spots take the new level's tint.
    void Recolor();
    /// The spot and background decor templates take the scene's colour for the player's level.
    void ConfigDecorColor();
    /// Makes the spot, bubble and background decor pools anew from their templates.
    void ResetAllDecorationPull();

    // --- Leaving bonus: half the DNA earned on a planet visit, for a rewarded video ---------------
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
    /// The drawing order the loading screen takes while the offer is open (scene-set): under the
    /// video and the message box, which must show over the offer.
    int offerScreenOrder = 0;

    /// The bonus for `earned` DNA: half, halves to the even neighbour, 1..4 raised to 5.
    static std::int32_t BonusFor(std::int32_t earned);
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

private:
    /// The loading screen's own drawing order while the offer has lowered it.
    std::optional<int> screenOrder;
    void SpawnMob();
    void SpawnRockOrCrystal();
    void SpawnBackDecor();
    void SpawnBubble();
    void SpawnSpot();
    void MountCrystals(engine::Object& rock);
    void PrepareGrass();
    void TintNetsAndViruses();
    void MakeGamePools();
    static engine::Ref<engine::Object> ObjectRefOf(engine::Object* object);
    static std::int32_t PlayerLevel();
    /// The plane colour of the level the decoration shows, times the scene's main colour.
    glm::vec4 DecorColour() const;
};

}  // namespace vantrel

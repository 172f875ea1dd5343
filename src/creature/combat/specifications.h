#pragma once
/// Specifications: the statistics component on the root of every live creature: the player's
/// creature of the single game, every mob, the main menu's demo creatures, the creatures of a
/// match and the decoration creatures of the background. It holds the creature's health,
/// experience, level, DNA and team, the links to its other components (movement, vision, sounds,
/// ability controllers, part records, health display) and to the player's on-screen displays;
/// its statics hold what the whole scene shares: the player's creature, the world scale, the
/// number of levels and the difficulty factors of damage.
///
/// A creature's role follows from its flags: `isMonstr` the player's creature of the single game
/// (found by `Start0` through the scene object "Monstr"), `playerCopy` a mob made from a copy of
/// it, `menu` a demo creature of the main menu, `multiplayer` (with `isLocalPlayer` or
/// `multiplayerBot`) a creature of a match; none of them an ordinary mob. A decoration creature
/// is one whose body record has `decorBot`.
///
/// Three files hold the rules: specifications.cpp the set-up, size, bars and life test;
/// creature_growth.cpp experience, DNA and levels; creature_health.cpp damage, health, death and
/// revival. Health and size are float32, counters int32, times are seconds of `MyTime::time`.
/// Main thread only.

#include "creature/materials/material_cache.h"
#include "creature/model/change_material.h"
#include "creature/parts/controll_position.h"
#include "engine/scene/component.h"
#include "engine/scene/ref.h"
#include "engine/tasks/task.h"

#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace engine {
class Camera;
class Collider2D;
class CompositeCollider2D;
class Material;
class Object;
class Rigidbody2D;
class SpriteRenderer;
namespace ui {
class Image;
class Text;
}  // namespace ui
}  // namespace engine

namespace vantrel {

class AbilityController;
class AnimationController;
class AudioManager;
class ChangeMaterialScene;
class ChelColEnter1;
class CreatureColliders;
class Glaz0;
class HpS;
class MoveBase;
class PassiveDamage;
class RotActive;
class AddDnkText;

class Specifications : public engine::Component {
public:
    /// EdaType: what was eaten or killed. The single game passes grass or meat; a match passes
    /// the server's value, and every value but grass counts as meat.
    enum class EdaType : std::uint8_t { Трава = 0, Мясо = 1, Убийца = 2, Рекорд = 3, УбийцаБотов = 4 };

    // --- Numbers of the rules ---------------------------------------------------------------
    /// Health below this is death.
    static constexpr float kDeadBelow = 0.01f;
    /// Seconds of protection after a set-up, a revival or a death.
    static constexpr float kProtection = 2.5f;
    /// The grey range of the ground colour.
    static constexpr float maxColor = 0.8f;
    static constexpr float minColors = 0.33f;
    /// The DNA prices shown for the x2, x4 and x8 multipliers of a match.
    static constexpr std::int32_t dnkCena1 = 1, dnkCena2 = 3, dnkCena3 = 7;
    /// The level cap of a match's local player.
    static constexpr std::int32_t kMatchLevelCap = 50;

    // --- Match (set and read by the online game) -------------------------------------------
    bool isCreator = false;
    bool isSuperUser = false;
    bool canFullPlay = true;
    glm::vec4 colorUser{1, 1, 1, 1};
    /// Team number; -1 is no team (teams exist only in a match).
    std::int16_t team = -1;
    engine::Ref<engine::SpriteRenderer> teamView;
    glm::vec4 teamColorFromServer{1, 1, 1, 1};
    glm::vec4 colorTeam{1, 1, 1, 1};
    bool cheatRoomPlay = false;
    std::string nameNet;
    /// This creature lives on a room server: its damage, death and awards are decided here.
    bool onRoomServer = false;
    /// On a room server: where a player's creature's meals go (its networked control books them).
    std::function<void(std::int32_t exp, EdaType edaType)> awardOnServer;
    /// The health change that the creature's networked controller holds but has not applied
    /// yet; the life test of a match creature adds it.
    float controllerChangeHp = 0;

    // --- Zones the collider work merges (a jaw zone adds its collider and relay) -------------
    std::vector<engine::Ref<engine::Collider2D>> controllerColliders;
    std::vector<engine::Ref<ChelColEnter1>> collidersToOptimize;
    bool needConvertColliders = true;
    engine::Ref<engine::CompositeCollider2D> compositeCollider2D;
    /// Counts the first updates of a match or menu creature (the collider work).
    std::int32_t frame = 0;

    // --- The creature's own components -----------------------------------------------------
    bool menu = false;
    engine::Ref<engine::Object> trans;
    engine::Ref<engine::Rigidbody2D> rig;
    engine::Ref<engine::Collider2D> mainCollider;
    engine::Ref<MoveBase> move;
    engine::Ref<Glaz0> glaz;
    engine::Ref<AudioManager> audioManager;
    engine::Ref<AbilityController> electricalDischargeController;
    engine::Ref<AbilityController> poisonController;
    engine::Ref<AbilityController> dartController;
    engine::Ref<AbilityController> shipController;
    engine::Ref<AnimationController> animation;
    /// The camera that follows the creature; the main camera when the template leaves it empty.
    engine::Ref<engine::Camera> camera;
    /// The body's runtime record (the live component that fades the body on death).
    engine::Ref<ChangeMaterialScene> mainChangeMaterial;
    /// Every part's record and the body's (added by `Start0`); each part record adds itself.
    std::vector<engine::Ref<ChangeMaterialScene>> changeMaterial;
    /// The creature whose damage was applied last.
    engine::Ref<Specifications> attaker;
    std::vector<engine::Ref<PassiveDamage>> passiveDamageActive;
    std::vector<engine::Ref<RotActive>> rotActive;
    /// On screen (the visibility control keeps it).
    bool visible = true;

    // --- Statistics ------------------------------------------------------------------------
    float maxHp = 1;
    float hp = 1;
    /// The base maximum health: `maxHp` after the set-up and after each level-up.
    float maxHpStart = 1;
    std::int32_t level = 1;
    /// Experience toward the next level (single game).
    std::int32_t exp = 0;
    /// DNA: the saved amount in the single game, the match's counter in a match.
    std::int32_t dnk = 0;
    /// The save slot (planet) of the player's creature.
    std::int32_t planet = 0;
    /// Experience that the next level needs.
    std::int32_t expCell = 1;
    std::int32_t expCellMulti = 1;
    /// The local player's saved DNA and experience, shown in a match.
    std::int32_t multidnk = 0;
    std::int32_t multiExp = 0;
    /// The level at which the scene was set up: the reference of all scaling.
    std::int32_t levelSingl0 = 1;
    /// The creature's own size factor.
    float localScale = 1;
    /// `MyTime::time` of the last death, revival or set-up: the start of the protection.
    float timeDead = 0;
    std::uint8_t multipleDamage = 1;
    std::uint8_t multipleResist = 1;
    /// The creature leaves meat and blood when it dies.
    bool getMeat = true;
    /// The next damage ignores the protection time.
    bool forceDestroy = false;

    // --- Roles -----------------------------------------------------------------------------
    bool isMonstr = false;
    /// A mob made from a copy of the player's creature (set by the world).
    bool playerCopy = false;
    bool multiplayer = false;
    bool multiplayerBot = false;
    bool isLocalPlayer = false;

    // --- Look and displays -----------------------------------------------------------------
    /// The blood effect left at a death (a template object with `BloodContrl`).
    engine::Ref<engine::Object> blood;
    /// The body's main colour; colours the blood.
    glm::vec4 color{1, 1, 1, 1};
    engine::Ref<HpS> hps;
    bool showHp = false;
    engine::Ref<engine::ui::Text> dnkText;
    engine::Ref<engine::ui::Text> levelT;
    engine::Ref<engine::ui::Image> ImHp;
    engine::Ref<engine::ui::Image> exH;
    engine::Ref<engine::ui::Text> multiLevelText;
    engine::Ref<engine::ui::Text> multiDnkText;
    engine::Ref<engine::ui::Image> multiExpIm;
    engine::Ref<AddDnkText> adt;
    engine::Ref<engine::SpriteRenderer> damageMK;
    engine::Ref<engine::SpriteRenderer> resistMK;
    engine::Ref<engine::Object> damageCir, resistCir, smCir;
    /// The scene's ground "Ground" and cursor marker "Cursor", found when first needed.
    engine::Ref<engine::Object> ground;
    engine::Ref<engine::Object> cursor;
    std::shared_ptr<engine::Material> planeMater;
    /// The size last applied by `SetScale`.
    float sc = 0;
    /// The body length of the last animation state.
    float tempDl = 0;
    /// The creature's own material cache: the revival's opaque materials come from it.
    MaterialCache materialCache;
    /// The collider work of a match or menu creature, made when first needed and run from here.
    engine::Ref<CreatureColliders> colliderWork;

    // --- Running tasks ---------------------------------------------------------------------
    engine::TaskHandle hpViewCoroutine;
    engine::TaskHandle hpZero;
    engine::TaskHandle hpsAlpha;
    engine::TaskHandle growth;

    // --- Shared by the scene ---------------------------------------------------------------
    /// The player's creature: the scene object "Monstr"; looked up again once it is gone.
    static inline engine::Ref<engine::Object> gamerM;
    /// Factors of the damage the player's creature takes and deals (the difficulty setting).
    static inline float koefDamageToMonstr = 1;
    static inline float koefDamageToBots = 1;
    /// The world scale of the player's creature: 1 when a scene is set up, `ScaleKoef(level)`
    /// after a growth. One value with the pooled objects' culling scale.
    static inline float& playerScale = ControllPosition::playerScale;
    /// The number of creature levels; set to 50 again by every `Start0`.
    static inline std::int32_t allLevels = 50;
    /// The uniform draws (0..1) of the respawn, the menu spots and the hit answer; tests replace it.
    static inline std::function<float()> uniform;
    static float Uniform();
    /// The match scoreboard panel is shown (two or more players; the online game keeps it).
    static inline bool scoreboardShown = false;
    /// The player's saves are open (the preference store is loaded). Without them, as in a tool
    /// or a test that opens none, a creature plays from its own values and stores nothing.
    static bool Saving();
    /// DNA as the displays show it: the count as a float32, rounded, in decimal.
    static std::string DnaText(std::int32_t dna);

    // --- Set-up, size and bars (specifications.cpp) ----------------------------------------
    /// The one-time set-up after the assembly has built every part.
    void Start0();
    bool isDead() const;
    bool isAlive() const { return !isDead(); }
    /// The body scale of a level relative to `levelSingl0`: 1.5 per level above it, else 1.
    float ScaleKoef(std::int32_t level);
    /// Applies a size (nothing when it is unchanged).
    void SetScale(float f);
    /// Rescales the ground and the cursor to a world scale, at once (`force`) or easing.
    void PlaneReScale(float scaleMob, bool force);
    static std::int32_t GetLevelToViewDecoration();
    static glm::vec4 PlaneColor(std::int32_t level);
    void SetExp(float exp);
    void SetExpMulti(float exp);
    void SetViewBoardHp(float f);
    void SetViewHp(float f);
    /// The body's swim state for its length, "telo1" to "telo5".
    void SeetAnimationState(float dl);
    void ResetAnimationState() { SeetAnimationState(tempDl); }
    /// A menu creature that wandered off or died: a new spot, then the revival.
    void ResetMenuBot();
    /// A mob taken back from the pool: the revival.
    void RestartBot();
    static std::int32_t SetKoefUp(std::int32_t k, std::int32_t dnk, bool matchBot);

    // --- Experience, DNA and levels (creature_growth.cpp) ----------------------------------
    /// The single-game gain of the player's creature from a meal.
    void Exper(std::int32_t exp0, EdaType edaType);
    /// A match gain from the server.
    void ExperMulti(std::int32_t newdnk, std::int32_t newdeltaexp, EdaType edaType);
    void SetDnk(std::int32_t newdnk);
    /// Mobs for the new level, two seconds after a single-game level-up.
    void NewGenerate();
    /// Reloads the single game when the player's creature has outgrown the scene.
    bool ResetScene(bool reset, bool adView);
    void PlayEat();
    /// The experience threshold of a level, from the catalogue's curve.
    static std::int32_t ExperienceFor(std::int32_t level);
    /// The curve's share of the maximum health at a level (without the base `hp0`).
    static float HealthCurve(std::int32_t level);

    // --- Damage, health and death (creature_health.cpp) ------------------------------------
    void Damage(float damage, const engine::Ref<Specifications>& attaker, bool yadDam, bool needDecreaseSpeed);
    float GetDamageKoefFromDeltaLevel(const Specifications* attaker) const;
    static std::int32_t CalculateZK(const Specifications* target, const Specifications* attacker, std::int32_t count);
    void ChangeHp(float changeHp, float newHp);
    void AddBotHp();
    /// Swallowed whole by the player's creature: no meat, no protection.
    void LowLevelDamage();
    /// Stops the creature's poison emitters, which stay where they are and fade.
    void DeadMob();
    /// Revival in place at full health, 2.5 s protected.
    void ResetSpecification();
    /// The match restart of the server's call.
    void RestartRPC();
    void DeadMultiplayer();

    // --- Collider work of match and menu creatures -----------------------------------------
    void OnFrame() override;
    void OnDestroyed() override;

private:
    void FindOwnComponents();
    void FindPlayer();
    void StartInMatch();
    void LoadPlayerStatistics();
    void ApplyCurves();
    bool IsDecoration() const;
    void RemoveDecorationColliders();
    void SetUpGround();
    void ScaleEyes();
    glm::vec3 MenuSpot();
    void LevelUp();
    void AnswerHit();
    void ShowHit();
    /// Zero velocity and spin; with `simulate` the body takes part in physics again.
    void StillBody(bool simulate);
    void RestoreInMatch();
    void LocalPlayerGain(std::int32_t gain, std::int32_t newdeltaexp, bool meat);
    engine::Task HpView();
    engine::Task HpZero();
    engine::Task HpsAlpha();
    engine::Task NewLevel();
    void PlaceBlood();
    void LeaveMeat();
    void RespawnPlayerFarAway();
    void SetPassiveParticles(bool on);
};

}  // namespace vantrel

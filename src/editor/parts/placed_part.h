#pragma once
/// Cube ("cube"): a body part placed in the creature editor, and at the same time the catalogue
/// record of that part. The component derives from the catalogue entry `vantrel::Cube`
/// (creature/model/part_catalogue.h), so a placed part *is* its entry: `level`, `dnk`,
/// `velichina`, `maxLvl`, `MonstrLevel`, `iconScale`, the texts and the formulas of `ChastiTela`
/// (`ChastiTela::CalculateDnk(cube)`) work on it directly. Inside `vantrel::editor` the name
/// `Cube` means this component; the plain entry is spelled `vantrel::Cube`. The catalogue's
/// template box (`vantrel::Cube::box`) is hidden here by the trigger collider `box` that is sized
/// from it.
///
/// What it does:
/// - follows the finger while dragged (`nagatie`), snaps onto the body by rays against the
///   creature layer, keeps a mirrored twin on the other side (`childCube`), notices overlaps with
///   other parts through its trigger box, shrinks while it overlaps, turns red while its place is
///   invalid, and on release keeps the place, returns to the last valid one, or is destroyed and
///   refunded;
/// - buys itself with the editor's free DNA (`Spauwn::dnk`) as soon as it may and can, adds its
///   value to the statistic bars and keeps the diet counts of the info panel;
/// - fills the part panel with its texts and buttons;
/// - remembers the colours the player gave to parts, so a new part of the same id or kind takes
///   them (`idDetalMaterial`, `typeDetalMaterial`, `glazM`, `glazOnLegM`, `simlpeM`).
///
/// Positions are world units of the editor scene (the body lies along y around the origin, the
/// camera looks along +z, the body's front face is at negative z); angles are degrees. A main
/// part (`glav`) owns the logic; its twin only follows and hands presses and contacts to it.
/// Main thread only.

#include "creature/materials/material_cache.h"
#include "creature/materials/renderers.h"
#include "creature/model/achievements.h"
#include "creature/model/material_collection_key.h"
#include "creature/model/part_catalogue.h"
#include "creature/model/type_detal.h"
#include "creature/parts/animation_action.h"
#include "engine/scene/component.h"
#include "engine/scene/object.h"
#include "engine/scene/ref.h"

#include <cstdint>
#include <string>
#include <vector>

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

namespace engine {
class Camera;
class Collider;
}  // namespace engine

namespace vantrel {
class AnimationController;
class Blinking;
class ChastiTelaScene;
struct StatisticsCreature;
}  // namespace vantrel

namespace vantrel::editor {

class ButtonObj;
class Svoictva;

/// How a placed part is drawn: not yet decided, in red (invalid place), in its own colours.
enum class MaterialType : std::uint8_t { None = 0, Error = 1, Simple = 2 };

/// TypeDetalMaterial ("part-kind material"): the colours last given to a part kind.
struct TypeDetalMaterial {
    TypeDetal type = TypeDetal::Хоботок;
    /// One key per renderer group, in stored form (contour width divided by `conturKoef0`).
    std::vector<MaterialCollectionKey> materials;
};

/// IdDetalMaterial ("part-id material"): the colours last given to one catalogue part.
struct IdDetalMaterial {
    std::int32_t id = 0;
    /// One key per renderer group, in stored form.
    std::vector<MaterialCollectionKey> materials;
};

class Cube : public engine::Component, public vantrel::Cube, public IAnimationAction {
public:
    // ---- Catalogue fields beyond the entry (set on each template by the part templates)
    /// The part is an eye.
    bool glaz = false;
    /// The part sits on the front face of the body; such parts only overlap each other.
    bool onBody = false;
    /// Offset of the part's catalogue icon.
    float iconSdvig = 0;
    /// The part's in-game template (with its behaviours), from the catalogue. (The visible model
    /// is built into the editor template itself, under its first child.)
    engine::Ref<engine::Object> game;
    /// Idle animation: stop on StartAction (true) or on EndAction (false).
    bool inverseAction = false;
    /// Idle animation speed while playing.
    float speedAnimation = 1;
    /// Idle animation: seconds of pause between plays (scaled by a random 0.5..1.5).
    float pauseAnimation = 0;
    /// The model's renderer groups.
    engine::Ref<Renderers> renderers;
    /// The model's animation controller (handed over by the model's event relay).
    engine::Ref<AnimationController> animationController;
    /// The part's trigger box (layer of parts); its contacts are the overlaps.
    engine::Ref<engine::Collider> box;

    // ---- Editor state of a part
    /// Bought with the editor's DNA (or owned from the start when loaded).
    bool buying = false;
    /// The creature's level allows buying it.
    bool dostupna = true;
    /// Shown as not buyable (a requirement is missing).
    bool noLevel = false;
    /// The planet being edited when the part was made.
    std::int32_t planet = 0;
    /// One appearance key per renderer group.
    std::vector<MaterialCollectionKey> materialsKey;
    /// The part's own material cache; cleared when the part is destroyed.
    MaterialCache materialCache;

    // ---- Placement state
    /// Main part; false for a mirror twin.
    bool glav = true;
    /// The partner: a main part's twin, or a twin's main part.
    engine::Ref<Cube> childCube;
    /// The partner's object.
    engine::Ref<engine::Object> child0;
    /// The first child object of the part (its model root), set when it starts.
    engine::Ref<engine::Object> child;
    /// Mirror code of the part (`ChastParameters.Mirror`: 0 left, 1 mirrored, 2 right, 3 off).
    std::uint8_t hasMirror = 0;
    /// The side code remembered while mirroring is on.
    std::uint8_t lastHasMirror = 0;
    /// The part is being dragged.
    bool nagatie = false;
    /// The drag has left the dead zone (0.2 world units).
    bool firstMove = false;
    /// World (x, y) at the press.
    glm::vec2 startPosition{0, 0};
    /// Touch position minus the screen point of `startPosition`, pixels.
    glm::vec2 startSdvigPositionCursor{0, 0};
    /// The last snap hit the body.
    bool installed = false;
    /// The part has been validly placed at least once.
    bool firstInstall = false;
    /// Last valid world position.
    glm::vec3 correctPosition{2, 0, 0};
    /// Last valid rotation (Euler degrees).
    glm::vec3 correctRotation{0, 0, 0};
    /// The rotation the last snap gave (Euler degrees, applied as local angles).
    glm::vec3 poworot{0, 0, 0};
    /// Extra rotation about x, degrees, from the rotation slider (-30..30).
    float pow = 0;
    /// The part sits alone on the midline (no twin even when mirrored).
    bool one = false;
    /// The part overlaps another main part.
    bool changeScale = false;
    /// Main parts it overlaps (a part may appear more than once, one entry per contact).
    std::vector<engine::Ref<Cube>> triggerCount;
    /// Overlaps collected while loading, replayed when loading ends.
    std::vector<engine::Ref<Cube>> triggerCountStart;
    /// Loading: keep the stored place on the first refresh.
    bool startChast = false;
    /// Loading: overlaps are only collected.
    bool noChangeChast = false;
    /// Loading: make no twin in this refresh.
    bool skipCreateChild = false;
    /// A refresh of place and twin is asked for.
    bool chastUpdate = false;
    /// The body shaper asks for the release check.
    bool needUpdatePosition = false;
    /// How the part is drawn now.
    MaterialType materialType = MaterialType::None;
    /// Index of the part in the part registry (`AllObjects::objects`).
    std::int32_t numder = 0;
    /// The main camera (cached when the part starts).
    engine::Ref<engine::Camera> cam;
    /// The eyelids of an eye part (none for other parts).
    engine::Ref<Blinking> blinking;

    // ---- Process-wide
    /// The part panel (`Svoictva` of "PanelChar"), looked up once.
    static engine::Ref<Svoictva> svo;
    /// The catalogue ring button pressed last; pressed again when a new part is dropped off the body.
    static engine::Ref<ButtonObj> butt;
    /// The last part created from the catalogue.
    static engine::Ref<Cube> lastSpawn;
    /// The colour slot being edited on a part: 0 the first colour, otherwise the second.
    static std::int32_t numCol;
    /// Remembered colours, in stored form, kept for the process.
    static std::vector<TypeDetalMaterial> typeDetalMaterial;
    static std::vector<IdDetalMaterial> idDetalMaterial;
    /// Eyes on the body, other eyes, all other parts.
    static std::vector<MaterialCollectionKey> glazM;
    static std::vector<MaterialCollectionKey> glazOnLegM;
    static std::vector<MaterialCollectionKey> simlpeM;
    /// Game time at which the editor scene was built; presses count from `kPressDelay` after it.
    static double sceneLoadTime;
    static constexpr double kPressDelay = 0.5;
    /// Contour factor between stored and applied keys.
    static constexpr float conturKoef0 = 0.99f;
    /// Clears every remembered colour (the main menu, the universe's planet choice, a change of
    /// creature in the multiplayer menu).
    static void ClearRememberedColours();

    Cube() = default;
    /// Takes the catalogue entry of the part.
    explicit Cube(const vantrel::Cube& entry) : vantrel::Cube(entry) {}

    // ---- Engine callbacks
    void OnCreated() override;
    void OnEnable() override;
    /// A part whose object goes (destroyed or switched off) stops running before its trigger box
    /// does, so it cannot hear the exits its box then sends: it lets go of its contacts here.
    void OnDisable() override;
    void OnStart() override;
    void OnFrame() override;
    void OnTriggerEnter(engine::Collider& other) override;
    void OnTriggerExit(engine::Collider& other) override;
    void OnDestroyed() override;

    // ---- Dragging, snapping, mirroring
    /// Starts a drag (from a touch on this part when `touch`, through the twin otherwise).
    void PressOnCube(bool touch);
    /// One snapping step while dragged or refreshed.
    void Povorot();
    /// Casts the snapping rays and puts the part onto the body.
    void SetOnTelo();
    /// Moves the part to a world position (and the placement hint with it when shown).
    void ChangePosition(glm::vec3 position);
    /// Not overlapping, or the relaxed mode is on.
    bool IsPositionCorrect() const;
    /// Shrinks the overlapping part by 1 % (and its twin).
    void ChangeScale();
    /// The mirror toggle of the body shaper: mirrored on or off.
    void ChangeHasMirror();
    /// Re-colours the pair: normal colours with `b` or at a valid place, else red.
    void SetColorChast(bool b);
    void SetErrorColor();
    void SetNormalMaterial();
    /// Shows or hides the body shaper's placement hint at this part.
    void SetHelper(bool active);
    void SetHelperData(bool start, bool touchUp);
    /// The release check (keep, return, or remove and refund).
    void ReleaseCheck();
    /// Moves the part by a world offset through the drag path (snap, twin, overlaps): the keys.
    void Nudge(glm::vec2 offset);
    /// The keys let go: the release check, as when a finger lifts.
    void EndNudge();
    /// One refreshing frame of place and twin (the body shaper's reshape asks for it each frame).
    void RefreshFrame();

    // ---- Loading a saved part
    void LoadChast();
    void ForceUpdate();
    engine::Task LoadChastInitEnd();

    // ---- Record, values, purchase
    void Buy();
    void ChangeLevel(std::int32_t level);
    void New0(std::int32_t lvl0);
    bool IsLevelCorrect() const;
    bool CanUpdate() const;
    bool CanUpdate(std::int32_t level) const;
    /// Adds (true) or removes (false) the part's value to or from its statistic bar.
    void Velichin(bool up);
    /// The achievement bonus line ("ABonus") for a value.
    void DopVel(float vel);
    /// Value text: 2 decimals below 10, 1 below 100, none above (halves to even).
    static std::string GetString(float f);
    /// The achievement factor of the part; 1 when `no`.
    float GetAchKoef(bool no) const;
    /// The same factor from a statistics record.
    static float GetAchKoef(const StatisticsCreature& statistics, Achievements achievement);
    /// The ability text of the part panel ("Способности", one line per ability).
    std::string AbilityText();
    void Svoistva();
    void Butt();
    /// Copies of key arrays with the contour width multiplied (load) or divided (save) by 0.99.
    static std::vector<MaterialCollectionKey> SetupContureToLoad(const std::vector<MaterialCollectionKey>& keys);
    std::vector<MaterialCollectionKey> SetupContureToSave() const;
    static std::vector<MaterialCollectionKey> SetupContureToSave(const std::vector<MaterialCollectionKey>& keys);
    /// Default colours by part kind.
    void SetDefaultMaterial();
    /// Body length of the body shaper + 0.5.
    float MaxPos() const;
    bool isGlazOne(float pos) const;
    static bool isNoGlazOne(float pos);
    /// Diet counts of the info panel for this part's kind: +1 (`up`) or -1.
    void DietCounts(bool up) const;
    /// Destroys this part and its twin (the twin first), at the end of the frame.
    void DestroyPair();
    /// The main part of the pair (itself when `glav`).
    Cube& Main();

    // ---- Idle animation (the model's clip events)
    void StartAction() override;
    void EndAction() override;
    void SetAnimationController(engine::Ref<AnimationController> controller) override;
    void SetSpeedAnimation();
    void ResetTime() {}

private:
    /// A part whose renderer set has no decal group.
    bool DecalLess() const;
    /// Makes, moves or removes the twin.
    void MirrorTwin();
    void CreateTwin();
    void FollowTwin();
    /// Colours of a new part: remembered ones, else the defaults.
    void InitialColours();
    void ScheduleAnimation();
    /// The main part that a contact with `other` concerns, or null to ignore it; `receiver`
    /// becomes the main part of this pair.
    Cube* OverlapPartner(engine::Collider& other, Cube*& receiver, bool entering);
    /// Released off the body before it was ever placed: undo and remove the pair.
    void RemoveUnplaced();

    bool started = false;
    /// Moved by the keys since the last release check.
    bool nudged = false;
};

}  // namespace vantrel::editor

#pragma once
/// `Spauwn` ("spawn"): the editor's set-up, on the body object "Monstr0". When the editor scene
/// starts it rebuilds the edited planet's creature from its saved record: body length, the six
/// widths and the body colours, every saved part with its place, turn, size, mirror code, level
/// and colours, the seven value bars, the level, experience and free-DNA texts. A planet without a
/// saved creature gets a default creature of three parts, picked from the catalogue by role (an
/// eye on the face, a tail below, a trunk or a jaw on top). In the multiplayer editor it then
/// watches the first physics steps and switches the relaxed mode on when the loaded creature
/// breaks the overlap or level rules.
///
/// Its statics are what the rest of the editor reads: the edited planet, the creature's level and
/// the free-DNA balance that purchases, upgrades, deletions and DNA transfers change and saving
/// writes into the record. They live for the process; the instance lives for the scene. Main
/// thread only.

#include "creature/model/creature_record.h"
#include "creature/scene/body_deformer.h"
#include "engine/scene/component.h"
#include "engine/scene/object.h"
#include "engine/scene/ref.h"
#include "engine/tasks/task.h"

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include <glm/vec3.hpp>

namespace vantrel {
struct Cube;
class ChastiTelaScene;
}  // namespace vantrel

namespace vantrel::editor {

class Cube;
class RamVelichina;

/// One part of the default creature: which catalogue entry and where it sits on the body.
struct DefaultPart {
    /// Catalogue index (part id - 1).
    std::size_t index = 0;
    glm::vec3 localPosition{0, 0, 0};
    float scale = 1;
};

class Spauwn : public engine::Component {
public:
    // ---- Process-wide
    /// The set-up of the open editor; set when its object is created.
    static inline engine::Ref<Spauwn> spauwn;
    /// Planet id whose creature is edited.
    static inline std::int32_t planet = 0;
    /// The creature's level on that planet, read once at scene start.
    static inline std::int32_t level = 1;
    /// Free DNA of the creature while editing: the editor's balance.
    static inline std::int32_t dnk = 0;
    /// Body-shape data (`force`: six widths, `koefNow`: six length factors); new at each start.
    static inline CreatureTeloData creatureTeloData;

    /// Local rotation of every default part, degrees.
    static constexpr glm::vec3 kDefaultPartTurn{270, 90, 0};
    /// Extra rotations smaller than this, degrees, read as none.
    static constexpr float kSmallestDopPow = 5;
    /// Where a part stands while it is being rebuilt, before it is put on the body.
    static constexpr glm::vec3 kRebuildPosition{100, 1, 0};

    // ---- The scene's
    /// The creature's experience on the planet.
    std::int32_t exp = 0;
    /// The record being edited (a copy of the store's cached creature of `planet`).
    Creature creature{false};
    /// Set when the planet had no saved creature and the default one was built.
    bool defaultCreature = false;
    /// The scene's part catalogue (scene-set).
    engine::Ref<ChastiTelaScene> chasti;
    /// The parent of every placed part (scene-set).
    engine::Ref<engine::Object> rod;
    /// Extra rotation of the part being rebuilt, degrees.
    float pow = 0;
    /// The seven value bars (scene-set).
    engine::Ref<RamVelichina> hpValue;
    engine::Ref<RamVelichina> speedValue;
    engine::Ref<RamVelichina> attackValue;
    engine::Ref<RamVelichina> electroValue;
    engine::Ref<RamVelichina> dartValue;
    engine::Ref<RamVelichina> shipValue;
    engine::Ref<RamVelichina> poisonValue;

    void OnCreated() override;
    void OnStart() override;
    void OnDestroyed() override;

    /// The start routine: ends the measure of a planet visit (`Respaun::dnk0` = 0), sets the time
    /// scale to 1 and rebuilds the creature. The creature library calls it, after destroying every
    /// placed part, to load another creature into the open editor.
    void StartRoutine();
    /// The whole rebuild of the edited creature from the store.
    void Start2();
    /// Rebuilds the saved parts under `rod`, in list order. A part id outside the catalogue is
    /// skipped with one logged line.
    void Resp(std::span<const ChastParameters> chasts);
    /// The multiplayer check: after each of the first five physics steps, a main part that
    /// overlaps another turns the relaxed mode on; after the fifth, a part above its level does.
    engine::Task Controll();

    /// The default creature's three parts for a catalogue: an eye on the face, a tail below and,
    /// on top, a trunk (`topIsJaw` false) or a jaw (true); none when the catalogue lacks a kind.
    static std::optional<std::array<DefaultPart, 3>> DefaultParts(std::span<const vantrel::Cube> entries, bool topIsJaw);
    /// The length a stored body length opens with: 0 reads as 0.5.
    static float OpeningLength(float stored);
    /// The creature-length slider's value for a body length: (dl - 0.2) x 255 / 0.8.
    static float LengthSliderValue(float dl);
    /// The extra rotation a saved part comes back with: below 5 degrees in magnitude reads as 0.
    static float ReadDopPow(float saved);
    /// A saved body texture index as the editor uses it: 0 when negative or not below `count`.
    static std::int32_t ReadTexture(std::int32_t saved, std::size_t count);

    /// Starts the statics afresh (each test runs in its own process; this is for a test that
    /// opens the editor twice).
    static void ResetForTests();

private:
    void ResetRegistries();
    void ReadCounters();
    void ResetBars();
    void ApplyBody();
    void ApplyBodyMaterial();
    void BuildDefaultCreature();
    engine::Object* PlaceDefaultPart(const DefaultPart& part);
    /// A default place on the midline beyond an end of the body (the places are laid out for a
    /// longer body than the opening length gives) moved to just inside that end; other places as
    /// they are. Local to `rod`.
    glm::vec3 OnTheBody(glm::vec3 localPosition) const;
    engine::Object* RebuildPart(const ChastParameters& saved);
};

}  // namespace vantrel::editor

#pragma once
/// `AllObjects` ("all objects"): the editor's registry of placed parts and the saving of the
/// edited creature. It sits on the editor's main camera. Every placed part registers once
/// (`Addd`) and keeps its registry index (`numder`); entries are never removed, so a destroyed
/// part stays behind as a dead entry, and at most 255 parts live at once.
///
/// Saving turns the edited creature back into its record: every live part must be placed, bought,
/// free of overlaps and sized within its bounds; a creature without a jaw or a trunk needs the
/// player's confirmation. The parts become `ChastParameters` and the body `TeloParameters`, the
/// free DNA is written, the creature is stored under its planet through `SavesManager` and the
/// editor leaves for the game. In the multiplayer editor the anti-stacking check runs on the
/// stored record, to its end, before the record is stored again with its verdicts. The creature
/// library uses the same conversion to tell whether the edit differs from the stored creature.
///
/// The record conversion of one part is a plain function (`ToPartRecord`) so it can be checked
/// without a scene. Main thread only.

#include "creature/model/creature_record.h"
#include "engine/scene/component.h"
#include "engine/scene/object.h"
#include "engine/scene/ref.h"
#include "engine/tasks/task.h"

#include <array>
#include <cstdint>
#include <optional>
#include <vector>

#include <glm/vec3.hpp>

namespace vantrel::editor {

class Cube;
class ColorGenerator;

/// What the saved record of a placed part is built from: the state of a live main part.
struct PlacedPartState {
    /// Catalogue id (index + 1).
    std::int32_t id = 1;
    /// Local position on the body.
    glm::vec3 localPosition{0, 0, 0};
    /// The part's snapped turn (`poworot`), degrees.
    glm::vec3 poworot{0, 90, 0};
    /// Extra rotation about x, degrees (`pow`).
    float pow = 0;
    /// Local x scale.
    float scale = 1;
    /// The mirror flag is set.
    bool mirrored = false;
    /// The mirrored twin exists.
    bool hasTwin = false;
    std::int32_t level = 1;
    /// One key per renderer group (`materialsKey`).
    std::vector<MaterialCollectionKey> materials;
};

class AllObjects : public engine::Component {
public:
    /// At most this many parts live at once.
    static constexpr std::int32_t kMaxLiveParts = 255;
    /// A part right of this local x, not mirrored, is saved as a right-side part.
    static constexpr float kRightSideX = 0.01f;
    /// A part's scale must lie within these factors of its icon scale.
    static constexpr float kMinScaleOfIcon = 0.15f;
    static constexpr float kMaxScaleOfIcon = 0.8f;

    // ---- Process-wide
    /// The registry, in registration order; a destroyed part stays as a dead entry.
    static inline std::vector<engine::Ref<Cube>> objects;
    /// Number of registrations so far (= the list's length).
    static inline std::int32_t i = 0;
    /// The instance; set when the component starts.
    static inline engine::Ref<AllObjects> allObjects;

    // ---- Scene-set
    /// The two colour pickers.
    engine::Ref<ColorGenerator> col1;
    engine::Ref<ColorGenerator> col2;
    /// The object holding the catalogue ring.
    engine::Ref<engine::Object> chastPress;
    /// Two category buttons of the editor menu: the part tab and the catalogue category.
    std::array<engine::Ref<engine::Object>, 2> buttonPress;

    void OnStart() override;

    /// Registers a placed part (its scene object): its `numder` becomes `i`, then `i` grows.
    static void Addd(engine::Object& obj);
    /// Starts an empty registry (every editor rebuild does).
    static void Reset();
    /// Number of live entries.
    static std::int32_t GetCountObjects();
    /// Whether one more part may be placed.
    static bool HasRoom() { return GetCountObjects() < kMaxLiveParts; }

    /// The Save button: click sound, then `Go0(false)`.
    void Go();
    /// Saves the current planet's creature and, when that succeeds, loads the multiplayer scene
    /// (multiplayer editor) or the single game.
    void Go0(bool b0);
    /// Checks and saves the edited creature under `planet`; false, with a message shown, when a
    /// part is invalid or (unless `noRotStart`) the creature has no mouth.
    bool SaveCreature(std::int32_t planet, bool noRotStart);
    /// "Продолжить" on the no-mouth message: save without a mouth.
    void NoRotCont();
    /// "Назад" on the no-mouth message: back to the catalogue's first part (task `en`).
    void CanselNoRot();
    /// The version-3 bytes the editor would save under `planet`, or none when a part is invalid.
    /// Leaves the store's cached creature as stored.
    std::optional<std::vector<std::uint8_t>> GetCreatureToSave(std::int32_t planet);
    /// Replaces every live part's keys and the body key by fresh copies of themselves.
    static void ResetMaterials();

    /// The saved record of one placed part.
    static ChastParameters ToPartRecord(const PlacedPartState& part);
    /// The saved body from the body key, the length (clamped to 0.2..1) and the six widths.
    static TeloParameters ToBodyRecord(const MaterialCollectionKey& material, float length, const std::array<float, 6>& widths);

private:
    /// The first live part that cannot be saved, or an empty reference; notes whether a mouth
    /// was seen. Re-snaps every part on the way.
    engine::Ref<Cube> CheckParts(bool& hasMouth);
    /// The records of every live part, in registry order, and the body.
    std::vector<ChastParameters> PartRecords() const;
    TeloParameters BodyRecord() const;
    void ShowInvalid(Cube& part);
    void WriteIntoStore(std::int32_t planet);
    engine::Task En();
};

}  // namespace vantrel::editor

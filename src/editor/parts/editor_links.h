#pragma once
/// EditorLinks: the rest of the editor as the placed parts, the catalogue preview and the upgrade
/// dialogs see it. Every read or write of another editor piece (the set-up's free DNA and bars,
/// the pointer pick, the body shaper, the part panel and its controller, the info panel's diet
/// counts, the part registry, the fade panels) goes through here, so the part code reads as the
/// rules it follows and each neighbour is named once. Everything is safe to call while a
/// neighbour is missing (a test scene, the scene being torn down): reads give neutral values and
/// writes do nothing. Main thread only.

#include "creature/model/material_collection_key.h"
#include "engine/scene/object.h"
#include "engine/scene/ref.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include <glm/vec3.hpp>

namespace engine {
class Collider;
class World;
}  // namespace engine

namespace vantrel::editor {

class ButtonObj;
class Cube;
class Svoictva;

/// The value bars of the editor, one per kind of value a part adds.
enum class ValueBar { Attack, Speed, Poison, Spike, Dart, Electro, Hp };

/// What the part panel shows of a part.
struct PanelTexts {
    std::string name, description, abilities, price, requiredLevel, level;
};

class EditorLinks {
public:
    EditorLinks() = delete;

    /// The body object under which placed parts hang.
    static constexpr const char* kBodyRootName = "Monstr0";

    // ---- The editor set-up: planet, free DNA, bars
    static std::int32_t Planet();
    static std::int32_t Balance();
    static void AddBalance(std::int32_t delta);
    /// Shows the balance in the scene text "DNK".
    static void ShowBalance(engine::World& world);
    /// Adds `value` to a bar; `cap` above 0 caps what it shows.
    static void AddToBar(ValueBar bar, float value, float cap);
    /// The cap of the attack bar in the multiplayer editor.
    static float AttackCap();

    // ---- Pointer pick
    static bool PointerPushed();
    static bool PointerUp();
    static engine::Object* PickedObject();

    // ---- Registry
    static void Register(engine::Object& part);
    /// Points the registry slot of `part` at it again (its twin goes).
    static void ReRegister(Cube& part);
    static std::size_t LivePartCount();
    /// The live main parts under the body object, in tree order.
    static std::vector<Cube*> MainParts(engine::World& world);
    static engine::Object* PartsParent(engine::World& world);

    // ---- Body shaper
    static bool BodyReshaping();
    static bool HelperActive();
    static bool HelperShown();
    static engine::Object* Helper();
    static engine::Object* HelperIcon();
    static engine::Object* HelperArrow();
    static glm::vec3 HelperStartPosition();
    static float HelperStartMagnitude();
    static const MaterialCollectionKey& BodyMaterial();
    static Colour BodyColour();
    static float BodyLength();
    /// Sets the mirror toggle without notification.
    static void ShowMirrorToggle(bool mirrored);

    // ---- Part panel and its controller
    static engine::Ref<Svoictva> FindPanel(engine::World& world);
    static Cube* PanelPart(Svoictva& panel);
    static void FillPanel(Svoictva& panel, Cube& part, const PanelTexts& texts);
    /// Shows the level text (`bought`) or, when `notBuyable` is not empty, that text and the
    /// requirements button.
    static void ShowPanelLevel(bool bought, const std::string& notBuyable);
    static void MarkPanelRed();
    static void ArrangeColourSlots();
    static void PlaceDeleteButton(glm::vec3 at);
    /// Moves the upgrade button and tints it (1 white, below 1 grey).
    static void PlaceUpgradeButton(glm::vec3 at, float shade);
    static void SetSizeSlider(float value);
    static void SetRotationSlider(float value);
    /// A new part from the catalogue becomes the picked, the panel's and the controller's part.
    static void TakeNewPart(Cube& part);
    static void ArmDelete();
    static void DeleteSelected();
    static void OpenParameterTab();
    static void PressCatalogueButton(const engine::Ref<ButtonObj>& button);

    // ---- Info panel
    static void AddMeatEaters(int delta);
    static void AddPlantEaters(int delta);

    // ---- Widgets
    /// Sets the text of the scene object `name` (nothing when there is none).
    static void SetSceneText(engine::World& world, std::string_view name, const std::string& text);
    static void FadeIn(const engine::Ref<engine::Object>& panel);
    static void FadeOut(const engine::Ref<engine::Object>& panel);
    static void HideAtOnce(const engine::Ref<engine::Object>& panel);
    static void ClickSound();
    /// A text field is being typed in.
    static bool Typing();
    /// The keyboard used this frame's arrows for the UI (or a text field has them).
    static bool ArrowsTaken();
};

}  // namespace vantrel::editor

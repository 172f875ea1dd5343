// The placed parts' view of the rest of the editor.

#include "editor/parts/editor_links.h"

#include "editor/body/body_shaper.h"
#include "editor/menus/menu_category.h"
#include "editor/menus/ring_button.h"
#include "editor/panels/creature_info_panel.h"
#include "editor/panels/part_panel_controller.h"
#include "editor/panels/part_properties_panel.h"
#include "editor/panels/value_bar.h"
#include "editor/parts/placed_part.h"
#include "editor/scene/editor_setup.h"
#include "editor/scene/part_registry.h"
#include "editor/scene/pointer_pick.h"
#include "engine/physics3d/collider.h"
#include "engine/scene/world.h"
#include "engine/ui/image.h"
#include "engine/ui/input_field.h"
#include "engine/ui/keyboard_focus.h"
#include "engine/ui/text.h"
#include "framework/core/game_constants.h"
#include "framework/ui-effects/fade_panel.h"
#include "multiplayer/match/new_monstr_control.h"
#include "storage/saves/settings_record.h"

#include <string>

namespace vantrel::editor {

namespace {

// Forwards calls from the placed parts and the catalogue preview to the editor's set-up, pointer
// pick, part registry, body shaper, properties panel and part controller, so those callers need
// not touch these classes themselves. It keeps no state of its own: values are read from and
// written to the other classes' statics or their single registered instance. Where a scene target
// is missing, setters skip it and getters give null, zero or false, so calls can come before the
// editor is fully set up. Order matters in a few places, chiefly when a new part takes over the
// pointer and the panel from its preview.
MonstrChange* Shaper() { return MonstrChange::monstrChange.TryGet(); }

engine::Object* ObjectOf(const engine::Ref<engine::ui::RectTransform>& rect) {
    engine::ui::RectTransform* found = rect.TryGet();
    return found ? &found->GetObject() : nullptr;
}

void MoveRect(const engine::Ref<engine::ui::RectTransform>& rect, glm::vec3 at) {
    // Only x and y are taken; the z of a panel position is dropped.
    if (engine::ui::RectTransform* found = rect.TryGet()) found->anchoredPosition = {at.x, at.y};
}

engine::ui::Text* TextOf(engine::Object* object) {
    if (object == nullptr) return nullptr;
    return object->GetComponentInChildren<engine::ui::Text>(true).TryGet();
}

}  // namespace

// ---- The editor set-up ---------------------------------------------------------------------

std::int32_t EditorLinks::Planet() { return Spauwn::planet; }

std::int32_t EditorLinks::Balance() { return Spauwn::dnk; }

// Signed: a refund is positive, a purchase negative. The number on screen stays as it was until
// ShowBalance runs, so a change is followed by that call.
void EditorLinks::AddBalance(std::int32_t delta) { Spauwn::dnk += delta; }

void EditorLinks::ShowBalance(engine::World& world) { SetSceneText(world, "DNK", std::to_string(Spauwn::dnk)); }

// The value is added to the bar's running sum, so taking a part away means passing the same amount
// negated. The cap limits the text, not the sum: with a cap of 50 and a sum of 60 the bar reads 50
// and max, and removing 20 then leaves 40, not 30.
void EditorLinks::AddToBar(ValueBar bar, float value, float cap) {
    Spauwn* setUp = Spauwn::spauwn.TryGet();
    if (setUp == nullptr) return;
    engine::Ref<RamVelichina> target;
    switch (bar) {
        case ValueBar::Attack: target = setUp->attackValue; break;
        case ValueBar::Speed: target = setUp->speedValue; break;
        case ValueBar::Poison: target = setUp->poisonValue; break;
        case ValueBar::Spike: target = setUp->shipValue; break;
        case ValueBar::Dart: target = setUp->dartValue; break;
        case ValueBar::Electro: target = setUp->electroValue; break;
        // A bar in health mode replaces its first value with the health at the creature's level.
        // Reset uses up that first call itself, so after a reset the values passed here are added
        // normally.
        case ValueBar::Hp: target = setUp->hpValue; break;
    }
    if (target) target->Velichina(value, cap);
}

float EditorLinks::AttackCap() { return multiplayer::NewMonstrControl::maxDamageRoActive; }

// ---- Pointer pick --------------------------------------------------------------------------

bool EditorLinks::PointerPushed() { return MouseButton::push; }

bool EditorLinks::PointerUp() { return MouseButton::up; }

// May be null when nothing is picked. Spawn only compares it with its own address, so a press on
// empty space simply matches no preview.
engine::Object* EditorLinks::PickedObject() { return MouseButton::obj.TryGet(); }

// ---- Registry ------------------------------------------------------------------------------

void EditorLinks::Register(engine::Object& part) { AllObjects::Addd(part); }

void EditorLinks::ReRegister(Cube& part) {
    const auto slot = static_cast<std::size_t>(part.numder);
    // The sign is tested on the original number, because -1 converted to an unsigned slot becomes
    // a huge value. With 3 slots, numbers 0 to 2 are rewritten and 3 is ignored; the table never
    // grows here.
    if (part.numder >= 0 && slot < AllObjects::objects.size()) AllObjects::objects[slot] = engine::Ref<Cube>(&part);
}

std::size_t EditorLinks::LivePartCount() { return static_cast<std::size_t>(AllObjects::GetCountObjects()); }

// The result holds plain pointers for immediate use; they do not follow a part that is destroyed
// later.
std::vector<Cube*> EditorLinks::MainParts(engine::World& world) {
    std::vector<Cube*> parts;
    engine::Object* parent = PartsParent(world);
    if (parent == nullptr) return parts;
    for (const auto& part : parent->GetComponentsInChildren<Cube>()) {
        // A part already marked for destruction can still hang under the parent, so it is filtered
        // out here along with the parts that lack the glav flag.
        if (part->glav && !part->GetObject().BeingDestroyed()) parts.push_back(part.TryGet());
    }
    return parts;
}

engine::Object* EditorLinks::PartsParent(engine::World& world) {
    // The set-up's own reference wins; the search by name is the fallback when there is no set-up
    // or its rod is empty. The result can still be null.
    if (Spauwn* setUp = Spauwn::spauwn.TryGet(); setUp != nullptr && setUp->rod) return setUp->rod.TryGet();
    return world.Find(kBodyRootName).TryGet();
}

// ---- Body shaper ---------------------------------------------------------------------------

bool EditorLinks::BodyReshaping() { return MonstrChange::teloChange; }

bool EditorLinks::HelperActive() {
    const MonstrChange* shaper = Shaper();
    return shaper != nullptr && shaper->helperActive;
}

bool EditorLinks::HelperShown() {
    engine::Object* helper = Helper();
    return helper != nullptr && helper->ActiveSelf();
}

engine::Object* EditorLinks::Helper() { return Shaper() ? ObjectOf(Shaper()->helper) : nullptr; }

engine::Object* EditorLinks::HelperIcon() { return Shaper() ? ObjectOf(Shaper()->helperIcon) : nullptr; }

engine::Object* EditorLinks::HelperArrow() { return Shaper() ? ObjectOf(Shaper()->helperArrow) : nullptr; }

glm::vec3 EditorLinks::HelperStartPosition() { return Shaper() ? Shaper()->helperStartPosition : glm::vec3(0); }

// Returns 0 without a shaper, so a caller that divides by it has to check first.
float EditorLinks::HelperStartMagnitude() { return Shaper() ? Shaper()->startMag : 0.0f; }

// Returns a reference to the shared key, so the caller sees later changes to the body's material;
// copy it to keep a fixed value.
const MaterialCollectionKey& EditorLinks::BodyMaterial() { return MonstrChange::material; }

Colour EditorLinks::BodyColour() { return MonstrChange::Color1; }

float EditorLinks::BodyLength() { return MonstrChange::nowLengthCreature; }

void EditorLinks::ShowMirrorToggle(bool mirrored) {
    // Set without notification: the toggle is made to show the part's state, and must not report
    // that as a click by the user.
    if (MonstrChange* shaper = Shaper(); shaper != nullptr && shaper->mirrorPart)
        shaper->mirrorPart->SetIsOnWithoutNotify(mirrored);
}

// ---- Part panel and its controller ---------------------------------------------------------

engine::Ref<Svoictva> EditorLinks::FindPanel(engine::World& world) {
    if (Svoictva::sv) return Svoictva::sv;
    // Covers the time when the static instance is not set; the result is empty if the scene has no
    // such object.
    engine::Ref<engine::Object> panel = world.Find("PanelChar");
    return panel ? panel->GetComponent<Svoictva>() : engine::Ref<Svoictva>();
}

Cube* EditorLinks::PanelPart(Svoictva& panel) { return panel.obj.TryGet(); }

// Puts the panel in its unbought state: price and required level visible, level and requirements
// button hidden. ShowPanelLevel reverses part of this, so for a bought part it has to come after
// this call, not before.
void EditorLinks::FillPanel(Svoictva& panel, Cube& part, const PanelTexts& texts) {
    panel.name0 = texts.name;
    panel.opisan = texts.description;
    panel.sposob = texts.abilities;
    panel.cena = texts.price;
    panel.levelReqT = texts.requiredLevel;
    panel.level = texts.level;
    if (panel.cenaText) panel.cenaText->GetObject().SetActive(true);
    if (panel.reqLevelText) panel.reqLevelText->GetObject().SetActive(true);
    panel.obj = engine::Ref<Cube>(&part);
    // Tells the panel that the selection changed; without it the new strings are stored but the
    // slide-out and refill do not start.
    panel.smena = true;
    if (panel.levelText) panel.levelText->GetObject().SetActive(false);
    if (engine::Object* requirements = ObjectOf(Svoictva::treb)) requirements->SetActive(false);
}

void EditorLinks::ShowPanelLevel(bool bought, const std::string& notBuyable) {
    Svoictva* panel = Svoictva::sv.TryGet();
    if (panel == nullptr) return;
    if (panel->cenaText) panel->cenaText->GetObject().SetActive(false);
    if (panel->reqLevelText) panel->reqLevelText->GetObject().SetActive(false);
    engine::Object* requirements = ObjectOf(Svoictva::treb);
    if (requirements) requirements->SetActive(false);
    // Three outcomes: bought with an empty reason shows the level; not bought with an empty reason
    // leaves price, requirement and level all hidden; a reason that is not empty is shown in the
    // level's place, bought or not, together with the requirements button.
    if (panel->levelText) panel->levelText->GetObject().SetActive(bought || !notBuyable.empty());
    if (!notBuyable.empty()) {
        // The stored string and the visible text are set together so that they agree.
        panel->level = notBuyable;
        if (panel->levelText) panel->levelText->SetText(notBuyable);
        if (requirements) requirements->SetActive(true);
    }
}

void EditorLinks::MarkPanelRed() {
    if (Svoictva* panel = Svoictva::sv.TryGet(); panel != nullptr && panel->fonIm) panel->fonIm->sprite = panel->redRamka;
}

void EditorLinks::ArrangeColourSlots() {
    if (Svoictva* panel = Svoictva::sv.TryGet()) {
        panel->Cveta();
        // Sends the part-slider panel to the rest position of the body-slider panel; both are
        // statics, so this is a target for the slide, not a jump.
        panel->posC = Svoictva::pos0;
    }
}

void EditorLinks::PlaceDeleteButton(glm::vec3 at) { MoveRect(Svoictva::delete_, at); }

void EditorLinks::PlaceUpgradeButton(glm::vec3 at, float shade) {
    MoveRect(Svoictva::upgt, at);
    if (engine::Object* button = ObjectOf(Svoictva::upgt)) {
        // Grey level only; the button keeps its own opacity. A shade of 0.5 on an image with alpha
        // 0.8 gives 0.5, 0.5, 0.5, 0.8.
        if (auto image = button->GetComponent<engine::ui::Image>()) image->colour = {shade, shade, shade, image->colour.a};
    }
}

void EditorLinks::SetSizeSlider(float value) {
    if (CubeC* controller = CubeC::cubeC.TryGet(); controller != nullptr && controller->sliderObjSize) {
        // No change callback runs, so moving the slider to the middle (127.5) for a new part is
        // not taken for a drag by the user.
        controller->sliderObjSize->SetValueWithoutNotify(value);
    }
}

void EditorLinks::SetRotationSlider(float value) {
    if (CubeC* controller = CubeC::cubeC.TryGet(); controller != nullptr && controller->sliderObjPov) {
        controller->sliderObjPov->SetValueWithoutNotify(value);
    }
}

void EditorLinks::TakeNewPart(Cube& part) {
    // The pick moves from the preview to the new part, which is how the finger that pressed the
    // preview goes on to drag the part. Spawn destroys the preview straight afterwards, so this
    // must happen first.
    MouseButton::obj = part.GetObject().SelfRef();
    CubeC::obj0 = part.GetObject().SelfRef();
    // Reads the part's child as it is now, so the caller has to set it before handing the part
    // over.
    CubeC::obj = part.child;
    if (Svoictva* panel = Svoictva::sv.TryGet()) {
        panel->obj = engine::Ref<Cube>(&part);
        // Both references are set, so the panel's selected part and the part whose texts are shown
        // are the same one.
        panel->obj0 = engine::Ref<Cube>(&part);
    }
}

void EditorLinks::ArmDelete() {
    if (CubeC* controller = CubeC::cubeC.TryGet()) controller->viewButt = true;
}

void EditorLinks::DeleteSelected() {
    if (CubeC* controller = CubeC::cubeC.TryGet()) controller->Delete();
}

void EditorLinks::OpenParameterTab() {
    MonstrChange* shaper = Shaper();
    if (shaper == nullptr) return;
    // The shaper serves only to reach the world, since this function is given none; without a
    // shaper the tab stays closed.
    if (auto tab = shaper->GetWorld().Find("ParamButt")) {
        if (auto category = tab->GetComponent<Category>()) category->ButtPar();
    }
}

void EditorLinks::PressCatalogueButton(const engine::Ref<ButtonObj>& button) {
    if (button) button->Button();
}

// ---- Info panel ----------------------------------------------------------------------------

void EditorLinks::AddMeatEaters(int delta) { StatsPanel::plot += delta; }

void EditorLinks::AddPlantEaters(int delta) { StatsPanel::trav += delta; }

// ---- Widgets -------------------------------------------------------------------------------

void EditorLinks::SetSceneText(engine::World& world, std::string_view name, const std::string& text) {
    // Handles both a name not found and an object without a text: either way nothing is written.
    if (engine::ui::Text* found = TextOf(world.Find(name).TryGet())) found->SetText(text);
}

void EditorLinks::FadeIn(const engine::Ref<engine::Object>& panel) {
    if (!panel) return;
    if (auto fade = panel->GetComponent<MyFramework::ViewImages>()) {
        fade->View();
    } else {
        // A panel without a fade component is switched on directly, so callers can use this for
        // both kinds.
        panel->SetActive(true);
    }
}

void EditorLinks::FadeOut(const engine::Ref<engine::Object>& panel) {
    if (!panel) return;
    if (auto fade = panel->GetComponent<MyFramework::ViewImages>()) {
        fade->Hide();
    } else {
        panel->SetActive(false);
    }
}

void EditorLinks::HideAtOnce(const engine::Ref<engine::Object>& panel) {
    // Skips the fade even when the panel has one.
    if (panel) panel->SetActive(false);
}

void EditorLinks::ClickSound() { MyFramework::GameConstants::PlayPressButtonSound(); }

bool EditorLinks::Typing() { return engine::ui::InputField::Focused().Alive(); }

// Typing counts as well, so arrow keys that move a text cursor do not also act on the part.
bool EditorLinks::ArrowsTaken() { return Typing() || engine::ui::KeyboardFocus::ArrowsTaken(); }

}  // namespace vantrel::editor

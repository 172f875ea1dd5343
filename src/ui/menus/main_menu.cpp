/*
 * Runs the main menu scene. At start it resets shared state and colours; each frame it then places
 * the corner pieces, publishes the space for the bubbles, handles Escape and moves the preview
 * creatures. Choosing a game type leads, after a short delay, to building the saved creature.
 * `tempObj` and `vcell` pair creatures with their targets by index, so they must be changed
 * together, while `tto` is the creature now shown. A replaced creature waits in `toDelete` until
 * its delay has passed.
 */
#include "ui/menus/main_menu.h"

#include "creature/combat/specifications.h"
#include "creature/parts/controll_position.h"
#include "creature/scene/display_creature.h"
#include "editor/parts/placed_part.h"
#include "engine/input/input_system.h"
#include "engine/input/key_codes.h"
#include "engine/physics2d/collider2d.h"
#include "engine/physics2d/rigidbody2d.h"
#include "engine/render/camera.h"
#include "engine/runtime/runtime.h"
#include "engine/scene/object.h"
#include "engine/scene/world.h"
#include "engine/ui/canvas.h"
#include "engine/ui/graphic.h"
#include "engine/ui/keyboard_focus.h"
#include "framework/core/my_screen.h"
#include "framework/input/joy.h"
#include "framework/scenes/scenes.h"
#include "framework/ui-effects/message_box.h"
#include "storage/saves/creature_store.h"
#include "ui/menus/buttons_control.h"
#include "ui/menus/menu_bubble.h"
#include "ui/menus/menu_easing.h"
#include "ui/menus/menu_panels.h"
#include "ui/services/age_question.h"
#include "ui/settings/settings.h"
#include "world/camera/game_camera.h"
#include "world/mobs/generation_mobs.h"
#include "world/spawn/respaun.h"

#include <algorithm>
#include <cmath>

namespace vantrel::menus {
namespace {

// Spare entries keep `vcell` longer than `tempObj`: after the first creature is added there is 1
// creature and at least 101 targets.
constexpr std::size_t kSpareTargets = 100;
constexpr float kRespObjDelay = 0.1f;  // seconds after a slot choice
constexpr float kWalkShare = 0.35f;
constexpr float kStoppedStep = 0.1f;
constexpr float kShownScale = 2.0f;
constexpr glm::vec4 kGrassColour{0.0f, 1.0f, 0.0f, 1.0f};
constexpr glm::vec4 kGroundLevelColour{0.95f, 0.95f, 0.99999f, 1.0f};
constexpr glm::vec4 kBackground{0.75f, 0.75f, 1.0f, 1.0f};

void LoadScene(MyFramework::Scene scene) { MyFramework::Scenes::LoadSceneAsync(scene, false); }

// A missing object gives the origin, so a creature whose target marker is gone heads for height 0.
glm::vec3 PositionOf(const engine::Ref<engine::Object>& object) {
    const engine::Object* live = object.TryGet();
    return live ? live->transform.Position() : glm::vec3(0.0f);
}

}  // namespace

void MainMenu::OnEnable() { mainMenu = engine::Ref<MainMenu>(*this); }

// The static values set here outlive a scene, so each start of the menu puts them back whatever
// the previous scene left in them.
void MainMenu::OnStart() {
    Respaun::dnk0 = 0;
    // The editor's default-material caches are made again for the next creature edited.
    editor::Cube::glazM.clear();
    editor::Cube::glazOnLegM.clear();
    editor::Cube::simlpeM.clear();
    editor::Cube::idDetalMaterial.clear();
    editor::Cube::typeDetalMaterial.clear();
    ControllPosition::Init();
    ControllPosition::erazeAll = false;
    if (world::GenerationMobs* generator = generation.TryGet()) {
        generator->GenerateBotsForMenu();
        // Read after the generator has run, since that call is what makes the bots.
        bots = generator->bots;
    }
    Ramki();
    vcell.insert(vcell.end(), kSpareTargets, glm::vec3(0.0f));
    Specifications::playerScale = 1.0f;
    if (engine::ui::Text* shown = version.TryGet()) shown->SetText("v." + applicationVersion);
    // Walk steps by scaled time, so at a time scale of 0 the creatures would stand still.
    GetWorld().Time().SetTimeScale(1.0);
    SetColors();
    ViewAgeQ();
    Settings::Eko();
}

void MainMenu::SetColors() {
    CamContrl::mainColor = CamContrl::mainColor0 = mainColor0;
    CamContrl::travaColor = kGrassColour;
    if (engine::MeshRenderer* renderer = ground.TryGet(); renderer && renderer->material) {
        renderer->material->SetColour("_Color", glm::vec4(1.0f));
        renderer->material->SetColour("_LevelColor", kGroundLevelColour);
    }
    if (engine::ParticleSystem* particles = part.TryGet()) particles->simulation.settings.startColour = mainColor0;
    if (auto* camera = GetObject().GetComponent<engine::Camera>().TryGet()) camera->backgroundColour = kBackground;
}

// Moves each corner piece to the world point under the centre of its screen anchor. It needs the
// main camera and a screen with a size; a pair lacking its piece, anchor or canvas is skipped and
// the others are still placed.
void MainMenu::Ramki() {
    const engine::Camera* camera = engine::Camera::Main();
    const glm::vec2 screen{float(MyFramework::MyScreen::width), float(MyFramework::MyScreen::height)};
    if (!camera || screen.x <= 0.0f || screen.y <= 0.0f) return;
    const std::pair<const engine::Ref<engine::Object>*, const engine::Ref<engine::ui::RectTransform>*> pairs[] = {
        {&o1, &o01}, {&o2, &o02}, {&o3, &o03}, {&o4, &o04}};
    for (const auto& [piece, anchor] : pairs) {
        engine::Object* frame = piece->TryGet();
        const engine::ui::RectTransform* place = anchor->TryGet();
        if (!frame || !place) continue;
        auto canvas = place->GetObject().GetComponentInParent<engine::ui::Canvas>();
        if (!canvas) continue;
        const glm::vec2 pixel = canvas->CanvasToScreen(place->CanvasRect().Centre());
        // The distance from camera to piece along z makes the converted point lie in the piece's
        // own plane; the piece's z is then kept unchanged.
        const float depth = frame->transform.Position().z - camera->GetObject().transform.Position().z;
        const glm::vec3 world = camera->ScreenToWorld(pixel, depth, screen);
        frame->transform.SetPosition({world.x, world.y, frame->transform.Position().z});
    }
}

// Gives nothing without a camera on this object or while the screen has no size, which also keeps
// the divisions by width and height below valid.
std::optional<BubbleArea> MainMenu::BubbleSpace() const {
    const auto camera = GetObject().GetComponent<engine::Camera>();
    const glm::vec2 screen{float(MyFramework::MyScreen::width), float(MyFramework::MyScreen::height)};
    if (!camera || screen.x <= 0.0f || screen.y <= 0.0f) return std::nullopt;
    const glm::vec3 eye = camera->GetObject().transform.Position();
    const float halfHeight = camera->orthographicSize;
    // On the first ring the title stands at the top; an open ring takes the whole view.
    float band = 0.0f;
    const MenuPanels* panels = MenuPanels::panels.TryGet();
    const engine::ui::Graphic* title = panels ? panels->title.TryGet() : nullptr;
    if (title && MainMenuObject::alfa >= 1.0f && title->GetObject().ActiveInHierarchy()) {
        const auto place = title->GetObject().GetComponent<engine::ui::RectTransform>();
        const auto canvas = title->GetObject().GetComponentInParent<engine::ui::Canvas>();
        if (place && canvas) {
            const glm::vec2 bottom = canvas->CanvasToScreen({place->CanvasRect().Centre().x, place->CanvasRect().min.y});
            // Turns the part of the screen above the title's lower edge into world units. With a
            // half height of 10 and an edge at 850 of 1000 pixels, the band is 20 x 0.15 = 3
            // units. The clamp holds it between nothing and the whole view.
            band = std::clamp(2.0f * halfHeight * (1.0f - bottom.y / screen.y), 0.0f, 2.0f * halfHeight);
        }
    }
    return BubbleArea::OfView(glm::vec2(eye), halfHeight, screen.x / screen.y, band);
}

void MainMenu::OnDestroyed() {
    // The area is static and would otherwise outlast the menu that computed it.
    MainMenuObject::area.reset();
    Settings::Eko();
}

void MainMenu::Out() { engine::Runtime::Current().RequestQuit(); }

void MainMenu::SingleGame() {
    SavesManager::SetTypeGame(SavesManager::SingleGameSave);
    // The save type is set at once, but the planet is read only when RespObj runs. Two quick
    // choices run it twice, and the second run queues the first one's creature for deletion.
    Invoke(kRespObjDelay, [this] { RespObj(); });
}

void MainMenu::MultiGame() {
    SavesManager::SetTypeGame(SavesManager::MultiplayerSave);
    Invoke(kRespObjDelay, [this] { RespObj(); });
}

void MainMenu::RespObj() {
    // Done before the check for a saved creature, so choosing an empty slot also removes the one
    // shown. The old creature stays in `tempObj` and keeps moving until it is destroyed.
    if (tto) toDelete.push_back({tto, UnscaledNow()});
    tto = {};
    const std::int32_t planet = SavesManager::GetPlanet();
    if (!SavesManager::HasCreature(planet)) return;
    Creature& creature = SavesManager::LoadCreature(planet, false);
    engine::Object* made = InstantiateCreature(GetWorld(), creature, true, kBuildPlace, {}, false, nullptr);
    if (!made) return;
    made->SetName("Monstr");
    // It only walks past: out of the physics, which it would otherwise join far off screen.
    for (const auto& collider : made->GetComponentsInChildren<engine::Collider2D>(true)) collider->SetEnabled(false);
    for (const auto& body : made->GetComponentsInChildren<engine::Rigidbody2D>(true)) body->SetSimulated(false);
    tto = made->SelfRef();
    tempObj.push_back(tto);
    vcell.emplace_back(0.0f);
    // The target goes to the new creature's index, not to the entry just appended, which only
    // keeps the number of spares constant.
    vcell[tempObj.size() - 1] = PositionOf(trb2);
}

// Gives the shown creature a new target and lets Walk take it there; `tto` still refers to it.
// Without a live creature nothing happens.
void MainMenu::BackGame() {
    engine::Object* shown = tto.TryGet();
    if (!shown) return;
    for (std::size_t i = 0; i < tempObj.size(); ++i)
        if (tempObj[i].TryGet() == shown) vcell[i] = PositionOf(tr3);
}

void MainMenu::OnFrame() {
    // The settings may have set their cap (the energy-saving choice) since the last frame.
    engine::FrameTime& time = engine::Runtime::Current().Time();
    // No cap, or one above the menu's rate, becomes the menu's rate; a lower cap is kept.
    if (time.FrameCap() <= 0.0 || time.FrameCap() > kFrameRate) time.SetFrameCap(kFrameRate);
    Ramki();  // the corner pieces keep to the screen's corners as it is laid out and resized
    MainMenuObject::area = BubbleSpace();
    if (const engine::InputSystem* input = engine::InputSystem::Current();
        input && input->State().KeyDown(engine::KeyFromName("escape")))
        Escape();
    // Updated after Escape has run, so Escape sees the state of the frame before and can tell that
    // a box was open until just now.
    boxShown = static_cast<bool>(MyFramework::ScreenMessage::obj);
    for (std::size_t i = 0; i < tempObj.size();) {
        engine::Object* creature = tempObj[i].TryGet();
        if (!creature) {
            // A creature destroyed elsewhere leaves both lists, so each target stays with its
            // creature.
            tempObj.erase(tempObj.begin() + std::ptrdiff_t(i));
            vcell.erase(vcell.begin() + std::ptrdiff_t(i));
            continue;
        }
        const std::size_t before = tempObj.size();
        Walk(i, *creature);
        // Walk may have removed this creature, in which case the next one has moved into index i
        // and must not be skipped.
        if (tempObj.size() == before) ++i;
    }
    DeleteDue();
}

// Uses the creature's x as its stage: from the build place to the holding place, then to `trb1`,
// one jump a frame, and only then walking. The comparisons are exact, so `trb1` must have an x
// different from both places, or the walk never begins.
void MainMenu::Walk(std::size_t index, engine::Object& creature) {
    const glm::vec3 here = creature.transform.Position();
    if (here.x == kBuildPlace.x) {
        creature.transform.SetPosition(kHoldPlace);
        return;
    }
    if (here.x == kHoldPlace.x) {
        creature.transform.SetPosition(PositionOf(trb1));
        return;
    }
    if (auto spec = creature.GetComponent<Specifications>()) spec->SetScale(kShownScale);
    else creature.transform.SetLocalScale(glm::vec3(kShownScale));
    const float target = vcell[index].y;
    const float step = speed * float(GetWorld().Time().DeltaTime()) * kWalkShare;
    // Only the height changes, and the last step lands exactly on the target. With speed 4 and a
    // frame of 0.02 s the step is 0.028, so a gap of 0.02 is closed at once.
    const float height = std::abs(target - here.y) <= step ? target : here.y + std::copysign(step, target - here.y);
    // Both conditions count: a creature that has stopped at or below the exit height stays, such
    // as one standing at its target.
    if (std::abs(height - here.y) < kStoppedStep && height > kExitHeight) {
        GetWorld().Destroy(creature);
        tempObj.erase(tempObj.begin() + std::ptrdiff_t(index));
        vcell.erase(vcell.begin() + std::ptrdiff_t(index));
        if (tto.TryGet() == &creature) tto = {};
        return;
    }
    creature.transform.SetPosition({here.x, height, kWalkDepth});
}

void MainMenu::DeleteDue() {
    // Unscaled time, matching the stamp set in RespObj, so the delay does not depend on the time
    // scale.
    const float now = UnscaledNow();
    // Runs backwards, so erasing an entry does not shift those still to be checked. An entry whose
    // creature is already gone is simply dropped.
    for (std::size_t i = toDelete.size(); i-- > 0;) {
        if (now - toDelete[i].start <= kDeleteDelaySeconds) continue;
        if (engine::Object* creature = toDelete[i].creature.TryGet()) GetWorld().Destroy(*creature);
        toDelete.erase(toDelete.begin() + std::ptrdiff_t(i));
    }
}

// The checks are in order of priority and the first that applies ends the call, so one press never
// closes two things.
void MainMenu::Escape() {
    // During a key capture Escape is left to the capture and must not also move the menu.
    if (MyFramework::Joy::GetAnyKeyInProcess) return;
    // A panel's or a box's cancel button took this Escape: one Escape does one thing.
    if (engine::ui::KeyboardFocus::EscapeTaken()) return;
    if (engine::Object* box = MyFramework::ScreenMessage::obj.TryGet()) {
        if (auto message = box->GetComponentInChildren<MyFramework::ScreenMessage>(true)) message->Close();
        return;
    }
    // A box's own way out may have taken this Escape already: one step back a press.
    if (boxShown) return;
    if (MainMenuObject::block) return;
    // The volume panel is a step of its own, closed before the ring it opened from.
    if (MenuPanels* panels = MenuPanels::panels.TryGet(); panels && panels->VolumeOpen()) {
        panels->VolumeOff();
        return;
    }
    const ButtonsControl* driver = ButtonsControl::buttonsControl.TryGet();
    ButtonGex* back = driver ? driver->CurrentBackButton() : nullptr;
    // A ring without a back button has nowhere to return to, so Escape does nothing there.
    if (!back) return;
    if (auto bubble = back->GetObject().GetComponent<MainMenuObject>()) bubble->Tap();
}

void MainMenu::Game() { LoadScene(MyFramework::Scene::Universe); }
void MainMenu::LastMultiPlayer() { LoadScene(MyFramework::Scene::Multiplayer); }
void MainMenu::MultiPlayerRed() { LoadScene(MyFramework::Scene::Redactor); }
// Opens the same scene as MultiPlayerRed; neither touches the save type that SingleGame and
// MultiGame set.
void MainMenu::LastGame() { LoadScene(MyFramework::Scene::Redactor); }
void MainMenu::Retar() { LoadScene(MyFramework::Scene::MainMenu); }

void MainMenu::ViewAgeQ() {
    if (AgeQ* question = ageQ.TryGet()) question->View();
}

}  // namespace vantrel::menus

/*
 * Turns touches into motion and menu actions for one bubble. A press that lands on the bubble
 * claims the touch, the drag steers its body by velocity, and a release close to the press becomes
 * a tap. The tap passes the ring button, then looks up the object's name in a table of actions
 * that call the menu, the panels or the scene loader. `area`, `block` and `alfa` are static, so
 * the bubbles share them.
 */
#include "ui/menus/menu_bubble.h"

#include "creature/model/creature_record.h"
#include "creature/model/part_catalogue.h"
#include "creature/scene/part_catalogue_scene.h"
#include "engine/physics2d/physics2d_world.h"
#include "engine/physics2d/rigidbody2d.h"
#include "engine/render/camera.h"
#include "engine/render/sprite_renderer.h"
#include "engine/runtime/runtime.h"
#include "engine/scene/object.h"
#include "engine/scene/world.h"
#include "framework/core/file_paths.h"
#include "framework/core/game_constants.h"
#include "framework/core/layer_masks.h"
#include "framework/core/my_screen.h"
#include "framework/input/input_manager.h"
#include "framework/scenes/scenes.h"
#include "framework/text/xml_io.h"
#include "framework/ui-effects/message_box.h"
#include "framework/ui-effects/screen_templates.h"
#include "storage/cloud/cloud.h"
#include "storage/saves/creature_store.h"
#include "ui/menus/hex_button.h"
#include "ui/menus/main_menu.h"
#include "ui/menus/menu_panels.h"
#include "ui/menus/menu_tooltip.h"
#include "ui/services/links.h"

#include <glm/geometric.hpp>

#include <algorithm>
#include <functional>
#include <map>

namespace vantrel::menus {
namespace {

// A share of the remaining way per second: at 60 frames a second a frame covers 8/60, about 13%,
// so the tint from white to the pressed grey (1.0 to 0.784) settles in about 22 frames.
constexpr float kColourRate = 8.0f;
constexpr float kColourSettled = 0.01f;
constexpr float kDragDecay = 4.0f;
constexpr std::int32_t kLibraryFree = 0;
constexpr std::int32_t kFirstMultiplayerPlanet = 1;

MenuPanels* Panels() { return MenuPanels::panels.TryGet(); }
MainMenu* Menu() { return MainMenu::mainMenu.TryGet(); }

void LoadScene(MyFramework::Scene scene) { MyFramework::Scenes::LoadSceneAsync(scene, false); }

/// The single-player slot: the creature played last, or the universe to pick a planet.
void ChooseSingleGame() {
    if (MainMenu* menu = Menu()) menu->SingleGame();
    const std::int32_t planet = SavesManager::GetPlanet();
    if (SavesManager::IsLibrary(planet) || !SavesManager::HasCreature(planet)) {
        // Planet 0 stands for no choice: if no saved creature qualifies below, the test at the end
        // finds it and opens the universe.
        SavesManager::SetPlanet0101(kLibraryFree);
        std::int32_t latest = -1;
        std::int32_t latestPlanet = kLibraryFree;
        const std::int32_t total = SavesManager::GetMaxTotalDnk(SavesManager::SaveFile());
        for (Creature& creature : SavesManager::GetAllCreature(SavesManager::SaveFile())) {
            if (SavesManager::IsLibrary(creature.planet) || !Creature::CanFullPlay(creature, total, false, ChastiTela::Current()))
                continue;
            // Starting from -1 lets a creature with time 0 win, and the strict comparison keeps
            // the first of equals: times 40, 90, 90 choose the second creature.
            if (creature.statistic.lastTime > latest) {
                latest = creature.statistic.lastTime;
                latestPlanet = creature.planet;
            }
        }
        if (latest > -1 && latestPlanet != kLibraryFree) SavesManager::SetPlanet0101(latestPlanet);
    }
    const std::int32_t now = SavesManager::GetPlanet();
    if (now == kLibraryFree || !SavesManager::HasCreature(now)) LoadScene(MyFramework::Scene::Universe);
}

/// The multiplayer slot: its creature, or the editor to build one first.
void ChooseMultiPlayer() {
    if (MainMenu* menu = Menu()) menu->MultiGame();
    if (SavesManager::HasCreature(SavesManager::GetPlanet())) return;
    SavesManager::SetPlanet0101(kFirstMultiplayerPlanet);
    LoadScene(MyFramework::Scene::Redactor);
}

/// The online game, when this build has it; otherwise the player is told so plainly.
void OpenOnlineGame() {
    if (engine::Runtime::Exists() && engine::Runtime::Current().HasScene(int(MyFramework::Scene::Multiplayer))) {
        LoadScene(MyFramework::Scene::Multiplayer);
        return;
    }
    MyFramework::ScreenMessage::Message("Сетевая игра недоступна", "Назад", {});
}

void OpenPanel() {
    if (MenuPanels* panels = Panels()) panels->OpenPanel();
}

// Keyed by object name, so renaming an object in the scene cuts its bubble off from its action.
// The table outlives the scene, which is why its entries look up the menu and the panels when they
// run and hold no pointers to them.
const std::map<std::string, std::function<void()>, std::less<>>& Actions() {
    static const std::map<std::string, std::function<void()>, std::less<>> actions{
        {"Play",
         [] {
             OpenPanel();
             // A cloud start-up still running: the player waits for it here.
             if (Cloud::NeedWaitCloudSave() && !MyFramework::ScreenMessage::obj) ChastiTelaScene::ViewCloudSaveTurnOnMessage();
         }},
        {"Library",
         [] {
             if (ChastiTelaScene* catalogue = ChastiTelaScene::chasti.TryGet()) catalogue->ViewLibrary();
         }},
        {"Settings", OpenPanel},
        {"About", OpenPanel},
        {"Out",
         [] {
             if (MainMenu* menu = Menu()) menu->Out();
         }},
        {"BackGameMenu1",
         [] {
             if (MenuPanels* panels = Panels()) panels->ClosePanel();
         }},
        {"BackGameMenu2",
         [] {
             if (MenuPanels* panels = Panels()) panels->VolumeOff();
             if (MainMenu* menu = Menu()) menu->BackGame();
         }},
        {"SingleGame", ChooseSingleGame},
        {"Universe", [] { LoadScene(MyFramework::Scene::Universe); }},
        {"LastGame", [] { LoadScene(MyFramework::Scene::Redactor); }},
        {"Redactor", [] { LoadScene(MyFramework::Scene::Redactor); }},
        {"MultiplayerGame", OpenOnlineGame},
        {"MultiPlayer", ChooseMultiPlayer},
        {"Volume",
         [] {
             if (MenuPanels* panels = Panels()) panels->VolumeOn();
         }},
        {"PrivateP", [] { Links::Open(Links::kPrivacy); }},
        {"EULA", [] { Links::Open(Links::kEula); }},
        {"Language",
         [] {
             if (ChastiTelaScene* catalogue = ChastiTelaScene::chasti.TryGet()) catalogue->ViewLanguagePanel();
         }},
        {"AutorsMusic", [] { MyFramework::ScreenTemplates::Instantiate("Credits"); }},
    };
    return actions;
}

}  // namespace

// The step is cut off at the target, so the alpha lands on it exactly and callers can test for 0
// or 1: from 0.9 at speed 3 over 0.05 s the step is 0.15 and the result is 1.0, not 1.05.
glm::vec4 MainMenuObject::ColorAlfa(glm::vec4 c, float target, float speed, float frameTime) {
    const float step = speed * frameTime;
    c.a = c.a < target ? std::min(c.a + step, target) : std::max(c.a - step, target);
    return c;
}

void MainMenuObject::OnEnable() {
    touchId = -1;
    down = false;
    if (initText) return;
    SetUpCaption();
}

void MainMenuObject::SetUpCaption() {
    MyFramework::FilePaths::Init();
    text = MyFramework::XmlIO::ReadString("texts", text1, "text");
    std::replace(text.begin(), text.end(), ' ', '\n');
    if (!caption) caption = GetObject().GetComponentInChildren<engine::ui::WorldText>(true);
    if (engine::ui::WorldText* shown = caption.TryGet()) FitCaption(*shown);
    if (auto button = GetObject().GetComponent<ButtonGex>()) button->Init();
    // Set before the object is hidden: when the bubble is activated later, `OnEnable` runs again
    // and must skip the set-up, or the bubble would hide itself at once.
    initText = true;
    if (!startObject) GetObject().SetActive(false);
}

void MainMenuObject::FitCaption(engine::ui::WorldText& shown) {
    // Wrapping is off while the text is measured, so the width is that of the longest line as
    // written. The 1% of slack added below keeps rounding from breaking that line.
    shown.wrapWidth = 0.0f;
    shown.SetText(text);
    const float width = shown.Size().x;
    // Its lines are centred on the longest one.
    shown.wrapWidth = width * 1.01f;
    // A long word (German has many) shrinks to fit the round cell rather than spill over its
    // edge: the corners of the caption's box stay inside the circle.
    engine::Transform& transform = shown.GetObject().transform;
    const glm::vec2 drawn = shown.Size() * glm::vec2(transform.LocalScale());
    const float diagonal = glm::length(drawn);
    // Both sides shrink by the same factor, and a caption that fits is never enlarged: a box of
    // 3.2 by 2.4 has a diagonal of 4, so with a `captionWidth` of 3 it is scaled by 0.75 to 2.4 by
    // 1.8.
    if (diagonal > captionWidth) transform.SetLocalScale(transform.LocalScale() * (captionWidth / diagonal));
}

void MainMenuObject::OnStart() {
    // These two are shared, so a starting bubble clears what an earlier menu left, such as a zoom
    // cut short with `block` still true.
    alfa = 1.0f;
    block = false;
    if (const engine::SpriteRenderer* face = Face(); face && face->colour.a < 0.1f) SetEnabled(false);
}

engine::SpriteRenderer* MainMenuObject::Face() const {
    auto face = GetObject().GetComponent<engine::SpriteRenderer>();
    return face.TryGet();
}

engine::Rigidbody2D* MainMenuObject::Body() const {
    auto body = GetObject().GetComponent<engine::Rigidbody2D>();
    return body.TryGet();
}

glm::vec3 MainMenuObject::TouchInWorld(int id) const {
    const engine::Camera* camera = engine::Camera::Main();
    const glm::vec2 screen{float(MyFramework::MyScreen::width), float(MyFramework::MyScreen::height)};
    if (!camera || screen.x <= 0.0f || screen.y <= 0.0f) return glm::vec3(0.0f);
    const glm::vec2 pixel = MyFramework::InputManager::GetTouchPosition(id);
    // The distance along z from the camera puts the point in the bubble's own plane, so it can be
    // compared with the bubble's position.
    const float depth = GetObject().transform.Position().z - camera->GetObject().transform.Position().z;
    return camera->ScreenToWorld(pixel, depth, screen);
}

engine::Object* MainMenuObject::TouchedBubble(int id) const {
    // Only the bubbles' own layer counts: the demo creatures' wide sight and mouth zones swim
    // over the bubbles without hiding them from a finger.
    auto* physics = engine::Physics2DWorld::Of(GetWorld());
    if (!physics) return nullptr;
    const glm::vec3 point = TouchInWorld(id);
    const auto collider = physics->OverlapPoint(glm::vec2(point), MyFramework::LayerMasks::Default);
    return collider ? &collider->GetObject() : nullptr;
}

// The order matters: a press starts dragging in the same frame, and the area check comes last
// because it corrects the velocity that `Drag` has just set.
void MainMenuObject::OnFrame() {
    Press();
    Drag();
    Release();
    KeepInArea();
}

float MainMenuObject::Radius() const {
    const engine::SpriteRenderer* face = Face();
    const float across = face ? face->sprite.size.x : 0.0f;
    return 0.5f * across * std::abs(GetObject().transform.LossyScale().x);
}

void MainMenuObject::KeepInArea() {
    engine::Rigidbody2D* body = Body();
    if (!area || !body || !body->Simulated()) return;
    const glm::vec3 here = GetObject().transform.Position();
    const float radius = Radius();
    if (area->Holds(glm::vec2(here), radius)) return;
    // Back in at a speed that grows with the distance outside, never further out.
    const glm::vec2 inside = area->Keep(glm::vec2(here), radius);
    const glm::vec2 outside = inside - glm::vec2(here);
    glm::vec2 velocity = body->Velocity();
    // Each axis is corrected alone, so a bubble past one edge still slides along it. With x 0.2
    // too far right, `outside` is -0.2 and `back` is -1.2: a velocity of +1 becomes -1.2, while
    // one of -3 is already faster and stays.
    for (int axis = 0; axis < 2; ++axis) {
        if (outside[axis] == 0.0f) continue;
        const float back = outside[axis] * kReturnRate;
        velocity[axis] = outside[axis] > 0.0f ? std::max(velocity[axis], back) : std::min(velocity[axis], back);
    }
    body->SetVelocity(velocity);
}

void MainMenuObject::Press() {
    if (touchId != -1) return;
    const int id = MyFramework::InputManager::GetTouchDownId(true);
    if (id == -1) return;
    touchId = id;
    // Other idle bubbles make the same test for this touch. The query returns one collider, so
    // where bubbles overlap only its owner keeps the touch.
    if (TouchedBubble(touchId) != &GetObject()) {
        touchId = -1;
        return;
    }
    down = true;
    ChangeColor(pressedColor);
    downPos = TouchInWorld(touchId);
    // The offset from finger to centre, added back in `Drag` so that the bubble does not jump to
    // centre itself under the finger.
    deltaPos = GetObject().transform.Position() - downPos;
    if (text.size() > 1) MainMenuPodskazka::ViewText(text, GetObject());
}

void MainMenuObject::Drag() {
    engine::Rigidbody2D* body = Body();
    if (!body) return;
    if (down) {
        glm::vec3 target = TouchInWorld(touchId) + deltaPos;
        if (area) target = glm::vec3(area->Keep(glm::vec2(target), Radius()), target.z);
        const glm::vec3 here = GetObject().transform.Position();
        // Speed is proportional to the gap: with `k` at 4, a target 0.5 units away gives 2 units a
        // second, falling as the bubble arrives.
        body->SetVelocity(k * glm::vec2(target.x - here.x, target.y - here.y));
        return;
    }
    const glm::vec2 velocity = body->Velocity();
    // The clamp matters on long frames: 0.3 s would give a share of 1.2 and reverse the motion,
    // but capped at 1 it only stops the body.
    const float share = std::clamp(kDragDecay * float(GetWorld().Time().DeltaTime()), 0.0f, 1.0f);
    if (velocity != glm::vec2(0.0f)) body->SetVelocity(velocity - velocity * share);
}

void MainMenuObject::Release() {
    if (touchId == -1 || !MyFramework::InputManager::IsTouchUp(touchId)) return;
    MainMenuPodskazka::alfa = 0.0f;
    down = false;
    ChangeColor(glm::vec4(1.0f));
    upPos = TouchInWorld(touchId);
    // Asked while `touchId` still names the touch. The id is then cleared before `Tap`, so the
    // bubble is already free when its action runs.
    const bool overInterface = MyFramework::InputManager::IsPointerOverGameObject(touchId);
    touchId = -1;
    const glm::vec2 moved(upPos.x - downPos.x, upPos.y - downPos.y);
    // A move of (0.2, 0.2) is 0.283 long and still a tap; (0.3, 0) is exactly the limit and is
    // not. During a zoom a resting finger maps to a changing world point, so the distance means
    // little and `block` rejects the release.
    if (overInterface || glm::length(moved) >= kTapDistance || block) return;
    Tap();
}

bool MainMenuObject::Tap() {
    if (auto button = GetObject().GetComponent<ButtonGex>(); button && !button->ClickDown()) return false;
    MyFramework::GameConstants::PlayPressButtonSound();
    RunAction();
    return true;
}

void MainMenuObject::RunAction() {
    const auto& actions = Actions();
    if (const auto action = actions.find(GetObject().Name()); action != actions.end()) {
        action->second();
        return;
    }
    // Reached only by names that are not in the table, so a key-binding bubble must not share its
    // name with an action.
    if (!setBoardKey) return;
    if (auto button = GetObject().GetComponent<ButtonGex>()) button->SetButtonTo(keyIndex);
}

void MainMenuObject::ChangeColor(glm::vec4 colour) {
    // The running tint is stopped first, or two tasks would pull the face towards different
    // colours.
    colourChange.Stop();
    cellColor = colour;
    colourChange = StartTask(ColourTask(colour));
}

engine::Task MainMenuObject::ColourTask(glm::vec4 colour) {
    // The tint moves the face's colour, keeping the alpha that the rings animate.
    while (engine::SpriteRenderer* face = Face()) {
        // Red alone decides, which works because both tints used here, white and the pressed grey,
        // have equal red, green and blue. A tint that differed only in green or blue would be
        // applied at once, without easing.
        if (std::abs(face->colour.r - colour.r) <= kColourSettled) {
            face->colour = {colour.r, colour.g, colour.b, face->colour.a};
            co_return;
        }
        const float share = std::clamp(kColourRate * float(GetWorld().Time().DeltaTime()), 0.0f, 1.0f);
        const glm::vec3 now(face->colour);
        const glm::vec3 next = now + (glm::vec3(colour) - now) * share;
        face->colour = {next, face->colour.a};
        co_await engine::NextFrame();
    }
}

}  // namespace vantrel::menus

/*
 * Flies the camera from the star map to a star, into its system, up to one planet and back again.
 * A tap or a chosen save sets a target and go; OnFrame then picks the step that fits the phase
 * flags, and the step eases the camera until a threshold is crossed, where it changes the flags to
 * select the next one. go is cleared when a leg ends, so the next leg waits for a new choice. A
 * return takes precedence over go except during the entry to a system. That entry stores the
 * camera's place and angles for the return to restore, so the two must change together.
 */
#include "world/universe/universe_flight.h"

#include "creature/model/part_catalogue.h"
#include "creature/scene/creature_photo.h"
#include "editor/parts/placed_part.h"
#include "engine/physics3d/collider.h"
#include "engine/render/particle_system.h"
#include "engine/render/texture.h"
#include "engine/runtime/runtime.h"
#include "engine/scene/world.h"
#include "framework/core/game_constants.h"
#include "framework/core/my_screen.h"
#include "framework/input/input_manager.h"
#include "framework/scenes/scenes.h"
#include "framework/text/localization.h"
#include "framework/ui-effects/message_box.h"
#include "storage/saves/creature_store.h"
#include "world/spawn/respaun.h"
#include "world/universe/map_turn.h"
#include "world/universe/orbiting_planet.h"
#include "world/universe/planet_sphere.h"
#include "world/universe/saved_creature_row.h"
#include "world/universe/star.h"
#include "world/universe/star_system.h"

#include <glm/geometric.hpp>

#include <algorithm>
#include <cmath>

namespace vantrel {
namespace {

using MyFramework::InputManager;
using MyFramework::LocalizedText;

constexpr glm::vec2 kShownAt{0.0f, 0.0f};
// A hidden button group is moved far off to the left and its object stays active.
constexpr glm::vec2 kHiddenAt{-10000.0f, 0.0f};
constexpr float kRayLength = 5000.0f;
constexpr std::uint32_t kIgnoredLayer = 1u << 2;
// Lies just beyond the -100 at which the approach stops, so a camera that has stopped counts as in
// the close-up.
constexpr float kCloseUpZ = -101.0f;
constexpr float kStarCloneScale = 0.15f;
constexpr float kTapRadius = 1.35f;
constexpr float kCloseUpRadius = 0.5f;
constexpr float kPictureShare = 0.3f;
constexpr float kPictureSize = 3.5f;

/// Every saved-creature row under the saves panel.
std::vector<engine::Ref<PlanetPanel>> Rows(const engine::Ref<engine::Object>& saves) {
    if (!saves) return {};
    return saves->GetComponentsInChildren<PlanetPanel>(true);
}

engine::Ref<SphereTest> SphereOf(engine::Object& object) { return object.GetComponentInChildren<SphereTest>(true); }

void SetTapRadius(engine::Object& object, float radius) {
    if (auto collider = object.GetComponent<engine::Collider>()) {
        engine::physics3d::SphereShape sphere;
        sphere.radius = radius;
        collider->SetShape(sphere);
    }
}

void SetStartColour(engine::Object& object, glm::vec4 colour) {
    for (auto& particles : object.GetComponentsInChildren<engine::ParticleSystem>(true))
        particles->simulation.settings.startColour = colour;
}

}  // namespace

// The result can exceed 1 when the points pass the level's span, so ShowPlanetInfo clamps it
// before filling the bar.
float ToPlanet::ExperienceFill(std::int32_t exp, std::int32_t level) {
    const ChastiTela& c = ChastiTela::Current();
    // The level's span in whole numbers, as the statistics count it; the halving truncates.
    const std::int64_t l = level;
    // With exp0 = 100, incExp = 50 and speedIncExp = 20, level 3 spans 100 + 2 * (50 + 10) = 220,
    // and 55 points fill a quarter of the bar.
    const std::int64_t span = c.exp0 + (l - 1) * (c.incExp + ((l - 2) * c.speedIncExp) / 2);
    if (span <= 0) return 0.0f;
    return static_cast<float>(exp) / static_cast<float>(span);
}

glm::vec3 ToPlanet::PanTarget(glm::vec3 pos2, float dx, float dy, float yawDegrees, float screenHeight) {
    const float a = yawDegrees * 3.14f / 180.0f;
    // Keeps the division valid for a screen height of zero. At yaw 0 and a height of 1000, a drag
    // of 100 pixels moves the aim by 10 units.
    const float h = std::max(1.0f, screenHeight);
    const float ca = std::cos(a);
    const float sa = std::sin(a);
    float x = pos2.x + (dx * ca - dy * sa) * 100.0f / h;
    float y = pos2.y + (dx * sa + dy * ca) * 100.0f / h;
    const float fromCentreY = y - kPanCentreY;
    const float far2 = x * x + fromCentreY * fromCentreY;
    if (far2 >= kPanRadius2) {
        // Pulls the point back along its line from the centre, so a pan against the edge slides
        // along it. From x = 0, y = 553 the distance is 500 and the scale about 0.748, which puts
        // y at about 427.17.
        const float scale = std::sqrt(kPanRadius2) / std::sqrt(far2);
        x *= scale;
        y = kPanCentreY + fromCentreY * scale;
    }
    return {x, y, pos2.z};
}

// With fewer than two parents above the camera, its own object stands in for the root, so callers
// need no null check.
engine::Object& ToPlanet::Root() const {
    engine::Object* pivot = GetObject().Parent();
    engine::Object* root = pivot ? pivot->Parent() : nullptr;
    return root ? *root : GetObject();
}

engine::Object* ToPlanet::Pivot() const { return GetObject().Parent(); }

// The upper clamp makes a long frame land on the target and not overshoot it. At rate 3.55 a frame
// of 0.02 s covers 0.071 of the remaining way.
float ToPlanet::Ease(float rate) const { return std::clamp(frameTime * rate, 0.0f, 1.0f); }

glm::vec3 ToPlanet::Toward(glm::vec3 value, glm::vec3 target, float rate) const { return value + (target - value) * Ease(rate); }

float ToPlanet::FieldOfView() const { return mainCam ? mainCam->fieldOfView : 60.0f; }

void ToPlanet::Zoom(float target, float rate) {
    if (mainCam) mainCam->fieldOfView += (target - mainCam->fieldOfView) * Ease(rate);
}

float ToPlanet::CameraZ() const { return GetObject().transform.LocalPosition().z; }

bool ToPlanet::InCloseUp() const { return faza3 && CameraZ() > kCloseUpZ; }

void ToPlanet::Show(const engine::Ref<engine::ui::RectTransform>& group, bool shown) {
    if (group) group->anchoredPosition = shown ? kShownAt : kHiddenAt;
}

void ToPlanet::SetTitle(const std::string& text) {
    if (starSystemText) starSystemText->SetText(text);
}

void ToPlanet::OnStart() {
    if (!mainCam) mainCam = GetObject().GetComponent<engine::Camera>();
    // The next creature edited is on a planet chosen here: it starts from its own colours.
    editor::Cube::ClearRememberedColours();
    Respaun::dnk0 = 0;
    // Taken before any flight, this is the place ReturnFrame brings the root back to when the star
    // view is left.
    pos0 = posCam0 = Root().transform.Position();
    if (pl) pos = pl->transform.Position();
    newSpawn = false;
    planet = SavesManager::GetPlanet();
    allPlanets.reserve(600);
    SetTitle(LocalizedText("Выберите звезду"));
}

void ToPlanet::OnFrame() {
    if (stopped) return;
    for (const auto& back : backButtons)
        if (engine::ui::Button* button = back.TryGet()) button->cancel = !AtMap();
    frameTime = static_cast<float>(engine::Runtime::Current().Time().DeltaTime());
    // Taps count only while the camera rests, so a target cannot be changed by a tap in
    // mid-flight.
    if (!go && !back) PlanetTaps();
    // A return asked for during the entry to a system waits until EnterSystemFrame has set faza3,
    // because ReturnFrame has no branch for faza2.
    if (back && !(go && faza2)) {
        ReturnFrame();
        return;
    }
    // The steps are tested in phase order, and a step may set the flag the next test reads, so two
    // of them can run in one frame. When StarSystem sets faza2 with go still on, EnterSystemFrame
    // follows at once.
    if (go && !faza1 && !faza2 && !faza3 && !faza4) TowardStarFrame();
    if (faza1) StarViewFrame();
    if (faza2 && go) EnterSystemFrame();
    if (faza3 && go) TowardPlanetFrame();
}

void ToPlanet::PlanetTaps() {
    if (InputManager::IsTouchDown()) {
        posCos0 = InputManager::GetTouchPosition();
        down = true;
    }
    if (InputManager::IsTouchUp() && down) {
        ButtonUp();
        down = false;
    }
}

void ToPlanet::ButtonUp() {
    const glm::vec2 at = InputManager::GetTouchPosition();
    // Both axes must stay under the limit: 4 pixels across and 4 up is a tap, 5 pixels on either
    // axis is not.
    if (!(std::abs(at.x - posCos0.x) < kTapPixels && std::abs(at.y - posCos0.y) < kTapPixels)) return;
    if (!mainCam) return;
    const glm::vec2 screen{static_cast<float>(MyFramework::MyScreen::width), static_cast<float>(MyFramework::MyScreen::height)};
    // Two points under the pointer, one unit apart in depth, give the direction of the ray.
    const glm::vec3 nearPoint = mainCam->ScreenToWorld(at, mainCam->nearClip, screen);
    const glm::vec3 farPoint = mainCam->ScreenToWorld(at, mainCam->nearClip + 1.0f, screen);
    const auto hit = engine::Physics3D::Raycast(GetWorld(), nearPoint, glm::normalize(farPoint - nearPoint), kRayLength,
                                                ~kIgnoredLayer);
    if (!hit || !hit->collider) return;
    engine::Object& object = hit->collider->GetObject();
    // The ray skips layer 2, but a hit on another layer than 0 ends the tap; nothing behind it is
    // tried.
    if (object.Layer() != 0) return;
    // In the close-up only the planet already shown answers, so a tap on one behind it does not
    // open the editor there.
    if (InCloseUp() && pl && &object != &pl.Get()) return;
    Klick(object);
}

void ToPlanet::Klick(engine::Object& obj0) {
    pl = obj0.SelfRef();
    const glm::vec3 at = obj0.transform.Position();
    // Keeps the root's own z, so the flight to a star moves in the map's plane and the approach
    // comes from the zoom.
    pos = {at.x, at.y, Root().transform.Position().z};
    if (InCloseUp()) {
        auto sphere = SphereOf(obj0);
        if (sphere && (sphere->frost || sphere->gaz || sphere->hot)) return;
        // Go refuses while go is set, so it has to be called before the flag goes up below.
        Go();
    }
    go = true;
}

// Does one frame of the way back, chosen by phase: star view to map, planet to system, or system
// to star view. The last takes two legs, marked by backf2 and then backf1, with a cut between
// them. Thresholds sit short of the targets because easing may only approach a target: the zoom
// aims at 70 and ends past 59.
bool ToPlanet::ReturnFrame() {
    engine::Object& root = Root();
    if (faza1) {
        // Without a current system, KlickSave searches all the stars of the map again.
        nowSystem.Reset();
        root.transform.SetPosition(Toward(root.transform.Position(), posCam0, 4.55f));
        Zoom(70.0f, 2.55f);
        if (FieldOfView() > 59.0f) {
            faza1 = back = false;
            if (universCam) universCam->SetEnabled(true);
        }
    } else if (faza3 && CameraZ() > -500.0f) {
        Show(butt1, true);
        Show(butt2, false);
        go = false;
        root.transform.SetPosition(Toward(root.transform.Position(), kSystemView, 7.15f));
        auto& camera = GetObject().transform;
        camera.SetLocalPosition(Toward(camera.LocalPosition(), kSystemCamera, 3.55f));
        // Ends the return in the system view, with faza3 still on. Leaving the system takes
        // another request, which finds the camera beyond -500 and falls to the next branch.
        if (CameraZ() <= -500.0f) back = newSpawn = false;
    } else if ((faza3 && CameraZ() <= -500.0f) || backf2) {
        go = faza3 = false;
        // faza3 has just been cleared, so this flag is what brings the following frames back to
        // this branch.
        backf2 = true;
        Zoom(100.0f, 3.55f);
        if (FieldOfView() > 95.0f) {
            if (starSystem) starSystem->Eraze();
            SetTitle(LocalizedText("Выберите звезду"));
            backf2 = false;
            backf1 = true;
            // The cut back to the star map uses the same narrow field at which StarSystem left it,
            // and the root's place and angles stored there. The pivot and the orbit camera both
            // get pow0, so that they agree on the angle.
            if (mainCam) mainCam->fieldOfView = 1.2f;
            root.transform.SetPosition(posPl);
            root.transform.SetLocalEulerAngles(tempPow);
            if (engine::Object* pivot = Pivot()) pivot->transform.SetLocalEulerAngles(pow0);
            if (moveCameraUnivers) moveCameraUnivers->localEulerAngles = pow0;
        }
    } else if (backf1 && !backf2) {
        go = faza3 = false;
        Zoom(10.0f, 3.55f);
        if (FieldOfView() > 9.5f) {
            backf1 = back = false;
            faza1 = true;
            ViewNames();
            // The clone goes only once the star view is back. The reference is cleared so that the
            // next entry makes a new one in its star's colour.
            if (starObj) GetWorld().Destroy(*starObj);
            starObj.Reset();
        }
    }
    return true;
}

void ToPlanet::TowardStarFrame() {
    engine::Object& root = Root();
    root.transform.SetPosition(Toward(root.transform.Position(), pos, 3.55f));
    if (universCam) universCam->SetEnabled(false);
    Zoom(10.0f, 3.55f);
    if (FieldOfView() < 10.5f) {
        faza1 = true;
        // The star view now waits: with go off, StarViewFrame pans until a star is chosen.
        go = false;
        Show(butt1, true);
        ViewNames();
    }
    dvig = false;
}

void ToPlanet::StarViewFrame() {
    if (go) {
        dvig = false;
        StarSystem();
        return;
    }
    PanFrame();
}

void ToPlanet::PanFrame() {
    engine::Object& root = Root();
    const glm::vec2 pointer = InputManager::GetTouchPosition();
    if (InputManager::IsTouchDown()) {
        posCos0 = pointer;
        // The pan is measured from the root's place at the press and not from its present one, so
        // the lag of the easing does not add up over the frames.
        pos2 = root.transform.Position();
        dvig = true;
        HideNames();
    }
    if (InputManager::IsTouchUp() && dvig) {
        dvig = false;
        ViewNames();
    }
    // After the release the root stays where the easing had brought it; it does not travel on to
    // the last aim.
    if (!dvig) return;
    const float dx = posCos0.x - pointer.x;
    const float dy = MyFramework::MoveCameraUnivers::k2 * (posCos0.y - pointer.y);
    vv = PanTarget(pos2, dx, dy, root.transform.LocalEulerAngles().z, static_cast<float>(MyFramework::MyScreen::height));
    root.transform.SetPosition(Toward(root.transform.Position(), vv, 10.0f));
}

void ToPlanet::StarSystem() {
    if (!pl) return;
    engine::Object& root = Root();
    auto shown = pl->GetComponent<Planet>();
    const glm::vec4 colour = shown ? shown->Colour() : glm::vec4(1.0f);
    // This method runs on each frame of the zoom, so the clone, the colours and the hiding of
    // names are guarded to happen once per entry.
    if (!starObj && star) {
        engine::Object& made = GetWorld().Instantiate(*star, nullptr);
        made.transform.SetPosition(pl->transform.Position());
        made.transform.SetLocalScale(glm::vec3(kStarCloneScale));
        made.transform.SetRotation(GetObject().transform.Rotation());
        made.SetActive(true);
        SetStartColour(made, colour);
        starObj = made.SelfRef();
        if (starSun) {
            SetStartColour(*starSun, colour);
            starSun->SetActive(false);
            starSun->SetActive(true);
        }
        if (light) light->colour = colour;
        if (faza1) HideNames();
    }
    root.transform.SetPosition(Toward(root.transform.Position(), pos, 10.15f));
    if (universCam) universCam->SetEnabled(false);
    Zoom(0.0f, 1.55f);
    // The zoom aims at 0 so that it passes 1.2 with speed to spare; until then the frame ends
    // here. What follows is the cut into the system view and runs once, because it clears faza1.
    if (FieldOfView() >= 1.2f || !shown) return;
    // The type needs its namespace here, since this method's own name hides the class. The
    // callback holds copies of the reference and the ids, so it does not depend on this object or
    // the star when it runs.
    engine::Ref<vantrel::StarSystem> system = starSystem;
    const std::vector<std::int32_t> ids = shown->idPlanets;
    MyFramework::ScreenMessage::Loading([system, ids] {
        if (system) system->Generate(ids);
    });
    nowSystem = shown;
    if (starSystem) starSystem->idSystem = shown->id;
    if (mainCam) mainCam->fieldOfView = 120.0f;
    // The place and angles must be read before the lines below overwrite them; ReturnFrame puts
    // them back when the system is left.
    posPl = root.transform.Position();
    root.transform.SetPosition(kSystemView);
    faza1 = false;
    faza2 = true;
    tempPow = root.transform.LocalEulerAngles();
    if (moveCameraUnivers) pow0 = moveCameraUnivers->localEulerAngles;
    if (engine::Object* pivot = Pivot()) pivot->transform.SetLocalEulerAngles(glm::vec3(0.0f));
    root.transform.SetLocalEulerAngles(glm::vec3(0.0f));
    SetTitle(LocalizedText("Система") + " " + pl->Name());
}

void ToPlanet::EnterSystemFrame() {
    // Starts from the 120 set at the cut and narrows toward 45. Below 47 the system view is
    // reached, and clearing go leaves it waiting for a planet.
    Zoom(45.0f, 3.55f);
    if (FieldOfView() < 47.0f) {
        go = faza1 = faza2 = false;
        faza3 = true;
    }
}

void ToPlanet::TowardPlanetFrame() {
    if (!pl) return;
    engine::Object& root = Root();
    root.transform.SetPosition(Toward(root.transform.Position(), pl->transform.Position(), 5.15f));
    auto& camera = GetObject().transform;
    camera.SetLocalPosition(Toward(camera.LocalPosition(), kPlanetCamera, 3.55f));
    // Work done once per approach. Back2 clears newSpawn, so the next planet gets its own tap
    // radius, clouds and panel.
    if (!newSpawn) {
        ClearRowChoice();
        SetTapRadius(*pl, kCloseUpRadius);
        SetCloudDetail(*pl, false);
        newSpawn = true;
        ShowPlanetInfo(*pl);
    }
    // The camera aims at -80 but the approach ends once it is past -100. From here a tap on the
    // planet reaches Go through Klick.
    if (CameraZ() > -100.0f) {
        go = false;
        Show(butt2, true);
        Show(butt1, false);
    }
}

void ToPlanet::ClearRowChoice() {
    for (auto& row : Rows(saves)) row->move = false;
}

void ToPlanet::SetCloudDetail(engine::Object& planetObject, bool simple) {
    auto sphere = SphereOf(planetObject);
    if (!sphere || !sphere->cloud) return;
    for (auto& renderer : sphere->cloud->GetComponentsInChildren<engine::RendererComponent>(true)) {
        if (!renderer->material) continue;
        if (simple) {
            renderer->material->EnableKeyword("SIMPLE_ON");
        } else {
            renderer->material->DisableKeyword("SIMPLE_ON");
        }
        // The keyword and the float are set together so that the material does not hold two
        // different answers.
        renderer->material->SetFloat("_SIMPLE_ON", simple ? 1.0f : 0.0f);
    }
}

void ToPlanet::ShowPlanetInfo(engine::Object& planetObject) {
    auto sphere = SphereOf(planetObject);
    auto world = planetObject.GetComponent<World>();
    // Requires both components, so the lines below may use world wherever habitable is true; the
    // && and || there keep a null one from being read.
    const bool habitable = sphere && world && !(sphere->frost || sphere->hot || sphere->gaz);
    // The old picture is hidden first, as the new one arrives through a callback; ShowPicture
    // switches the image on again.
    if (ImageMob) ImageMob->GetObject().SetActive(false);
    if (goButton) goButton->SetActive(habitable);
    if (deleteButton) deleteButton->SetActive(habitable && SavesManager::HasCreature(world->id));
    if (planetInfo) planetInfo->SetActive(!habitable || SavesManager::HasCreature(world->id));
    FitPlanetInfo(habitable);
    if (!habitable) {
        if (mobsChar) mobsChar->SetActive(false);
        if (levelText) levelText->SetText(LocalizedText("Планета непригодна для жизни"));
        if (nameCreatureText) nameCreatureText->SetText("");
        return;
    }
    if (mobsChar) mobsChar->SetActive(true);
    planet = world->id;
    const std::int32_t e = SavesManager::GetExp(planet);
    const std::int32_t level = SavesManager::GetLevel(planet);
    if (levelText) levelText->SetText(LocalizedText("Уровень") + " " + std::to_string(level == 0 ? 1 : level));
    if (imageExp) imageExp->fillAmount = std::clamp(ExperienceFill(e, level), 0.0f, 1.0f);
    if (!SavesManager::HasCreature(planet)) {
        if (nameCreatureText) nameCreatureText->SetText("");
        if (levelText) levelText->SetText("");
        return;
    }
    if (nameCreatureText) nameCreatureText->SetText(SavesManager::GetNameCreature(planet));
    // The picture is square, with a side of 0.3 of the screen's width: 324 pixels on a screen 1080
    // wide.
    const int w = static_cast<int>(static_cast<float>(MyFramework::MyScreen::width) * kPictureShare);
    // The callback checks this reference, so a picture that arrives after the controller is gone
    // is dropped.
    engine::Ref<ToPlanet> self(this);
    const Creature creature = SavesManager::LoadCreature(planet, false);
    TakeImageCreature(
        GetWorld(), creature, true,
        [self](const platform::Image& picture) {
            if (self) self->ShowPicture(std::make_shared<engine::Texture>(picture));
        },
        w, w, kPictureSize, true);
}

void ToPlanet::FitPlanetInfo(bool habitable) {
    engine::ui::RectTransform* panel = planetInfo ? planetInfo->GetComponent<engine::ui::RectTransform>().TryGet() : nullptr;
    if (panel == nullptr) return;
    // Read once, before the panel is first shortened; a later reading could take the short height
    // for the full one.
    if (planetInfoHeight <= 0.0f) planetInfoHeight = panel->sizeDelta.y;
    float height = planetInfoHeight;
    engine::ui::RectTransform* line = levelText ? levelText->GetObject().GetComponent<engine::ui::RectTransform>().TryGet()
                                                : nullptr;
    if (!habitable && line != nullptr) {
        const float margin = -line->anchoredPosition.y;  // the line hangs this far below the top
        // The top margin is repeated below the line: a line hanging 20 down and 60 high gives 100.
        // The panel does not grow past its full height.
        height = std::min(planetInfoHeight, margin + line->sizeDelta.y + margin);
    }
    panel->sizeDelta.y = height;
}

void ToPlanet::ShowPicture(std::shared_ptr<engine::Texture> picture) {
    if (!ImageMob) return;
    // Only the close-up still showing a habitable planet takes the picture.
    if (!newSpawn) return;
    ImageMob->texture = std::move(picture);
    ImageMob->GetObject().SetActive(true);
}

void ToPlanet::Go() {
    MyFramework::GameConstants::PlayPressButtonSound();
    if (go || stopped || !pl) return;
    // Only a habitable planet is played on, however the button was reached.
    auto world = pl->GetComponent<World>();
    auto sphere = SphereOf(*pl);
    if (!world || !sphere || sphere->frost || sphere->hot || sphere->gaz) return;
    go = true;
    // Stops OnFrame, so no flight step or tap runs while the scene loads. The planet is stored
    // before the load is requested.
    stopped = true;
    SavesManager::SetPlanet0101(world->id);
    MyFramework::Scenes::LoadSceneAsync(MyFramework::Scene::Redactor, true);
}

void ToPlanet::Back2() {
    MyFramework::GameConstants::PlayPressButtonSound();
    if (stopped) return;
    // Whether this is the map itself is read before the return is set under way.
    const bool atMap = AtMap();
    ClearRowChoice();
    if (faza1 && !faza2) HideNames();
    // Holds for a planet but not for a star, which has no sphere: the planet gets back its wide
    // tap radius and simple clouds before the target is dropped.
    if (pl && SphereOf(*pl)) {
        SetTapRadius(*pl, kTapRadius);
        SetCloudDetail(*pl, true);
        pl.Reset();
    }
    // Only asks for the return; ReturnFrame moves the camera on the following frames. Clearing
    // newSpawn also makes ShowPicture refuse a picture still on its way.
    back = true;
    newSpawn = false;
    if (atMap) {
        stopped = true;
        MyFramework::Scenes::LoadSceneAsync(MyFramework::Scene::MainMenu, true);
        if (moveCameraUnivers) moveCameraUnivers->SetEnabled(false);
    }
}

void ToPlanet::Delete() {
    MyFramework::GameConstants::PlayPressButtonSound();
    engine::Ref<ToPlanet> self(this);
    MyFramework::ScreenMessage::Message("Удалить существо", "Удалить",
                                        [self] {
                                            if (self) self->DeleteShownCreature();
                                        },
                                        "Отмена", {});
}

void ToPlanet::DeleteShownCreature() {
    // Checked when the player confirms, since the target may have been dropped after the question
    // was asked.
    if (!pl) return;
    auto world = pl->GetComponent<World>();
    if (!world) return;
    const std::int32_t id = world->id;
    SavesManager::DeleteCreature(id);
    if (scrollView) {
        for (const auto& row : Rows(saves)) {
            if (row->planet != id) continue;
            auto rect = row->GetObject().GetComponent<engine::ui::RectTransform>();
            scrollView->Remove(rect, true);
            break;
        }
    }
    // Leaves the close-up, so the panel does not go on showing the deleted creature.
    Back2();
}

// Takes one leg per call. Outside a system it aims at the star that owns the planet, in the wrong
// system it starts a return, and in the right one it aims at the planet itself. Reaching a planet
// from the map therefore takes further calls as the legs end.
void ToPlanet::KlickSave(std::int32_t planet0) {
    if (!nowSystem) {
        for (auto& shown : allPlanets) {
            if (!shown) continue;
            const auto& ids = shown->idPlanets;
            if (std::find(ids.begin(), ids.end(), planet0) == ids.end()) continue;
            Klick(shown->GetObject());
            return;
        }
        // No star on the map lists the planet, so there is nowhere to fly and the editor opens on
        // it directly.
        stopped = true;
        SavesManager::SetPlanet0101(planet0);
        MyFramework::Scenes::LoadSceneAsync(MyFramework::Scene::Redactor, true);
        return;
    }
    const auto& ids = nowSystem->idPlanets;
    if (std::find(ids.begin(), ids.end(), planet0) == ids.end()) {
        back = true;
        return;
    }
    if (!starSystem) return;
    for (auto& object : starSystem->planets) {
        if (!object) continue;
        auto world = object->GetComponent<World>();
        if (world && world->id == planet0) {
            Klick(*object);
            return;
        }
    }
}

void ToPlanet::Back() {
    newSpawn = false;
    go = true;
    pos = pos0;
}

void ToPlanet::ViewNames() {
    // The flag makes repeated calls do nothing, so the frame steps can ask for the names without
    // tracking whether they are shown.
    if (viewNames) return;
    for (auto& shown : allPlanets)
        if (shown) shown->ViewText();
    viewNames = true;
}

void ToPlanet::HideNames() {
    if (!viewNames) return;
    for (auto& shown : allPlanets)
        if (shown) shown->HideText();
    viewNames = false;
}

}  // namespace vantrel

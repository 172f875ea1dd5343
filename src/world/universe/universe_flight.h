#pragma once
/// ToPlanet (to the planet): the controller of the universe scene, on its main camera. It flies
/// the camera from the star map to a tapped star, into that star's system, and up to one planet,
/// where it shows what the player has there (level, experience bar, the creature's name and
/// picture); it deletes that creature on request and opens the editor for the chosen planet.
///
/// The camera rig is three transforms: the travel root that this controller moves, the pivot
/// "CameraRoot" below it (the orbit camera `MoveCameraUnivers`, which turns the pivot's pitch and
/// the root's yaw), and this camera below the pivot, whose local z is the viewing distance and
/// whose field of view is the zoom. The flight's phase flags are public (`UniverseFlightPhases`):
/// the orbit camera and the shooting stars read them. Every move eases a value toward its target
/// by (target - value) x clamp(frame time x rate, 0, 1). Degrees, world units, pixels for
/// pointers. Main thread only.

#include "engine/render/camera.h"
#include "engine/render/scene_light.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "framework/input/cameras_universe.h"
#include "framework/ui-effects/scroll_list_layout.h"

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include <cstdint>
#include <memory>
#include <vector>

namespace engine {
class Texture;
}

namespace vantrel {

class Planet;
class StarSystem;
class UniversCam;

class ToPlanet : public MyFramework::UniverseFlightPhases {
public:
    /// Where the system view's travel root stands.
    static constexpr glm::vec3 kSystemView{9000.0f, 0.0f, 500.0f};
    /// The camera's distance in the system view, and its stop in front of a planet.
    static constexpr glm::vec3 kSystemCamera{0.0f, 0.0f, -510.0f};
    static constexpr glm::vec3 kPlanetCamera{0.0f, 0.0f, -80.0f};
    /// A release nearer than this to its press, on both axes, is a tap.
    static constexpr float kTapPixels = 5.0f;
    /// The star view's pans stay in this disc around (0, 53) (radius 374.16574).
    static constexpr float kPanRadius2 = 140000.0f;
    static constexpr float kPanCentreY = 53.0f;

    /// The current target: a star, a planet, or none; the scene's first one seeds `pos`.
    engine::Ref<engine::Object> pl;
    glm::vec3 pos{0.0f};
    bool down = false;
    glm::vec2 posCos0{0.0f};
    bool dvig = false;
    bool viewNames = false;
    glm::vec3 pos0{0.0f}, posCam0{0.0f}, pos2{0.0f}, vv{0.0f}, posPl{0.0f}, tempPow{0.0f}, pow0{0.0f};
    engine::Ref<Planet> nowSystem;
    std::int32_t planet = 0;
    /// Every star of the map (each joins in `Planet::SetPlanet`).
    std::vector<engine::Ref<Planet>> allPlanets;
    /// The large star shown while a system is entered, and its clone.
    engine::Ref<engine::Object> star;
    engine::Ref<engine::Object> starObj;
    engine::Ref<engine::SceneLight> light;
    engine::Ref<engine::Object> starSun;
    engine::Ref<vantrel::StarSystem> starSystem;
    engine::Ref<engine::ui::Text> starSystemText;
    /// The map's and the close-up's button groups.
    engine::Ref<engine::ui::RectTransform> butt1, butt2;
    /// The close-up's play and delete buttons: play shows for a habitable planet, delete where a
    /// creature lives.
    engine::Ref<engine::Object> goButton, deleteButton;
    engine::Ref<engine::Object> saves;
    engine::Ref<engine::Object> mobsChar;
    /// The close-up's panel of the level, picture and name (or of why nothing lives there);
    /// hidden over a habitable planet no creature lives on yet, where it would stand empty.
    engine::Ref<engine::Object> planetInfo;
    engine::Ref<engine::ui::RawImage> ImageMob;
    engine::Ref<engine::ui::Text> levelText, nameCreatureText;
    engine::Ref<engine::ui::Image> imageExp;
    engine::Ref<MyFramework::MoveCameraUnivers> moveCameraUnivers;
    engine::Ref<UniversCam> universCam;
    engine::Ref<engine::Camera> mainCam;
    engine::Ref<MyFramework::ScrollViewLayout> scrollView;
    /// The back buttons of the map and of the close-up: Escape presses them on the way back to
    /// the map; on the map itself Escape is the pause's, as in every game scene.
    std::vector<engine::Ref<engine::ui::Button>> backButtons;

    void OnStart() override;
    void OnFrame() override;

    /// Aims at a star or a planet; in the close-up a habitable planet opens the editor and an
    /// uninhabitable one is refused.
    void Klick(engine::Object& obj0);
    /// Turns a pointer release into a tap on what lies under it.
    void ButtonUp();
    /// One frame of entering the system of the star `pl`.
    void StarSystem();
    /// Flies toward the planet of a chosen saved creature, through its star and system.
    void KlickSave(std::int32_t planet0);
    void ViewNames();
    void HideNames();

    // Button handlers.
    /// Plays on the planet in the close-up: stores it and opens the editor.
    void Go();
    /// Back: out of the close-up, the system, the star view; from the map to the main menu.
    void Back2();
    /// Asks, then deletes the creature of the planet in the close-up.
    void Delete();
    /// A journey back to the start position.
    void Back();

    /// The experience bar's fill for `exp` points at stored level `level`: 0 when the level's
    /// span is not positive.
    static float ExperienceFill(std::int32_t exp, std::int32_t level);
    /// Where a pan of the star view aims the root: the drag (`dx`, `dy` pixels, dy already turned
    /// for an upside-down orbit) turned by the root's yaw, 100 units per screen height, kept in
    /// the disc of radius 374.16574 around (0, 53).
    static glm::vec3 PanTarget(glm::vec3 pos2, float dx, float dy, float yawDegrees, float screenHeight);
    /// The camera is in front of a planet.
    bool InCloseUp() const;
    /// The map itself: no phase under way and none returning (`Back2` then leaves for the menu).
    bool AtMap() const { return !faza1 && !faza2 && !faza3 && !faza4 && !back && !backf1 && !backf2; }

private:
    engine::Object& Root() const;
    engine::Object* Pivot() const;
    float Ease(float rate) const;
    glm::vec3 Toward(glm::vec3 value, glm::vec3 target, float rate) const;
    void Zoom(float target, float rate);
    float FieldOfView() const;
    float CameraZ() const;
    void Show(const engine::Ref<engine::ui::RectTransform>& group, bool shown);
    void SetTitle(const std::string& text);
    bool ReturnFrame();
    void TowardStarFrame();
    void StarViewFrame();
    void PanFrame();
    void EnterSystemFrame();
    void TowardPlanetFrame();
    void ShowPlanetInfo(engine::Object& planetObject);
    /// Sizes the info panel: its full height for a habitable planet, and only as tall as the
    /// line that says why nothing lives on one that is not.
    void FitPlanetInfo(bool habitable);
    void ShowPicture(std::shared_ptr<engine::Texture> picture);
    void ClearRowChoice();
    void SetCloudDetail(engine::Object& planetObject, bool simple);
    void DeleteShownCreature();
    void PlanetTaps();

    bool stopped = false;           // the editor is being opened
    float planetInfoHeight = 0.0f;  // the info panel's full height, read on its first showing
    float frameTime = 0.0f;
};

}  // namespace vantrel

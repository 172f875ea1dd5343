#pragma once
/// MainMenu: the controller of the main menu scene (build index 0), on its main camera. When the
/// scene starts it clears what the last scene left, fills the water with demo creatures from the
/// mob generator, paints the menu in its colours and shows the version. When the player picks a
/// game slot it walks the slot's saved creature in beside the rings, and out again when the
/// player backs out. The bubbles (menu_bubble.h) drive it; its scene-change handlers load the
/// other scenes. Main thread only.

#include "engine/render/mesh_renderer.h"
#include "engine/render/particle_system.h"
#include "engine/scene/component.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "ui/menus/bubble_area.h"

#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

#include <optional>
#include <string>
#include <vector>

namespace vantrel {
class AgeQ;
class Specifications;
namespace world {
class GenerationMobs;
}
}  // namespace vantrel

namespace vantrel::menus {

class MainMenu : public engine::Component {
public:
    /// Where a creature is built before it walks in; the first frames move it to the entry.
    static constexpr glm::vec3 kBuildPlace{10050.0f, 1.62f, 0.0f};
    static constexpr glm::vec3 kHoldPlace{1005.0f, 1.62f, -5.0f};
    /// The shown creature is destroyed this long after the next slot choice.
    static constexpr float kDeleteDelaySeconds = 5.0f;
    /// A creature that has stopped above this height has left and is destroyed.
    static constexpr float kExitHeight = 20.0f;
    /// The depth at which walking creatures are drawn.
    static constexpr float kWalkDepth = 2.7f;
    /// The menu's frames a second, whatever the display's rate: it drifts slowly, and without a
    /// GPU each frame of its water and bubbles costs a rasteriser's worth of cores.
    static constexpr double kFrameRate = 30.0;
    static constexpr glm::vec4 mainColor0{0.5f, 0.5f, 1.0f, 1.0f};

    /// The menu's demo creatures (the generator fills the list); the panels freeze them.
    static inline std::vector<engine::Ref<Specifications>> bots;
    /// The application's version text; the program sets it at start.
    static inline std::string applicationVersion = "dev";
    /// The menu of the running scene.
    static inline engine::Ref<MainMenu> mainMenu;

    // ---- Set in the scene
    /// Four screen widgets and the four frame pieces (world objects) that stand at their places.
    engine::Ref<engine::ui::RectTransform> o01, o02, o03, o04;
    engine::Ref<engine::Object> o1, o2, o3, o4;
    engine::Ref<engine::ui::Text> version;
    /// The walking creature's entry, standing place and exit (world objects).
    engine::Ref<engine::Object> trb1, trb2, tr3;
    engine::Ref<engine::MeshRenderer> ground;
    engine::Ref<engine::ParticleSystem> part;
    engine::Ref<world::GenerationMobs> generation;
    /// The birth-date question, held hidden.
    engine::Ref<AgeQ> ageQ;

    // ---- Walking creatures
    std::vector<engine::Ref<engine::Object>> tempObj;
    /// The target of each walking creature, same index; always 100 more points than `tempObj`.
    std::vector<glm::vec3> vcell;
    float speed = 30.0f;
    engine::Ref<engine::Object> tto;
    struct PendingDelete {
        engine::Ref<engine::Object> creature;
        float start = 0.0f;  ///< real seconds
    };
    std::vector<PendingDelete> toDelete;

    void OnEnable() override;
    void OnStart() override;
    void OnFrame() override;
    /// The next scene starts from the settings' frame cap again.
    void OnDestroyed() override;

    // ---- What the bubbles call
    void Out();
    void SingleGame();
    void MultiGame();
    void BackGame();
    void Ramki();
    /// Shows the creature of the chosen slot (0.1 s after the choice).
    void RespObj();

    // ---- Scene changes
    void Game();
    void LastMultiPlayer();
    void MultiPlayerRed();
    void LastGame();
    void Retar();
    /// Asks the birth-date question (which shows nothing).
    void ViewAgeQ();

    /// The shared camera palette, the ground, the particles and the background of the menu.
    void SetColors();
    /// Escape: closes the message box shown, else goes back one ring (as the ring's back bubble
    /// does); nothing on the first ring, or while a key is being rebound.
    void Escape();
    /// Where the free bubbles float now: the camera's view, less the title's band on the first
    /// ring. None before the screen's size is known.
    std::optional<BubbleArea> BubbleSpace() const;

private:
    /// A message box was open at the end of the last frame.
    bool boxShown = false;
    void Walk(std::size_t index, engine::Object& creature);
    void DeleteDue();
};

}  // namespace vantrel::menus

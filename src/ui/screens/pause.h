#pragma once
/// Pause: the pause menu of a game scene. It opens and closes from the menu's buttons and from
/// the pause keys (Home, Escape, Pause, Menu, or the bound pause button). In the single game it
/// nearly stops game time (time scale 0.0001: the menu's own easing runs on real time), saves the
/// creature and shows the frozen world as a blurred still behind the menu; in multiplayer it
/// opens the same menu and never touches time; in the editor it stops time entirely. One flag,
/// `open`, says whether the menu is open, whichever way it was toggled. Its buttons also leave
/// for the universe or the main menu (time back to 1 first) and quit. Main thread only.

#include "engine/render/camera.h"
#include "engine/scene/component.h"
#include "engine/scene/ref.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"

#include <glm/vec3.hpp>

#include <cstdint>
#include <functional>
#include <string>

namespace vantrel::menus {
class ButtonGex;
}

namespace vantrel::screens {

class Pause : public engine::Component {
public:
    /// The scene's pause, set when it is created.
    static inline engine::Ref<Pause> pause;
    /// The time scale of the single game's pause: game time nearly stops.
    static constexpr float kPausedTimeScale = 0.0001f;
    /// `pos.y` while the single-player and the multiplayer menu are open.
    static constexpr float kOpenHeight = 500.0f;
    static constexpr float kOpenHeightMulti = 1200.0f;
    /// The editor's menu depth (local z).
    static constexpr float kEditorMenuDepth = -670.0f;

    // ---- Set in the scene
    /// The time scale the next opening applies; 1 while open. The editor sets 0.
    float p = kPausedTimeScale;
    /// The menu is open.
    bool open = false;
    /// The menu's local position while open (its y tells how: 500 single game, 1200 online).
    glm::vec3 pos{0.0f};
    engine::Ref<engine::Object> menu;
    /// Shown when leaving for the universe.
    engine::Ref<engine::Object> obj;
    /// A multiplayer scene: the keys toggle without touching time.
    bool multi = false;
    /// The editor: the keys toggle with `PauRed`.
    bool editor = false;
    /// Draws the frozen world once into a texture (optional); `blurImage` shows it.
    engine::Ref<engine::Camera> blurCamera;
    engine::Ref<engine::ui::RawImage> blurImage;
    /// Scene elements hidden while the still shows (optional).
    engine::Ref<engine::Object> obj1, obj2, obj3, obj4, obj5, obj6, obj7, obj8;
    /// The tip line and where it goes when the menu opens (optional).
    engine::Ref<engine::ui::RectTransform> tips, tipsPos;
    engine::Ref<engine::ui::Text> tipText;
    /// The menu's resume ring button (optional): pressed when the menu opens.
    engine::Ref<menus::ButtonGex> resumeButt;
    /// The camera whose mask the pause changes; the main camera when empty.
    engine::Ref<engine::Camera> mainCamera;
    /// Saves the creature being played; the single game's opening runs it (the app's save when
    /// empty).
    std::function<void()> saveCreature;

    void OnCreated() override;
    void OnDestroyed() override;
    void OnFrame() override;

    /// The pause toggle of the single game and the other scenes.
    void Pau();
    /// The pause toggle of multiplayer scenes: time untouched.
    void Pau2();
    /// The editor's toggle: time stops entirely while open.
    void PauRed();
    /// Closes the menu without touching time (a connection ended, back to the lobby).
    void PauseOff2();
    /// Marks the menu closed without hiding it.
    void Pau22();
    /// Quit the game.
    void Out();
    void Out2() { Out(); }
    /// Leaves for the universe or the main menu, time scale back to 1 first.
    void Uny();
    void MainMenu();
    /// The button handler of the scene's toggle: the one `multi` and `editor` choose.
    void Toggle();
    /// Shows (a single still of the world) or removes the blurred backdrop.
    void BluRender(bool on);
    /// A new random tip on the tip line.
    void NewTip();

    /// Whether a pause key went down this frame (or the bound pause button was released).
    static bool PauseKeyPressed();

private:
    engine::Camera* Lens() const;
    void HideSceneElements(bool on);
    void RestoreMask();
    void PlaceTips();

    /// The main camera's own mask, kept while the still covers the world.
    std::uint32_t ownMask = 0;
    bool ownMaskKept = false;
    /// The frame of the last toggle by key: one toggle a frame, whichever keys were pressed.
    std::uint64_t keyFrame = ~std::uint64_t(0);
};

}  // namespace vantrel::screens

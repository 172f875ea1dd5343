#pragma once
/// ButtonGex ("hexagon button"): one bubble of the menu's rings. A button that owns a ring
/// (`buttons`) sends that ring out to the six places of a hexagon around the middle when it is
/// pressed, and itself moves to the middle and grows by half; a back button brings the previous
/// ring back. The scene's `ButtonsControl` drives every transition; this class holds a button's
/// places, colours and the small animation steps the driver calls each frame. All easing runs on
/// unscaled frame time (menu_easing.h), so it settles at any time scale.
///
/// A button also starts the rebinding of one of the five bindable pad buttons (`SetButtonTo`).
/// World bubbles only: the face is a sprite, the caption a world text. Main thread only.

#include "engine/render/sprite_renderer.h"
#include "engine/scene/callback.h"
#include "engine/scene/component.h"
#include "engine/ui/world_text.h"
#include "framework/input/input_button.h"

#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

#include <array>
#include <vector>

namespace engine {
class Collider2D;
class Rigidbody2D;
}  // namespace engine

namespace vantrel::menus {

class MainMenuObject;

class ButtonGex : public engine::Component {
public:
    /// The local positions of the six places of a ring around its middle (0, 0), world units:
    /// 0 upper right, 1 lower right, 2 bottom, 3 lower left, 4 upper left, anything else top.
    static glm::vec3 PlacePosition(int place);
    /// The key-binding slots 0..4: Y, X, A, B and pause.
    static constexpr int kBindingSlots = 5;

    // ---- Set in the scene
    /// The ring this button opens; empty for a leaf.
    std::vector<engine::Ref<ButtonGex>> buttons;
    /// The button's place in its parent's ring (see `PlacePosition`).
    int place = -1;
    /// A back button: a press returns to the previous ring.
    bool back = false;
    /// Keeps its own place, scale and look: never fades, scales or moves to the middle.
    bool noDisable = false;
    /// With its bubble's `startObject`, keeps its table place instead of its own position.
    bool startObject = false;
    engine::Ref<engine::SpriteRenderer> rend;  ///< the face
    engine::Ref<engine::ui::WorldText> text;   ///< the caption
    /// The chosen-state marker of a settings option (optional).
    engine::Ref<engine::SpriteRenderer> chooseGameObject;
    engine::Callback<> eventView, eventHide, evetSecondClick;

    // ---- Worked out at the first enabling
    glm::vec3 position{0.0f};       ///< local position of its place in the ring
    glm::vec3 startPosition{0.0f};  ///< local position and scale when the scene was built
    glm::vec3 startScale{1.0f};
    glm::vec4 color{1.0f}, colorText{1.0f}, colorChoose{1.0f};
    float speed = 4.0f;      ///< easing rate per second (8 once set up)
    float minDelta = 16.0f;  ///< squared distance that counts as arrived (0.2 once set up)
    float minDeltaAlpha = 0.02f;
    bool init = false;
    /// Real time (seconds) from which its next move may start; `timeInit`: it was drawn.
    float time = 0.0f;
    bool timeInit = false;
    float captionAlpha = 0.0f;
    engine::Ref<engine::Collider2D> collider2d;
    engine::Ref<engine::Rigidbody2D> rig;
    engine::Ref<MainMenuObject> menuObj;

    // ---- Key binding
    bool activeSetButton = false;
    int setIndex = -1;
    MyFramework::InputButton oldKey;

    void OnEnable() override;

    /// Sets up places, colours and parts once (later calls do nothing).
    void Init();
    /// A forward press of this button and its ring; when refused, `evetSecondClick` runs.
    bool Click();
    /// A back press.
    bool Back();
    /// What a tap on its bubble does: `Back()` for a back button, else `Click()`.
    bool ClickDown();

    // ---- Animation steps of the driver; each answers whether it has arrived or settled.
    /// Moves to `startPosition` (toStart) or `position`, after a short random delay.
    bool PositionControl(bool toStart);
    /// Moves to `p` (the middle); on arrival shows its ring's buttons.
    bool SetPosition(glm::vec3 p);
    /// Grows to 1.5 x its start scale, or back.
    void ScaleControl(bool toStart);
    /// Fades the face (and the caption, when `textView`) in or out.
    bool AlphaControl(bool view, bool textView);
    /// Back to the bubble's own floating: body simulated, touch taken, collider on when opaque.
    void Free();
    /// The face's alpha now.
    float FaceAlpha() const;
    /// The next move draws a new start delay.
    void SetTimeInit() { timeInit = false; }

    // ---- Key binding of slot `i` (0..4): waits for the next key or pad button.
    void SetButtonTo(int i);
    /// Ends the capture and puts back the binding the slot had.
    void CancelBinding();
    /// The capture heard `button`.
    void GetPressButton(const MyFramework::InputButton& button);

private:
    void Look();
    void HoldStill();
    void WriteFace(float alpha);
    void ShowCaption(bool shown);
    static MyFramework::InputButton& Slot(int index);
};

}  // namespace vantrel::menus

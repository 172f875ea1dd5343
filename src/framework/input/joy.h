#pragma once
/// Steers the player's creature: fills the shared command `joyParam` each frame from the tap
/// cursor (tap a point, or a creature or food item, and swim there), the virtual stick (drag from
/// where the finger went down) or a gamepad / the keys (the axes "Horizontal" and "Vertical",
/// which take over while deflected). It also keeps the five rebindable buttons A, B, X, Y and
/// pause, whose flags are set after every input update, and the key capture through which the
/// settings screen rebinds them. One `Joy` lives on the on-screen stick of a scene; its scene
/// parts come through a `JoyView`. Main thread only.

#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <string_view>

#include <glm/vec3.hpp>

#include "engine/input/input_system.h"
#include "framework/input/binding_preferences.h"
#include "framework/input/input_button.h"
#include "framework/input/joy_parameters.h"
#include "framework/input/joy_view.h"

namespace MyFramework {

class Joy {
public:
    using InputButton = MyFramework::InputButton;
    using TargetId = JoyView::TargetId;

    // --- shared by every stick ---
    /// Tap mode: the cursor in world coordinates (z -4 shown, -150 hidden). Stick mode: the
    /// finger in screen coordinates.
    static inline glm::vec3 cursorPosition{0.0f};
    /// Tap mode: the creature or food item that the cursor follows.
    static inline std::optional<TargetId> cellJoy;
    static inline JoyParameters joyParam;
    /// A command given in place of the player's input (the game playing itself); none in play.
    static inline std::optional<JoyParameters> scriptedCommand;
    /// The last stick that started; cleared when it is destroyed.
    static inline Joy* joy0 = nullptr;
    static inline bool fristAdd = false;  ///< the after-update hook is installed

    /// Released during the latest input update.
    static inline bool A = false, B = false, X = false, Y = false, PAUSE = false;
    static inline InputButton aButton, bButton, xButton, yButton, pauseButton;

    /// Key capture: running, its receiver, the listener and the control it heard.
    static inline bool GetAnyKeyInProcess = false;
    static inline std::function<void(const InputButton&)> GetAnyKeyStartCallback;
    static inline std::optional<engine::ButtonControl> lastButtonPress;
    static inline engine::InputSystem::ButtonListener m_EventListener;

    /// Every key of the key enumeration, in order.
    static std::span<const engine::KeyEntry> keyCodes();

    // --- this stick ---
    glm::vec3 cursorPositionStart{0.0f};  ///< stick mode: where the finger went down (screen)
    float maxForce = 0;                   ///< stick radius in pixels
    bool en = false;                      ///< the component is enabled
    bool isNoGame = false;                ///< serves key capture only, no creature
    int touch = -1;                       ///< the followed pointer, -1 none

    /// `view` must outlive this stick (it is the stick's own scene object).
    explicit Joy(JoyView& view, bool isNoGame = false);
    /// The scene side of this stick (targets under the cursor).
    JoyView& View() const { return view; }
    ~Joy();
    Joy(const Joy&) = delete;
    Joy& operator=(const Joy&) = delete;

    void Start();
    void OnEnable();
    void OnDisable();
    /// The frame step.
    void Update();

    /// Tap mode: the cursor back on the creature, hidden, and no target; every mode: the command
    /// reset. `repeat` does it once more a second later.
    void ResetAll(bool repeat);
    /// Like `ResetAll`, only when the cursor follows `target` (a creature or food item that died,
    /// was eaten or is gone).
    void Reset(std::optional<TargetId> target, bool repeat);
    /// The same for a scene object the cursor may follow (nothing when it never locked onto it).
    void Reset(const engine::Object& target, bool repeat) {
        if (auto id = view.TargetOf(target)) Reset(id, repeat);
    }

    /// The command that steers from `pos` towards `target`: full strength unless within 1.1 x
    /// `scaleKoef` on both axes. Also steers the mobs.
    static JoyParameters CalculateJoy(glm::vec3 pos, glm::vec2 target, float scaleKoef);

    /// Where the bindings are read and saved; see binding_preferences.h.
    static void SetBindingPreferences(std::shared_ptr<BindingPreferences> preferences);
    static void LoadKeys();
    static void SaveKyes();

    /// Key capture: the next key or button pressed (not a touch) goes to `callback` once, and
    /// capture ends. Failures inside the callback are swallowed.
    static void GetAnyKeyStart(std::function<void(const InputButton&)> callback);
    static void GetAnyKeyStop();

private:
    void KeyCaptureStep();
    void RealJoysticControll();
    void TapMode();
    void StickMode();
    void CursorParameters();
    void HideCursor();
    static void AfterInputUpdate();

    JoyView& view;
};

}  // namespace MyFramework

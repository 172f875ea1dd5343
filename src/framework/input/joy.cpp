/*
 * Each frame `Update` turns one source of input into the static `joyParam`: a scripted command
 * first, then the gamepad axes, then the stick or the tap cursor, as `ControlSettings::JoyContrl`
 * selects. A running key capture comes before all of these and suspends steering. The command,
 * cursor, target and buttons are static, so a new stick inherits what the last one left until
 * `Start` resets the command. The button flags arrive separately, through a hook that `LoadKeys`
 * installs in the input system.
 */
#include "framework/input/joy.h"

#include <algorithm>
#include <cmath>

#include "framework/input/control_settings.h"
#include "framework/input/input_manager.h"
#include "framework/input/joy_log.h"
#include "platform/log/log_sink.h"

namespace MyFramework {
namespace {

constexpr float kShownCursorZ = -4.0f;
constexpr float kHiddenCursorZ = -150.0f;
constexpr float kAxisDeflection = 0.01f;
constexpr float kStopWithin = 1.1f;  // body scales
constexpr float kStickAlpha = 0.25f;
constexpr int kStickPixelsPer600 = 80;

// Built on first use, so it can be set whatever the order of static initialisation; it stays null
// until `SetBindingPreferences` runs.
std::shared_ptr<BindingPreferences>& Preferences() {
    static std::shared_ptr<BindingPreferences> preferences;
    return preferences;
}

struct BindingSlot {
    std::string_view key;
    std::string_view defaultText;
    InputButton* button;
};

// `LoadKeys` and `SaveKyes` both walk this table. Changing a key string here means that a binding
// saved under the former one is no longer found and the default applies.
std::array<BindingSlot, 5> Bindings() {
    return {{{"aButton", "old 1", &Joy::aButton},
             {"bButton", "old 2", &Joy::bButton},
             {"xButton", "old 3", &Joy::xButton},
             {"yButton", "old 4", &Joy::yButton},
             {"pauseButton", "old esc", &Joy::pauseButton}}};
}

const engine::InputState* Input() {
    const engine::InputSystem* system = engine::InputSystem::Current();
    return system != nullptr ? &system->State() : nullptr;
}

}  // namespace

std::span<const engine::KeyEntry> Joy::keyCodes() { return engine::AllKeys(); }

Joy::Joy(JoyView& v, bool noGame) : isNoGame(noGame), view(v) {}

Joy::~Joy() {
    // A newer stick may have started already; its pointer must survive the end of this one.
    if (joy0 == this) joy0 = nullptr;
}

void Joy::Start() {
    LoadKeys();
    // The capture state is static, so this ends a capture left running by an earlier stick.
    GetAnyKeyStop();
    // Must come before `ResetAll`, which reads the creature through `joy0`.
    joy0 = this;
    // The radius grows with the screen: a height of 1080 gives 1080 * 80 / 600 = 144 pixels.
    maxForce = static_cast<float>(view.ScreenHeight() * kStickPixelsPer600) / 600.0f;
    ResetAll(false);
}

void Joy::OnEnable() {
    A = B = X = Y = PAUSE = false;
    en = true;
}

void Joy::OnDisable() {
    A = B = X = Y = PAUSE = false;
    en = false;
}

// --- bindings -------------------------------------------------------------------------------

void Joy::SetBindingPreferences(std::shared_ptr<BindingPreferences> preferences) { Preferences() = std::move(preferences); }

void Joy::AfterInputUpdate() {
    A = aButton.IsUp();
    B = bButton.IsUp();
    X = xButton.IsUp();
    Y = yButton.IsUp();
    PAUSE = pauseButton.IsUp();
}

void Joy::LoadKeys() {
    // The hook is static and needed once, however many sticks start. Without an input system the
    // flag stays false, so a later call tries again.
    if (!fristAdd) {
        if (engine::InputSystem* system = engine::InputSystem::Current()) {
            system->AddAfterUpdateHook(&Joy::AfterInputUpdate);
            fristAdd = true;
        }
    }
    const auto& preferences = Preferences();
    for (const BindingSlot& slot : Bindings()) {
        std::optional<std::string> text;
        // Only a missing value falls back to the default; a stored empty text counts as present.
        if (preferences) text = preferences->GetString(slot.key);
        *slot.button = InputButton(text ? std::string_view(*text) : slot.defaultText);
    }
}

void Joy::SaveKyes() {
    const auto& preferences = Preferences();
    if (!preferences) {
        platform::LogWarning("input", "no store for the button bindings: the rebound keys last until the game ends");
        return;
    }
    for (const BindingSlot& slot : Bindings()) preferences->SetString(slot.key, slot.button->ToString());
    preferences->ForceSave();
}

// --- key capture ----------------------------------------------------------------------------

void Joy::GetAnyKeyStart(std::function<void(const InputButton&)> callback) {
    // A second start replaces the first: the old listener is disposed and its callback is dropped
    // uncalled.
    GetAnyKeyStop();
    GetAnyKeyStartCallback = std::move(callback);
    GetAnyKeyInProcess = true;
    if (engine::InputSystem* system = engine::InputSystem::Current()) {
        // The listener only notes the control. The callback runs later, from `Update` through
        // `KeyCaptureStep`.
        m_EventListener = system->CallOnceOnAnyButtonPress([](const engine::ButtonControl& control) {
            if (control.IsTouchControl()) return;
            lastButtonPress = GetAnyKeyInProcess ? std::optional(control) : std::nullopt;
        });
    }
}

void Joy::GetAnyKeyStop() {
    m_EventListener.Dispose();
    GetAnyKeyStartCallback = nullptr;
    GetAnyKeyInProcess = false;
    lastButtonPress.reset();
}

// A control noted by the listener wins over the polled keys. When several keys are held, the first
// in enumeration order is taken.
void Joy::KeyCaptureStep() {
    std::optional<InputButton> captured;
    if (lastButtonPress) {
        captured = InputButton(*lastButtonPress);
    } else if (const engine::InputState* input = Input(); input != nullptr && input->AnyKeyDown()) {
        for (const engine::KeyEntry& key : keyCodes()) {
            if (input->KeyHeld(key.code)) {
                captured = InputButton(key.code);
                break;
            }
        }
    }
    if (!captured) return;
    // The first key ends the capture; the receiver may start another.
    auto callback = std::move(GetAnyKeyStartCallback);
    // Stopping empties the callback slot, hence the move above. Done after the call instead, it
    // would cancel a capture that the receiver had just begun.
    GetAnyKeyStop();
    try {
        if (callback) callback(*captured);
    } catch (const std::exception& error) {
        JoyLogFull(std::string("key capture: ") + error.what());
    } catch (...) {
        JoyLogFull("key capture failed");
    }
}

// --- steering -------------------------------------------------------------------------------

JoyParameters Joy::CalculateJoy(glm::vec3 pos, glm::vec2 target, float scaleKoef) {
    // The stop zone is a square, not a circle. With scale 1, a target at offset (1, 1) is within
    // reach although it is 1.41 away; offset (3, 4) gives sin 0.8, cos 0.6 and the squared
    // distance 25.
    const float reach = kStopWithin * scaleKoef;
    const float dx = target.x - pos.x;
    const float dy = target.y - pos.y;
    const bool moving = std::fabs(dx) > reach || std::fabs(dy) > reach;
    float length = std::sqrt(dx * dx + dy * dy);
    // Equal points would divide 0 by 0 below whenever `moving` holds, which a negative `scaleKoef`
    // makes possible.
    if (length == 0.0f) length = 0.001f;
    const float distance = dx * dx + dy * dy;
    if (moving) return JoyParameters(1.0f, dy / length, dx / length, true, distance);
    return JoyParameters(0.0f, 1.0f, 0.0f, false, distance);
}

void Joy::ResetAll(bool repeat) {
    // In stick mode the cursor, its target and `repeat` are left alone; only the command is reset.
    if (!ControlSettings::JoyContrl) {
        const bool creature = joy0 != nullptr && joy0->view.CreatureAlive();
        cursorPosition = creature ? joy0->view.CreaturePosition() : glm::vec3(0.0f);
        cursorPosition.z = kHiddenCursorZ;
        view.MoveCursorMarker(cursorPosition);
        cellJoy.reset();
        // The delayed call passes false, so it does not schedule another. Capturing `this` relies
        // on `After` dropping the action once the stick's object is gone.
        if (repeat && en) view.After(1.0f, [this] { ResetAll(false); });
    }
    joyParam = JoyParameters::ResetValue();
}

void Joy::Reset(std::optional<TargetId> target, bool repeat) {
    // `cellJoy` is tested before it is dereferenced. An empty `target` never matches, since the
    // cursor has a target by the time they are compared.
    if (ControlSettings::JoyContrl || !cellJoy || !view.TargetPosition(*cellJoy) || cellJoy != target) return;
    ResetAll(false);
    if (repeat && en) {
        // `ResetAll` has just cleared `cellJoy`, so the second pass acts only if the cursor has
        // locked onto the same target again in the meantime.
        view.After(1.0f, [this, target] {
            if (target) {
                Reset(target, false);
            } else {
                ResetAll(false);
            }
        });
    }
}

void Joy::Update() {
    if (!view.CreatureAlive() && !isNoGame) return;
    // Tested before the time scale, so keys can be captured while the game stands still.
    if (GetAnyKeyInProcess) {
        KeyCaptureStep();
        return;
    }
    if (isNoGame || view.TimeScale() < 0.1f) return;
    if (scriptedCommand) {
        joyParam = *scriptedCommand;
        // Once the script is cleared, `RealJoysticControll` finds this flag with the axes at rest
        // and stops the scripted movement.
        ControlSettings::useRealJoy = true;
        return;
    }
    RealJoysticControll();
    if (ControlSettings::useRealJoy) return;  // the gamepad has priority while deflected
    if (ControlSettings::JoyContrl) {
        StickMode();
    } else {
        TapMode();
    }
}

void Joy::HideCursor() {
    // Forgetting the pointer means that a finger still down does not steer again after the gamepad
    // is let go; tap mode waits for a new press.
    touch = -1;
    cursorPosition.z = kHiddenCursorZ;
    view.MoveCursorMarker(cursorPosition);
}

void Joy::RealJoysticControll() {
    const engine::InputState* input = Input();
    const float h = input != nullptr ? input->Axis("Horizontal") : 0.0f;
    const float v = input != nullptr ? input->Axis("Vertical") : 0.0f;
    const bool deflected = std::fabs(h) > kAxisDeflection || std::fabs(v) > kAxisDeflection;
    const bool anyButton = A || B || X || Y || PAUSE;
    if ((anyButton || deflected) && view.Selected() != JoyView::UiSelection::None) {
        if (view.Selected() == JoyView::UiSelection::TextField) {
            // Typing into a field: the pad and the keys belong to it.
            if (ControlSettings::useRealJoy) {
                ControlSettings::useRealJoy = false;
                cellJoy.reset();
                joyParam.move = false;
                joyParam.koef = 0.0f;
            }
            // Code that reads the flags later in this frame must not take typing for button
            // presses.
            A = B = X = Y = PAUSE = false;
            return;
        }
        view.Deselect();
    }
    if (deflected) {
        if (!ControlSettings::useRealJoy && !ControlSettings::JoyContrl) HideCursor();
        ControlSettings::useRealJoy = true;
        joyParam.move = true;
        // Axes (0.3, 0.4) give length 0.5, sin 0.8, cos 0.6 and strength 0.5. A full diagonal (1,
        // 1) has length 1.41, so the strength is capped at 1.
        const float length = std::sqrt(h * h + v * v);
        joyParam.sin = length == 0.0f ? 1.0f : v / length;
        joyParam.cos = length == 0.0f ? 0.0f : h / length;
        joyParam.koef = length == 0.0f ? 0.001f : std::min(length, 1.0f);
    } else if (ControlSettings::useRealJoy) {
        // Runs once, in the frame in which the axes come to rest. `Update` then goes on to stick
        // or tap mode in the same frame.
        ControlSettings::useRealJoy = false;
        cellJoy.reset();
        joyParam.move = false;
        joyParam.koef = 0.0f;
    }
}

void Joy::CursorParameters() {
    const glm::vec3 creature = view.CreaturePosition();
    joyParam = CalculateJoy(creature, glm::vec2(cursorPosition.x, cursorPosition.y), view.CreatureScaleX());
    // While a finger is down the marker stays visible even within reach; after release it
    // disappears on arrival.
    cursorPosition.z = (touch == -1 && !joyParam.move) ? kHiddenCursorZ : kShownCursorZ;
    view.MoveCursorMarker(cursorPosition);
}

void Joy::TapMode() {
    if (touch == -1) {
        const int id = InputManager::GetTouchDownId(true);
        if (id == -1) {
            if (cellJoy) {
                // If the target is gone, the cursor keeps its last position and the creature swims
                // on to that point.
                if (const auto target = view.TargetPosition(*cellJoy)) cursorPosition = *target;
            }
            // `move` is still the previous frame's result. Once arrival has made it false, this
            // mode needs a new press to set off again.
            if (joyParam.move) {
                CursorParameters();
            } else {
                cursorPosition = view.CreaturePosition();
                cursorPosition.z = kHiddenCursorZ;
                view.MoveCursorMarker(cursorPosition);
            }
            return;
        }
        touch = id;
        cellJoy.reset();
        joyParam.move = true;
    } else if (InputManager::IsTouchUp(touch)) {
        touch = -1;
        // The marker's half width is the search radius: scale 2 searches within 1. The command
        // stays as it was, so the creature keeps swimming after release.
        cellJoy = view.CreatureOrFoodAt(glm::vec2(cursorPosition.x, cursorPosition.y), view.CursorMarkerScaleX() / 2.0f);
        return;
    }
    cursorPosition = view.ScreenToWorld(InputManager::GetTouchPosition(touch));
    CursorParameters();
}

void Joy::StickMode() {
    // Cleared first, so that the early return without a pointer leaves the creature at rest.
    joyParam.move = false;
    if (touch == -1) {
        const int id = InputManager::GetTouchDownId(true);
        if (id == -1) return;
        touch = id;
        cursorPositionStart = glm::vec3(InputManager::GetTouchPosition(id), 0.0f);
        view.MoveKnob(cursorPositionStart);
        view.MoveBase(cursorPositionStart);
        view.SetStickAlpha(kStickAlpha);
        joyParam.move = true;
    }
    if (InputManager::IsTouchUp(touch)) {
        touch = -1;
        joyParam.koef = 0.0f;
        view.SetStickAlpha(0.0f);
        joyParam.move = false;
        return;
    }
    joyParam.move = true;
    cursorPosition = glm::vec3(InputManager::GetTouchPosition(touch), 0.0f);
    const glm::vec2 offset(cursorPosition.x - cursorPositionStart.x, cursorPosition.y - cursorPositionStart.y);
    const float length = std::sqrt(offset.x * offset.x + offset.y * offset.y);
    // A finger that has not moved has no direction; up is used, with strength 0 when the radius is
    // positive.
    const glm::vec2 direction = length > 0.0f ? offset / length : glm::vec2(0.0f, 1.0f);
    const float depth = cursorPosition.z - cursorPositionStart.z;
    // With a radius of 144, a drag of 72 pixels gives 0.5; one of 288 gives 2, which is cut to 1
    // with the knob held on the rim. A radius of 0 yields full strength instead of a division by
    // zero.
    float force = maxForce > 0.0f ? std::sqrt(depth * depth + length * length) / maxForce : 1.0f;
    if (force > 1.0f) {
        cursorPosition = cursorPositionStart + glm::vec3(direction * maxForce, 0.0f);
        force = 1.0f;
    }
    view.MoveKnob(cursorPosition);
    joyParam.sin = direction.y;
    joyParam.cos = direction.x;
    joyParam.koef = force;
}

}  // namespace MyFramework

/*
 * Carries out one bubble's share of a ring transition, and separately the rebinding of pad
 * buttons. A tap asks the ButtonsControl driver to accept a press; the driver then calls the
 * animation steps frame by frame. Each step eases from the present value, so a move or fade can be
 * turned round midway. The moving steps switch off the bubble's body, collider and floating, and
 * Free hands them back at the end. For rebinding, SetButtonTo opens a capture and a message, and
 * GetPressButton or CancelBinding ends them.
 */
#include "ui/menus/hex_button.h"

#include "engine/input/input_system.h"
#include "engine/physics2d/collider2d.h"
#include "engine/physics2d/rigidbody2d.h"
#include "engine/scene/object.h"
#include "engine/scene/world.h"
#include "framework/core/my_corutine.h"
#include "framework/core/my_debug.h"
#include "framework/input/joy.h"
#include "framework/ui-effects/message_box.h"
#include "ui/menus/buttons_control.h"
#include "ui/menus/menu_bubble.h"
#include "ui/menus/menu_easing.h"
#include "ui/menus/menu_random.h"

#include <glm/geometric.hpp>

#include <cmath>

namespace vantrel::menus {
namespace {

constexpr float kGrowth = 1.5f;
constexpr float kMaxStartDelay = 0.25f;  // real seconds
constexpr float kWorldSpeed = 8.0f;
// Squared distance: a bubble has arrived within about 0.45 units of its target.
constexpr float kWorldMinDelta = 0.2f;
constexpr float kFreeColliderAlpha = 0.9f;
constexpr float kMarkerAlpha = 0.5f;
constexpr float kStickDeadZone = 0.01f;

float Towards(float value, float target, float share) { return value + (target - value) * share; }

ButtonsControl* Driver() { return ButtonsControl::buttonsControl.TryGet(); }

}  // namespace

// All places lie at z 1, while the middle the driver uses is at z 0, so distances to a place
// include that depth. The default -1 gives the top place.
glm::vec3 ButtonGex::PlacePosition(int place) {
    switch (place) {
        case 0: return {5.17f, 2.8875f, 1.0f};
        case 1: return {5.17f, -2.8875f, 1.0f};
        case 2: return {0.0f, -5.7f, 1.0f};
        case 3: return {-5.17f, -2.8875f, 1.0f};
        case 4: return {-5.17f, 2.8875f, 1.0f};
        default: return {0.0f, 6.9f, 1.0f};
    }
}

void ButtonGex::OnEnable() { Init(); }

void ButtonGex::Init() {
    // Bubbles are deactivated and activated again by the fades. Without this guard a later
    // enabling would take a position and scale from the middle of an animation as the start
    // values.
    if (init) return;
    engine::Object& object = GetObject();
    if (!rend) rend = object.GetComponent<engine::SpriteRenderer>();
    collider2d = object.GetComponent<engine::Collider2D>();
    rig = object.GetComponent<engine::Rigidbody2D>();
    menuObj = object.GetComponent<MainMenuObject>();
    if (!text) text = object.GetComponentInChildren<engine::ui::WorldText>(true);
    if (const auto* caption = text.TryGet()) colorText = caption->colour;
    // The caption's alpha is kept apart from its colour, since it fades at its own pace; WriteFace
    // joins the two again.
    captionAlpha = colorText.a;
    colorText.a = 1.0f;
    if (const auto* face = rend.TryGet()) color = face->colour;
    if (const auto* marker = chooseGameObject.TryGet()) colorChoose = marker->colour;
    startScale = object.transform.LocalScale();
    startPosition = object.transform.LocalPosition();
    minDelta = kWorldMinDelta;
    speed = kWorldSpeed;
    init = true;
    const auto* bubble = menuObj.TryGet();
    // The table place is used for a bubble that is not a start object, for the object named
    // "Logo", and for a button with its own `startObject`. Otherwise, also when there is no bubble
    // component, the place is where the button stood.
    const bool tablePlace = (bubble && !bubble->startObject) || object.Name() == "Logo" || startObject;
    position = tablePlace ? PlacePosition(place) : startPosition;
}

bool ButtonGex::Click() {
    ButtonsControl* driver = Driver();
    if (driver && driver->PressButton(*this, buttons)) return true;
    // Runs on a refusal or without a driver. The usual refusal is a tap on the button that is
    // already in the middle.
    evetSecondClick();
    return false;
}

bool ButtonGex::Back() {
    ButtonsControl* driver = Driver();
    return driver && driver->PressBack(*this);
}

bool ButtonGex::ClickDown() { return back ? Back() : Click(); }

float ButtonGex::FaceAlpha() const {
    const auto* face = rend.TryGet();
    return face ? face->colour.a : 0.0f;
}

void ButtonGex::HoldStill() {
    if (auto* collider = collider2d.TryGet()) collider->SetEnabled(false);
    if (auto* bubble = menuObj.TryGet()) bubble->SetEnabled(false);
    if (auto* body = rig.TryGet()) body->SetSimulated(false);
}

// Must be called each frame until it answers true; it eases and never snaps. If each step covered
// half the way, going from the middle to place 2 would leave squared distances of 33.49, 8.37,
// 2.09, 0.52 and 0.13, so the fourth step arrives, being under 0.2.
bool ButtonGex::PositionControl(bool toStart) {
    if (!timeInit) {
        time = UnscaledNow() + menus::MenuRandom() * kMaxStartDelay;
        timeInit = true;
    }
    // Comes before the delay check, so that a bubble waiting for its turn does not float or
    // collide meanwhile.
    HoldStill();
    if (UnscaledNow() < time) return false;
    engine::Transform& transform = GetObject().transform;
    const glm::vec3 target = toStart ? startPosition : position;
    const glm::vec3 now = transform.LocalPosition();
    const glm::vec3 next = now + (target - now) * EaseShare(speed);
    transform.SetLocalPosition(next);
    const glm::vec3 left = target - next;
    return glm::dot(left, left) < minDelta;
}

bool ButtonGex::SetPosition(glm::vec3 p) {
    // Answering true keeps a button that never moves to the middle from holding up the driver.
    if (noDisable) return true;
    HoldStill();
    engine::Transform& transform = GetObject().transform;
    const glm::vec3 now = transform.LocalPosition();
    const glm::vec3 next = now + (p - now) * EaseShare(2.0f * speed);
    transform.SetLocalPosition(next);
    const glm::vec3 left = p - next;
    if (glm::dot(left, left) >= minDelta) return false;
    // Activation runs the first-time Init of these buttons, which works out the places they are
    // then sent to.
    for (const auto& member : buttons)
        if (ButtonGex* button = member.TryGet()) button->GetObject().SetActive(true);
    return true;
}

// Gives no answer, so the driver does not wait for the size; the scale changes only while other
// moves or fades keep the transition running.
void ButtonGex::ScaleControl(bool toStart) {
    if (noDisable) return;
    engine::Transform& transform = GetObject().transform;
    const glm::vec3 target = toStart ? startScale : startScale * kGrowth;
    const glm::vec3 now = transform.LocalScale();
    transform.SetLocalScale(now + (target - now) * EaseShare(speed));
}

void ButtonGex::WriteFace(float alpha) {
    if (auto* face = rend.TryGet()) face->colour = {color.r, color.g, color.b, alpha};
    // The marker follows the face at half its alpha: a face at 0.8 gives a marker at 0.4.
    if (auto* marker = chooseGameObject.TryGet())
        marker->colour = {colorChoose.r, colorChoose.g, colorChoose.b, kMarkerAlpha * alpha};
    if (auto* caption = text.TryGet()) caption->colour = {colorText.r, colorText.g, colorText.b, captionAlpha};
}

void ButtonGex::ShowCaption(bool shown) {
    auto* caption = text.TryGet();
    // A caption on the button's own object is left alone, since switching that object would switch
    // the whole bubble.
    if (!caption || &caption->GetObject() == &GetObject()) return;
    if (caption->GetObject().ActiveSelf() != shown) caption->GetObject().SetActive(shown);
}

bool ButtonGex::AlphaControl(bool view, bool textView) {
    if (noDisable) return true;
    if (!rend) return false;
    const float faceTarget = view ? 1.0f : 0.0f;
    const float captionTarget = view && textView ? 1.0f : 0.0f;
    float face = Towards(FaceAlpha(), faceTarget, EaseShare(speed));
    captionAlpha = Towards(captionAlpha, captionTarget, EaseShare(2.0f * speed));
    WriteFace(face);
    ShowCaption(view);
    engine::Object& object = GetObject();
    // The object is active only from alpha 0.02 up. The driver keeps calling on inactive bubbles,
    // so fading in activates them again.
    const bool shown = face >= minDeltaAlpha;
    if (object.ActiveSelf() != shown) object.SetActive(shown);
    if (!view)
        if (auto* collider = collider2d.TryGet()) collider->SetEnabled(false);
    // Face and caption settle one after the other, each snapping to its target once within 0.02. A
    // face fading out at 0.03 goes on; at 0.015 it becomes exactly 0.
    if (std::abs(face - faceTarget) > minDeltaAlpha) return false;
    face = faceTarget;
    WriteFace(face);
    if (std::abs(captionAlpha - captionTarget) > minDeltaAlpha) return false;
    captionAlpha = captionTarget;
    WriteFace(face);
    return true;
}

void ButtonGex::Free() {
    if (auto* body = rig.TryGet()) {
        // The velocity is cleared before simulation resumes, so the bubble does not start off with
        // speed from before the transition.
        body->SetVelocity({0.0f, 0.0f});
        body->SetSimulated(true);
    }
    if (auto* bubble = menuObj.TryGet()) bubble->SetEnabled(true);
    if (auto* collider = collider2d.TryGet()) collider->SetEnabled(FaceAlpha() > kFreeColliderAlpha);
}

// --- Key binding ---------------------------------------------------------------------------------

MyFramework::InputButton& ButtonGex::Slot(int index) {
    using MyFramework::Joy;
    // Returns the live binding itself, so assigning to it rebinds at once. Any other index means
    // pause, which is why callers check the range before writing.
    switch (index) {
        case 0: return Joy::yButton;
        case 1: return Joy::xButton;
        case 2: return Joy::aButton;
        case 3: return Joy::bButton;
        default: return Joy::pauseButton;
    }
}

void ButtonGex::SetButtonTo(int i) {
    activeSetButton = true;
    setIndex = i;
    if (i >= 0 && i < kBindingSlots) oldKey = Slot(i);
    // Both callbacks may run after this button is destroyed, so they hold a reference that is
    // checked, not `this`.
    engine::Ref<ButtonGex> self(*this);
    MyFramework::Joy::GetAnyKeyStart([self](const MyFramework::InputButton& button) {
        if (ButtonGex* live = self.TryGet()) live->GetPressButton(button);
    });
    MyFramework::ScreenMessage::Message("Нажмите клавишу", "Отмена", [self] {
        if (ButtonGex* live = self.TryGet()) live->CancelBinding();
    });
}

void ButtonGex::CancelBinding() {
    activeSetButton = false;
    MyFramework::Joy::GetAnyKeyStop();
    const int slot = setIndex;
    // Slot and old binding are copied because the restoring action runs later and must not depend
    // on this button still existing.
    const MyFramework::InputButton previous = oldKey;
    MyFramework::MyCorutine::AddActionInMainThread(
        [slot, previous] {
            if (slot < 0 || slot >= kBindingSlots) return;
            Slot(slot) = previous;
            MyFramework::Joy::SaveKyes();
        },
        MyFramework::MyCorutine::Type::All, 0);
}

void ButtonGex::GetPressButton(const MyFramework::InputButton& button) {
    if (!activeSetButton || setIndex == -1 || button.IsNone()) return;
    MyFramework::MyDebug::Log("down " + button.ToString(), MyFramework::MyDebug::LogViewType::Full);
    const engine::InputSystem* input = engine::InputSystem::Current();
    // A value of 0.005 counts as a stick at rest and 0.01 as deflected. Without an input system
    // the press is accepted.
    const bool stickDeflected = input && (std::abs(input->State().Axis("Horizontal")) >= kStickDeadZone ||
                                          std::abs(input->State().Axis("Vertical")) >= kStickDeadZone);
    if (stickDeflected) {
        // The capture hears one button a time: listen on for a clean press.
        engine::Ref<ButtonGex> self(*this);
        MyFramework::Joy::GetAnyKeyStart([self](const MyFramework::InputButton& next) {
            if (ButtonGex* live = self.TryGet()) live->GetPressButton(next);
        });
        return;
    }
    // From here a further button reported by the capture is ignored by the check at the top.
    activeSetButton = false;
    MyFramework::ScreenMessage::Delete();
    if (setIndex >= 0 && setIndex < kBindingSlots) {
        Slot(setIndex) = button;
        MyFramework::Joy::SaveKyes();
    }
    MyFramework::Joy::GetAnyKeyStop();
}

}  // namespace vantrel::menus

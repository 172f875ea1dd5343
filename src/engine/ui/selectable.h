#pragma once
/// The base of every control that answers a press (button, toggle, slider, drop-down, input
/// field): whether it can be used, and how it shows being pressed or switched off, by tinting its
/// target graphic and scaling itself a little while held. Main thread only.

#include "engine/scene/callback.h"
#include "engine/ui/graphic.h"
#include "engine/ui/pointer_handler.h"

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

namespace engine::ui {

class Selectable : public Component, public PointerHandler {
public:
    /// The graphic tinted to show the state; the object's own graphic when not set.
    Ref<Graphic> targetGraphic;
    glm::vec4 normalTint{1.0f};
    glm::vec4 pressedTint{0.78f, 0.86f, 0.9f, 1.0f};
    glm::vec4 disabledTint{0.75f, 0.75f, 0.75f, 0.45f};
    /// The object's scale while held (1: stays put).
    float pressedScale = 0.94f;

    bool Interactable() const { return interactable; }
    void SetInteractable(bool value);
    bool IsPressed() const { return pressed; }

    /// Arrows while this widget has the keyboard focus go here (a ring turns by them) instead of
    /// moving the focus; the step is (-1, 0), (1, 0), (0, -1) or (0, 1), y up.
    Callback<glm::ivec2> onMoveKey;
    /// Enter or Space while focused: what a click does (a button clicks, a toggle flips, a
    /// drop-down opens, an input field starts typing).
    virtual void OnSubmitKey() {}
    /// An arrow while focused; true when the widget used it (then the focus stays).
    virtual bool OnMoveKey(glm::ivec2 step);

    bool TakesPress() const override { return interactable; }
    void OnPointerDown(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent& event, bool inside) override;
    void OnPressCancelled() override;

    void OnCreated() override;
    void OnEnable() override { ShowState(); }
    void OnDisable() override;

protected:
    Selectable() = default;
    Selectable(const Selectable& other)
        : Component(other),
          targetGraphic(other.targetGraphic),
          normalTint(other.normalTint),
          pressedTint(other.pressedTint),
          disabledTint(other.disabledTint),
          pressedScale(other.pressedScale),
          onMoveKey(other.onMoveKey),
          interactable(other.interactable) {}
    /// Shows the current state; controls that draw more (a toggle's check) extend it.
    virtual void ShowState();

private:
    void SetPressed(bool value);

    bool interactable = true;
    bool pressed = false;
    glm::vec3 restScale{1.0f};
};

}  // namespace engine::ui

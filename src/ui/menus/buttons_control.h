#pragma once
/// ButtonsControl: the one driver of a scene's rings of `ButtonGex` bubbles. It keeps the ring
/// shown now with its middle button, the stacks of the rings below it, and, after a press,
/// animates the transition a step each frame: the ring being left fades out (forward) or comes
/// home (back), the pressed button moves to the middle and grows, and the new ring goes out to
/// its places and fades in. Once every move and fade has settled it frees the bubbles and
/// disables itself. Main thread only.

#include "engine/scene/component.h"
#include "framework/collections/my_stack.h"
#include "ui/menus/hex_button.h"

#include <optional>
#include <vector>

namespace vantrel::menus {

using Ring = std::vector<engine::Ref<ButtonGex>>;

class ButtonsControl : public engine::Component {
public:
    /// The scene's driver, set whenever one is enabled.
    static inline engine::Ref<ButtonsControl> buttonsControl;

    /// The middle button of the ring shown (none at the top) and the ring shown.
    engine::Ref<ButtonGex> currentActiveButton;
    std::optional<Ring> currentPodActiveButton;
    /// The middle buttons and rings below the current one.
    MyFramework::MyStack<engine::Ref<ButtonGex>> buttonsActiveStack{20};
    MyFramework::MyStack<std::optional<Ring>> podActiveButtonStack{20};
    /// Being left by a back press (they return home) or by a forward press (they fade out).
    engine::Ref<ButtonGex> oldActiveButton, erazeActiveButton;
    std::optional<Ring> oldPodActiveButton, erazePodActiveButton;
    /// The button of the last accepted back press.
    engine::Ref<ButtonGex> backButton;

    /// The scene's first ring: the bubbles floating when the menu opens.
    void SetTopRing(Ring ring);

    /// A forward press of `activeButton` and the ring it opens; false when refused.
    bool PressButton(ButtonGex& activeButton, const Ring& podActiveButton);
    /// A back press of `activeButton`; false when refused.
    bool PressBack(ButtonGex& activeButton);
    /// The back button of the ring shown, if it has one (Escape presses it).
    ButtonGex* CurrentBackButton() const;

    void OnCreated() override;
    void OnEnable() override;
    void OnFrame() override { Step(); }
    /// One frame of the transition; disables the driver once everything has settled.
    void Step();

private:
    static bool Contains(const Ring& ring, const ButtonGex& button);
    /// Steps 1-3: the ring being left by a back press goes home; false while it travels.
    bool StepReturning(bool& settled);
    /// Step 4: the middle and the ring shown; false while something still moves.
    bool StepCurrent(bool& settled);
    void StepFadingOut(bool& settled);
    void FreeAll();
};

}  // namespace vantrel::menus

/*
 * Switches a menu between rings of bubbles by handling pairs of a middle button and its ring: the
 * current pair, the stacked ones below it, the one going home and the one fading out. Opening a
 * ring or going back only reshuffles these pairs and enables the component; the movement then
 * comes from Step, one frame at a time. The ring going home must arrive before the current pair
 * may move, while the fade-out runs alongside. When nothing moves or fades any more, the bubbles
 * are freed and the component disables itself until the next such press.
 */
#include "ui/menus/buttons_control.h"

#include "engine/scene/object.h"
#include "engine/scene/world.h"
#include "ui/settings/settings_button.h"

#include <algorithm>

namespace vantrel::menus {
namespace {

constexpr glm::vec3 kMiddle{0.0f};

// Skips an absent ring and references whose button is gone. The ring is walked in place, so the
// action must not change or reset it; StepReturning resets its ring only after its loops.
void ForEach(const std::optional<Ring>& ring, auto&& action) {
    if (!ring) return;
    for (const auto& member : *ring)
        if (ButtonGex* button = member.TryGet()) action(*button);
}

/// The chosen state: the marker's object is active on the chosen button of a ring.
void SetMarker(ButtonGex& button, bool on) {
    if (auto* marker = button.chooseGameObject.TryGet()) marker->GetObject().SetActive(on);
}

/// Whether the marker is drawn at all: on while its ring is out, off once the ring is gone, so
/// that a ring opening keeps its chosen button's mark and marks no other.
void ShowMarker(ButtonGex& button, bool on) {
    if (auto* marker = button.chooseGameObject.TryGet()) marker->SetEnabled(on);
}

// An empty stack gives a default value: no middle button, or no ring at all, which PressButton
// reads as accepting a ring button from anywhere.
template <class T>
T PopOr(MyFramework::MyStack<T>& stack) {
    return stack.Count() > 0 ? stack.Pop() : T{};
}

}  // namespace

// Compares addresses of live buttons; a reference whose button is gone yields null and never
// matches.
bool ButtonsControl::Contains(const Ring& ring, const ButtonGex& button) {
    return std::any_of(ring.begin(), ring.end(),
                       [&](const engine::Ref<ButtonGex>& member) { return member.TryGet() == &button; });
}

// The scene's driver is known from its creation, also while it rests disabled between presses.
void ButtonsControl::OnCreated() { buttonsControl = engine::Ref<ButtonsControl>(*this); }
void ButtonsControl::OnEnable() { buttonsControl = engine::Ref<ButtonsControl>(*this); }

// Starts no transition and leaves the stacks as they are. An empty middle is what marks the top
// level.
void ButtonsControl::SetTopRing(Ring ring) {
    currentActiveButton = {};
    currentPodActiveButton = std::move(ring);
}

ButtonGex* ButtonsControl::CurrentBackButton() const {
    if (!currentPodActiveButton) return nullptr;
    for (const auto& member : *currentPodActiveButton)
        if (ButtonGex* button = member.TryGet(); button && button->back) return button;
    return nullptr;
}

bool ButtonsControl::PressButton(ButtonGex& b, const Ring& ring) {
    if (currentActiveButton.TryGet() == &b) return false;
    const bool fromShown = !currentPodActiveButton || currentPodActiveButton->empty() || Contains(*currentPodActiveButton, b);
    if (fromShown && !ring.empty()) {
        SetEnabled(true);
        // Cleared so that the same back button is accepted again when its ring is opened a second
        // time.
        backButton = {};
        // Both stacks get one entry for each opened ring, an empty middle included, so their
        // depths stay equal. Pressing b on top ring T pushes none and T; the back press pops them
        // together.
        buttonsActiveStack.Push(currentActiveButton);
        podActiveButtonStack.Push(currentPodActiveButton);
        erazeActiveButton = currentActiveButton;
        erazePodActiveButton = currentPodActiveButton;
        currentActiveButton = engine::Ref<ButtonGex>(b);
        currentPodActiveButton = ring;
        ForEach(currentPodActiveButton, [](ButtonGex& button) {
            button.timeInit = false;
            ShowMarker(button, true);
        });
        oldActiveButton = {};
        oldPodActiveButton.reset();
        return true;
    }
    const bool inShown = currentPodActiveButton && (currentPodActiveButton->empty() || Contains(*currentPodActiveButton, b));
    auto option = b.GetObject().GetComponent<SettinsGex>();
    if (inShown && ring.empty() && b.chooseGameObject && !option) {
        // A leaf with a chosen-state marker: the marker moves to it and the ring stays.
        ForEach(currentPodActiveButton, [](ButtonGex& button) { SetMarker(button, false); });
        SetMarker(b, true);
        return true;
    }
    if (!ring.empty()) return false;
    // An option button marks the value in force itself once it is stored (for cloud saving,
    // after the player's answer), so a refused or declined change never moves the mark.
    if (option) option->Click();
    // A leaf counts as accepted even without a marker or an option, so Click does not run its
    // evetSecondClick.
    return true;
}

bool ButtonsControl::PressBack(ButtonGex& b) {
    // One back button is accepted once until a forward press clears the memory, so a double tap
    // cannot pop two levels.
    if (backButton.TryGet() == &b) return false;
    if (currentPodActiveButton && !Contains(*currentPodActiveButton, b)) return false;
    SetEnabled(true);
    backButton = engine::Ref<ButtonGex>(b);
    oldActiveButton = currentActiveButton;
    oldPodActiveButton = currentPodActiveButton;
    ForEach(oldPodActiveButton, [](ButtonGex& button) { button.timeInit = false; });
    currentActiveButton = PopOr(buttonsActiveStack);
    currentPodActiveButton = PopOr(podActiveButtonStack);
    // The ring popped above may still be fading out from the forward press; left here, it would be
    // faded in and out in the same frame.
    erazeActiveButton = {};
    erazePodActiveButton.reset();
    return true;
}

bool ButtonsControl::StepReturning(bool& settled) {
    bool returned = true;
    ForEach(oldPodActiveButton, [&](ButtonGex& button) {
        if (button.noDisable) return;
        // With &= each bubble takes its step in every frame, also after an earlier one has
        // reported that it is still travelling.
        returned &= button.PositionControl(true);
        button.AlphaControl(true, false);
    });
    ButtonGex* middle = oldActiveButton.TryGet();
    if (!returned) {
        if (middle) middle->SetPosition(kMiddle);
        return false;
    }
    if (middle) {
        middle->ScaleControl(true);
        settled = middle->AlphaControl(true, true);
    }
    // Hidden only when the whole ring is home. From then on the old middle gets no more
    // SetPosition calls, which would activate these buttons again.
    ForEach(oldPodActiveButton, [](ButtonGex& button) {
        if (button.noDisable || !button.GetObject().ActiveSelf()) return;
        button.GetObject().SetActive(false);
        ShowMarker(button, false);
    });
    oldPodActiveButton.reset();
    return true;
}

bool ButtonsControl::StepCurrent(bool& settled) {
    ButtonGex* middle = currentActiveButton.TryGet();
    if (middle) {
        middle->ScaleControl(false);
        settled &= middle->AlphaControl(true, true);
        // The ring waits for the middle to arrive, because that arrival is what activates the
        // ring's buttons.
        if (!middle->SetPosition(kMiddle)) return false;
    }
    bool arrived = true;
    ForEach(currentPodActiveButton, [&](ButtonGex& button) {
        const bool home = button.noDisable && !middle;
        arrived &= button.PositionControl(home);
        // `arrived` gathers over the loop, so a caption fades in only once its own bubble and
        // those before it in the ring are in place.
        settled &= button.AlphaControl(true, arrived);
    });
    return arrived;
}

void ButtonsControl::StepFadingOut(bool& settled) {
    ButtonGex* current = currentActiveButton.TryGet();
    if (ButtonGex* middle = erazeActiveButton.TryGet()) settled &= middle->AlphaControl(false, true);
    ForEach(erazePodActiveButton, [&](ButtonGex& button) {
        // The pressed button is still a member of the ring it came from, but is now the middle and
        // must stay visible.
        if (&button != current) settled &= button.AlphaControl(false, true);
    });
}

void ButtonsControl::Step() {
    bool settled = true;
    bool arrived = StepReturning(settled);
    if (arrived) arrived = StepCurrent(settled);
    StepFadingOut(settled);
    if (!arrived || !settled) return;
    FreeAll();
    SetEnabled(false);
}

void ButtonsControl::FreeAll() {
    ForEach(erazePodActiveButton, [](ButtonGex& button) { button.Free(); });
    ForEach(currentPodActiveButton, [](ButtonGex& button) { button.Free(); });
    ForEach(oldPodActiveButton, [](ButtonGex& button) { button.Free(); });
    for (const auto* middle : {&erazeActiveButton, &oldActiveButton, &currentActiveButton})
        if (ButtonGex* button = middle->TryGet()) button->Free();
}

}  // namespace vantrel::menus

#pragma once
/// ViewImages ("view images"): a panel that fades in when shown and out when hidden. `View`
/// stops a fade in progress, activates the panel, sets it fully transparent and fades it in to
/// full; `Hide` plays the click sound, fades it out from where it is and deactivates it at the
/// end. Every graphic under the panel fades together, each towards the alpha it had when the
/// panel was built (or when `View` first found it). When `needSave` is set, hiding also calls
/// `onNeedSave`, through which the game records what the panel was about and saves.
/// Fades run on the unscaled frame time, so they finish while the game is paused. Main thread
/// only. Put it on the panel's object; the panel starts as its object is (usually inactive).

#include "engine/scene/callback.h"
#include "engine/scene/component.h"
#include "engine/ui/graphic.h"

#include <vector>

namespace MyFramework {

class ViewImages : public engine::Component {
public:
    ViewImages() = default;
    /// A copy takes the settings; its fade state starts fresh.
    ViewImages(const ViewImages& other)
        : Component(other),
          fadeSeconds(other.fadeSeconds),
          needSave(other.needSave),
          onNeedSave(other.onNeedSave),
          clickSound(other.clickSound) {}

    /// Seconds a full fade takes.
    float fadeSeconds = 0.25f;
    /// Hiding also calls `onNeedSave`.
    bool needSave = false;
    /// What hiding does when `needSave` is set (the game stores the creature and its level).
    engine::Callback<> onNeedSave;
    /// The click of `Hide` (the game's button sound); nothing when empty.
    engine::Callback<> clickSound;

    void View();
    void Hide();

    /// 0 (invisible) to 1 (fully shown), as last drawn.
    float Alpha() const { return alpha; }
    bool Fading() const { return fading.Running(); }

private:
    struct Faded {
        engine::Ref<engine::ui::Graphic> graphic;
        float fullAlpha = 1.0f;
    };

    void Gather();
    void SetAlpha(float value);
    engine::Task Fade(float target, bool deactivateAtEnd);

    std::vector<Faded> graphics;
    float alpha = 1.0f;
    engine::TaskHandle fading;
};

}  // namespace MyFramework

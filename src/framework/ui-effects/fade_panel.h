#pragma once
/// ViewImages ("view images"): a panel that fades in when shown and out when hidden, with a
/// slight scale pop. `View` stops a fade in progress, activates the panel, makes it fully
/// transparent and fades it in; `Hide` plays the click sound, fades it out from where it is and
/// deactivates it at the end. Every graphic and renderer under the panel fades together: each
/// image towards the alpha it had when the panel first gathered it, each text to full, the
/// backdrop (`rootImage`) to `rootAlpha`. While fading in, `rootObject` grows from 0.8 to 1;
/// while fading out, from 1 to 1.25. Each frame the alpha moves a fraction
/// clamp01(8 x unscaled frame time) of the way to its target, so fades finish while the game is
/// paused or the editor has stopped time. When `needSave` is set, hiding also calls
/// `onNeedSave`, through which the game records what the panel was about and saves.
/// Main thread only. Put it on the panel's object; the panel starts as its object is (usually
/// inactive).

#include "engine/render/renderer_component.h"
#include "engine/scene/callback.h"
#include "engine/scene/component.h"
#include "engine/ui/graphic.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"

#include <vector>

namespace MyFramework {

class ViewImages : public engine::Component {
public:
    /// The easing rate per second, and the scale factor of the pop.
    static constexpr float speed = 8.0f;
    static constexpr float sdvig0 = 0.8f;
    /// A fade ends this close to its target.
    static constexpr float kCloseEnough = 0.01f;

    ViewImages() = default;
    /// A copy takes the settings; what it gathers and its fade start fresh.
    ViewImages(const ViewImages& other)
        : Component(other),
          rootObject(other.rootObject),
          rootImage(other.rootImage),
          rootAlpha(other.rootAlpha),
          needSave(other.needSave),
          onNeedSave(other.onNeedSave),
          clickSound(other.clickSound) {}

    /// The part that pops in scale (none: no pop); the backdrop and its alpha when fully shown.
    engine::Ref<engine::ui::RectTransform> rootObject;
    engine::Ref<engine::ui::Image> rootImage;
    float rootAlpha = 1.0f;
    /// Hiding also calls `onNeedSave`.
    bool needSave = false;
    /// What hiding does when `needSave` is set (the game stores the creature and its level).
    engine::Callback<> onNeedSave;
    /// The click of `Hide` (the game's button sound); nothing when empty.
    engine::Callback<> clickSound;

    void View();
    void Hide();

    /// Gathers the panel's images, texts and renderers; the images' own alphas are kept from the
    /// first time only. Renderers on an object that also has a gathered graphic are left out.
    void Init();
    /// One easing step from `a` towards `a0`, applied to the whole panel; answers the new alpha.
    float SetAlpha(float a, float a0);

    /// 0 (invisible) to 1 (fully shown), as last drawn.
    float Alpha() const { return alpha; }
    bool Fading() const { return setAlpha.Running(); }

private:
    struct Faded {
        engine::Ref<engine::ui::Graphic> graphic;
        float alpha0 = 1.0f;
    };

    /// Writes alpha `a` to everything and the pop's scale for a fade towards `a0`.
    void Apply(float a, float a0);
    engine::Task Fade(float a, float a0, bool deactivateAtEnd);

    std::vector<Faded> images;
    std::vector<engine::Ref<engine::ui::Text>> texts;
    std::vector<engine::Ref<engine::RendererComponent>> rends;
    bool init = false;
    float alpha = 1.0f;
    engine::TaskHandle setAlpha;
};

}  // namespace MyFramework

/*
 * Sets one opacity on a whole tree of graphics and animates it over frames. On and Off each
 * replace the running fade with a new coroutine, which computes the next alpha from Step and
 * passes it to SetAlpha once a frame until it is close enough to snap to its end value.
 */
#include "framework/ui-effects/alpha_panel.h"

#include "engine/scene/object.h"
#include "engine/scene/world.h"
#include "engine/ui/text.h"

#include <algorithm>

namespace MyFramework {

namespace {

void Collect(engine::Object& object, std::vector<engine::Ref<engine::ui::Graphic>>& images,
             std::vector<engine::Ref<engine::ui::Graphic>>& texts) {
    for (const auto& graphic : object.GetComponents<engine::ui::Graphic>()) {
        if (dynamic_cast<engine::ui::Text*>(graphic.TryGet()) != nullptr) texts.push_back(graphic);
        else images.push_back(graphic);
    }
    for (engine::Object* child : object.Children()) Collect(*child, images, texts);
}

}  // namespace

void SetColorAlpha::SetAlpha(float a) {
    // The tree is walked only once, so graphics added later are not affected. Destroyed ones are
    // skipped by the test in the loop below.
    if (!init) {
        Collect(GetObject(), images, texts);
        init = true;
    }
    c.a = a;
    for (const auto& list : {&images, &texts})
        for (const auto& graphic : *list)
            if (graphic) graphic->colour.a = a;
}

float AlphaControll::Step() const {
    const auto frame = static_cast<float>(GetWorld().Time().UnscaledDeltaTime());
    // The clamp stops a long frame from overshooting: from 0.125 s on, the step is 1 and the fade
    // ends at once.
    return std::clamp(frame * speed, 0.0f, 1.0f);
}

void AlphaControll::On() {
    // Two fades running together would overwrite each other's alpha.
    fade.Stop();
    fade = StartTask(FadeIn());
}

void AlphaControll::Off() {
    fade.Stop();
    fade = StartTask(FadeOut());
}

engine::Task AlphaControll::FadeIn() {
    SetColorAlpha* panel = volume.TryGet();
    if (panel == nullptr) co_return;
    panel->GetObject().SetActive(true);
    float alpha = 0.0f;
    while (true) {
        // At 60 frames a second the step is about 0.133, giving 0.133, then 0.249. The remainder
        // only shrinks by a fraction, hence the snap.
        alpha += (1.0f - alpha) * Step();
        if (1.0f - alpha <= kCloseEnough) alpha = 1.0f;
        if (SetColorAlpha* live = volume.TryGet()) live->SetAlpha(alpha);
        else co_return;
        if (alpha >= 1.0f) co_return;
        co_await engine::NextFrame();
    }
}

engine::Task AlphaControll::FadeOut() {
    SetColorAlpha* panel = volume.TryGet();
    if (panel == nullptr || !panel->GetObject().ActiveSelf()) {
        co_await engine::NextFrame();  // nothing shown: nothing to fade
        co_return;
    }
    float alpha = 1.0f;
    while (true) {
        alpha += (0.0f - alpha) * Step();
        // The panel may have been destroyed while the task was suspended, so it is looked up again
        // each frame.
        SetColorAlpha* live = volume.TryGet();
        if (live == nullptr) co_return;
        if (alpha <= kCloseEnough) {
            live->SetAlpha(0.0f);
            live->GetObject().SetActive(false);
            co_return;
        }
        live->SetAlpha(alpha);
        co_await engine::NextFrame();
    }
}

}  // namespace MyFramework

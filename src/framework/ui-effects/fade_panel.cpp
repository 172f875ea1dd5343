#include "framework/ui-effects/fade_panel.h"

#include "engine/render/material.h"
#include "engine/scene/object.h"
#include "engine/scene/world.h"

#include <algorithm>
#include <cmath>
#include <memory>

namespace MyFramework {

namespace {

void CollectGraphics(engine::Object& object, std::vector<engine::Ref<engine::ui::Graphic>>& into) {
    for (const auto& graphic : object.GetComponents<engine::ui::Graphic>()) into.push_back(graphic);
    for (engine::Object* child : object.Children()) CollectGraphics(*child, into);
}

void CollectRenderers(engine::Object& object, std::vector<engine::Ref<engine::RendererComponent>>& into) {
    if (object.GetComponents<engine::ui::Graphic>().empty())
        for (const auto& renderer : object.GetComponents<engine::RendererComponent>()) into.push_back(renderer);
    for (engine::Object* child : object.Children()) CollectRenderers(*child, into);
}

}  // namespace

void ViewImages::Init() {
    std::vector<engine::Ref<engine::ui::Graphic>> found;
    CollectGraphics(GetObject(), found);
    std::vector<Faded> gathered;
    texts.clear();
    for (const auto& graphic : found) {
        if (graphic == engine::Ref<engine::ui::Graphic>(rootImage)) continue;  // the backdrop has its own rule
        if (auto* text = dynamic_cast<engine::ui::Text*>(graphic.TryGet())) {
            texts.emplace_back(text);
            continue;
        }
        const auto known = std::find_if(images.begin(), images.end(), [&](const Faded& f) { return f.graphic == graphic; });
        // An image's own alpha is read once. One that joined the panel since (a row added) is
        // caught in the fade: its own alpha is what it shows, scaled back.
        if (known != images.end()) gathered.push_back(*known);
        else if (init && alpha > 0.0f && alpha < 1.0f) gathered.push_back({graphic, std::min(1.0f, graphic->colour.a / alpha)});
        else gathered.push_back({graphic, graphic->colour.a});
    }
    images = std::move(gathered);
    rends.clear();
    CollectRenderers(GetObject(), rends);
    // A renderer fades its own material, never one it shares with something outside the panel.
    for (const auto& renderer : rends)
        if (renderer->material && renderer->material.use_count() > 1)
            renderer->material = std::make_shared<engine::Material>(*renderer->material);
    init = true;
}

void ViewImages::Apply(float a, float a0) {
    alpha = a;
    for (const Faded& image : images)
        if (image.graphic) image.graphic->colour.a = a * image.alpha0;
    for (const auto& text : texts)
        if (text) text->colour.a = a;
    for (const auto& renderer : rends) {
        if (!renderer || !renderer->material) continue;
        if (auto colour = renderer->material->GetVector("_Color")) {
            colour->a = a;
            renderer->material->SetColour("_Color", *colour);
        }
    }
    if (rootImage) rootImage->colour.a = a * rootAlpha;
    if (rootObject) {
        const float scale = a0 > 0.5f ? (a + sdvig0) / (sdvig0 * a + 1.0f) : (sdvig0 * a + 1.0f) / (a + sdvig0);
        rootObject->GetObject().transform.SetLocalScale(glm::vec3(scale));
    }
}

float ViewImages::SetAlpha(float a, float a0) {
    // Unscaled time: the pause sets the time scale to 0.0001 and the editor to 0.
    const auto frame = static_cast<float>(GetWorld().Time().UnscaledDeltaTime());
    const float k = std::clamp(frame * speed, 0.0f, 1.0f);
    a += (a0 - a) * k;
    Apply(a, a0);
    return a;
}

void ViewImages::View() {
    setAlpha.Stop();
    engine::Object& panel = GetObject();
    if (!panel.ActiveSelf()) panel.SetActive(true);
    Init();
    Apply(0.0f, 0.0f);
    if (Running()) setAlpha = StartTask(Fade(0.0f, 1.0f, false));
    else Apply(1.0f, 1.0f);  // the panel sits under an inactive parent: nothing to watch fading
}

void ViewImages::Hide() {
    clickSound();
    setAlpha.Stop();
    Init();
    // Start from what the backdrop shows; without a backdrop (or with one of alpha 0 at full)
    // the alpha last drawn is the one to trust.
    float from = alpha;
    if (rootImage && rootAlpha > 0.0f) from = std::clamp(rootImage->colour.a / rootAlpha, 0.0f, 1.0f);
    if (needSave) onNeedSave();
    if (Running()) setAlpha = StartTask(Fade(from, 0.0f, true));
    else Apply(0.0f, 0.0f);
}

engine::Task ViewImages::Fade(float a, float a0, bool deactivateAtEnd) {
    co_await engine::NextFrame();
    Init();
    while (std::abs(a - a0) > kCloseEnough) {
        a = SetAlpha(a, a0);
        if (std::abs(a - a0) > kCloseEnough) co_await engine::NextFrame();
    }
    Apply(a0, a0);  // the last step lands on the target itself
    if (deactivateAtEnd) GetObject().SetActive(false);
}

}  // namespace MyFramework

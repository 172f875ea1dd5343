#include "framework/ui-effects/fade_panel.h"

#include "engine/scene/object.h"
#include "engine/scene/world.h"

#include <algorithm>
#include <cmath>

namespace MyFramework {

namespace {

/// Every graphic in the tree under (and on) `object`.
void CollectGraphics(engine::Object& object, std::vector<engine::Ref<engine::ui::Graphic>>& into) {
    for (const auto& graphic : object.GetComponents<engine::ui::Graphic>()) into.push_back(graphic);
    for (engine::Object* child : object.Children()) CollectGraphics(*child, into);
}

}  // namespace

void ViewImages::Gather() {
    std::vector<engine::Ref<engine::ui::Graphic>> found;
    CollectGraphics(GetObject(), found);
    // Graphics seen before keep the alpha they were built with; new ones (rows added since) join
    // with the alpha they have now, scaled back from the fade they are caught in.
    std::vector<Faded> gathered;
    gathered.reserve(found.size());
    for (const auto& graphic : found) {
        const auto known = std::find_if(graphics.begin(), graphics.end(), [&](const Faded& f) { return f.graphic == graphic; });
        if (known != graphics.end()) gathered.push_back(*known);
        else gathered.push_back({graphic, alpha > 0.0f && alpha < 1.0f ? graphic->colour.a / alpha : graphic->colour.a});
    }
    graphics = std::move(gathered);
}

void ViewImages::SetAlpha(float value) {
    alpha = std::clamp(value, 0.0f, 1.0f);
    for (const Faded& faded : graphics)
        if (faded.graphic) faded.graphic->colour.a = faded.fullAlpha * alpha;
}

void ViewImages::View() {
    fading.Stop();
    engine::Object& panel = GetObject();
    if (!panel.ActiveSelf()) panel.SetActive(true);
    Gather();
    SetAlpha(0.0f);
    if (Running()) fading = StartTask(Fade(1.0f, false));
    else SetAlpha(1.0f);  // the panel sits under an inactive parent: nothing to watch fading
}

void ViewImages::Hide() {
    clickSound();
    fading.Stop();
    Gather();
    if (needSave) onNeedSave();
    if (Running()) fading = StartTask(Fade(0.0f, true));
    else SetAlpha(0.0f);
}

engine::Task ViewImages::Fade(float target, bool deactivateAtEnd) {
    const float seconds = std::max(fadeSeconds, 1e-3f);
    while (alpha != target) {
        co_await engine::NextFrame();
        const float step = static_cast<float>(GetWorld().Time().UnscaledDeltaTime()) / seconds;
        SetAlpha(target > alpha ? std::min(target, alpha + step) : std::max(target, alpha - step));
    }
    if (deactivateAtEnd) GetObject().SetActive(false);
}

}  // namespace MyFramework

// The short-balance notice: shown at full opacity by Spawn::Nedost, faded out here.

#include "content/editor/parts_notice.h"

#include "content/ui/widget_builders.h"
#include "editor/parts/catalogue_preview.h"
#include "engine/scene/world.h"

#include <algorithm>

namespace vantrel::content::editor {

namespace {

/// Fades the notice out a while after it was last shown at full opacity.
class ShortBalanceFade : public engine::Component {
public:
    static constexpr float kHoldSeconds = 2.0f;
    static constexpr float kFadeSeconds = 0.6f;
    /// The panel's own opacity at full view.
    static constexpr float kPanelAlpha = 0.84f;
    /// Just below full, so a new notice is told from one being shown.
    static constexpr float kBelowFull = 0.999f;

    engine::Ref<engine::ui::Text> text;
    engine::Ref<engine::ui::Image> image;

    void OnFrame() override {
        if (!text || !image) return;
        // Nedost puts the notice at full opacity; each time it does, hold it, then fade.
        if (text->colour.a >= 1.0f) {
            shownFor = 0.0f;
            fading = true;
        }
        if (!fading) return;
        shownFor += float(GetWorld().Time().UnscaledDeltaTime());
        const float alpha = std::clamp(1.0f - (shownFor - kHoldSeconds) / kFadeSeconds, 0.0f, kBelowFull);
        text->colour.a = alpha;
        image->colour.a = alpha * kPanelAlpha;
        if (alpha <= 0.0f) fading = false;
    }

private:
    float shownFor = 0.0f;
    bool fading = false;
};

}  // namespace

void BuildShortBalanceNotice(engine::Object& canvas) {
    auto panel = Panel(canvas, "ShortBalance").Size(460, 64).Anchor({0.5f, 0.0f}).Pivot({0.5f, 0.0f}).At(0, 120);
    panel.Image().colour = theme::kPanel;
    panel.Image().colour.a = 0.0f;
    panel.Image().raycastTarget = false;
    auto label = Label(panel, "", "Text").Fill(theme::kSpacing).Style(theme::kBody).Colour(theme::kWarm);
    label.Text().alignment = engine::TextAlignment::Centre;
    label.Text().colour.a = 0.0f;
    auto& fade = panel.Object().AddComponent<ShortBalanceFade>();
    fade.text = engine::Ref<engine::ui::Text>(&label.Text());
    fade.image = engine::Ref<engine::ui::Image>(&panel.Image());
    vantrel::editor::Spawn::no0 = fade.text;
    vantrel::editor::Spawn::noi1 = fade.image;
}

}  // namespace vantrel::content::editor

#include "ui/hud/statistic_popup.h"

#include "creature/model/achievements.h"
#include "engine/scene/object.h"
#include "engine/scene/world.h"

namespace vantrel {

void StatisticPopup::FindPanel() {
    if (!obj) {
        if (engine::Ref<engine::Object> panel = GetWorld().Find("NewLevel"))
            obj = panel->GetComponent<engine::ui::RectTransform>();
    }
    if (!objT) {
        if (engine::Ref<engine::Object> text = GetWorld().Find("NewLevelText")) objT = text->GetComponent<engine::ui::Text>();
    }
}

/// Where the hidden panel rests: past the hand-over line, so the first announcement enters at
/// once instead of an empty panel rising to that line first.
constexpr float kRestingY = 800.0f;

void StatisticPopup::OnStart() {
    Statistic::Start();
    Statistic::PopupState().y = kRestingY;
    FindPanel();
    if (obj) obj->GetObject().SetActive(false);
}

void StatisticPopup::OnFrame() {
    Statistic::Popup& popup = Statistic::PopupState();
    if (!popup.enabled) return;
    Statistic::PopupStep(float(GetWorld().Time().DeltaTime()));
    if (!obj) return;
    engine::Object& panel = obj->GetObject();
    if (panel.ActiveSelf() != popup.visible) panel.SetActive(popup.visible);
    obj->anchoredPosition.y = popup.y;
    if (objT && objT->GetText() != popup.text) {
        objT->SetText(popup.text);
        FitText();
    }
}

void StatisticPopup::FitText() {
    engine::ui::Text& text = *objT;
    if (fullSize_ <= 0.0f) fullSize_ = text.fontSize;
    text.fontSize = fullSize_;
    const float room = text.GetObject().GetComponent<engine::ui::RectTransform>()->Rect().size.x;
    // A long announcement is set smaller until it fits its panel, down to half the size.
    while (room > 0.0f && text.fontSize > 0.5f * fullSize_ && text.PreferredWidth() > room) text.fontSize *= 0.95f;
}

}  // namespace vantrel

/*
 * Switches the boosters panel between two states, and `Show` sets every part from the flag it is
 * given, so repeating a state changes nothing. Parts not set in the scene are skipped one by one.
 */
#include "ui/hud/forces_view.h"

#include "engine/scene/object.h"
#include "framework/core/game_constants.h"
#include "framework/text/xml_io.h"

namespace vantrel {
namespace {

/// Turns a sprite half round (or back) by swapping the corners it is read from.
void TurnOver(engine::ui::Image& icon, bool turned) {
    glm::vec4& uv = icon.sprite.uvRect;
    // A sprite counts as turned when its left edge lies right of its right edge, so the swap
    // happens only on a change: {0, 0, 1, 1} becomes {1, 1, 0, 0} once, and a second call leaves
    // it.
    if ((uv.x > uv.z) != turned) uv = {uv.z, uv.w, uv.x, uv.y};
}

}  // namespace

void ForcesView::Chat() {
    MyFramework::GameConstants::PlayPressButtonSound();
    Show(!off);
}

void ForcesView::Show(bool hidden) {
    off = hidden;
    const engine::ui::RectTransform* place = (hidden ? trOff : trOn).TryGet();
    if (engine::ui::RectTransform* panel = tr.TryGet(); panel && place) panel->anchoredPosition = place->anchoredPosition;
    if (engine::ui::Image* icon = arrow.TryGet()) TurnOver(*icon, hidden);
    if (auto own = GetObject().GetComponent<engine::ui::RectTransform>()) own->anchoredPosition.x = hidden ? xOff : xOn;
    if (engine::ui::Text* label = t.TryGet())
        label->SetText(MyFramework::XmlIO::ReadString("texts", hidden ? kShowKey : kHideKey, "text"));
    if (engine::ui::RectTransform* content = scaleObject.TryGet())
        content->GetObject().transform.SetLocalScale(hidden ? glm::vec3(0.0f) : glm::vec3(1.0f));
}

}  // namespace vantrel

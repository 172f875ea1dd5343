/*
 * Walks the texts under a root, inactive ones included, and picks the box each must fit: its own,
 * or its parent's when it is stretched over it. A filled text has its font shrunk in steps, and a
 * box that is still too low then grows. An empty one is measured with a sample line instead.
 */
#include "content/editor/panels_fit.h"

#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"

#include <algorithm>

namespace vantrel::content::editor {
namespace {

/// Below this a text is no longer comfortable to read at 1280 x 720.
constexpr float kLeastFontSize = 13.0f;

}  // namespace

void FitTexts(engine::Object& root) {
    for (const engine::Ref<engine::ui::Text>& text : root.GetComponentsInChildren<engine::ui::Text>(true)) {
        engine::Ref<engine::ui::RectTransform> rect = text->GetObject().GetComponent<engine::ui::RectTransform>();
        if (!rect) continue;
        glm::vec2 stretched{0.0f};
        // Points at the live sizeDelta, so growing the box changes the layout; for a stretched
        // label it is redirected to a local copy and the growth is dropped.
        glm::vec2* sized = &rect->sizeDelta;
        if (rect->anchorMin == glm::vec2(0.0f) && rect->anchorMax == glm::vec2(1.0f)) {
            // A label that fills its parent (a button's): measured against the parent's box.
            const engine::Object* parent = text->GetObject().Parent();
            engine::Ref<engine::ui::RectTransform> outer = parent ? parent->GetComponent<engine::ui::RectTransform>() : nullptr;
            if (!outer || outer->anchorMin != outer->anchorMax) continue;
            // Under full stretch sizeDelta is an inset: a parent 200 wide with a label of -16
            // gives 184.
            stretched = outer->sizeDelta + rect->sizeDelta;
            sized = &stretched;
        } else if (rect->anchorMin != rect->anchorMax) {
            continue;
        }
        glm::vec2& box = *sized;
        if (text->GetText().empty()) {
            // Filled later: room for one line of its size.
            text->SetText("Ag");
            box.y = std::max(box.y, text->PreferredHeight(box.x > 0 ? box.x : 1000.0f) + 1.0f);
            text->SetText("");
            continue;
        }
        for (int step = 0; step < 8 && text->fontSize > kLeastFontSize; ++step) {
            const float over = text->wrap ? text->PreferredHeight(box.x) / std::max(box.y, 1.0f)
                                          : text->PreferredWidth() / std::max(box.x, 1.0f);
            if (over <= 1.0f) break;
            // Size 20 at 1.25 times the width becomes 16; the 1.05 floor keeps a tiny overshoot
            // from shrinking the font too slowly for eight steps.
            text->fontSize = std::max(kLeastFontSize, text->fontSize / std::max(over, 1.05f));
        }
        box.y = std::max(box.y, text->PreferredHeight(box.x) + 1.0f);
    }
}

}  // namespace vantrel::content::editor

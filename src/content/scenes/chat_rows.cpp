#include "content/scenes/chat_rows.h"

#include <algorithm>

#include "content/ui/theme.h"
#include "content/ui/widget_builders.h"
#include "engine/scene/component.h"
#include "engine/ui/button.h"

namespace vantrel::content {
namespace {

/// One row of a chat: a tap hands its index to the window that drew it.
class ChatRowPress : public engine::Component {
public:
    std::size_t row = 0;
    std::function<void(std::size_t)> press;
    void Press() {
        if (press) press(row);
    }
};

}  // namespace

void ShowChatRows(engine::ui::ScrollView& scroll, const multiplayer::Chat& chat, const ChatRowsLayout& layout,
                  const std::function<void(std::size_t)>& press) {
    ClearContent(scroll);
    engine::Object& content = scroll.content->GetObject();
    float y = 0.0f;
    const auto& rows = chat.Rows();
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const auto& row = rows[i];
        if (!row.shown) continue;
        // Names and lines come from players: plain text, never markup.
        auto label = Label(content, row.text, "ChatRow").Style(theme::kCaption).Rich(false).Align(engine::TextAlignment::Left);
        label.Colour({row.color[0], row.color[1], row.color[2], row.muted ? 0.6f : 1.0f});
        label.Rect().SetAnchors({0, 1}, {1, 1});
        label.Rect().pivot = {0.5f, 1.0f};
        // A long line wraps: its row is as tall as its text.
        const float height = std::max(layout.rowHeight,
                                      label.Text().PreferredHeight(layout.rowsWidth - 2.0f * layout.gap) + 4.0f);
        label.Rect().sizeDelta = {-2.0f * layout.gap, height};
        label.Rect().anchoredPosition = {0.0f, -y};
        if (!row.userId.empty()) {
            // A player's row takes taps (a text alone lets them through).
            label.Text().raycastTarget = true;
            auto& button = label.Object().AddComponent<engine::ui::Button>();
            auto& tap = label.Object().AddComponent<ChatRowPress>();
            tap.row = i;
            tap.press = press;
            button.AddListener(engine::Callback<>(engine::Ref<ChatRowPress>(tap), &ChatRowPress::Press));
        }
        y += height;
    }
    scroll.content->sizeDelta.y = y;
    scroll.SetNormalisedPositionWithoutNotify({0.0f, 0.0f});
}

}  // namespace vantrel::content

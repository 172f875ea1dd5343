#pragma once
/// The rows of a chat in a scroll list, as the lobby and the match show them. Main thread.

#include <cstddef>
#include <functional>

#include "engine/ui/scroll_view.h"
#include "multiplayer/chat/chat_window.h"

namespace vantrel::content {

/// How the rows of one chat window are laid out.
struct ChatRowsLayout {
    /// The least height of a row; a long line wraps and its row grows to fit.
    float rowHeight = 0.0f;
    /// The width of the list, and the margin each row keeps on either side.
    float rowsWidth = 0.0f;
    float gap = 0.0f;
};

/// Fills `scroll` anew with the shown rows of `chat`, each in its colour (faded when its sender is
/// muted), and scrolls to the newest. A player's row takes taps, which call `press` with the row's
/// index in `chat.Rows()`; a system line takes none.
void ShowChatRows(engine::ui::ScrollView& scroll, const multiplayer::Chat& chat, const ChatRowsLayout& layout,
                  const std::function<void(std::size_t)>& press);

}  // namespace vantrel::content

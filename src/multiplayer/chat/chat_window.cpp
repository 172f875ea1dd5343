/*
 * Each row keeps its full nickname and message, and what is drawn is derived from them together
 * with the mute list, so unmuting brings the text back. Adding a row and toggling a mute share one
 * redraw step, which must be told whether the row above has the same sender. Clearing drops the
 * mutes along with the rows.
 */
#include "multiplayer/chat/chat_window.h"

#include <algorithm>

#include "creature/model/creature_record.h"

namespace vantrel::multiplayer {

bool Chat::IsMute(const std::vector<std::uint8_t>& userId) const {
    return std::ranges::find(muteUsers_, userId) != muteUsers_.end();
}

void Chat::Redraw(Row& row, bool previousSameSender) const {
    row.muted = !row.userId.empty() && IsMute(row.userId);
    const std::string prefix = row.nickname.empty() ? std::string() : std::string(prevNick) + row.nickname + " : ";
    row.text = prefix + (row.muted ? std::string("***") : row.message);
    row.shown = !(row.muted && previousSameSender);
    row.icon = row.shown && !row.nickname.empty();
}

const Chat::Row& Chat::Add(const std::string& nickName, const std::string& message, const std::array<float, 4>& color,
                           const std::vector<std::uint8_t>& userId) {
    Row row;
    row.userId = userId;
    row.nickname = Creature::CorrectText(nickName);
    row.message = Creature::CorrectText(message);
    row.color = color;
    const bool consecutive = !rows_.empty() && rows_.back().userId == userId;
    // Runs before the push, while `rows_.back()` is still the row above. The reference returned
    // below holds only until `rows_` next changes.
    Redraw(row, consecutive);
    rows_.push_back(std::move(row));
    if (rows_.size() > kMaxRows) rows_.erase(rows_.begin());
    lastSendUserId_ = userId;
    return rows_.back();
}

void Chat::ClickToMute(const std::vector<std::uint8_t>& userId) {
    if (userId.empty()) return;
    if (IsMute(userId)) {
        std::erase(muteUsers_, userId);
    } else {
        muteUsers_.push_back(userId);
    }
    // Points into `rows_`, which keeps its size during the loop. Of three adjacent rows by a muted
    // sender, the first shows "***" and the other two are hidden.
    const std::vector<std::uint8_t>* previous = nullptr;
    for (auto& row : rows_) {
        if (row.userId == userId) Redraw(row, previous != nullptr && *previous == userId);
        previous = &row.userId;
    }
}

void Chat::Clear() {
    rows_.clear();
    muteUsers_.clear();
    lastSendUserId_.clear();
}

bool Chat::IsCodeWord(const std::string& line) {
    return std::ranges::any_of(allCodes, [&](const char* word) { return line == word; });
}

}  // namespace vantrel::multiplayer

#pragma once
/// `Chat`: what one chat window shows (the lobby's or a match's): at most 50 rows, newest last,
/// each a sender's line or a system line. The player may mute a sender by user id: the sender's
/// rows then read "***" and a run of the sender's rows collapses into its first. Plain data the
/// screen draws (a row's text is plain, never markup); main thread.

#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace vantrel::multiplayer {

class Chat {
public:
    static constexpr std::size_t kMaxRows = 50;
    /// The indent before a nickname.
    static constexpr const char* prevNick = "     ";
    /// The code words that open the code panel instead of being sent (lobby only).
    static constexpr std::array<const char*, 8> allCodes = {"-code",  "-color", "-dna",   "-prem",
                                                            "-party", "-cheat", "-total", "-moderator"};

    struct Row {
        std::vector<std::uint8_t> userId;
        std::string nickname;
        std::string message;
        std::array<float, 4> color{1, 1, 1, 1};
        /// What the row shows now, and whether it shows at all (a collapsed muted row does not).
        std::string text;
        bool shown = true;
        bool icon = false;
        bool muted = false;
    };

    /// Adds a row and answers it; the oldest row goes past 50.
    const Row& Add(const std::string& nickName, const std::string& message, const std::array<float, 4>& color,
                   const std::vector<std::uint8_t>& userId);
    /// Mutes or unmutes a sender (a row without a sender or nickname cannot be muted).
    void ClickToMute(const std::vector<std::uint8_t>& userId);
    bool IsMute(const std::vector<std::uint8_t>& userId) const;
    void Clear();
    /// Whether a typed line is a bare code word (which opens the code panel).
    static bool IsCodeWord(const std::string& line);

    const std::vector<Row>& Rows() const { return rows_; }

private:
    void Redraw(Row& row, bool previousSameSender) const;

    std::vector<Row> rows_;
    std::vector<std::vector<std::uint8_t>> muteUsers_;
    std::vector<std::uint8_t> lastSendUserId_;
};

}  // namespace vantrel::multiplayer

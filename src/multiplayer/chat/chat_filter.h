#pragma once
/// `ChatFilter`: the server's checks on the lines players type. Spam windows count one user's
/// lines over a minute, a quarter hour and an hour (tighter windows for lines of 100 characters or
/// more); a line repeated by the same user within 30 s is refused; a run of one character is cut
/// to four (letters compared without regard to case); lines and nicknames have a length cap.
/// Times are seconds of the server's clock (any steady clock). A check costs the sender's own
/// entries, not the whole lobby's. One filter per server, shared by every chat object of it;
/// main thread.

#include <array>
#include <cstdint>
#include <deque>
#include <map>
#include <span>
#include <string>
#include <vector>

namespace vantrel::multiplayer {

class ChatFilter {
public:
    /// Characters (not bytes) a line and a nickname may have.
    static constexpr std::size_t kMaxLineChars = 250;
    static constexpr std::size_t kMaxNickChars = 20;
    /// From this length a line also counts in the windows of long lines.
    static constexpr std::size_t kLongLineChars = 100;
    /// The same line from the same user within this many seconds is refused.
    static constexpr float kRepeatSeconds = 30;

    enum class Verdict : std::uint8_t { Allowed, Empty, TooLong, TooFast, Repeated };

    ChatFilter();

    /// Every check on a line as typed (before the repeated-letter cut). An allowed line has been
    /// counted in the windows and remembered for the repeat test.
    Verdict Check(std::span<const std::uint8_t> userId, const std::string& line, float now);
    /// The spam windows alone: every window that applies is consulted and records the line when it
    /// allows it, even when another refuses; the line passes only when all of them allow it.
    bool SpamControll(std::size_t messageLength, std::span<const std::uint8_t> userId, float now);

    /// The text with every character after the fourth of a run of one character removed.
    static std::string DublicateControll(const std::string& text);
    /// Characters (code points) of UTF-8 text; a stray byte counts as one.
    static std::size_t Characters(const std::string& text);
    /// The text cut to at most `max` characters, never inside a character.
    static std::string CutToCharacters(const std::string& text, std::size_t max);

private:
    /// A window keeps, for each user, the times (oldest first) at which that user's entries expire.
    struct Window {
        float seconds = 0;
        std::size_t maxCount = 0;
        std::map<std::vector<std::uint8_t>, std::deque<float>> entries;
        std::size_t checks = 0;
    };
    static bool Consult(Window& window, std::span<const std::uint8_t> userId, float now);

    std::array<Window, 3> every_;
    std::array<Window, 4> long_;
    struct LastLine {
        std::string text;
        float time = 0;
    };
    std::map<std::vector<std::uint8_t>, LastLine> last_;
};

}  // namespace vantrel::multiplayer

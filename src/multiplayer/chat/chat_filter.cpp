/*
 * Judges chat lines by content and rate, and trims text by whole UTF-8 characters. Check runs its
 * tests in a fixed order, blank, too long, repeated, too fast, so that lines refused by the first
 * three use up none of the sender's allowance. SpamControll books a line in the sliding windows
 * through Consult, and last_ remembers a sender's last allowed line. The text helpers work on the
 * pieces from Split.
 */
#include "multiplayer/chat/chat_filter.h"

#include <algorithm>

namespace vantrel::multiplayer {
namespace {

// The length of the UTF-8 sequence that starts with `lead` (1 for a stray byte).
std::size_t SequenceLength(unsigned char lead) {
    if (lead >= 0xF0 && lead <= 0xF4) return 4;
    if (lead >= 0xE0) return lead <= 0xEF ? 3 : 1;
    // 0xC0 and 0xC1 could only start overlong forms of ASCII, so they count as stray bytes.
    if (lead >= 0xC2) return 2;
    return 1;
}

// Splits text into its characters, each as its bytes; a sequence cut short stands as single bytes.
std::vector<std::string> Split(const std::string& text) {
    std::vector<std::string> out;
    std::size_t i = 0;
    while (i < text.size()) {
        std::size_t n = SequenceLength(static_cast<unsigned char>(text[i]));
        if (i + n > text.size()) n = 1;
        for (std::size_t k = 1; k < n; ++k) {
            if ((static_cast<unsigned char>(text[i + k]) & 0xC0) != 0x80) {
                n = 1;
                break;
            }
        }
        // Every byte lands in exactly one piece, broken sequences included, so joining the pieces
        // gives back the text.
        out.push_back(text.substr(i, n));
        i += n;
    }
    return out;
}

// One character folded to lower case: Latin and Cyrillic letters; others stay as they are.
std::string Folded(const std::string& c) {
    if (c.size() == 1 && c[0] >= 'A' && c[0] <= 'Z') return std::string(1, static_cast<char>(c[0] - 'A' + 'a'));
    if (c.size() == 2) {
        // Decodes the code point. Ё, bytes D0 81, is 0x401; adding 0x50 gives 0x451, written back
        // as D1 91.
        const unsigned code = ((static_cast<unsigned char>(c[0]) & 0x1Fu) << 6) | (static_cast<unsigned char>(c[1]) & 0x3Fu);
        unsigned lower = code;
        const bool cyrillic = code >= 0x410 && code <= 0x42F;             // А..Я
        const bool latin = code >= 0xC0 && code <= 0xDE && code != 0xD7;  // À..Þ
        if (cyrillic || latin) lower = code + 0x20;
        else if (code >= 0x400 && code <= 0x40F) lower = code + 0x50;  // Ѐ..Џ, Ё among them
        if (lower != code) {
            std::string out(2, '\0');
            out[0] = static_cast<char>(0xC0 | (lower >> 6));
            out[1] = static_cast<char>(0x80 | (lower & 0x3F));
            return out;
        }
    }
    return c;
}

}  // namespace

ChatFilter::ChatFilter() {
    every_ = {Window{60, 6, {}, 0}, Window{900, 60, {}, 0}, Window{3600, 180, {}, 0}};
    long_ = {Window{60, 3, {}, 0}, Window{180, 6, {}, 0}, Window{900, 18, {}, 0}, Window{3600, 36, {}, 0}};
}

// Entries hold expiry times, oldest first, as each is now plus the same span. With seconds 60 and
// maxCount 2, lines at 0 and 10 store 60 and 70; one at 30 is refused and not stored, one at 61
// drops the 60 and passes.
bool ChatFilter::Consult(Window& window, std::span<const std::uint8_t> userId, float now) {
    // Now and then the users whose entries have all expired leave the window.
    if (++window.checks % 4096 == 0) {
        // The last time is the latest, so once it has passed the user's whole queue has expired.
        std::erase_if(window.entries, [now](const auto& user) { return user.second.empty() || user.second.back() < now; });
    }
    auto& times = window.entries[std::vector<std::uint8_t>(userId.begin(), userId.end())];
    while (!times.empty() && times.front() < now) times.pop_front();
    if (times.size() >= window.maxCount) return false;
    times.push_back(now + window.seconds);
    return true;
}

bool ChatFilter::SpamControll(std::size_t messageLength, std::span<const std::uint8_t> userId, float now) {
    bool allowed = true;
    // Consult stands left of && so that each window is asked, and books the line if it has room,
    // even after another refused.
    for (auto& window : every_) allowed = Consult(window, userId, now) && allowed;
    if (messageLength >= kLongLineChars) {
        for (auto& window : long_) allowed = Consult(window, userId, now) && allowed;
    }
    return allowed;
}

ChatFilter::Verdict ChatFilter::Check(std::span<const std::uint8_t> userId, const std::string& line, float now) {
    const std::size_t length = Characters(line);
    if (std::ranges::all_of(line, [](char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; })) return Verdict::Empty;
    if (length > kMaxLineChars) return Verdict::TooLong;
    const std::vector<std::uint8_t> key(userId.begin(), userId.end());
    // Entries this old can no longer yield Repeated, so dropping them changes no verdict.
    if (last_.size() > 4096) std::erase_if(last_, [now](const auto& entry) { return now - entry.second.time > kRepeatSeconds; });
    if (auto found = last_.find(key);
        found != last_.end() && found->second.text == line && now - found->second.time <= kRepeatSeconds)
        return Verdict::Repeated;
    if (!SpamControll(length, userId, now)) return Verdict::TooFast;
    // Stored for allowed lines only, so a refused repeat does not extend the waiting time.
    last_[key] = {line, now};
    return Verdict::Allowed;
}

// Keeps the first four characters of a run. Runs are compared in folded form but written as typed:
// AaaaaA! becomes Aaaa!.
std::string ChatFilter::DublicateControll(const std::string& text) {
    std::string out;
    std::string run;
    int inRun = 0;
    for (const auto& c : Split(text)) {
        const std::string folded = Folded(c);
        if (folded == run) {
            ++inRun;
        } else {
            run = folded;
            inRun = 1;
        }
        if (inRun <= 4) out += c;
    }
    return out;
}

std::size_t ChatFilter::Characters(const std::string& text) { return Split(text).size(); }

std::string ChatFilter::CutToCharacters(const std::string& text, std::size_t max) {
    std::string out;
    std::size_t n = 0;
    for (const auto& c : Split(text)) {
        if (n++ == max) break;
        out += c;
    }
    return out;
}

}  // namespace vantrel::multiplayer

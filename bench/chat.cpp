// chat_lines_per_s: lines a second through the lobby server's chat filter (spam windows, the
// repeated-line window and the repeated-letter cut) from 1,000 senders taking turns, each line
// its own text, at the pace of a busy lobby (every sender within its windows).
#include "figures.h"

#include <string>
#include <vector>

#include "multiplayer/chat/chat_filter.h"

namespace {

constexpr int kSenders = 1000;
constexpr int kLines = 200000;

}  // namespace

VANTREL_FIGURE(chat_lines_per_s) {
    vantrel::multiplayer::ChatFilter filter;
    std::vector<std::vector<std::uint8_t>> senders;
    for (int i = 0; i < kSenders; ++i) senders.push_back({'u', static_cast<std::uint8_t>(i), static_cast<std::uint8_t>(i >> 8)});
    std::size_t allowed = 0;
    int line = 0;
    const double ms = bench::MillisecondsPerCall(kLines, [&] {
        const int who = line % kSenders;
        // Each sender speaks every 1,000 lines: 15 s of the filter's clock apart.
        const float now = static_cast<float>(line) * 0.015f;
        const std::string text = "hello from the reef number " + std::to_string(line) + " yaaaaaaay";
        if (filter.Check(senders[static_cast<std::size_t>(who)], text, now) ==
            vantrel::multiplayer::ChatFilter::Verdict::Allowed) {
            allowed += vantrel::multiplayer::ChatFilter::DublicateControll(text).size() > 0 ? 1 : 0;
        }
        ++line;
    });
    return allowed == 0 ? 0.0 : 1000.0 / ms;
}

// The lobby server's chat filter (spam windows, the repeated-line window, the repeated-letter
// cut) under 1,000 senders writing long lines (100 characters or more, each its own text) for
// an hour of the filter's clock. A long line counts against 3 a minute, 6 in 3 minutes, 18 in
// 15 minutes and 36 an hour of its sender, so 1,000 senders can keep up at most
// 36 x 1,000 / 3,600 = 10 lines a second.
// chat_lines_per_s: lines a second the filter lets through to the lobby when every sender
//   writes a line every 50 s, twice what an hour admits.
// chat_flood_lines_per_s: the same when every sender writes a line every second: a window
//   records what it allows even while another refuses, so a flood uses up its hour early.
// chat_filter_checks_per_s: lines the filter judges a second of real time, in the flood.
#include "figures.h"

#include <string>
#include <vector>

#include "multiplayer/chat/chat_filter.h"

namespace {

using vantrel::multiplayer::ChatFilter;

constexpr int kSenders = 1000;
constexpr int kSeconds = 3600;

struct Chatter {
    std::size_t checks = 0;
    std::size_t allowed = 0;
};

/// Every sender writes a line every `interval` seconds, the senders spread evenly over it.
Chatter Run(int interval) {
    ChatFilter filter;
    std::vector<std::vector<std::uint8_t>> senders;
    for (int i = 0; i < kSenders; ++i) senders.push_back({'u', static_cast<std::uint8_t>(i), static_cast<std::uint8_t>(i >> 8)});
    const std::string padding(100, 'w');
    Chatter chatter;
    const int steps = kSeconds * kSenders / interval;
    for (int step = 0; step < steps; ++step) {
        const int who = step % kSenders;
        const float now = static_cast<float>(step) * static_cast<float>(interval) / static_cast<float>(kSenders);
        const std::string text = "reef " + std::to_string(step) + " " + padding;
        ++chatter.checks;
        if (filter.Check(senders[static_cast<std::size_t>(who)], text, now) == ChatFilter::Verdict::Allowed &&
            !ChatFilter::DublicateControll(text).empty())
            ++chatter.allowed;
    }
    return chatter;
}

}  // namespace

VANTREL_FIGURE(chat_lines_per_s) { return static_cast<double>(Run(50).allowed) / kSeconds; }

VANTREL_FIGURE(chat_flood_lines_per_s) { return static_cast<double>(Run(1).allowed) / kSeconds; }

VANTREL_FIGURE(chat_filter_checks_per_s) {
    Chatter chatter;
    const double ms = bench::MillisecondsPerCall(1, [&] { chatter = Run(1); });
    return ms <= 0.0 ? 0.0 : static_cast<double>(chatter.checks) * 1000.0 / ms;
}

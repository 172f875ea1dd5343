/*
 * Premium answers are worked out from the store on each call, and nothing is kept here. Running
 * time and the mark on the player are separate grounds for premium, and the nickname colour needs
 * one of them besides its own switch.
 */
#include "server/store/premium.h"

#include <algorithm>
#include <charconv>
#include <limits>

namespace server {

namespace {
constexpr std::int64_t kHour = 3600;
}

bool IsPremium(ServerStore& store, ByteView userId, std::int64_t now) {
    if (userId.empty()) return false;
    if (auto player = store.GetPlayer(userId); player && player->Has(kPremium)) return true;
    return PremiumHoursLeft(store, userId, now) > 0;
}

std::int32_t PremiumHoursLeft(ServerStore& store, ByteView userId, std::int64_t now) {
    if (userId.empty()) return 0;
    const auto premium = store.GetPremium(userId);
    if (!premium || premium->until <= now) return 0;
    // Rounds up: 1 second left gives (1 + 3599) / 3600 = 1 hour, 3601 seconds give 2. `IsPremium`
    // needs this, since rounding down would end premium an hour early.
    return static_cast<std::int32_t>(
        std::min<std::int64_t>((premium->until - now + kHour - 1) / kHour, std::numeric_limits<std::int32_t>::max()));
}

std::vector<float> NickColour(ServerStore* store, ByteView userId, std::int64_t now) {
    const auto white = [] { return std::vector<float>{1, 1, 1}; };
    if (store == nullptr || userId.empty()) return white();
    const auto premium = store->GetPremium(userId);
    if (!premium || !premium->colorOn || premium->color.empty() || !IsPremium(*store, userId, now)) return white();
    const auto colour = ParseHtmlColour(premium->color);
    return colour ? std::vector<float>{(*colour)[0], (*colour)[1], (*colour)[2]} : white();
}

std::optional<std::array<float, 3>> ParseHtmlColour(std::string_view text) {
    if (!text.empty() && text.front() == '#') text.remove_prefix(1);
    if (text.size() != 6) return std::nullopt;
    std::array<float, 3> colour{};
    for (std::size_t i = 0; i < 3; ++i) {
        unsigned value = 0;
        const char* first = text.data() + 2 * i;
        const auto [end, error] = std::from_chars(first, first + 2, value, 16);
        // `from_chars` stops without an error at the first character that is no hex digit, so "1G"
        // reads as 1 and only the `end` check refuses it.
        if (error != std::errc{} || end != first + 2) return std::nullopt;
        colour[i] = static_cast<float>(value) / 255.0f;
    }
    return colour;
}

}  // namespace server

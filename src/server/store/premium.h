#pragma once
/// Premium on the server's record: a player is premium while marked so (`kPremium`) or while
/// premium time runs; premium players may show their chat nickname in a colour of their own.

#include <array>
#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

#include "server/store/server_store.h"

namespace server {

bool IsPremium(ServerStore& store, ByteView userId, std::int64_t now);
/// Whole hours of premium time left (a started hour counts), 0 when none runs.
std::int32_t PremiumHoursLeft(ServerStore& store, ByteView userId, std::int64_t now);
/// The colour a chat line of this player shows its nickname in (red, green, blue): white, or a
/// premium player's chosen colour while it is on.
std::vector<float> NickColour(ServerStore* store, ByteView userId, std::int64_t now);
/// "#D01414" or "39CEE3" as red, green, blue in [0, 1]; none for anything else.
std::optional<std::array<float, 3>> ParseHtmlColour(std::string_view text);

}  // namespace server

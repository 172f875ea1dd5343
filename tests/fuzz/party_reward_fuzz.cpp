// The prize record and the "-reward" order: any bytes read as a record or are refused, any line
// parses or is refused, and what parses is written back to the same prize.
#include "multiplayer/lobby/reward_order.h"
#include "multiplayer/lobby/room_records.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <span>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using vantrel::multiplayer::NetworkConstants;
    const std::span<const std::uint8_t> bytes(data, size);
    std::size_t offset = 0;
    if (auto reward = NetworkConstants::PartyReward::FromBytes(bytes, offset)) {
        if (offset > size) std::abort();
        const auto again = reward->ToBytes();
        if (again.size() != offset || !std::equal(again.begin(), again.end(), bytes.begin())) std::abort();
    }
    const std::string_view line(reinterpret_cast<const char*>(data), size);
    if (auto order = vantrel::multiplayer::ParseRewardLine(line)) {
        if (order->owner.empty() || order->owner.size() > 256) std::abort();
    }
    return 0;
}

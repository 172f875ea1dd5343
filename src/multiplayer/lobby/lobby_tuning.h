#pragma once
/// The tuning package of the lobby: 22 float values the lobby server sends each client with its
/// lobby object (balance values of the creature check and the abilities, and one extra lobby
/// address), read and checked here, and applied to the game's settings record when they differ
/// from what it holds. Main thread.

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "storage/saves/settings_record.h"

namespace vantrel::multiplayer {

struct LobbyTuning {
    static constexpr std::size_t kValues = 22;

    ServerTunedValues values;
    /// The three effect caps a client shows for one creature (applied at once, never stored).
    std::int32_t poisonEffects = 0;
    std::int32_t dischargeEffects = 0;
    std::int32_t passiveEffects = 0;
    /// The extra lobby address and its slot; empty when the package names none (or a bad one).
    std::string address;
    std::int32_t slot = 0;

    /// Reads a package: exactly 22 finite values, integers rounded half to even after clamping to
    /// their range; an address of four octets 0-255 whose first is not 0. Anything else: none.
    static std::optional<LobbyTuning> Read(std::span<const float> data);
    /// The server's package: the game's own values, and the extra address when one is given.
    static std::vector<float> Write(const ServerTunedValues& values, std::int32_t poisonEffects, std::int32_t dischargeEffects,
                                    std::int32_t passiveEffects, const std::string& address, std::int32_t slot);
    /// The values the game runs with now (settings record and effect caps).
    static LobbyTuning Current();
    /// Applies a received package: the effect caps at once; the rest, with the address appended to
    /// the ping list, stored when anything differs or the address is new. Answers whether it stored.
    static bool Apply(const LobbyTuning& tuning);
};

}  // namespace vantrel::multiplayer

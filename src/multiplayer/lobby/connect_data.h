#pragma once
/// The connect data of a lobby or room session: the install's user id and its secret, a random
/// 256-bit value kept beside the id. The server registers an unknown id with the secret it first
/// presents and from then on refuses that id without it, so that no player can act as another.
/// The wire is not enciphered: the secret does not stop an eavesdropper on the path.
///
/// Layout: [uint8 n][n bytes user id][32 bytes secret]. Plain data; any thread.

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

namespace vantrel::multiplayer {

struct ConnectData {
    static constexpr std::size_t kSecretBytes = 32;

    std::vector<std::uint8_t> userId;
    std::array<std::uint8_t, kSecretBytes> secret{};

    std::vector<std::uint8_t> ToBytes() const;
    /// Absent unless the bytes are exactly that layout with a non-empty id.
    static std::optional<ConnectData> FromBytes(std::span<const std::uint8_t> bytes);
};

}  // namespace vantrel::multiplayer

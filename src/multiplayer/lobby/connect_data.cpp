/*
 * Writes and reads the connect data, refusing on reading whatever does not fit the layout exactly.
 */
#include "multiplayer/lobby/connect_data.h"

#include <algorithm>

namespace vantrel::multiplayer {

std::vector<std::uint8_t> ConnectData::ToBytes() const {
    // The length travels in one byte, so a longer id is cut to 255 bytes.
    const std::size_t n = std::min<std::size_t>(userId.size(), 255);
    std::vector<std::uint8_t> bytes;
    bytes.reserve(1 + n + kSecretBytes);
    bytes.push_back(static_cast<std::uint8_t>(n));
    bytes.insert(bytes.end(), userId.begin(), userId.begin() + static_cast<std::ptrdiff_t>(n));
    bytes.insert(bytes.end(), secret.begin(), secret.end());
    return bytes;
}

std::optional<ConnectData> ConnectData::FromBytes(std::span<const std::uint8_t> bytes) {
    if (bytes.empty()) return std::nullopt;
    const std::size_t n = bytes[0];
    // A 5-byte id needs exactly 1 + 5 + 32 = 38 bytes. An empty id, which `ToBytes` would write,
    // is refused here.
    if (n == 0 || bytes.size() != 1 + n + kSecretBytes) return std::nullopt;
    ConnectData data;
    data.userId.assign(bytes.begin() + 1, bytes.begin() + static_cast<std::ptrdiff_t>(1 + n));
    std::copy(bytes.begin() + static_cast<std::ptrdiff_t>(1 + n), bytes.end(), data.secret.begin());
    return data;
}

}  // namespace vantrel::multiplayer

/*
 * Undoes the length-based shift modulo 256; for 8 bytes the shift is (56 + 3) mod 23 + 1 = 14.
 */
#include "storage/prefs/obfuscated_keys.h"

namespace MyFramework {

std::string Decode(std::span<const std::uint8_t> bytes0) {
    const std::uint8_t shift = ObfuscatedKeyRule::ShiftFor(bytes0.size());
    std::string text(bytes0.size(), '\0');
    for (std::size_t i = 0; i < bytes0.size(); ++i) text[i] = static_cast<char>(static_cast<std::uint8_t>(bytes0[i] - shift));
    return text;
}

}  // namespace MyFramework

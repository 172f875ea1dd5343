#pragma once
/// The eighteen int values of document 0 whose key names are not kept in plain text in the
/// program. Each field holds its key name shifted byte by byte; `Decode` shifts it back. The shift
/// depends only on the name's length: shift = (length x 7 + 3) mod 23 + 1, added modulo 256 to every
/// UTF-8 byte. The names and the rule are fixed for good: changing either loses the stored values.
/// The arrays are built at compile time, so the plain names never reach the binary.

#include <array>
#include <cstdint>
#include <span>
#include <string>

namespace MyFramework {

namespace ObfuscatedKeyRule {
constexpr std::uint8_t ShiftFor(std::size_t length) { return static_cast<std::uint8_t>((length * 7 + 3) % 23 + 1); }

template <std::size_t N>
consteval std::array<std::uint8_t, N - 1> Encode(const char (&name)[N]) {
    std::array<std::uint8_t, N - 1> bytes{};
    for (std::size_t i = 0; i + 1 < N; ++i) {
        bytes[i] = static_cast<std::uint8_t>(static_cast<std::uint8_t>(name[i]) + ShiftFor(N - 1));
    }
    return bytes;
}
}  // namespace ObfuscatedKeyRule

/// The key text of an obfuscated key name.
std::string Decode(std::span<const std::uint8_t> bytes0);

/// The key fields, by what is kept under them (all ints in group "int" of document 0).
struct ObfuscatedKeys {
    static constexpr auto dfggdffgfgcfgjgh = ObfuscatedKeyRule::Encode("SaveSlot");         // current save slot
    static constexpr auto frtghrtyhghfg = ObfuscatedKeyRule::Encode("GraphicsLevel");        // graphics level
    static constexpr auto dfgdfsdsdrfjhykl = ObfuscatedKeyRule::Encode("Difficulty");        // difficulty
    static constexpr auto dfghhfgddtdvj = ObfuscatedKeyRule::Encode("ConsentRefusals");      // consent refusals
    static constexpr auto gyujghjg = ObfuscatedKeyRule::Encode("DnaPoints");                 // ledger balance bd
    static constexpr auto sdfgklfddcfj = ObfuscatedKeyRule::Encode("TailPartsTarget");       // tuned tail count
    static constexpr auto dfdhgkxdxfhjh = ObfuscatedKeyRule::Encode("PartsTarget");          // tuned part count
    static constexpr auto dfgdrtgdrtdfcbcvh = ObfuscatedKeyRule::Encode("DischargeRecharge");
    static constexpr auto wsgyjxcgfgjk = ObfuscatedKeyRule::Encode("DartRecharge");
    static constexpr auto scdrfdsfgdfg = ObfuscatedKeyRule::Encode("SpikeRecharge");
    static constexpr auto drgdfgdfgfd = ObfuscatedKeyRule::Encode("PoisonRecharge");
    static constexpr auto dgfgcfgjhjh = ObfuscatedKeyRule::Encode("BirthYear");
    static constexpr auto fghfgdfgghjddfg = ObfuscatedKeyRule::Encode("BirthMonth");
    static constexpr auto dfghsddfgffghfgh = ObfuscatedKeyRule::Encode("BirthDay");
    static constexpr auto drgdfhgjdrfgvhn = ObfuscatedKeyRule::Encode("ReservedA");
    static constexpr auto fgdfdfhfgjkl = ObfuscatedKeyRule::Encode("ReservedB");
    static constexpr auto cvbndfsxcvhb = ObfuscatedKeyRule::Encode("ReservedC");
    static constexpr auto sdfssdfgfgch = ObfuscatedKeyRule::Encode("ReservedD");
};

}  // namespace MyFramework

/*
 * Sealing sums the packet while its checksum field is zero, stores the sum there and then shifts
 * every byte but the first by an amount derived from the packet's length and its bytes 1 and 2.
 * Unsealing runs the same steps backwards: it removes the shifts, takes the stored sum out while
 * zeroing the field, and sums again. The session and request forms share the scramble and differ
 * in which bytes they sum and where the field sits. No state is kept between calls.
 */
#include "net/transport/packet_seal.h"

#include <array>

namespace MyFramework::Network {
namespace {

// Primes just below powers of two, used in a cycle so that a byte moved to another position, or
// two bytes swapped, change the sum.
constexpr std::array<std::uint64_t, 7> kWeights = {251, 509, 1021, 2039, 4093, 8191, 16381};
// Bytes 1 and 2 feed the key, so they get shifts that depend on the length alone; key-based shifts
// start behind them.
constexpr std::size_t kFirstShiftedByte = 3;

std::uint64_t WeightedSum(std::span<const std::uint8_t> bytes) {
    // Seven bytes at a time, one for each weight, then the rest with the weight counted along.
    std::uint64_t sum = 0;
    std::size_t i = 0;
    for (; i + kWeights.size() <= bytes.size(); i += kWeights.size()) {
        sum += bytes[i] * kWeights[0] + bytes[i + 1] * kWeights[1] + bytes[i + 2] * kWeights[2] + bytes[i + 3] * kWeights[3] +
               bytes[i + 4] * kWeights[4] + bytes[i + 5] * kWeights[5] + bytes[i + 6] * kWeights[6];
    }
    // The weights restart at 251 here because the loop above consumed whole groups of seven. Bytes
    // 1, 2 sum to 251 + 1018 = 1269, swapped to 502 + 509 = 1011.
    for (std::size_t weight = 0; i < bytes.size(); ++i, ++weight) sum += bytes[i] * kWeights[weight];
    return sum;
}

void WriteChecksum(std::span<std::uint8_t> packet, std::size_t offset, std::uint64_t value) {
    for (std::size_t i = 0; i < kChecksumSize; ++i) packet[offset + i] = static_cast<std::uint8_t>(value >> (8 * i));
}

std::uint64_t TakeChecksum(std::span<std::uint8_t> packet, std::size_t offset) {
    std::uint64_t value = 0;
    for (std::size_t i = 0; i < kChecksumSize; ++i) {
        value |= static_cast<std::uint64_t>(packet[offset + i]) << (8 * i);
        // The sender summed with this field at zero, so the receiver must clear it before summing
        // again.
        packet[offset + i] = 0;
    }
    return value;
}

std::uint8_t Key(std::span<const std::uint8_t> packet) {
    return static_cast<std::uint8_t>((31u * packet[1] + 17u * packet[2] + packet.size()) % 255u);
}

std::uint8_t HeadShift(std::size_t length, std::size_t factor) {
    // Ranges over 1..255, never 0, so the byte always changes. A 20-byte packet gets 61 for factor
    // 3 and 141 for factor 7.
    return static_cast<std::uint8_t>(1u + (factor * length) % 255u);
}

/// The shifts of the body bytes, 1 + (key + 37 * position) % 255 from the first shifted byte on,
/// stepped along the packet instead of divided out for every byte.
class BodyShifts {
public:
    explicit BodyShifts(std::uint8_t key) : remainder_(static_cast<std::uint32_t>((key + 37u * kFirstShiftedByte) % 255u)) {}
    std::uint8_t Next() {
        const auto shift = static_cast<std::uint8_t>(1u + remainder_);
        remainder_ += 37u;
        // One subtraction is enough, as the sum stays below 255 + 37. Key 51 starts at remainder
        // 162 and yields shifts 163, 200, 237, then 19.
        if (remainder_ >= 255u) remainder_ -= 255u;
        return shift;
    }

private:
    std::uint32_t remainder_;
};

void Scramble(std::span<std::uint8_t> packet) {
    // Taken before bytes 1 and 2 change below, since the receiver computes it from their restored
    // values.
    const std::uint8_t key = Key(packet);
    packet[1] = static_cast<std::uint8_t>(packet[1] + HeadShift(packet.size(), 3));
    packet[2] = static_cast<std::uint8_t>(packet[2] + HeadShift(packet.size(), 7));
    BodyShifts shifts(key);
    for (std::size_t i = kFirstShiftedByte; i < packet.size(); ++i) packet[i] = static_cast<std::uint8_t>(packet[i] + shifts.Next());
}

void Unscramble(std::span<std::uint8_t> packet) {
    packet[1] = static_cast<std::uint8_t>(packet[1] - HeadShift(packet.size(), 3));
    packet[2] = static_cast<std::uint8_t>(packet[2] - HeadShift(packet.size(), 7));
    // Valid only now that bytes 1 and 2 are restored; an earlier key would give different body
    // shifts.
    const std::uint8_t key = Key(packet);
    BodyShifts shifts(key);
    for (std::size_t i = kFirstShiftedByte; i < packet.size(); ++i) packet[i] = static_cast<std::uint8_t>(packet[i] - shifts.Next());
}

std::uint64_t RequestChecksum(std::span<const std::uint8_t> packet, std::size_t idSize) {
    std::uint64_t sum = 0;
    for (std::size_t i = 1; i <= idSize; ++i) sum += packet[i];
    // The weights start at the first byte behind the field: index 11 for a 2-byte id, 13 for a
    // 4-byte one. The packet must reach that far.
    return sum + WeightedSum(packet.subspan(1 + idSize + kChecksumSize));
}

}  // namespace

void SealSessionPacket(std::span<std::uint8_t> packet, std::size_t checksumOffset) {
    WriteChecksum(packet, checksumOffset, WeightedSum(packet));
    Scramble(packet);
}

bool UnsealSessionPacket(std::span<std::uint8_t> packet, std::size_t checksumOffset) {
    // Guarantees at least 11 bytes before bytes 1 and 2 are touched; a packet refused here stays
    // scrambled.
    if (checksumOffset < kFirstShiftedByte || packet.size() < checksumOffset + kChecksumSize) return false;
    Unscramble(packet);
    const std::uint64_t received = TakeChecksum(packet, checksumOffset);
    return received == WeightedSum(packet);
}

void SealRequestPacket(std::span<std::uint8_t> packet, std::size_t idSize) {
    WriteChecksum(packet, 1 + idSize, RequestChecksum(packet, idSize));
    Scramble(packet);
}

bool UnsealRequestPacket(std::span<std::uint8_t> packet, std::size_t idSize) {
    // Also keeps the subspan in RequestChecksum within the packet; a body of zero bytes passes.
    if (idSize < 2 || packet.size() < 1 + idSize + kChecksumSize) return false;
    Unscramble(packet);
    const std::uint64_t received = TakeChecksum(packet, 1 + idSize);
    return received == RequestChecksum(packet, idSize);
}

}  // namespace MyFramework::Network

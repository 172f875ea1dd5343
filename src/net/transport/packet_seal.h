#pragma once
/// The seal of reliable packets and fragments, shared by both transports: an 8-byte weighted
/// checksum written into the packet, then a byte-wise scramble that leaves the type byte clear.
/// The receiver undoes the scramble and recomputes the checksum before it acknowledges or
/// delivers anything, so a damaged packet, or one this protocol did not make, is caught.
///
/// Session packets: the checksum covers every byte of the packet with its own field zeroed.
/// Request packets: it covers the id bytes (weight one) and the weighted bytes behind the field.
/// Pure functions on caller-owned bytes; safe from any thread.

#include <cstddef>
#include <cstdint>
#include <span>

namespace MyFramework::Network {

/// Width of the checksum field in every sealed packet.
inline constexpr std::size_t kChecksumSize = 8;

/// Session transport: computes the checksum over `packet` (whose field at `checksumOffset` is
/// still zero), writes it there, then scrambles the packet in place. The packet must be longer
/// than `checksumOffset + 8`, and `checksumOffset` at least 3.
void SealSessionPacket(std::span<std::uint8_t> packet, std::size_t checksumOffset);

/// Undoes `SealSessionPacket` in place and tests the checksum. The packet is left unscrambled
/// with its checksum field zeroed whatever the answer. A packet too short to hold the field fails.
bool UnsealSessionPacket(std::span<std::uint8_t> packet, std::size_t checksumOffset);

/// Request transport: `idSize` is 4 for connectionless packets (types 8 and 9), 2 inside a
/// connection; the checksum field sits right behind the id, at 1 + idSize.
void SealRequestPacket(std::span<std::uint8_t> packet, std::size_t idSize);

/// Undoes `SealRequestPacket` on a packet whose byte 0 is its type byte (for a relayed packet,
/// the span starts at the inner type byte). Leaves the checksum field zeroed.
bool UnsealRequestPacket(std::span<std::uint8_t> packet, std::size_t idSize);

}  // namespace MyFramework::Network

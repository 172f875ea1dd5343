#pragma once
/// Raw Deflate streams (no zlib or gzip header): how cloud records, parties, votes and the
/// creature pictures pack byte arrays. Inflating takes a caller-given cap on the output so that
/// a crafted stream cannot make us allocate without bound. Stateless and thread-safe.

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

namespace platform {

/// The cap for anything that holds one creature or one record.
inline constexpr std::size_t kRecordInflateCap = std::size_t{1024} * 1024;

std::vector<std::uint8_t> RawDeflate(std::span<const std::uint8_t> bytes);

/// The inflated bytes; empty when the stream is corrupt, ends early or would inflate to more
/// than `maxSize` bytes (logged as "deflate: ...").
std::optional<std::vector<std::uint8_t>> RawInflate(std::span<const std::uint8_t> bytes, std::size_t maxSize);

}  // namespace platform

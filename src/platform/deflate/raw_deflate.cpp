/*
 * Packs and unpacks byte arrays with zlib. RawDeflate sizes its output in advance and finishes in
 * one call; RawInflate cannot know the size, so it collects chunks until the stream ends, the cap
 * is passed or the data proves bad. StreamGuard frees zlib's state on each way out.
 */
#include "platform/deflate/raw_deflate.h"

#include "platform/log/log_sink.h"

#include <zlib.h>

#include <string>

namespace platform {
namespace {

constexpr int kRawWindowBits = -15;  // negative: no header, no checksum
constexpr int kMemoryLevel = 8;
constexpr std::size_t kChunk = std::size_t{16} * 1024;

/// Ends a zlib stream however its owner leaves.
struct StreamGuard {
    z_stream& stream;
    bool inflating;
    ~StreamGuard() { inflating ? inflateEnd(&stream) : deflateEnd(&stream); }
};

}  // namespace

std::vector<std::uint8_t> RawDeflate(std::span<const std::uint8_t> bytes) {
    z_stream stream{};
    deflateInit2(&stream, Z_DEFAULT_COMPRESSION, Z_DEFLATED, kRawWindowBits, kMemoryLevel, Z_DEFAULT_STRATEGY);
    StreamGuard guard{stream, false};
    // Asked after deflateInit2, as the bound depends on the stream's settings.
    std::vector<std::uint8_t> out(deflateBound(&stream, static_cast<uLong>(bytes.size())));
    stream.next_in = const_cast<Bytef*>(bytes.data());
    stream.avail_in = static_cast<uInt>(bytes.size());
    stream.next_out = out.data();
    stream.avail_out = static_cast<uInt>(out.size());
    deflate(&stream, Z_FINISH);  // the bound guarantees one call finishes
    out.resize(stream.total_out);
    return out;
}

std::optional<std::vector<std::uint8_t>> RawInflate(std::span<const std::uint8_t> bytes, std::size_t maxSize) {
    z_stream stream{};
    if (inflateInit2(&stream, kRawWindowBits) != Z_OK) return std::nullopt;
    StreamGuard guard{stream, true};
    stream.next_in = const_cast<Bytef*>(bytes.data());
    stream.avail_in = static_cast<uInt>(bytes.size());
    std::vector<std::uint8_t> out;
    std::uint8_t chunk[kChunk];
    for (;;) {
        stream.next_out = chunk;
        stream.avail_out = kChunk;
        const int result = inflate(&stream, Z_NO_FLUSH);
        const std::size_t produced = kChunk - stream.avail_out;
        // Checked before appending, so `out` never passes the cap: with 20000, the first 16384
        // bytes fit and a second full chunk, 32768 in all, is refused.
        if (out.size() + produced > maxSize) {
            LogWarning("deflate", "stream inflates to more than " + std::to_string(maxSize) + " bytes; refused");
            return std::nullopt;
        }
        out.insert(out.end(), chunk, chunk + produced);
        // Tested after the append because the call that ends the stream can also deliver its last
        // bytes.
        if (result == Z_STREAM_END) return out;
        // No input left and nothing produced means the stream stops before its end marker.
        if (result != Z_OK || (stream.avail_in == 0 && produced == 0)) {
            LogWarning("deflate", "corrupt or truncated stream");
            return std::nullopt;
        }
    }
}

}  // namespace platform

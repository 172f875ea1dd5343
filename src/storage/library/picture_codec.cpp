/*
 * Stores a byte record in square blocks of a picture and reads it back. Writing packs the record,
 * puts a six-byte header before it, turns the stream into bits and paints them as grey levels
 * along a spiral that `Step` winds inward. Reading follows the same spiral, so block size, step
 * order and bit order must agree on both sides. `GetBytes` tries the compressed form, then the
 * plain one, then the older 16-pixel layout, while `HasData` looks at headers only. Failures
 * travel as exceptions, and a failed write leaves the caller's picture unchanged.
 */
#include "storage/library/picture_codec.h"

#include "platform/deflate/raw_deflate.h"
#include "platform/log/log_sink.h"

#include <algorithm>
#include <cmath>
#include <optional>

namespace vantrel {
namespace {

// Sections: colour conversions; block painting and reading; versions 2 and 3; version 1.

constexpr int kBlock = 8;
constexpr int kOldBlock = 16;
constexpr std::size_t kHeaderBytes = 6;
constexpr std::size_t kHeaderBits = kHeaderBytes * 8;
// The header's density is fixed, because a reader learns the payload's density only from the
// header's first byte. Its 48 bits take 24 blocks.
constexpr int kHeaderBitsPerBlock = 2;
constexpr int kMinBitsPerBlock = 2;
constexpr int kMaxBitsPerBlock = 6;
constexpr std::size_t kMaxStoredPayload = 32767;  // the length field is an int16

std::uint8_t RoundToByte(double value) {
    const double rounded = std::nearbyint(value);  // ties to even in the default rounding mode
    return static_cast<std::uint8_t>(std::clamp(rounded, 0.0, 255.0));
}

[[noreturn]] void Fail(const char* message) {
    platform::LogInfo("picture", std::string(message) + " ");
    throw PictureCodecError(message);
}

// ---- Block painting and reading

// The walk counts y upward from the bottom row; the picture keeps its top row first.
std::uint8_t* FromBottom(platform::Image& picture, int x, int y) { return picture.Pixel(x, picture.height - 1 - y); }
const std::uint8_t* FromBottom(const platform::Image& picture, int x, int y) { return picture.Pixel(x, picture.height - 1 - y); }

void PaintBlock(platform::Image& picture, int x0, int y0, const Color32& colour) {
    // With two opposite corners inside, the whole block is inside, so nothing is painted before
    // the check has passed.
    if (!picture.Contains(x0, y0) || !picture.Contains(x0 + kBlock - 1, y0 + kBlock - 1)) throw PictureCodecError("error");
    for (int x = x0; x < x0 + kBlock; ++x) {
        for (int y = y0; y < y0 + kBlock; ++y) std::copy(colour.begin(), colour.end(), FromBottom(picture, x, y));
    }
}

Color32 PixelAt(const platform::Image& picture, int x, int y) {
    if (!picture.Contains(x, y)) throw PictureCodecError("pixel outside the picture");
    const std::uint8_t* p = FromBottom(picture, x, y);
    return {p[0], p[1], p[2], p[3]};
}

/// The most frequent colour (by Y, Cb, Cr) of a block's 16 central pixels: JPEG blurs the edges.
Color32 TalliedColour(const platform::Image& picture, int x0, int y0) {
    struct DataColor32 {
        Color32 color;
        int count = 1;
    };
    std::vector<DataColor32> colorsData;
    colorsData.reserve(16);
    // Index of the leading colour. The first pixel adds entry 0, which makes it valid; only a
    // strictly higher count replaces it, so a tie keeps the earlier leader.
    std::size_t candidate = 0;
    for (int x = x0 + 2; x <= x0 + 5; ++x) {
        for (int y = y0 + 2; y <= y0 + 5; ++y) {
            const Color32 ycc = IOJPG::Code(PixelAt(picture, x, y));
            auto same = std::find_if(colorsData.begin(), colorsData.end(), [&](const DataColor32& d) {
                return d.color[0] == ycc[0] && d.color[1] == ycc[1] && d.color[2] == ycc[2];
            });
            std::size_t index = 0;
            if (same == colorsData.end()) {
                colorsData.push_back({ycc});
                index = colorsData.size() - 1;
            } else {
                index = static_cast<std::size_t>(same - colorsData.begin());
                ++same->count;
            }
            if (colorsData[index].count > colorsData[candidate].count) candidate = index;
        }
    }
    return IOJPG::Decode(colorsData[candidate].color);
}

/// Reads `length` bits of one block of versions 2 and 3 into `bits` from `startIndex`.
void LoadBlock(const platform::Image& picture, int x0, int y0, std::vector<std::uint8_t>& bits, std::size_t startIndex,
               int length, bool isJpeg) {
    const Color32 colour = isJpeg ? TalliedColour(picture, x0, y0) : PixelAt(picture, x0 + 4, y0 + 4);
    const int level = IOJPG::Code(colour)[0];
    for (int i = 0; i < length && startIndex + static_cast<std::size_t>(i) < bits.size(); ++i) {
        // Bit i sits at bit i + 1 of the grey level, where `Save` put it. The lowest bit of the
        // level carries nothing, so a level one too high still reads right: 130 and 131 both give
        // 1, 0 for two bits.
        bits[startIndex + static_cast<std::size_t>(i)] = static_cast<std::uint8_t>((level >> (i + 1)) & 1);
    }
}

/// Reads blocks along the walk until `count` bits at `perBlock` bits a block are filled.
std::vector<std::uint8_t> ReadBits(const platform::Image& picture, ChangeXY& walk, std::size_t count, int perBlock, bool isJpeg) {
    // The walk belongs to the caller and is left on the block after the last one read; that is how
    // the payload read continues where the header ended.
    std::vector<std::uint8_t> bits(count);
    for (std::size_t index = 0; index < count; index += static_cast<std::size_t>(perBlock)) {
        LoadBlock(picture, walk.x, walk.y, bits, index, perBlock, isJpeg);
        IOJPG::Step(walk, true, kBlock);
    }
    return bits;
}

// ---- Versions 2 and 3

struct Header {
    std::uint8_t bitsPerBlock, version, type;
    std::int16_t length;
    std::uint8_t checksum;
};

Header ReadHeader(const platform::Image& picture, ChangeXY& walk, bool isJpeg) {
    const auto bytes = IOJPG::GetBytes(ReadBits(picture, walk, kHeaderBits, kHeaderBitsPerBlock, isJpeg));
    // The length comes low byte first, so 44 and 1 make 300. A high byte of 128 or more turns it
    // negative, which `ReadVersion23` refuses.
    return {bytes[0], bytes[1], bytes[2], static_cast<std::int16_t>(bytes[3] | (bytes[4] << 8)), bytes[5]};
}

std::vector<std::uint8_t> ReadVersion23(const platform::Image& picture, std::uint8_t version, std::uint8_t type, bool isJpeg) {
    ChangeXY walk = ChangeXY::Start(picture.width, kBlock);
    const Header header = ReadHeader(picture, walk, isJpeg);
    // A density of 0 would divide by zero in the size estimate and keep `ReadBits` from advancing
    // its index.
    if (header.bitsPerBlock == 0 || (version == 2 && header.bitsPerBlock > 24)) Fail("loading fail 0");
    if (header.version != version || header.type != type) Fail("loading fail 1");
    if (header.length < 0) throw PictureCodecError("negative length");
    // A length the picture's blocks cannot hold would run the walk out; refuse it before reading.
    const std::size_t blocks = static_cast<std::size_t>(picture.width / kBlock) * static_cast<std::size_t>(picture.width / kBlock);
    // The header's 24 blocks plus the payload's bits over the density, rounded up. For 1000 bytes
    // at 3 bits that is 24 + 2667 = 2691, against 12100 blocks in a picture 880 wide.
    const std::size_t needed = kHeaderBits / kHeaderBitsPerBlock +
                               (static_cast<std::size_t>(header.length) * 8 + header.bitsPerBlock - 1) / header.bitsPerBlock;
    if (needed > blocks) throw PictureCodecError("error");
    const auto bits = ReadBits(picture, walk, static_cast<std::size_t>(header.length) * 8, header.bitsPerBlock, isJpeg);
    auto payload = IOJPG::GetBytes(bits);
    // The sum wraps at 256 and covers the payload as stored, so it is compared before inflating.
    // Bytes 200 and 100 give 44.
    std::uint8_t sum = 0;
    for (auto b : payload) sum = static_cast<std::uint8_t>(sum + b);
    if (sum != header.checksum) Fail("loading fail 2");
    return version == LibraryPictureFormat::versionData2Compress ? IOJPG::Decompress(payload) : payload;
}

// ---- Version 1

/// The bits of one version-1 block in the order they were written.
std::array<std::uint8_t, 8> OldBlockBits(const platform::Image& picture, const ChangeXY& walk) {
    const Color32 ycc = IOJPG::Code(PixelAt(picture, walk.x + 8, walk.y + 8));
    const auto bit = [](std::uint8_t v, int i) { return static_cast<std::uint8_t>((v >> i) & 1); };
    const std::uint8_t y = ycc[0], cb = ycc[1], cr = ycc[2];
    // The order decides what a low density uses: at 2 bits a block only the lowest Cb and Cr bits
    // count, at 4 the two lowest Y bits join them.
    return {bit(cb, 0), bit(cr, 0), bit(y, 0), bit(y, 1), bit(cb, 1), bit(cr, 1), bit(y, 2), bit(y, 3)};
}

std::uint8_t ReadOldByte(const platform::Image& picture, ChangeXY& walk, int n) {
    int value = 0;
    // Each byte starts on a new block, so spare bits in its last block are skipped, unlike the
    // continuous bit stream of versions 2 and 3. At n = 3 a byte takes three blocks, holding bits
    // 0 to 2, 3 to 5 and 6 to 7.
    for (int i = 0; i * n < 8; ++i) {
        const auto bits = OldBlockBits(picture, walk);
        for (int k = 0; k < n && i * n + k < 8; ++k) value |= bits[static_cast<std::size_t>(k)] << (i * n + k);
        IOJPG::Step(walk, true, kOldBlock);
    }
    return static_cast<std::uint8_t>(value);
}

struct OldHeader {
    int n;
    std::uint8_t version, type;
    std::int16_t length;
};

OldHeader ReadOldHeader(const platform::Image& picture, ChangeXY& walk, bool wholeLength) {
    OldHeader header{ReadOldByte(picture, walk, 2), 0, 0, 0};
    // More than 8 would index past the eight bits a block yields, and 0 would step through blocks
    // without collecting a bit.
    if (header.n < 2 || header.n > 8) throw PictureCodecError("loading fail 3");
    header.version = ReadOldByte(picture, walk, header.n);
    header.type = ReadOldByte(picture, walk, header.n);
    if (wholeLength) {
        // The low byte is read in its own statement because each read moves the walk; inside one
        // expression the order of the two reads would not be fixed.
        const std::uint8_t low = ReadOldByte(picture, walk, header.n);
        header.length = static_cast<std::int16_t>(low | (ReadOldByte(picture, walk, header.n) << 8));
    }
    return header;
}

std::vector<std::uint8_t> ReadVersion1(const platform::Image& picture, std::uint8_t type) {
    ChangeXY walk = ChangeXY::Start(picture.width, kOldBlock);
    const OldHeader header = ReadOldHeader(picture, walk, true);
    if (header.version != 1 || header.type != type) throw PictureCodecError("loading fail 4");
    if (header.length < 0) throw PictureCodecError("negative length");
    std::vector<std::uint8_t> payload(static_cast<std::size_t>(header.length));
    // This layout has neither checksum nor compression. A length too large for the picture ends in
    // an exception once the spiral runs out of blocks.
    for (auto& b : payload) b = ReadOldByte(picture, walk, header.n);
    return payload;
}

bool HasOldData(const platform::Image& picture, std::uint8_t type) {
    if (picture.width != LibraryPictureFormat::widthOld0 || picture.height != LibraryPictureFormat::widthOld0) return false;
    try {
        ChangeXY walk = ChangeXY::Start(picture.width, kOldBlock);
        const OldHeader header = ReadOldHeader(picture, walk, false);
        return header.version == 1 && header.type == type;
    } catch (const std::exception&) {
        // A failed read is an answer here: the picture does not carry this layout.
        return false;
    }
}

bool HasNewData(const platform::Image& picture, std::uint8_t version, std::uint8_t type, bool isJpeg) {
    // Each retry below lowers the version by one, so the recursion ends here. Length and checksum
    // are not looked at, so `GetBytes` can still throw for a picture that passes.
    if (version <= 1) return HasOldData(picture, type);
    const bool square = picture.width == picture.height;
    if (!square || picture.width < LibraryPictureFormat::widthNewMin || picture.width > LibraryPictureFormat::widthNewMax) {
        return HasOldData(picture, type);
    }
    const auto lower = static_cast<std::uint8_t>(version - 1);
    try {
        ChangeXY walk = ChangeXY::Start(picture.width, kBlock);
        const Header header = ReadHeader(picture, walk, isJpeg);
        if (header.bitsPerBlock == 0) return HasNewData(picture, lower, type, isJpeg);
        if (version == 2 && header.bitsPerBlock > 24) return HasOldData(picture, type);
        if (header.version == version && header.type == type) return true;
        return HasNewData(picture, lower, type, isJpeg);
    } catch (const std::exception&) {
        return HasNewData(picture, lower, type, isJpeg);
    }
}

}  // namespace

// ---- Colour conversions

Color32 IOJPG::Code(const Color32& c) {
    const double r = c[0], g = c[1], b = c[2];
    const double y = std::min(0.299 * r + 0.587 * g + 0.114 * b, 255.0);
    const double cb = 128 - 0.168736 * r - 0.331264 * g + 0.5 * b;
    const double cr = 128 + 0.5 * r - 0.418688 * g - 0.081312 * b;
    // A grey of value v gives Y = v with Cb and Cr at 128, and `Decode` turns that back into v, so
    // grey blocks survive the round trip exactly. Alpha passes through both ways.
    return {RoundToByte(y), RoundToByte(cb), RoundToByte(cr), c[3]};
}

Color32 IOJPG::Decode(const Color32& c) {
    const double y = c[0], cb = c[1], cr = c[2];
    return {RoundToByte(y + 1.402 * (cr - 128)), RoundToByte(y - 0.34414 * (cb - 128) - 0.71414 * (cr - 128)),
            RoundToByte(y + 1.772 * (cb - 128)), c[3]};
}

// ---- Bits and the walk

std::vector<std::uint8_t> IOJPG::GetBits(std::span<const std::uint8_t> bytes) {
    std::vector<std::uint8_t> bits(bytes.size() * 8);
    for (std::size_t k = 0; k < bytes.size(); ++k) {
        // Lowest bit first, so 5 becomes 1, 0, 1, 0, 0, 0, 0, 0. `GetBytes` and the old layout's
        // reader rely on the same order.
        for (int j = 0; j < 8; ++j) bits[8 * k + static_cast<std::size_t>(j)] = static_cast<std::uint8_t>((bytes[k] >> j) & 1);
    }
    return bits;
}

std::vector<std::uint8_t> IOJPG::GetBytes(std::span<const std::uint8_t> bits) {
    // Fewer than eight bits at the end make no byte and are dropped.
    std::vector<std::uint8_t> bytes(bits.size() / 8);
    for (std::size_t k = 0; k < bytes.size(); ++k) {
        for (int j = 0; j < 8; ++j) bytes[k] = static_cast<std::uint8_t>(bytes[k] | ((bits[8 * k + static_cast<std::size_t>(j)] & 1) << j));
    }
    return bytes;
}

// Moves one block along a clockwise spiral: up the left side, right along the top, down the right
// side, left along the bottom. At each corner the side just finished is cut off the remaining
// area, the overshoot is taken back and the direction turns. Returns true only when a bottom run
// ends and `endIndex` is false, which is how the caller counts laps.
bool IOJPG::Step(ChangeXY& w, bool endIndex, int s) {
    w.x += w.xChange;
    w.y += w.yChange;
    // The remaining area is at most one block high, so the spiral is used up. This also stops a
    // write or read whose last block was still handled, as the step follows each block.
    if (w.yMax - s <= w.yMin) throw PictureCodecError("error");
    if (w.yChange != 0) {
        if (w.yChange > 0 && w.y >= w.yMax) {
            w.xMin += s;
            w.x = w.xMin;
            w.y -= s;
            w.xChange = s;
            w.yChange = 0;
        } else if (w.yChange < 0 && w.y < w.yMin) {
            w.xMax -= s;
            w.x = w.xMax - s;
            w.y += s;
            w.xChange = -s;
            w.yChange = 0;
        }
        return false;
    }
    // With xMax and yMax at 880 and s = 8, a step right from x = 872 gives 880: yMax drops to 872,
    // x returns to 872 and y becomes 864, the block below the corner.
    if (w.xChange > 0 && w.x >= w.xMax) {
        w.yMax -= s;
        w.x -= s;
        w.y = w.yMax - s;
        w.yChange = -s;
        w.xChange = 0;
        return false;
    }
    if (w.xChange < 0 && w.x < w.xMin) {
        w.x += s;
        w.yMin += s;
        w.y = w.yMin;
        w.yChange = s;
        w.xChange = 0;
        return !endIndex;
    }
    return false;
}

Color32 IOJPG::Save(std::span<const std::uint8_t> bits, std::size_t startIndex, int length) {
    int level = 128;
    for (int i = 0; i < length; ++i) {
        const std::size_t index = startIndex + static_cast<std::size_t>(i);
        // Bits past the end count as 0, which pads the last block. Three bits 1, 0, 1 give 128 + 2
        // + 8 = 138; six set bits give 254, still within a byte.
        if (index < bits.size() && bits[index] != 0) level += 1 << (i + 1);
    }
    const auto grey = static_cast<std::uint8_t>(std::min(level, 255));
    return Decode({grey, 128, 128, 255});
}

// ---- Writing and reading

void IOJPG::AddBytes(std::span<const std::uint8_t> bytes0, platform::Image& picture, std::uint8_t type) {
    const auto compressed = Compress(bytes0);
    // The packed form is used only when strictly smaller; the version byte in the header tells the
    // reader which form was stored.
    const bool packed = compressed.size() < bytes0.size();
    const std::span<const std::uint8_t> payload = packed ? std::span<const std::uint8_t>(compressed) : bytes0;
    if (payload.size() > kMaxStoredPayload) throw PictureCodecError("error");
    const int width = picture.width;
    // A block covers 64 pixels, so dividing the area by 320 gives a fifth of all blocks, the share
    // the data is meant to fill. A side under 18 gives 0 and is refused before it can be a
    // divisor.
    const long blocksArea = static_cast<long>(width) * width / 320;
    if (width != picture.height || blocksArea <= 0) throw PictureCodecError("error");
    // At side 880 the share is 2420 blocks; a payload of 1000 bytes needs 8048 bits with its
    // header, and 8048 / 2420 gives 3 bits a block. Small records stay at 2, large ones stop at 6
    // and run further inward.
    const int n = static_cast<int>(std::clamp<long>(static_cast<long>(8 * (payload.size() + kHeaderBytes)) / blocksArea,
                                                    kMinBitsPerBlock, kMaxBitsPerBlock));
    std::uint8_t checksum = 0;
    for (auto b : payload) checksum = static_cast<std::uint8_t>(checksum + b);
    // The byte order must match `ReadHeader`: density, version, type, length low, length high,
    // checksum.
    std::vector<std::uint8_t> stream{static_cast<std::uint8_t>(n),
                                     packed ? LibraryPictureFormat::versionData2Compress : LibraryPictureFormat::versionData1,
                                     type, static_cast<std::uint8_t>(payload.size() & 0xFF),
                                     static_cast<std::uint8_t>(payload.size() >> 8), checksum};
    stream.insert(stream.end(), payload.begin(), payload.end());
    const auto bits = GetBits(stream);

    platform::Image work = picture;  // written back only when everything fits
    ChangeXY walk = ChangeXY::Start(width, kBlock);
    int perBlock = kHeaderBitsPerBlock;
    for (std::size_t index = 0; index < bits.size();) {
        PaintBlock(work, walk.x, walk.y, Save(bits, index, perBlock));
        Step(walk, true, kBlock);
        index += static_cast<std::size_t>(perBlock);
        // Two bits a block divide the 48 header bits evenly, so the index lands exactly on the
        // first payload bit when the density changes.
        if (index >= kHeaderBits) perBlock = n;
    }
    // Repeat the payload over the rest of this lap and one more, so the frame looks even.
    std::size_t index = kHeaderBits;
    for (int laps = 2; laps > 0;) {
        const Color32 colour = Save(bits, index, n);
        // Wraps to the first payload bit, leaving the header out of the repeats. With an empty
        // payload the index stays put and the blocks come out as plain grey 128.
        index = index + static_cast<std::size_t>(n) < bits.size() ? index + static_cast<std::size_t>(n) : kHeaderBits;
        PaintBlock(work, walk.x, walk.y, colour);
        // These laps are part of what must fit: a record that leaves no room for them makes `Step`
        // throw, and the picture is not replaced.
        if (Step(walk, false, kBlock)) --laps;
    }
    picture = std::move(work);
}

std::vector<std::uint8_t> IOJPG::GetBytes(const platform::Image& picture, std::uint8_t version, std::uint8_t type, bool isJpeg) {
    if (version >= LibraryPictureFormat::versionData2Compress) {
        try {
            // Any failure, be it header, checksum or inflating, only means trying the next older
            // form; the exception of the final attempt is the one the caller sees.
            return ReadVersion23(picture, LibraryPictureFormat::versionData2Compress, type, isJpeg);
        } catch (const std::exception&) {
        }
    }
    if (version >= LibraryPictureFormat::versionData1) {
        try {
            return ReadVersion23(picture, LibraryPictureFormat::versionData1, type, isJpeg);
        } catch (const std::exception&) {
        }
    }
    return ReadVersion1(picture, type);
}

bool IOJPG::HasData(const platform::Image& picture, std::uint8_t version, std::uint8_t type, bool isJpeg) {
    return HasNewData(picture, version, type, isJpeg);
}

std::vector<std::uint8_t> IOJPG::Compress(std::span<const std::uint8_t> data) { return platform::RawDeflate(data); }

std::vector<std::uint8_t> IOJPG::Decompress(std::span<const std::uint8_t> data) {
    // The cap bounds how far a payload may expand; going over it and a damaged stream both come
    // back empty and end in the same exception.
    auto inflated = platform::RawInflate(data, platform::kRecordInflateCap);
    if (!inflated) throw PictureCodecError("damaged or oversized Deflate stream");
    return std::move(*inflated);
}

}  // namespace vantrel

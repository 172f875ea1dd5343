#pragma once
/// `IOJPG`: hides a byte payload in a square picture and reads it back. The payload goes into
/// 8 x 8 grey blocks laid in laps around the picture's edge, from the bottom-left corner upward,
/// each block's grey level carrying a few bits; the rest of the picture (the creature) is left
/// alone. Versions 2 (payload raw) and 3 (payload as raw Deflate) are written and read; version 1
/// (800 x 800 pictures, 16 x 16 blocks) is only read. Also the raw-Deflate pair used by cloud
/// records, parties and votes. The format itself is described in docs/formats.md.
///
/// Pictures are `platform::Image`, top row first; the walk's y counts up from the bottom row.
/// Every read stays inside the picture, inflating is capped at 1 MiB, and a failed write leaves
/// the picture unchanged. Pure functions on their arguments: safe from any thread.

#include "platform/picture/image.h"

#include <array>
#include <cstdint>
#include <span>
#include <stdexcept>
#include <string>
#include <vector>

namespace vantrel {

/// A picture that holds no readable payload, or one that cannot take it. The message is the
/// failed check ("loading fail 0" ... "loading fail 4", "error").
class PictureCodecError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// The format constants of creature pictures.
struct LibraryPictureFormat {
    static constexpr std::uint8_t versionData0 = 1;
    static constexpr std::uint8_t versionData1 = 2;
    static constexpr std::uint8_t versionData2Compress = 3;
    static constexpr std::uint8_t typeData = 100;
    static constexpr int widthOld0 = 800;
    static constexpr int widthNewMin = 880;
    static constexpr int widthNewMax = 1920;
};

/// The state of the walk over the blocks: the current block and the bounds of the current lap.
struct ChangeXY {
    int x = 0, y = 0;
    int yMax = 0, xMax = 0;
    int xChange = 0, yChange = 0;
    int yMin = 0, xMin = 0;

    /// The walk's start over a `width`-wide picture with blocks of `step` pixels.
    static ChangeXY Start(int width, int step) { return {0, 0, width, width, 0, step, 0, 0}; }
};

/// A colour with Y, Cb, Cr (or R, G, B) and alpha.
using Color32 = std::array<std::uint8_t, 4>;

class IOJPG {
public:
    IOJPG() = delete;

    /// Writes `bytes0` into the picture (version 3 when its Deflate form is shorter, else 2).
    /// Throws "error" when the picture has too few blocks; the picture is then unchanged.
    static void AddBytes(std::span<const std::uint8_t> bytes0, platform::Image& picture, std::uint8_t type);
    /// Reads the payload asked for by version (3 falls back to 2 and then 1). Throws
    /// `PictureCodecError` with the failure of the last version tried.
    static std::vector<std::uint8_t> GetBytes(const platform::Image& picture, std::uint8_t version, std::uint8_t type,
                                              bool isJpeg);
    /// A quick test for a readable header of that type; never throws.
    static bool HasData(const platform::Image& picture, std::uint8_t version, std::uint8_t type, bool isJpeg);

    /// Raw Deflate (no header) at the default level.
    static std::vector<std::uint8_t> Compress(std::span<const std::uint8_t> data);
    /// Inflates a whole raw Deflate stream of at most 1 MiB; throws on a damaged or larger one.
    static std::vector<std::uint8_t> Decompress(std::span<const std::uint8_t> data);

    // The building blocks, public for the tests and the tool.
    static bool Step(ChangeXY& walk, bool endIndex, int step);
    static Color32 Save(std::span<const std::uint8_t> bits, std::size_t startIndex, int length);
    static std::vector<std::uint8_t> GetBits(std::span<const std::uint8_t> bytes);
    static std::vector<std::uint8_t> GetBytes(std::span<const std::uint8_t> bits);
    static Color32 Code(const Color32& rgb);
    static Color32 Decode(const Color32& ycc);
};

}  // namespace vantrel

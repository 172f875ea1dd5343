// Feeds arbitrary pictures to the creature-picture reader. Input that starts like a PNG or JPEG
// file goes through the file decoders; anything else is painted over the bottom of an 880-pixel
// picture, where the frame's header and first laps lie. Nothing may crash or read outside the
// picture, and inflating stays capped.

#include "platform/picture/jpeg_codec.h"
#include "platform/picture/png_codec.h"
#include "storage/library/picture_codec.h"

#include <algorithm>
#include <cstring>
#include <cstdint>
#include <span>

namespace {

void ReadEveryWay(const platform::RgbaImage& picture) {
    for (bool isJpeg : {false, true}) {
        vantrel::IOJPG::HasData(picture, 3, vantrel::LibraryPictureFormat::typeData, isJpeg);
        try {
            vantrel::IOJPG::GetBytes(picture, 3, vantrel::LibraryPictureFormat::typeData, isJpeg);
        } catch (const vantrel::PictureCodecError&) {
        }
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::span<const std::uint8_t> bytes(data, size);
    if (platform::LooksLikePng(bytes) || platform::LooksLikeJpeg(bytes)) {
        const auto picture = platform::LooksLikePng(bytes) ? platform::DecodePng(bytes) : platform::DecodeJpeg(bytes);
        if (picture) ReadEveryWay(*picture);
        return 0;
    }
    static platform::RgbaImage canvas = [] {
        platform::RgbaImage blank(880, 880);
        std::memset(blank.pixels.data(), 128, blank.pixels.size());
        return blank;
    }();
    static std::size_t painted = 0;  // only the bytes the last input painted need restoring
    std::memset(canvas.pixels.data(), 128, painted);
    painted = std::min(bytes.size(), canvas.pixels.size());
    std::memcpy(canvas.pixels.data(), bytes.data(), painted);
    ReadEveryWay(canvas);
    return 0;
}

// Feeds arbitrary pictures to the creature-picture reader. Input that starts like a PNG or JPEG
// file goes through the file decoders; anything else is painted over the bottom of an 880-pixel
// picture, where the frame's header and first laps lie. Nothing may crash or read outside the
// picture, and inflating stays capped.

#include "platform/picture/jpeg_codec.h"
#include "platform/picture/png_codec.h"
#include "storage/library/picture_codec.h"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <span>
#include <vector>

namespace {

void ReadEveryWay(const platform::Image& picture) {
    for (bool isJpeg : {false, true}) {
        vantrel::IOJPG::HasData(picture, 3, vantrel::LibraryPictureFormat::typeData, isJpeg);
        try {
            vantrel::IOJPG::GetBytes(picture, 3, vantrel::LibraryPictureFormat::typeData, isJpeg);
        } catch (const vantrel::PictureCodecError&) {
        }
    }
}

/// Lays `bytes` over the canvas row by row from the bottom row up, where the block walk starts.
void PaintFromTheBottom(platform::Image& canvas, std::span<const std::uint8_t> bytes) {
    const std::size_t rowBytes = static_cast<std::size_t>(canvas.width) * 4;
    for (std::size_t done = 0; done < bytes.size(); done += rowBytes) {
        const int row = canvas.height - 1 - static_cast<int>(done / rowBytes);
        std::memcpy(canvas.Pixel(0, row), bytes.data() + done, std::min(rowBytes, bytes.size() - done));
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
    static platform::Image canvas = [] {
        platform::Image blank(880, 880);
        std::memset(blank.rgba.data(), 128, blank.rgba.size());
        return blank;
    }();
    static const std::vector<std::uint8_t> grey(canvas.rgba.size(), 128);
    static std::size_t painted = 0;  // only the bytes the last input painted need restoring
    PaintFromTheBottom(canvas, std::span(grey).first(painted));
    painted = std::min(bytes.size(), canvas.rgba.size());
    PaintFromTheBottom(canvas, bytes.first(painted));
    ReadEveryWay(canvas);
    return 0;
}

/*
 * Decodes PNG bytes into RGBA pixels and encodes them back through libpng's simplified API.
 * Reading has two steps: the first parses the header, so the size can be checked, and the second
 * converts the pixels into an `Image`. Writing also has two steps, one to learn the size and one
 * to fill the buffer. Failures come back as return values, and `PngImage` releases the library's
 * state on each way out.
 */
#include "platform/picture/png_codec.h"

#include "platform/log/log_sink.h"

#include <png.h>

#include <cstring>
#include <string>

namespace platform {
namespace {

/// Frees libpng's simplified-API state however the caller leaves.
struct PngImage {
    png_image image{};
    // libpng checks the version on each call and expects the other fields to start at zero.
    PngImage() { image.version = PNG_IMAGE_VERSION; }
    ~PngImage() { png_image_free(&image); }
    PngImage(const PngImage&) = delete;
    PngImage& operator=(const PngImage&) = delete;
};

std::optional<Image> Refuse(const std::string& why) {
    LogWarning("picture", "PNG refused: " + why);
    return std::nullopt;
}

}  // namespace

bool LooksLikePng(std::span<const std::uint8_t> bytes) {
    static constexpr std::uint8_t kSignature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    return bytes.size() >= 8 && std::memcmp(bytes.data(), kSignature, 8) == 0;
}

std::optional<Image> DecodePng(std::span<const std::uint8_t> bytes) {
    if (!LooksLikePng(bytes)) return Refuse("not a PNG file");
    PngImage png;
    // Reads only the header; the pixels stay undecoded until `png_image_finish_read`.
    if (!png_image_begin_read_from_memory(&png.image, bytes.data(), bytes.size())) return Refuse(png.image.message);
    const auto width = static_cast<int>(png.image.width);
    const auto height = static_cast<int>(png.image.height);
    if (png.image.width == 0 || png.image.height == 0 || png.image.width > kMaxPictureSide || png.image.height > kMaxPictureSide) {
        return Refuse("size " + std::to_string(png.image.width) + " x " + std::to_string(png.image.height));
    }
    // The begin call stored the file's own format here. Overwriting it makes libpng convert grey,
    // palette or 16-bit files to 8-bit RGBA.
    png.image.format = PNG_FORMAT_RGBA;
    Image image(width, height);
    // Stride 0 means tightly packed rows, top row first, as `Image` keeps them. No background
    // colour is needed because alpha is kept.
    if (!png_image_finish_read(&png.image, nullptr, image.rgba.data(), 0, nullptr)) return Refuse(png.image.message);
    return image;
}

std::vector<std::uint8_t> EncodePng(const Image& image) {
    PngImage png;
    png.image.width = static_cast<png_uint_32>(image.width);
    png.image.height = static_cast<png_uint_32>(image.height);
    png.image.format = PNG_FORMAT_RGBA;
    png.image.flags = PNG_IMAGE_FLAG_FAST;  // pictures are made while the player waits; size matters less
    png_alloc_size_t size = 0;
    // With no buffer given, this call only works out the size needed and puts it in `size`; the
    // second call writes the file.
    if (!png_image_write_to_memory(&png.image, nullptr, &size, 0, image.rgba.data(), 0, nullptr)) return {};
    std::vector<std::uint8_t> bytes(size);
    if (!png_image_write_to_memory(&png.image, bytes.data(), &size, 0, image.rgba.data(), 0, nullptr)) return {};
    // The second call sets `size` to the bytes really written, so any surplus is cut off.
    bytes.resize(size);
    return bytes;
}

}  // namespace platform

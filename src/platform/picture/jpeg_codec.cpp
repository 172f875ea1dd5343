/*
 * Decodes JPEG bytes into RGBA pixels and encodes them back, one row at a time, straight from and
 * to the memory of `Image`. Both directions first install error handlers that jump back to a
 * `setjmp` point, since libjpeg does not report fatal errors by return value. From there the
 * library's state is destroyed, a warning is logged and an empty result is returned. The calls
 * must keep libjpeg's order: create, source or destination, header or parameters, start, rows,
 * finish, destroy.
 */
#include "platform/picture/jpeg_codec.h"

#include "platform/log/log_sink.h"

#include <csetjmp>
#include <cstdio>
#include <cstdlib>
#include <string>

#include <jpeglib.h>

namespace platform {
namespace {

/// libjpeg reports errors by calling `error_exit`, which must not return: it jumps back to the
/// call that set `resume`. No object with a destructor is created between the jump's two ends.
struct JpegErrors {
    // Must stay the first member: `ErrorExit` gets a pointer to this manager and casts it back to
    // the whole `JpegErrors`.
    jpeg_error_mgr manager{};
    std::jmp_buf resume{};
    char message[JMSG_LENGTH_MAX]{};
};

void ErrorExit(j_common_ptr info) {
    auto* errors = reinterpret_cast<JpegErrors*>(info->err);
    // The text is formatted before the jump, while `info` is still intact; the landing side
    // destroys `info` but can still read `message`.
    info->err->format_message(info, errors->message);
    std::longjmp(errors->resume, 1);
}

// Replaces the default handler, which prints to stderr, so warnings about damage that libjpeg can
// survive stay silent.
void SilentOutput(j_common_ptr) {}

void InstallErrors(JpegErrors& errors, jpeg_common_struct& info) {
    // Fills in all the default handlers, so the two replacements have to come after it.
    info.err = jpeg_std_error(&errors.manager);
    errors.manager.error_exit = ErrorExit;
    errors.manager.output_message = SilentOutput;
}

}  // namespace

bool LooksLikeJpeg(std::span<const std::uint8_t> bytes) {
    // The start-of-image marker FF D8, then the FF that opens the next marker. The size is tested
    // first, so shorter input is never indexed.
    return bytes.size() >= 3 && bytes[0] == 0xFF && bytes[1] == 0xD8 && bytes[2] == 0xFF;
}

std::optional<Image> DecodeJpeg(std::span<const std::uint8_t> bytes) {
    if (!LooksLikeJpeg(bytes)) {
        LogWarning("picture", "JPEG refused: not a JPEG file");
        return std::nullopt;
    }
    std::optional<Image> result;
    Image image;
    jpeg_decompress_struct info{};
    JpegErrors errors;
    // Comes before the create call, because creation can already report an error through
    // `info.err`.
    InstallErrors(errors, *reinterpret_cast<jpeg_common_struct*>(&info));
    // Answers 0 when called directly and 1 when `ErrorExit` jumps here, so this block runs only
    // after a failure.
    if (setjmp(errors.resume) != 0) {
        jpeg_destroy_decompress(&info);
        LogWarning("picture", std::string("JPEG refused: ") + errors.message);
        return std::nullopt;
    }
    jpeg_create_decompress(&info);
    jpeg_mem_src(&info, bytes.data(), static_cast<unsigned long>(bytes.size()));
    jpeg_read_header(&info, TRUE);
    // Only the header has been read so far; the size is judged before decompression starts and
    // before pixel memory is reserved.
    if (info.image_width == 0 || info.image_height == 0 || info.image_width > kMaxPictureSide ||
        info.image_height > kMaxPictureSide) {
        jpeg_destroy_decompress(&info);
        LogWarning("picture", "JPEG refused: size " + std::to_string(info.image_width) + " x " + std::to_string(info.image_height));
        return std::nullopt;
    }
    // Set after the header is read, since that step chooses a default output format. libjpeg-turbo
    // then writes four bytes per pixel with alpha 255, matching the layout of `Image`.
    info.out_color_space = JCS_EXT_RGBA;
    jpeg_start_decompress(&info);
    image.width = static_cast<int>(info.output_width);
    image.height = static_cast<int>(info.output_height);
    image.rgba.resize(static_cast<std::size_t>(image.width) * static_cast<std::size_t>(image.height) * 4);
    while (info.output_scanline < info.output_height) {
        // `output_scanline` advances with each row read, so it is both the loop counter and the
        // target row.
        JSAMPROW row = image.Pixel(0, static_cast<int>(info.output_scanline));
        jpeg_read_scanlines(&info, &row, 1);
    }
    jpeg_finish_decompress(&info);
    jpeg_destroy_decompress(&info);
    result = std::move(image);
    return result;
}

std::vector<std::uint8_t> EncodeJpeg(const Image& image, int quality) {
    if (image.width <= 0 || image.height <= 0) return {};
    jpeg_compress_struct info{};
    JpegErrors errors;
    unsigned char* buffer = nullptr;
    unsigned long size = 0;
    InstallErrors(errors, *reinterpret_cast<jpeg_common_struct*>(&info));
    if (setjmp(errors.resume) != 0) {
        jpeg_destroy_compress(&info);
        std::free(buffer);
        LogWarning("picture", std::string("JPEG not written: ") + errors.message);
        return {};
    }
    jpeg_create_compress(&info);
    jpeg_mem_dest(&info, &buffer, &size);
    info.image_width = static_cast<JDIMENSION>(image.width);
    info.image_height = static_cast<JDIMENSION>(image.height);
    info.input_components = 4;
    info.in_color_space = JCS_EXT_RGBA;
    // Derives its defaults from `in_color_space`, which must therefore be set already; it also
    // resets the quality, so the quality call follows it.
    jpeg_set_defaults(&info);
    jpeg_set_quality(&info, quality, TRUE);
    jpeg_start_compress(&info, TRUE);
    while (info.next_scanline < info.image_height) {
        // libjpeg's row type is not const, but compression only reads the row.
        auto row = const_cast<JSAMPROW>(image.Pixel(0, static_cast<int>(info.next_scanline)));
        jpeg_write_scanlines(&info, &row, 1);
    }
    // Flushes the last bytes and sets the final `buffer` and `size`, so the copy below has to wait
    // for it. The buffer comes from malloc and is ours to free.
    jpeg_finish_compress(&info);
    jpeg_destroy_compress(&info);
    std::vector<std::uint8_t> bytes(buffer, buffer + size);
    std::free(buffer);
    return bytes;
}

}  // namespace platform

/*
 * Writes an image as an 8-bit RGBA PNG through libpng. SavePng prepares the folder, the file and a
 * table of row pointers, and WritePng encodes from them. SavePng owns the file and the table, so
 * both are released normally after an encoding error.
 */
#include "engine/render/png_file.h"

#include "platform/log/log_sink.h"

#include <png.h>

#include <cstdio>
#include <filesystem>
#include <memory>
#include <vector>

namespace engine {

namespace {

// Kept free of C++ objects with destructors: libpng reports errors by longjmp.
bool WritePng(std::FILE* file, int width, int height, png_const_bytep* rows) {
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop info = png ? png_create_info_struct(png) : nullptr;
    // Also covers a failed `png`, since `info` is then null too.
    if (!info) {
        png_destroy_write_struct(&png, nullptr);
        return false;
    }
    // Errors in the libpng calls below jump back here with a nonzero value, so this has to come
    // before them.
    if (setjmp(png_jmpbuf(png))) {
        png_destroy_write_struct(&png, &info);
        return false;
    }
    png_init_io(png, file);
    png_set_IHDR(png, info, png_uint_32(width), png_uint_32(height), 8, PNG_COLOR_TYPE_RGBA, PNG_INTERLACE_NONE,
                 PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
    png_write_info(png, info);
    png_write_image(png, const_cast<png_bytepp>(rows));
    png_write_end(png, nullptr);
    png_destroy_write_struct(&png, &info);
    return true;
}

}  // namespace

bool SavePng(const Image& image, const std::string& path) {
    std::error_code error;
    std::filesystem::path parent = std::filesystem::path(path).parent_path();
    // With an error code this does not throw; if the folder cannot be made, opening the file fails
    // and is reported below.
    if (!parent.empty()) std::filesystem::create_directories(parent, error);
    std::unique_ptr<std::FILE, int (*)(std::FILE*)> file(std::fopen(path.c_str(), "wb"), &std::fclose);
    std::vector<png_const_bytep> rows(std::size_t(image.height));
    for (int y = 0; y < image.height; ++y) rows[std::size_t(y)] = image.Pixel(0, y);
    if (!file || !WritePng(file.get(), image.width, image.height, rows.data())) {
        platform::LogError("render", "cannot write " + path);
        return false;
    }
    return true;
}

}  // namespace engine

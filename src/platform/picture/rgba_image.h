#pragma once
/// A picture in memory: width x height pixels of 8-bit R, G, B, A, row-major with the BOTTOM row
/// first (pixel (x, y) at index 4 * (x + width * y), y counted upward), as textures are laid out.
/// Picture files store their rows top first; the codecs turn them over.

#include <cstdint>
#include <vector>

namespace platform {

struct RgbaImage {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> pixels;

    RgbaImage() = default;
    RgbaImage(int w, int h) : width(w), height(h), pixels(static_cast<std::size_t>(w) * static_cast<std::size_t>(h) * 4, 0) {}

    bool Contains(int x, int y) const { return x >= 0 && y >= 0 && x < width && y < height; }
    std::uint8_t* At(int x, int y) { return pixels.data() + 4 * (static_cast<std::size_t>(x) + static_cast<std::size_t>(width) * static_cast<std::size_t>(y)); }
    const std::uint8_t* At(int x, int y) const {
        return pixels.data() + 4 * (static_cast<std::size_t>(x) + static_cast<std::size_t>(width) * static_cast<std::size_t>(y));
    }
};

/// The largest side a picture from outside may have; larger ones are refused before anything is
/// allocated for their pixels.
inline constexpr int kMaxPictureSide = 4096;

}  // namespace platform

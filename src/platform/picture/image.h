#pragma once
/// A picture in memory: width x height pixels of 8-bit R, G, B, A, row-major with the TOP row
/// first (pixel (x, y) at index 4 * (x + width * y), y counted downward), as picture files store
/// them. What the content kit paints, what textures are made from, what read-back returns and
/// what the picture codecs read and write. A plain value; no GPU involved. Code that meets rows
/// in the other order (GL read-back, the creature picture's block walk) turns them over itself.

#include <glm/vec4.hpp>

#include <cstddef>
#include <cstdint>
#include <vector>

namespace platform {

struct Image {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> rgba;  ///< width * height * 4 bytes

    Image() = default;
    Image(int width, int height)
        : width(width), height(height), rgba(static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 4, 0) {}

    bool Contains(int x, int y) const { return x >= 0 && y >= 0 && x < width && y < height; }
    std::uint8_t* Pixel(int x, int y) { return rgba.data() + Offset(x, y); }
    const std::uint8_t* Pixel(int x, int y) const { return rgba.data() + Offset(x, y); }

    /// Writes a colour given in 0..1 per channel (clamped).
    void Set(int x, int y, glm::vec4 colour);
    glm::vec4 Get(int x, int y) const;

    /// The mean colour (0..1 per channel) of the rectangle [x, x+w) x [y, y+h), clipped to the image.
    glm::vec4 AverageColour(int x, int y, int w, int h) const;

private:
    std::size_t Offset(int x, int y) const {
        return (static_cast<std::size_t>(y) * static_cast<std::size_t>(width) + static_cast<std::size_t>(x)) * 4;
    }
};

/// The largest side a picture from outside may have; larger ones are refused before anything is
/// allocated for their pixels.
inline constexpr int kMaxPictureSide = 4096;

}  // namespace platform

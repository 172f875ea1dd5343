#pragma once
/// A picture in memory: 8-bit RGBA, rows from the top. What the content kit paints, what textures
/// are made from and what read-back returns. A plain value; no GPU involved.

#include <glm/vec4.hpp>

#include <cstdint>
#include <vector>

namespace engine {

struct Image {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> rgba;  ///< width * height * 4 bytes

    Image() = default;
    Image(int width, int height) : width(width), height(height), rgba(std::size_t(width) * height * 4, 0) {}

    std::uint8_t* Pixel(int x, int y) { return &rgba[(std::size_t(y) * width + x) * 4]; }
    const std::uint8_t* Pixel(int x, int y) const { return &rgba[(std::size_t(y) * width + x) * 4]; }

    /// Writes a colour given in 0..1 per channel (clamped).
    void Set(int x, int y, glm::vec4 colour);
    glm::vec4 Get(int x, int y) const;

    /// The mean colour (0..1 per channel) of the rectangle [x, x+w) x [y, y+h), clipped to the image.
    glm::vec4 AverageColour(int x, int y, int w, int h) const;
};

}  // namespace engine

/*
 * Turns float colours in 0..1 into stored bytes and back, and averages rectangles of pixels; only
 * the averaging clips its coordinates, so `Set` and `Get` need a position inside the picture.
 */
#include "platform/picture/image.h"

#include <algorithm>
#include <cmath>

namespace platform {
namespace {

std::uint8_t ToByte(float value) {
    float clamped = std::clamp(value, 0.0f, 1.0f);
    // Rounds to the nearest step: 0.5 gives 127.5 and is stored as 128.
    return static_cast<std::uint8_t>(std::lround(clamped * 255.0f));
}

}  // namespace

void Image::Set(int x, int y, glm::vec4 colour) {
    std::uint8_t* pixel = Pixel(x, y);
    for (int channel = 0; channel < 4; ++channel) pixel[channel] = ToByte(colour[channel]);
}

glm::vec4 Image::Get(int x, int y) const {
    const std::uint8_t* pixel = Pixel(x, y);
    return glm::vec4(pixel[0], pixel[1], pixel[2], pixel[3]) / 255.0f;
}

glm::vec4 Image::AverageColour(int x, int y, int w, int h) const {
    int x0 = std::max(x, 0), y0 = std::max(y, 0);
    int x1 = std::min(x + w, width), y1 = std::min(y + h, height);
    glm::dvec4 sum(0.0);
    long count = 0;
    for (int row = y0; row < y1; ++row)
        for (int column = x0; column < x1; ++column, ++count) sum += glm::dvec4(Get(column, row));
    // A rectangle wholly outside the picture counts no pixels and answers transparent black
    // instead of dividing by zero.
    return count ? glm::vec4(sum / double(count)) : glm::vec4(0.0f);
}

}  // namespace platform

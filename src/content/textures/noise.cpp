/*
 * Fills square tiles pixel by pixel from two periodic sources: layered Perlin noise and the
 * distances to jittered points in a wrapped cell grid. Caustics and SkinPatternImage draw their
 * CellJitter grids once before the pixel loop, then shape light or marks from these sources. Tiles
 * join because both sources repeat after one tile, so the factors that scale uv must stay whole
 * numbers. No state is kept between calls.
 */
#include "content/textures/noise.h"

#include "content/textures/seeded_hash.h"

#define STB_PERLIN_IMPLEMENTATION
#include <stb_perlin.h>

#include <glm/common.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <glm/geometric.hpp>
#include <glm/gtc/constants.hpp>

#include <algorithm>
#include <cmath>
#include <vector>

namespace vantrel::content {
namespace {

/// The feature point's offset in every cell of a periodic grid of `cells` x `cells`, drawn once
/// for a whole picture rather than again for each of its pixels' nine neighbour cells.
class CellJitter {
public:
    CellJitter(int cells, std::uint32_t seed) : cells_(cells), jitter_(std::size_t(cells) * std::size_t(cells)) {
        // Where hx == hy, swapping the two indices changes nothing, so seed + 1 is what keeps the
        // x and y offsets apart on the grid's diagonal.
        for (std::uint32_t hy = 0; hy < std::uint32_t(cells); ++hy)
            for (std::uint32_t hx = 0; hx < std::uint32_t(cells); ++hx)
                jitter_[hy * std::uint32_t(cells) + hx] = {HashToUnit(Hash(hx, hy, seed)), HashToUnit(Hash(hy, hx, seed + 1u))};
    }
    int Cells() const { return cells_; }
    // Both indices must already be wrapped below cells_; there is no range check.
    glm::vec2 At(std::uint32_t hx, std::uint32_t hy) const { return jitter_[hy * std::uint32_t(cells_) + hx]; }

private:
    int cells_;
    std::vector<glm::vec2> jitter_;
};

/// The two nearest feature-point distances of a periodic cell grid (in cell units).
glm::vec2 Worley(glm::vec2 point, const CellJitter& grid) {
    const int cells = grid.Cells();
    glm::vec2 cell = glm::floor(point);
    // Starts above any reachable distance: offsets stay under 2 on each axis, so under 2.83 in
    // length.
    float nearest = 8.0f, second = 8.0f;
    for (int dy = -1; dy <= 1; ++dy) {
        for (int dx = -1; dx <= 1; ++dx) {
            glm::vec2 neighbour = cell + glm::vec2(float(dx), float(dy));
            // Wrap the cell index so the pattern tiles.
            auto wrapped = [cells](float v) { return std::uint32_t((int(v) % cells + cells) % cells); };
            // With 6 cells, index -1 becomes (-1 + 6) % 6 = 5 and index 6 becomes 0. Only the
            // lookup is wrapped: the distance uses the unwrapped neighbour, so it stays short
            // across the tile's edge.
            glm::vec2 jitter = grid.At(wrapped(neighbour.x), wrapped(neighbour.y));
            float distance = glm::length(neighbour + jitter - point);
            if (distance < nearest) {
                second = nearest;
                nearest = distance;
            } else if (distance < second) {
                second = distance;
            }
        }
    }
    return {nearest, second};
}

// Sums octaves of halving strength and divides by their total (0.875 for three), so the range does
// not depend on the octave count. Needs at least one octave.
float Fractal(float x, float y, int period, int octaves, std::uint32_t seed) {
    float sum = 0.0f, amplitude = 0.5f, total = 0.0f;
    int frequency = 1;
    for (int octave = 0; octave < octaves; ++octave) {
        // stb_perlin wraps at powers of two up to 256. A period of 64 gives 64, 128, 256 and then
        // stays at 256.
        int wrap = std::min(period * frequency, 256);
        float scale = float(wrap);
        // The z step of 7 gives each octave its own slice of the noise. Only the seed's low byte
        // counts here, so seeds 1 and 257 give equal noise.
        sum += amplitude * stb_perlin_noise3_seed(x * scale, y * scale, float(octave) * 7.0f, wrap, wrap, 0, int(seed & 0xFFu));
        total += amplitude;
        amplitude *= 0.5f;
        frequency *= 2;
    }
    return sum / total;
}

}  // namespace

platform::Image TileableNoise(int size, int period, int octaves, std::uint32_t seed) {
    platform::Image image(size, size);
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x) {
            float value = Fractal(float(x) / float(size), float(y) / float(size), period, octaves, seed) * 0.5f + 0.5f;
            image.Set(x, y, glm::vec4(glm::vec3(std::clamp(value, 0.0f, 1.0f)), 1.0f));
        }
    return image;
}

platform::Image Caustics(int size, int cells, std::uint32_t seed) {
    platform::Image image(size, size);
    const CellJitter grid(cells, seed);
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x) {
            glm::vec2 uv(float(x) / float(size), float(y) / float(size));
            // A little warp keeps the cells from looking like a grid of polygons.
            glm::vec2 warp(Fractal(uv.x, uv.y, 4, 2, seed), Fractal(uv.x + 0.37f, uv.y + 0.71f, 4, 2, seed));
            // The warp repeats with the tile too, and Worley wraps points that it pushes past the
            // edge.
            glm::vec2 f = Worley(uv * float(cells) + warp * 0.6f, grid);
            float edge = f.y - f.x;
            // The edge value is 0 midway between two feature points, giving full light. At 0.1 the
            // light is 0.78^4, about 0.37, and from about 0.455 it is 0.
            float light = std::pow(std::clamp(1.0f - edge * 2.2f, 0.0f, 1.0f), 4.0f);
            image.Set(x, y, glm::vec4(1.0f, 1.0f, 1.0f, light));
        }
    return image;
}

platform::Image SkinPatternImage(SkinPattern pattern, int size, std::uint32_t seed) {
    platform::Image image(size, size);
    // These cell counts must match the uv factors 6, 5 and 16 in the cases below, or the pattern
    // stops tiling.
    const CellJitter spots(6, seed), net(5, seed), speckles(16, seed);
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x) {
            glm::vec2 uv(float(x) / float(size), float(y) / float(size));
            float wobble = Fractal(uv.x, uv.y, 4, 3, seed);
            float mark = 0.0f;
            switch (pattern) {
                case SkinPattern::Spots: {
                    glm::vec2 f = Worley(uv * 6.0f + wobble * 0.3f, spots);
                    mark = 1.0f - glm::smoothstep(0.22f, 0.30f, f.x);
                    break;
                }
                case SkinPattern::Stripes: {
                    // Eight whole waves fit the tile's height, so top and bottom meet. A wobble of
                    // 0.1 shifts a stripe by 0.15 of a wave.
                    float wave = std::sin((uv.y * 8.0f + wobble * 1.5f) * glm::two_pi<float>());
                    mark = glm::smoothstep(0.25f, 0.45f, wave);
                    break;
                }
                case SkinPattern::Net: {
                    glm::vec2 f = Worley(uv * 5.0f + wobble * 0.2f, net);
                    mark = 1.0f - glm::smoothstep(0.04f, 0.10f, f.y - f.x);
                    break;
                }
                case SkinPattern::Speckles: {
                    glm::vec2 f = Worley(uv * 16.0f, speckles);
                    mark = (1.0f - glm::smoothstep(0.10f, 0.18f, f.x)) * 0.8f;
                    break;
                }
            }
            image.Set(x, y, glm::vec4(glm::vec3(mark), 1.0f));
        }
    return image;
}

}  // namespace vantrel::content

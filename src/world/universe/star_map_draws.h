#pragma once
/// The seeded draws of the star map: each star's name and colour, the decor stars' places and
/// colours and the nebulae's places, turns, sizes and colours, all from one fixed seed so that
/// every device shows the same sky. A plain function over the shared seeded generator
/// (`RandomGenerate`); the map scene places what it returns. Main thread only.

#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

#include <cstdint>
#include <string>
#include <vector>

namespace vantrel {

/// The seed of the star map.
inline constexpr std::int32_t kStarMapSeed = 444;
inline constexpr int kDecorStars = 220;
inline constexpr int kNebulae = 6;
/// Nebulae glow a little see-through.
inline constexpr float kNebulaAlpha = 0.8f;

struct StarDraw {
    std::string name;
    glm::vec4 colour{1.0f};
};

struct DecorStarDraw {
    glm::vec3 position{0.0f};  ///< under the stars' parent
    glm::vec4 colour{1.0f};
};

struct NebulaDraw {
    glm::vec3 position{0.0f};
    glm::vec3 euler{0.0f};  ///< degrees
    float scale = 1.0f;
    glm::vec4 colour{1.0f};  ///< with alpha 0.8
};

struct StarMapDraws {
    std::vector<StarDraw> stars;
    std::vector<DecorStarDraw> decor;
    std::vector<NebulaDraw> nebulae;
};

/// Seeds the generator with `kStarMapSeed`; then per star a name and a colour (6 draws), 220
/// decor stars (6 draws each) and 6 nebulae (10 draws each), in that order.
StarMapDraws DrawStarMap(std::size_t starCount);

}  // namespace vantrel

#pragma once
/// A planet's look drawn from its seed: the climate that decides its material, the palette draws
/// that tie a universe planet to the world colours of the game played on it, the terrain shape
/// and the cloud colour. Plain functions on plain data over the shared seeded generator
/// (`RandomGenerate`); the number and order of draws are part of every saved world, so each
/// function says how many it takes. Colours are RGBA; channels may exceed 1. Main thread only.

#include <glm/vec4.hpp>

#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

namespace vantrel {

/// What a planet is made of. A gas giant may also be hot or frosty; the gas look wins.
struct Climate {
    bool frost = false;
    bool hot = false;
    bool gaz = false;  ///< a gas giant

    /// No creature can live there: too hot, too cold, or no ground at all.
    bool Uninhabitable() const { return frost || hot || gaz; }
};

/// The one word the tools and the map use for a climate: "gas", "hot", "frost" or "normal".
std::string_view KindName(const Climate& climate);

/// One palette colour (1 draw): refills the working copy `cols` from `groundColor` when it is
/// none or used up, takes a random entry out of it and returns it with alpha 1. An empty
/// palette gives white (logged), still after its one draw.
glm::vec4 DrawPaletteColour(const std::vector<glm::vec4>& groundColor, std::optional<std::vector<glm::vec4>>& cols);

/// A palette colour scaled per channel by 0.75..1.33 (4 draws).
glm::vec4 DrawColourNow(const std::vector<glm::vec4>& groundColor, std::optional<std::vector<glm::vec4>>& cols);

/// What the sphere of a star-system planet shows.
struct PlanetLook {
    Climate climate;
    glm::vec4 water{1.0f};  ///< the first draw: the sea, and the game's water
    glm::vec4 grass{1.0f};  ///< the second draw: the lowlands, and the game's grass
    glm::vec4 sand{1.0f};   ///< the third draw: the shores, and the game's ground
    /// The main colour of a gas giant (the first draw), a hot planet (the third, halved) or a
    /// frosty one (grey); unused on a normal planet.
    glm::vec4 main{1.0f};
    int terrainShape = 0;            ///< 1..4 on a normal planet, 0 otherwise
    std::optional<glm::vec4> cloud;  ///< pastel with alpha 0.6, on a normal planet with a cloud layer
};

/// The grey of every frosty planet.
inline constexpr glm::vec4 kFrostGrey{0.45f, 0.45f, 0.45f, 1.0f};

/// Seeds the generator with `planet` and draws the look: three palette colours on a fresh copy
/// of the palette (12 draws), then on a normal planet the terrain shape (1 draw) and, with a
/// cloud layer, the cloud colour (5 draws): 12, 13 or 18 draws after the seed.
PlanetLook DrawPlanetLook(std::int32_t planet, Climate climate, const std::vector<glm::vec4>& groundColor, bool hasCloud);

}  // namespace vantrel

/*
 * Turns a planet number and a climate into colours and a terrain shape. `DrawPlanetLook` seeds the
 * shared generator, then calls `DrawColourNow` three times over one working copy of the palette,
 * so the entry taken for the water is not there for the grass until the copy is refilled. The
 * order of the calls decides the result, because every draw moves the generator on.
 */
#include "world/universe/planet_look.h"

#include "framework/core/random_generate.h"
#include "platform/log/log_sink.h"

namespace vantrel {
namespace {

using MyFramework::RandomGenerate;

constexpr float kNowLow = 0.75f;
constexpr float kNowHigh = 1.33f;
constexpr float kHotShade = 0.5f;
constexpr float kCloudAlpha = 0.6f;
constexpr std::int32_t kFirstShape = 1;
constexpr std::int32_t kShapesEnd = 5;  // exclusive: shapes 1..4

}  // namespace

std::string_view KindName(const Climate& climate) {
    if (climate.gaz) return "gas";
    if (climate.hot) return "hot";
    if (climate.frost) return "frost";
    return "normal";
}

glm::vec4 DrawPaletteColour(const std::vector<glm::vec4>& groundColor, std::optional<std::vector<glm::vec4>>& cols) {
    // A used-up working copy starts again from the palette rather than drawing from nothing.
    if (!cols || cols->empty()) cols = groundColor;
    // Drawn before the emptiness check, so that an empty palette also uses up one draw and later
    // draws stay in step.
    const std::int32_t i = RandomGenerate::Range(0, static_cast<std::int32_t>(cols->size()));
    if (cols->empty()) {
        platform::LogWarning("universe", "a planet palette without colours; the planet is white");
        return glm::vec4(1.0f);
    }
    glm::vec4 colour = (*cols)[static_cast<std::size_t>(i)];
    cols->erase(cols->begin() + i);
    colour.a = 1.0f;
    return colour;
}

glm::vec4 DrawColourNow(const std::vector<glm::vec4>& groundColor, std::optional<std::vector<glm::vec4>>& cols) {
    const glm::vec4 c = DrawPaletteColour(groundColor, cols);
    const glm::vec4 m = RandomGenerate::Color(kNowLow, kNowHigh);
    // The product is not clamped: a channel of 0.9 with a factor of 1.33 gives 1.197.
    const float r = c.r * m.r;
    const float g = c.g * m.g;
    const float b = c.b * m.b;
    return {r, g, b, 1.0f};
}

PlanetLook DrawPlanetLook(std::int32_t planet, Climate climate, const std::vector<glm::vec4>& groundColor, bool hasCloud) {
    RandomGenerate::SetSeed(planet);
    PlanetLook look;
    look.climate = climate;
    std::optional<std::vector<glm::vec4>> cols;
    look.water = DrawColourNow(groundColor, cols);
    look.grass = DrawColourNow(groundColor, cols);
    look.sand = DrawColourNow(groundColor, cols);
    // The climate is looked at only after the three draws, so a seed gives the same water, grass
    // and sand in every climate.
    if (climate.gaz) {
        look.main = look.water;
    } else if (climate.hot) {
        const float r = look.sand.r * kHotShade;
        const float g = look.sand.g * kHotShade;
        const float b = look.sand.b * kHotShade;
        look.main = {r, g, b, 1.0f};
    } else if (climate.frost) {
        look.main = kFrostGrey;
    } else {
        // Drawn before the cloud colour, so having a cloud layer does not change the terrain
        // shape.
        look.terrainShape = RandomGenerate::Range(kFirstShape, kShapesEnd);
        if (hasCloud) {
            glm::vec4 cloud = RandomGenerate::GenPastelColor();
            cloud.a = kCloudAlpha;
            look.cloud = cloud;
        }
    }
    return look;
}

}  // namespace vantrel

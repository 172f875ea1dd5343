/*
 * Fills the map's three lists from one seeded sequence, so the order and number of draws are part
 * of the result. Inserting or dropping a draw changes everything after it, and so does the star
 * count: with 10 stars the decor starts at draw 61.
 */
#include "world/universe/star_map_draws.h"

#include "framework/core/random_generate.h"

namespace vantrel {
namespace {

using MyFramework::RandomGenerate;

constexpr float kDecorSpread = 12.0f;
constexpr float kNebulaSpread = 20.0f;

}  // namespace

StarMapDraws DrawStarMap(std::size_t starCount) {
    // Reseeding restarts the shared generator, so repeated calls with the same count return the
    // same map.
    RandomGenerate::SetSeed(kStarMapSeed);
    StarMapDraws map;
    map.stars.reserve(starCount);
    for (std::size_t k = 0; k < starCount; ++k) {
        StarDraw star;
        star.name = RandomGenerate::StarName();
        star.colour = RandomGenerate::GenColorToPlanet();
        map.stars.push_back(std::move(star));
    }
    map.decor.reserve(kDecorStars);
    for (int i = 0; i < kDecorStars; ++i) {
        DecorStarDraw decor;
        decor.position = RandomGenerate::Vector3Inverse(kDecorSpread);
        decor.colour = RandomGenerate::GenColorToPlanet();
        map.decor.push_back(decor);
    }
    map.nebulae.reserve(kNebulae);
    for (int i = 0; i < kNebulae; ++i) {
        NebulaDraw nebula;
        nebula.position = RandomGenerate::Vector3Inverse(kNebulaSpread);
        nebula.euler = RandomGenerate::Vector3(360.0f);
        nebula.scale = RandomGenerate::Range(0.5f, 1.0f);
        nebula.colour = RandomGenerate::GenColorToPlanet();
        // The alpha is replaced after the full colour draw, which leaves the sequence untouched.
        nebula.colour.a = kNebulaAlpha;
        map.nebulae.push_back(nebula);
    }
    return map;
}

}  // namespace vantrel

/*
 * Draws the three scoreboard medals as textures and hands out the one for a place. MedalSprite
 * paints all three on its first call through DrawMedal, which stacks distance-field shapes from
 * back to front, and keeps them in a static array. Later calls only pick an entry.
 */
#include "content/match/medal_pictures.h"

#include <array>
#include <memory>

#include "content/textures/distance_field.h"
#include "engine/render/texture.h"

namespace vantrel::content {
namespace {

constexpr int kSide = 96;  // pixels

struct Metal {
    glm::vec4 face, rim, star;
};

constexpr std::array<Metal, 3> kMetals{{
    {{1.00f, 0.80f, 0.24f, 1}, {0.78f, 0.52f, 0.08f, 1}, {1.00f, 0.93f, 0.62f, 1}},  // gold
    {{0.82f, 0.86f, 0.91f, 1}, {0.52f, 0.58f, 0.66f, 1}, {0.97f, 0.98f, 1.00f, 1}},  // silver
    {{0.84f, 0.52f, 0.28f, 1}, {0.56f, 0.31f, 0.14f, 1}, {0.98f, 0.74f, 0.52f, 1}},  // bronze
}};
constexpr glm::vec4 kRibbonLeft{0.36f, 0.84f, 0.86f, 1};
constexpr glm::vec4 kRibbonRight{0.92f, 0.36f, 0.40f, 1};
constexpr glm::vec4 kRibbonEdge{0.0f, 0.0f, 0.0f, 0.25f};

/// A strap of the ribbon from the picture's top edge down to the disc.
DistanceField Strap(glm::vec2 top, glm::vec2 bottom) { return Capsule(top, bottom, 0.17f); }

platform::Image DrawMedal(const Metal& metal) {
    platform::Image picture(kSide, kSide);
    // The centre sits below the middle: with radius 0.66 the disc spans y from -0.94 to 0.38,
    // which hides the strap ends at -0.1.
    const glm::vec2 disc{0.0f, -0.28f};
    PaintShape(picture, Strap({-0.5f, 0.86f}, {0.06f, -0.1f}), {kRibbonLeft, kRibbonEdge, 0.03f, 0.2f});
    // The straps cross, as each ends 0.06 past the middle, and this one lies on top because it is
    // painted second.
    PaintShape(picture, Strap({0.5f, 0.86f}, {-0.06f, -0.1f}), {kRibbonRight, kRibbonEdge, 0.03f, 0.2f});
    PaintShape(picture, Circle(disc, 0.66f), {metal.rim, glm::vec4(0, 0, 0, 0.35f), 0.03f, 0.25f});
    // Radius 0.52 inside 0.66 leaves a rim 0.14 wide.
    PaintShape(picture, Circle(disc, 0.52f), {metal.face, {}, 0.0f, 0.55f});
    PaintShape(picture, Star(disc, 5, 0.36f, 0.16f, 0.03f), {metal.star, metal.rim, 0.025f, 0.3f});
    return picture;
}

}  // namespace

engine::Sprite MedalSprite(int place) {
    static const std::array<engine::Sprite, 3> medals = [] {
        std::array<engine::Sprite, 3> made;
        for (std::size_t i = 0; i < made.size(); ++i) {
            made[i].texture = std::make_shared<engine::Texture>(DrawMedal(kMetals[i]));
            made[i].size = {1.0f, 1.0f};
        }
        return made;
    }();
    // Indexes follow the order of kMetals; place 0, a negative place or 4 all give bronze.
    const std::size_t index = place == 1 ? 0 : place == 2 ? 1 : 2;
    return medals[index];
}

}  // namespace vantrel::content

#pragma once
/// The seeded draws of match decor, as plain data: from the one float seed the room server sends,
/// every client draws the same rock or crystal (`DrawDecor`) or the same animated picture
/// (`DrawSprite`) with the shared seeded generator, which is saved before and put back after, so
/// that a decor build never disturbs another user of it. The seed becomes the generator's seed as
/// (int32)(seed x 10000), truncated toward zero. `Range(a, b)` on integers never returns b.
/// The pictures' overlay colours come from the team palette (team_palette.h). Main thread (the
/// shared generator is not locked).

#include <cstdint>
#include <memory>
#include <span>
#include <vector>

#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

#include "framework/core/my_random.h"
#include "multiplayer/match/team_palette.h"

namespace vantrel::multiplayer {

/// The generator's seed for a decor seed.
std::int32_t DecorSeed(float seed);

enum class DecorKind : std::int32_t { Crystal = 0, Rock = 1, RockWithCrystals = 2 };

/// A crystal set on a rock: its template, the factors of its size (times a base each client draws
/// for itself, so only these agree between clients), its turn and its place.
struct RockCrystalDraw {
    std::int32_t crystalTemplate = 0;
    glm::vec3 scaleFactors{1.0f};
    glm::vec3 eulerAngles{0.0f};
    std::int32_t place = 0;
};

struct DecorDraw {
    float size = 1;
    DecorKind kind = DecorKind::Crystal;
    /// The local scale of the rock, or of the single crystal.
    glm::vec3 scale{1.0f};
    /// Kind crystal: which template.
    std::int32_t crystalTemplate = 0;
    /// Rock with crystals: the turn of the rock's inner part, the crystal places in their shuffled
    /// order (place 0 never moves) and the crystals on the first of them.
    glm::vec3 childEulerAngles{0.0f};
    std::vector<std::int32_t> places;
    std::vector<RockCrystalDraw> crystals;
};

/// The decor of `seed` for a rock template with `placeCount` crystal places and
/// `crystalTemplates` crystal templates. A rock carries min(Range(1, n), n) crystals: 1 to n - 1
/// for n of 2 or more, one on a single place, none without places.
DecorDraw DrawDecor(float seed, std::int32_t placeCount, std::int32_t crystalTemplates);

/// What the picture draw needs of a frame set.
struct SpriteSetShape {
    std::int32_t frames = 0;
    std::uint32_t framePerSeconds = 5;
};

/// Milliseconds between two frames of a set: 1000 / fps, 0 (every frame) when fps is 0.
std::uint32_t FrameMilliseconds(std::uint32_t framePerSeconds);

struct SpriteDraw {
    float size = 1;
    /// The frame set; -1 without sets.
    std::int32_t set = 0;
    /// Added to the current time for the first frame change.
    std::uint32_t firstFrameDelay = 0;
    std::int32_t frame = 0;
    /// The overlay's first colour: a team of the palette.
    std::int32_t colourTeam = 0;
    /// The seeded generator, kept by the picture for its later overlay colours.
    std::shared_ptr<MyFramework::MyRandom> rand;
};

/// The picture of `seed` among `sets`.
SpriteDraw DrawSprite(float seed, std::span<const SpriteSetShape> sets);

/// The palette team of the next overlay colour drawn from a picture's own generator: 0 to 6.
std::int32_t NextOverlayTeam(MyFramework::MyRandom& rand);

}  // namespace vantrel::multiplayer

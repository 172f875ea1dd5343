/*
 * Turns one float seed into a repeatable series of random draws that describe a rock, a crystal or
 * an animated picture. `DrawDecor` and `DrawSprite` each hold a `SeededBuild` on the stack, so the
 * shared generator runs on the seed while they draw and is put back on every return path. The
 * results depend on the order and number of the draws: adding, removing or moving one changes the
 * values after it, so clients that must agree on a seed need the same sequence.
 */
#include "multiplayer/match/decor_draws.h"

#include <algorithm>
#include <array>
#include <utility>

#include "framework/core/checked_conversion.h"
#include "framework/core/random_generate.h"

namespace vantrel::multiplayer {
namespace {

using MyFramework::RandomGenerate;

/// Scale factors of a decor piece: three draws, x, y and z.
constexpr float kScaleLow = 0.75f, kScaleHigh = 1.33f;
constexpr float kSizeLow = 1, kSizeHigh = 6;
constexpr float kSpriteSizeLow = 1, kSpriteSizeHigh = 3;
/// Overlay colours come from the first seven teams.
constexpr std::int32_t kOverlayTeams = 7;

// Each factor is drawn in its own statement, which fixes the order x, y, z in the seeded stream.
glm::vec3 ScaleFactors() {
    const float x = RandomGenerate::Range(kScaleLow, kScaleHigh);
    const float y = RandomGenerate::Range(kScaleLow, kScaleHigh);
    const float z = RandomGenerate::Range(kScaleLow, kScaleHigh);
    return {x, y, z};
}

glm::vec3 Turn() {
    const float x = RandomGenerate::Value() * 360.0f;
    const float y = RandomGenerate::Value() * 360.0f;
    const float z = RandomGenerate::Value() * 360.0f;
    return {x, y, z};
}

/// Seeds the shared generator for one build and puts the previous one back at the end.
class SeededBuild {
public:
    // The member initialiser saves the current generator before the body seeds, so `saved_` holds
    // the earlier one and not the one of this build.
    explicit SeededBuild(float seed) : saved_(RandomGenerate::GetRandom()) { RandomGenerate::SetSeed(DecorSeed(seed)); }
    ~SeededBuild() { RandomGenerate::SetRandom(saved_); }
    // A copy would put the saved generator back a second time, possibly in the middle of a later
    // build.
    SeededBuild(const SeededBuild&) = delete;
    SeededBuild& operator=(const SeededBuild&) = delete;

private:
    std::shared_ptr<MyFramework::MyRandom> saved_;
};

void DrawCrystals(DecorDraw& draw, std::int32_t n, std::int32_t crystalTemplates) {
    draw.childEulerAngles = Turn();
    const std::int32_t count = std::min(RandomGenerate::Range(1, n), n);
    for (std::int32_t i = 0; i < n; ++i) draw.places.push_back(i);
    std::int32_t attempts = 0, swaps = 0;
    // A pair of equal picks swaps nothing, so the attempt limit is what ends the loop when no two
    // places can differ. For n = 2 both picks are 1, and it stops after 4 attempts without a swap;
    // for n = 4 it stops at 4 swaps or 8 attempts.
    while (swaps < n && attempts < 2 * n) {
        const std::int32_t b = RandomGenerate::Range(1, n);
        const std::int32_t c = RandomGenerate::Range(1, n);
        if (b != c) {
            std::swap(draw.places[std::size_t(b)], draw.places[std::size_t(c)]);
            swaps += 1;
        }
        attempts += 1;
    }
    // Swapping only reorders the list, so its first `count` entries are distinct and no two
    // crystals share a place.
    for (std::int32_t j = 0; j < count; ++j) {
        RockCrystalDraw crystal;
        crystal.place = draw.places[std::size_t(j)];
        crystal.crystalTemplate = RandomGenerate::Range(0, crystalTemplates);
        crystal.scaleFactors = ScaleFactors();
        crystal.eulerAngles = Turn();
        draw.crystals.push_back(crystal);
    }
}

}  // namespace

// A seed of 0.12345 becomes 1234, so seeds that differ by less than 0.0001 can give the same
// decor.
std::int32_t DecorSeed(float seed) { return MyFramework::TruncateToInt32(seed * 10000.0f); }

DecorDraw DrawDecor(float seed, std::int32_t placeCount, std::int32_t crystalTemplates) {
    const SeededBuild build(seed);
    DecorDraw draw;
    draw.size = RandomGenerate::Range(kSizeLow, kSizeHigh);
    // Range(0, 3) yields 0, 1 or 2, the three values of `DecorKind`; a new kind needs a wider
    // range here.
    draw.kind = static_cast<DecorKind>(RandomGenerate::Range(0, 3));
    if (draw.kind != DecorKind::Crystal) {
        draw.scale = draw.size * ScaleFactors();
        if (draw.kind == DecorKind::RockWithCrystals) DrawCrystals(draw, std::max(placeCount, 0), crystalTemplates);
        return draw;
    }
    // A single crystal draws its template before its scale, while a rock draws its scale first;
    // the two branches read the stream differently after the kind.
    draw.crystalTemplate = RandomGenerate::Range(0, crystalTemplates);
    draw.scale = draw.size * ScaleFactors();
    return draw;
}

// Integer division drops the remainder: 5 fps gives 200 ms, 30 fps gives 33 ms, and rates above
// 1000 give 0.
std::uint32_t FrameMilliseconds(std::uint32_t framePerSeconds) { return framePerSeconds == 0 ? 0 : 1000u / framePerSeconds; }

SpriteDraw DrawSprite(float seed, std::span<const SpriteSetShape> sets) {
    const SeededBuild build(seed);
    SpriteDraw draw;
    // Taken after seeding, this handle shares the seeded generator, so later overlay colours
    // continue from where the draws below leave it.
    draw.rand = RandomGenerate::GetRandom();
    draw.size = RandomGenerate::Range(kSpriteSizeLow, kSpriteSizeHigh);
    draw.set = RandomGenerate::Range(0, std::int32_t(sets.size()));
    // Without sets the default shape has 0 frames, and the remaining draws still run on it.
    const SpriteSetShape shape = draw.set >= 0 && std::size_t(draw.set) < sets.size() ? sets[std::size_t(draw.set)]
                                                                                      : SpriteSetShape{};
    draw.firstFrameDelay = std::uint32_t(
        std::max(RandomGenerate::Range(0, std::int32_t(FrameMilliseconds(shape.framePerSeconds))), 0));
    draw.frame = RandomGenerate::Range(0, shape.frames);
    draw.colourTeam = RandomGenerate::Range(0, kOverlayTeams);
    if (sets.empty()) draw.set = -1;
    return draw;
}

std::int32_t NextOverlayTeam(MyFramework::MyRandom& rand) {
    // A draw of 0.5 gives 3.5 and so team 3; the clamp keeps a product that rounds up to 7 at team
    // 6.
    const float scaled = rand.NextDouble() * float(kOverlayTeams);
    return std::clamp(MyFramework::TruncateToInt32(scaled), 0, kOverlayTeams - 1);
}

}  // namespace vantrel::multiplayer

/*
 * Turns a planet id, a level and a place in that level into the repeatable first choices of a mob.
 * `SeedMob` restarts the shared `FastRandom` stream, and the body, the slot count and the mouth
 * are then drawn from it in turn, so their order is part of the result. The budget depends on the
 * level and the catalogue alone and spends no draw. `SketchMob` runs the whole sequence without
 * building a creature.
 */
#include "world/mobs/mob_draws.h"

#include "creature/model/part_catalogue.h"
#include "framework/core/checked_conversion.h"
#include "framework/core/fast_random.h"

namespace vantrel {
namespace {

using MyFramework::FastRandom;

/// Seed factors of the place in the level and of the level.
constexpr std::uint32_t kPlaceFactor = 33;
constexpr std::uint32_t kLevelFactor = 271;
/// The budget starts from this much experience and is this share of the sum.
constexpr float kBudgetBase = 15.0f;
constexpr float kBudgetShare = 1.5f;

constexpr Colour kWhite{1, 1, 1, 1};

}  // namespace

void SeedMob(std::int32_t planet, std::int32_t level, std::int32_t numOnLevel) {
    // Wrapping in unsigned: a far planet id must not overflow into undefined behaviour.
    const std::uint32_t place = static_cast<std::uint32_t>(numOnLevel) * kPlaceFactor;
    const std::uint32_t height = static_cast<std::uint32_t>(level) * kLevelFactor;
    // Planet 100, level 3, place 2 gives 66 + 813 + 100 = 979.
    const std::uint32_t seed = place + height + static_cast<std::uint32_t>(planet);
    FastRandom::SET_SEED(static_cast<std::int32_t>(seed));
    // Different mobs can share a seed: on level 1, planet 100 place 2 and planet 133 place 1 both
    // give 437. Skipping level + place values, here 3 and 2, starts them at different points of
    // the stream.
    for (std::int32_t i = 0; i < level; ++i) FastRandom::Value();
    for (std::int32_t i = 0; i < numOnLevel; ++i) FastRandom::Value();
}

// Adds up level + 1 steps of a quadratic curve. With exp0 10, incExp 5 and speedIncExp 2, level 2
// adds 10, 15 and 22 to the base 15, and 62 * 1.5 gives 93.
std::int32_t MobDnaBudget(std::int32_t level, const ChastiTela& catalogue) {
    float s = kBudgetBase;
    for (std::int32_t i = 1; i <= level + 1; ++i) {
        const std::int32_t linear = catalogue.exp0 + catalogue.incExp * (i - 1);
        // Regrouping these float operations can change the rounding, and with it the truncated
        // budget.
        float growth = 0.5f * static_cast<float>(catalogue.speedIncExp);
        growth = growth * static_cast<float>(i - 2);
        growth = growth * static_cast<float>(i - 1);
        const float step = static_cast<float>(linear) + growth;
        s = s + step;
    }
    const float budget = kBudgetShare * s;
    return MyFramework::TruncateToInt32(budget);
}

// Pattern and contour are kept as shifts from the body colour and added here, so they follow
// `color`.
MaterialCollectionKey MobBody::Key() const {
    // Colour sums add all four channels; the key makes the main colours opaque.
    return MaterialCollectionKey(texture, color, color + patternShift, kWhite, patternScale, false, contour, dlina,
                                 color + contourShift, alpha, inverseAlpha);
}

TeloParameters MobBody::Telo() const { return TeloParameters(Key(), dlina, widths); }

MobBody DrawMobBody(std::int32_t bodyTextures) {
    MobBody body;
    body.dlina = FastRandom::RANGE(0.2f, 1.0f);
    for (float& width : body.widths) width = FastRandom::RANGE(0.5f, 1.5f);
    body.color = FastRandom::COLOR(0.65f, 1.0f);
    // The range depends on the number of textures, so a changed texture list can give existing
    // mobs another look.
    body.texture = FastRandom::RANGE_FROM_ZERO(bodyTextures);
    body.patternShift = FastRandom::COLOR_INTERVAL(0.4f);
    body.patternScale = FastRandom::RANGE(0.05f, 1.0f);
    body.contour = FastRandom::RANGE(-0.1f, 1.0f);
    body.contourShift = FastRandom::COLOR_INTERVAL(0.4f);
    body.alpha = FastRandom::Value();
    body.inverseAlpha = FastRandom::Boolean();
    return body;
}

// Divisions are whole: level 12 draws `least` with bound 2, then `slots` from `least` with bound
// 5, and adds 3. As level / 6 stays below level / 4 + 2, the second range is never empty.
std::int32_t DrawSlotCount(std::int32_t level) {
    const std::int32_t least = FastRandom::RANGE_FROM_ZERO(level / 6);
    const std::int32_t slots = FastRandom::RANGE(least, level / 4 + 2);
    return slots + 3;
}

MouthFamily DrawMouthFamily(bool menu, bool peace) {
    // Returns without a draw, so the stream of a menu mob stands one value behind from here on.
    if (menu) return MouthFamily::chelustiPlot;
    if (peace) {
        FastRandom::RANGE_FROM_ZERO(2);  // spent, so a peaceful mob keeps the others' later draws
        return MouthFamily::hobotoki;
    }
    // The cast relies on the four families having the values 0 to 3.
    return static_cast<MouthFamily>(FastRandom::RANGE_FROM_ZERO(4));
}

std::string_view MouthFamilyName(MouthFamily family) {
    switch (family) {
        case MouthFamily::hobotoki: return "hobotoki";
        case MouthFamily::chelustiPlot: return "chelustiPlot";
        case MouthFamily::chelustiTrav: return "chelustiTrav";
        case MouthFamily::chelustVseyad: return "chelustVseyad";
    }
    return "hobotoki";
}

// Reseeds the shared stream, so a call while a mob is being built would change the rest of that
// mob.
MobSketch SketchMob(std::int32_t planet, std::int32_t level, std::int32_t numOnLevel, std::int32_t bodyTextures,
                    const ChastiTela& catalogue) {
    MobSketch sketch;
    sketch.budget = MobDnaBudget(level, catalogue);
    SeedMob(planet, level, numOnLevel);
    sketch.body = DrawMobBody(bodyTextures);
    sketch.slots = DrawSlotCount(level);
    sketch.mouth = DrawMouthFamily(false, false);
    return sketch;
}

}  // namespace vantrel

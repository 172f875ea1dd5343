#pragma once
/// The seeded draws that decide a generated mob before any part is placed: its seed, its DNA
/// budget, its body (length, widths, colours, skin) and the number of its part slots and its
/// mouth family. The same planet, level and place in the level give the same draws on every
/// run and every machine: everything comes from `FastRandom` in one fixed order, float32 one
/// operation at a time. The generator draws these in this order and then places the parts; the
/// support tool reports them without a scene. Plain functions on plain data; main thread only,
/// like `FastRandom`.

#include "creature/model/creature_record.h"
#include "creature/model/material_collection_key.h"

#include <array>
#include <cstdint>
#include <string_view>

namespace vantrel {

class ChastiTela;

/// Seeds `FastRandom` for the mob at place `numOnLevel` (from 1) of `level` on `planet`, then
/// discards `level` draws and `numOnLevel` more, as the generator does.
void SeedMob(std::int32_t planet, std::int32_t level, std::int32_t numOnLevel);

/// The DNA a mob of `level` has to spend on parts and statistic levels: one and a half times
/// the experience of its first level + 1 levels plus 15, from the catalogue's experience curve.
std::int32_t MobDnaBudget(std::int32_t level, const ChastiTela& catalogue);

/// The body draws of one mob.
struct MobBody {
    /// Body length parameter, 0.2 to 1.
    float dlina = 0.5f;
    /// The six section widths, 0.5 to 1.5.
    std::array<float, 6> widths{1, 1, 1, 1, 1, 1};
    /// The body colour (`creatureColor`), each channel 0.65 to 1, alpha 1.
    Colour color{1, 1, 1, 1};
    /// Skin number into the catalogue's body textures.
    std::int32_t texture = 0;
    /// Shift of the pattern colour from the body colour, each channel within +-0.4.
    Colour patternShift{0, 0, 0, 1};
    /// Skin pattern scale, 0.05 to 1.
    float patternScale = 1;
    /// Rim strength, -0.1 to 1.
    float contour = 0;
    /// Shift of the rim colour from the body colour, each channel within +-0.4.
    Colour contourShift{0, 0, 0, 1};
    float alpha = 0;
    bool inverseAlpha = false;

    /// The body key and record these draws make.
    MaterialCollectionKey Key() const;
    TeloParameters Telo() const;
};

/// Draws a body; `bodyTextures` is how many body skins the catalogue offers.
MobBody DrawMobBody(std::int32_t bodyTextures);

/// Draws the number of part slots of a mob of `level`: 3 + a value from level / 6 up to
/// (excluding) level / 4 + 2.
std::int32_t DrawSlotCount(std::int32_t level);

/// The four mouth families, as the part lists name them.
enum class MouthFamily : std::uint8_t { hobotoki = 0, chelustiPlot = 1, chelustiTrav = 2, chelustVseyad = 3 };

/// Draws the mouth family: carnivore jaws for the main menu's mobs (no draw), trunks for a
/// peaceful mob (one draw spent), else one of the four.
MouthFamily DrawMouthFamily(bool menu, bool peace);
std::string_view MouthFamilyName(MouthFamily family);

/// What decides a mob before its parts are placed, in draw order.
struct MobSketch {
    MobBody body;
    std::int32_t slots = 3;
    MouthFamily mouth = MouthFamily::hobotoki;
    /// The DNA budget for parts (`dnk`) at the start.
    std::int32_t budget = 0;
};

/// Seeds and draws the first decisions of the ordinary mob at place `numOnLevel` of `level` on
/// `planet`, exactly as the generator does before it places the mouth.
MobSketch SketchMob(std::int32_t planet, std::int32_t level, std::int32_t numOnLevel, std::int32_t bodyTextures,
                    const ChastiTela& catalogue);

}  // namespace vantrel

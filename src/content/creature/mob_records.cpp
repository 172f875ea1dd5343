#include "content/creature/mob_records.h"

#include "content/creature/body_showcase_creatures.h"
#include "creature/model/part_catalogue.h"

#include <algorithm>
#include <optional>

namespace vantrel::content {
namespace {

/// The grazer among the three designs: the pond's prey.
constexpr int kGrazer = 1;
/// The grazer's feeding trunk, and the plain trunk the prey swims with in its place.
constexpr std::int32_t kSuckingTrunk = 3;
constexpr std::int32_t kPlainTrunk = 1;
/// The parts the prey keeps of the grazer's: its trunk and its pair of plain eyes. It leaves
/// the stalk eyes, the tails, the fins, the accelerators and every weapon behind.
constexpr std::int32_t kPlainEye = 15;

/// The prey is the grazer cut down to what a starting creature can catch and bite to death: a
/// short, slim body (its health follows from its few parts and its level) and nothing that
/// speeds it up: it swims at the slowest pace a creature has, so a player swims it down.
Creature Prey(Creature grazer) {
    std::vector<ChastParameters> kept;
    for (const ChastParameters& part : grazer.chast) {
        if (part.id != kSuckingTrunk && part.id != kPlainEye) continue;
        kept.push_back(part);
        if (part.id == kSuckingTrunk) kept.back().id = kPlainTrunk;
    }
    grazer.chast = std::move(kept);
    grazer.telo.dlina = 0.35f;
    std::ranges::transform(grazer.telo.shirina, grazer.telo.shirina.begin(), [](float w) { return std::max(w * 0.8f, 0.5f); });
    return grazer;
}

/// The strongest part of `kind` that a creature of `level` may carry: the one that asks for the
/// highest level within it. None when every part of the kind asks for more.
std::optional<std::int32_t> StrongestAllowed(TypeDetal kind, std::int32_t level) {
    const std::vector<Cube>& parts = ChastiTela::Current().objCube;
    std::optional<std::int32_t> best;
    std::int32_t bestLevel = 0;
    for (std::size_t i = 0; i < parts.size(); ++i) {
        const Cube& part = parts[i];
        if (part.typeDetal != kind || part.MonstrLevel > level || part.MonstrLevel < bestLevel) continue;
        best = std::int32_t(i) + 1;
        bestLevel = part.MonstrLevel;
    }
    return best;
}

/// The design as a creature of `level` could have it: a part that asks for a higher level gives
/// way to the strongest of its kind the level allows, or is left off when there is none.
Creature WithinLevel(Creature design, std::int32_t level) {
    const ChastiTela& catalogue = ChastiTela::Current();
    std::vector<ChastParameters> kept;
    for (ChastParameters part : design.chast) {
        const Cube* entry = catalogue.Entry(part.id);
        if (!entry) continue;
        if (entry->MonstrLevel > level) {
            const std::optional<std::int32_t> allowed = StrongestAllowed(entry->typeDetal, level);
            if (!allowed) continue;
            part.id = *allowed;
        }
        kept.push_back(std::move(part));
    }
    design.chast = std::move(kept);
    return design;
}

}  // namespace

Creature MobRecord(std::int32_t level, std::uint32_t seed) {
    const int design = static_cast<int>(seed % 3u);
    const std::int32_t partLevel = std::clamp(level, std::int32_t{1}, ChastParameters::kMaxLevel);
    Creature record = WithinLevel(design == kGrazer ? Prey(DesignedCreature(design)) : DesignedCreature(design), partLevel);
    for (ChastParameters& part : record.chast) part.level = partLevel;
    return record;
}

}  // namespace vantrel::content

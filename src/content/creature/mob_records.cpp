#include "content/creature/mob_records.h"

#include "content/creature/body_showcase_creatures.h"

#include <algorithm>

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

}  // namespace

Creature MobRecord(std::int32_t level, std::uint32_t seed) {
    const int design = static_cast<int>(seed % 3u);
    Creature record = design == kGrazer ? Prey(DesignedCreature(design)) : DesignedCreature(design);
    const std::int32_t partLevel = std::clamp(level, std::int32_t{1}, ChastParameters::kMaxLevel);
    for (ChastParameters& part : record.chast) part.level = partLevel;
    return record;
}

}  // namespace vantrel::content

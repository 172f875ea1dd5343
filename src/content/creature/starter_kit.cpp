#include "content/creature/starter_kit.h"

#include "content/creature/body_showcase_creatures.h"
#include "creature/model/part_catalogue.h"

#include <algorithm>
#include <optional>

namespace vantrel::content {
namespace {

using Mirror = ChastParameters::Mirror;

bool Eats(TypeDetal kind) {
    return kind == TypeDetal::Хоботок || kind == TypeDetal::Клюв || kind == TypeDetal::Хоботок2 || kind == TypeDetal::Челюсть ||
           kind == TypeDetal::Всеядная;
}

/// The saved id of the catalogue's first part of `kind`, when it has one.
std::optional<std::int32_t> FirstOf(TypeDetal kind) {
    const auto& parts = ChastiTela::Current().objCube;
    const auto found = std::find_if(parts.begin(), parts.end(), [kind](const Cube& part) { return part.typeDetal == kind; });
    if (found == parts.end()) return std::nullopt;
    return std::int32_t(found - parts.begin()) + 1;
}

struct KitPart {
    TypeDetal kind;
    glm::vec3 at;   ///< on the body: x across, y along (front is +y), z out of its back (-z)
    float degrees;  ///< turned out from the body
    float scale;    ///< as a record holds it: 0.2 to 0.6 of the part's icon scale
    Mirror mirror;
};

// Laid out like a small hunter of the pond, nose to tail and in pairs where the body has two
// sides: a broad jaw at the nose with big eyes above it, darts beside them pointing ahead, a row
// of three spikes down each flank, a pair of discharge organs on the shoulders, the poison gland
// on the back, and a long tail.
constexpr KitPart kKit[] = {
    {TypeDetal::Всеядная, {0.0f, 0.92f, 0.0f}, -90.0f, 0.53f, Mirror::Left},
    {TypeDetal::Глаз, {0.34f, 0.74f, -0.15f}, -62.0f, 0.47f, Mirror::Mirror},
    {TypeDetal::Шип, {0.72f, 0.4f, 0.0f}, -24.0f, 0.42f, Mirror::Mirror},
    {TypeDetal::Шип, {0.82f, 0.0f, 0.0f}, 0.0f, 0.48f, Mirror::Mirror},
    {TypeDetal::Шип, {0.74f, -0.4f, 0.0f}, 24.0f, 0.42f, Mirror::Mirror},
    {TypeDetal::Хвост, {0.0f, -1.1f, 0.0f}, 90.0f, 0.6f, Mirror::Left},
    {TypeDetal::Стрела, {0.56f, 0.7f, 0.0f}, -45.0f, 0.4f, Mirror::Mirror},
    {TypeDetal::Разряд, {0.42f, 0.2f, -0.5f}, 0.0f, 0.38f, Mirror::Mirror},
    {TypeDetal::Яд, {0.0f, -0.42f, -0.55f}, 0.0f, 0.42f, Mirror::Left},
};
}  // namespace

bool HasMouth(const Creature& record) {
    const auto& parts = ChastiTela::Current().objCube;
    return std::any_of(record.chast.begin(), record.chast.end(), [&parts](const ChastParameters& part) {
        const std::size_t index = std::size_t(part.id) - 1;
        return part.id >= 1 && index < parts.size() && Eats(parts[index].typeDetal);
    });
}

Creature WithStarterKit(const Creature& record) {
    Creature kitted = record;
    if (HasMouth(record)) return kitted;
    // The parts wear the colours of the game's first designed creature.
    const Creature designed = DesignedCreature(0);
    const std::vector<MaterialCollectionKey> keys = designed.chast.empty() ? std::vector<MaterialCollectionKey>{}
                                                                           : designed.chast.front().materials;
    for (const KitPart& part : kKit) {
        const std::optional<std::int32_t> id = FirstOf(part.kind);
        if (!id) continue;
        kitted.chast.emplace_back(*id, part.at, glm::vec3(part.degrees, 90.0f, 0.0f), part.scale, 0.0f, part.mirror, 1, keys);
    }
    return kitted;
}

}  // namespace vantrel::content

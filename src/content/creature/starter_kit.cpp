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
    glm::vec2 at;   ///< on the body: x across, y along (front is +y)
    float degrees;  ///< turned out from the body
    float scale;
    Mirror mirror;
};

// Front to back: the jaw at the nose, eyes behind it, spikes on the flanks, the tail at the end,
// and a dart launcher, a poison gland and a discharge organ on the flanks.
constexpr KitPart kKit[] = {
    {TypeDetal::Всеядная, {0.0f, 1.05f}, -90.0f, 1.0f, Mirror::Left},
    {TypeDetal::Глаз, {0.32f, 0.72f}, -60.0f, 0.9f, Mirror::Mirror},
    {TypeDetal::Шип, {0.78f, 0.0f}, 0.0f, 0.9f, Mirror::Mirror},
    {TypeDetal::Хвост, {0.0f, -1.05f}, 90.0f, 1.1f, Mirror::Left},
    // One of each fired weapon, so that every ability button has something to fire.
    {TypeDetal::Стрела, {0.62f, 0.45f}, -30.0f, 0.8f, Mirror::Left},
    {TypeDetal::Яд, {0.62f, 0.45f}, -30.0f, 0.8f, Mirror::Rigth},
    {TypeDetal::Разряд, {0.55f, -0.55f}, 20.0f, 0.8f, Mirror::Left},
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
        kitted.chast.emplace_back(*id, glm::vec3(part.at, 0.0f), glm::vec3(part.degrees, 90.0f, 0.0f), part.scale, 0.0f,
                                  part.mirror, 1, keys);
    }
    return kitted;
}

}  // namespace vantrel::content

#pragma once
/// Designed creatures for the journeys: a hundred different builds made from the game's own
/// catalogue, each a body with a mouth at the head, a tail, eyes and a varied set of mirrored
/// flank parts, in the body colours the catalogue allows. Number n always gives the same creature.

#include "creature/model/creature_record.h"
#include "creature/model/part_catalogue.h"

#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace journeys {

inline std::int32_t FirstPartOf(const vantrel::ChastiTela& catalogue, vantrel::TypeDetal kind, int skip = 0) {
    std::int32_t found = 0;
    for (const vantrel::Cube& entry : catalogue.objCube) {
        if (entry.typeDetal != kind) continue;
        found = entry.id;
        if (skip-- <= 0) break;
    }
    return found;
}

/// Creature number `n` (0..99) of the designed set, stored under `planet`.
inline vantrel::Creature DesignedCreature(int n, std::int32_t planet) {
    using vantrel::TypeDetal;
    using Mirror = vantrel::ChastParameters::Mirror;
    const vantrel::ChastiTela catalogue = vantrel::ChastiTela::FromTemplates();
    static constexpr std::array<TypeDetal, 4> kMouths{TypeDetal::Челюсть, TypeDetal::Клюв, TypeDetal::Хоботок,
                                                      TypeDetal::Всеядная};
    static constexpr std::array<TypeDetal, 3> kEyes{TypeDetal::Глаз, TypeDetal::ГлазНаНожке, TypeDetal::Фасеточный};
    static constexpr std::array<TypeDetal, 5> kFlanks{TypeDetal::Шип, TypeDetal::Ускоритель, TypeDetal::Стрела, TypeDetal::Яд,
                                                      TypeDetal::Разряд};
    static constexpr std::array<const char*, 10> kNames{"Crab",  "Wiggle", "Nibbler", "Puff",  "Zap",
                                                        "Drift", "Spike",  "Bloom",   "Glint", "Swirl"};
    std::vector<vantrel::ChastParameters> parts;
    auto add = [&](TypeDetal kind, glm::vec3 pos, glm::vec3 turn, float scale, Mirror mirror) {
        const std::int32_t id = FirstPartOf(catalogue, kind);
        if (id != 0) parts.emplace_back(id, pos, turn, scale, 0, mirror, 1, std::vector<vantrel::MaterialCollectionKey>{});
    };
    add(TypeDetal::Хвост, {0, -0.9f, -0.85f}, {90, 90, 0}, 0.4f + 0.02f * float(n % 5), Mirror::Left);
    add(kMouths[std::size_t(n) % kMouths.size()], {0, 0.95f, -0.85f}, {270, 90, 0}, 0.4f, Mirror::Left);
    add(kEyes[std::size_t(n / 4) % kEyes.size()], {0.25f, 0.5f, -1.7f}, {270, 90, 0}, 0.25f, Mirror::Mirror);
    const int flankPairs = 1 + n % 3;
    for (int i = 0; i < flankPairs; ++i) {
        const TypeDetal kind = kFlanks[std::size_t(n + i * 2) % kFlanks.size()];
        add(kind, {0.45f, 0.35f - 0.35f * float(i), -0.85f}, {0, 90, 0}, 0.3f, Mirror::Mirror);
    }
    vantrel::StatisticsCreature statistic;
    statistic.dnk = 10 + n;
    statistic.level = {1 + n % 7, 1, 1, 1, 1};
    statistic.lastTime = 1000 + n;
    vantrel::TeloParameters body = vantrel::TeloParameters::Default();
    vantrel::Creature creature(body, parts, statistic,
                               std::string(kNames[std::size_t(n) % kNames.size()]) + " " + std::to_string(n + 1), planet, true);
    creature.statistic.totalDnk = 10;
    return creature;
}

}  // namespace journeys

// Figures of the creature byte record: records read and written per second, for a creature with
// 60 parts (each with two appearance keys) in the current version.
#include "figures.h"

#include "creature/model/creature_bytes.h"
#include "creature/model/part_catalogue.h"

#include <chrono>

namespace {

using vantrel::ChastiTela;
using vantrel::Creature;

constexpr int kParts = 60;
constexpr double kMeasureSeconds = 0.5;

const ChastiTela& Catalogue() {
    static const ChastiTela catalogue = ChastiTela::FromTemplates();
    return catalogue;
}

/// Sixty parts spread over the body so that the anti-stacking stamp is current and no check runs.
Creature SixtyPartCreature() {
    Creature creature(vantrel::TeloParameters::Default(), {}, vantrel::StatisticsCreature{}, "Bench", 0, true);
    for (int i = 0; i < kParts; ++i) {
        std::vector<vantrel::MaterialCollectionKey> keys(2);
        keys[1].contur = 0.4f;
        const float x = -0.8f + 1.6f * static_cast<float>(i % 10) / 9.0f;
        const float y = -1.8f + 3.6f * static_cast<float>(i / 10) / 5.0f;
        creature.chast.emplace_back(1 + i % 40, glm::vec3(x, y, 0), glm::vec3(20, 90, 0), 0.4f, 10, vantrel::ChastParameters::Mirror::Left,
                                    1 + i % 5, keys);
    }
    return creature;
}

template <typename Work>
double PerSecond(Work&& work) {
    using Clock = std::chrono::steady_clock;
    const auto start = Clock::now();
    long long done = 0;
    double elapsed = 0;
    do {
        for (int i = 0; i < 200; ++i) work();
        done += 200;
        elapsed = std::chrono::duration<double>(Clock::now() - start).count();
    } while (elapsed < kMeasureSeconds);
    return static_cast<double>(done) / elapsed;
}

}  // namespace

VANTREL_FIGURE(record_encode_per_s) {
    Creature creature = SixtyPartCreature();
    std::size_t sink = 0;
    const double rate = PerSecond([&] { sink += vantrel::creature_bytes::ToArray(creature, 3, Catalogue()).size(); });
    return sink > 0 ? rate : 0;
}

VANTREL_FIGURE(record_decode_per_s) {
    Creature creature = SixtyPartCreature();
    const auto bytes = vantrel::creature_bytes::ToArray(creature, 3, Catalogue());
    std::size_t sink = 0;
    const double rate = PerSecond([&] { sink += vantrel::creature_bytes::FromArray(bytes, 0, false, false, Catalogue()).chast.size(); });
    return sink > 0 ? rate : 0;
}

/*
 * Builds a creature record to a given design for the benchmarks. It starts from the planet's
 * simple creature, keeps that body and its skin, and replaces the parts: fixed ones on the midline
 * first, then mirrored pairs down the flanks until the requested count is reached. A running count
 * of instances links these steps, so the midline parts have to be added before the pairs.
 */
#include "designed_creature.h"

#include "creature/model/part_catalogue.h"

#include <vector>

namespace bench {
namespace {

using vantrel::ChastParameters;
using vantrel::TypeDetal;
using Mirror = ChastParameters::Mirror;

/// The first catalogue part of `kind`, 0 when there is none.
std::int32_t FirstOfKind(TypeDetal kind) {
    const vantrel::ChastiTela& catalogue = vantrel::ChastiTela::Current();
    for (std::int32_t id = 1; id <= std::int32_t(catalogue.Size()); ++id)
        if (const vantrel::Cube* entry = catalogue.Entry(id); entry && entry->typeDetal == kind) return id;
    return 0;
}

}  // namespace

vantrel::Creature MakeDesignedCreature(std::int32_t planet, const DesignedCreature& design) {
    vantrel::Creature creature = vantrel::Creature::GetSimpleCreature(planet, false);
    const vantrel::MaterialCollectionKey skin = creature.telo.material;
    std::vector<ChastParameters> parts;
    int made = 0;
    auto add = [&](TypeDetal kind, float x, float y, float degrees, Mirror mirror) {
        const std::int32_t id = FirstOfKind(kind);
        if (id == 0) return;
        // Part ids start at 1 and the templates at index 0, hence id - 1; the return above keeps
        // id 0 from wrapping to a huge index.
        const float z = vantrel::PartTemplates()[std::size_t(id - 1)].onBody ? -0.5f : 0.0f;
        parts.emplace_back(id, glm::vec3{x, y, z}, glm::vec3{degrees, 90, 0}, design.scale / vantrel::kPartModelScale, 0, mirror,
                           1, std::vector<vantrel::MaterialCollectionKey>{skin, skin});
        // One mirrored entry counts as two instances, so `parts` can be shorter than `made`.
        made += mirror == Mirror::Mirror ? 2 : 1;
    };
    add(TypeDetal::Всеядная, 0.0f, 1.05f, -90.0f, Mirror::Left);
    add(TypeDetal::Хвост, 0.0f, -1.05f, 90.0f, Mirror::Left);
    add(TypeDetal::Яд, 0.0f, 0.2f, 0.0f, Mirror::Left);
    std::vector<TypeDetal> flanks{TypeDetal::Глаз, TypeDetal::Ускоритель, TypeDetal::Шип, TypeDetal::Стрела};
    if (design.dischargeOnFlanks) flanks.push_back(TypeDetal::ПРазряд);
    else add(TypeDetal::ПРазряд, 0.0f, -0.3f, 0.0f, Mirror::Left);
    // With 20 parts and discharge on the flanks, three midline parts leave 17: eight pairs make 19
    // and the closing accelerator the twentieth.
    for (std::size_t i = 0; design.parts - made >= 2; ++i) {
        const float y = design.firstRow - design.rowStep * float(i);
        add(flanks[i % flanks.size()], 0.6f, y, -50.0f * y, Mirror::Mirror);
    }
    // An odd count ends with one accelerator on the midline.
    if (made < design.parts) add(TypeDetal::Ускоритель, 0.0f, -0.6f, 90.0f, Mirror::Left);
    creature.chast = std::move(parts);
    return creature;
}

}  // namespace bench

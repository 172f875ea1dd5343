/*
 * Holds the one installed part model source and ranks a part among its kind by catalogue id.
 */
#include "creature/scene/creature_assembly_part_models.h"

namespace vantrel {
namespace {

std::shared_ptr<PartModelSource>& Source() {
    static std::shared_ptr<PartModelSource> source;
    return source;
}

}  // namespace

void InstallPartModels(std::shared_ptr<PartModelSource> source) { Source() = std::move(source); }

PartModelSource* InstalledPartModels() { return Source().get(); }

// With entries of one kind at ids 2, 5 and 9, id 9 gives 2; an id without an entry gives 0, as the
// first does.
int PartVariant(const ChastiTela& catalogue, std::int32_t id) {
    const Cube* entry = catalogue.Entry(id);
    if (!entry) return 0;
    int variant = 0;
    for (std::int32_t other = 1; other < id; ++other)
        if (const Cube* before = catalogue.Entry(other); before && before->typeDetal == entry->typeDetal) ++variant;
    return variant;
}

}  // namespace vantrel

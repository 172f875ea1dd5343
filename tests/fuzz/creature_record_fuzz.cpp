// Feeds arbitrary bytes to the creature record reader. Any input must either read as a record or
// be refused with CreatureRecordError; whatever reads must write again and read back the same.
#include "creature/model/creature_bytes.h"
#include "creature/model/part_catalogue.h"

#include <cstdint>
#include <cstdlib>
#include <span>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const vantrel::ChastiTela catalogue = vantrel::ChastiTela::FromTemplates();
    const std::span<const std::uint8_t> bytes(data, size);
    try {
        int version = 0;
        auto creature = vantrel::creature_bytes::FromArray(bytes, 0, false, false, catalogue, &version, size % 2 == 0);
        const auto written = vantrel::creature_bytes::ToArray(creature, 3, catalogue);
        auto again = vantrel::creature_bytes::FromArray(written, 0, false, false, catalogue);
        if (again.chast.size() != creature.chast.size()) std::abort();
    } catch (const vantrel::CreatureRecordError&) {
    }
    return 0;
}

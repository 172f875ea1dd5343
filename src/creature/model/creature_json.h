#pragma once
/// The JSON form of a creature record, for support tools and tests: the body
/// ("TeloParameters"), the parts ("ChastParameters"), the counters ("StatisticsCreature"), the
/// name, the anti-stacking stamp ("correction") and the version the bytes were read as. Field
/// names inside are those of the record. Floats are written so that they read back exactly.

#include "creature/model/creature_record.h"

#include <stdexcept>
#include <string>
#include <string_view>

namespace vantrel::creature_json {

class JsonError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

std::string ToJson(const Creature& creature, int versionRead);
/// Throws JsonError with the first field that is missing or of the wrong kind.
Creature FromJson(std::string_view text);

}  // namespace vantrel::creature_json

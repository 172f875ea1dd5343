// vantrel-data creature decode FILE          prints a creature record as JSON
// vantrel-data creature encode [--version N] FILE.json   writes the record's bytes to stdout
// Records are read as stored (no conversion), so decode and encode give back the same bytes.
#include "app/data_tool/commands.h"

#include "creature/model/creature_bytes.h"
#include "creature/model/creature_json.h"
#include "creature/model/part_catalogue.h"

#include <iostream>

namespace data_tool {
namespace {

void Decode(const std::string& path) {
    const auto bytes = ReadInput(path);
    int version = 0;
    try {
        // The reader also reports the record's version, which goes into the JSON beside the
        // creature.
        const auto creature = vantrel::creature_bytes::FromArray(bytes, 0, false, false, vantrel::ChastiTela::FromTemplates(), &version, true);
        std::cout << vantrel::creature_json::ToJson(creature, version);
    } catch (const vantrel::CreatureRecordError& error) {
        // Turned into BadInput with the path in front, so the tool's one line names the file.
        throw BadInput(path + ": " + error.what());
    }
}

void Encode(const std::string& path, int version) {
    // Checked before the narrowing to one byte below, where 257 would otherwise turn into 1 and
    // pass as a valid version.
    if (version < 1 || version > 3) throw BadInput("--version must be 1, 2 or 3");
    const auto text = ReadInput(path);
    try {
        auto creature = vantrel::creature_json::FromJson(std::string_view(reinterpret_cast<const char*>(text.data()), text.size()));
        // Both conversions finish before the first byte is written, so input they reject leaves
        // standard output empty.
        const auto bytes = vantrel::creature_bytes::ToArray(creature, static_cast<std::uint8_t>(version), vantrel::ChastiTela::FromTemplates());
        std::cout.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
        std::cout.flush();
    } catch (const vantrel::creature_json::JsonError& error) {
        // The text can fail in two ways, as JSON or as a creature that does not fit a record; both
        // end as the same kind of error.
        throw BadInput(path + ": " + error.what());
    } catch (const vantrel::CreatureRecordError& error) {
        throw BadInput(path + ": " + error.what());
    }
}

// Runs during static initialisation and only stores the function; the tool calls it later with its
// root command. That is why linking this file in is enough to add the group.
const CommandRegistration registration([](CLI::App& root) {
    auto* creature = root.add_subcommand("creature", "Creature records (the bytes stored per planet) to and from JSON");
    creature->require_subcommand(1);

    auto* decode = creature->add_subcommand("decode", "Print a creature record as JSON");
    // The option writes into this string during the parse, after this function has returned. The
    // callback's captured copy of the pointer keeps it alive until then.
    auto decodePath = std::make_shared<std::string>();
    decode->add_option("FILE", *decodePath, "record file, or - for standard input")->required();
    decode->callback([decodePath] { Decode(*decodePath); });

    auto* encode = creature->add_subcommand("encode", "Write the bytes of a creature given as JSON");
    auto encodePath = std::make_shared<std::string>();
    // Holds 3 unless --version is given, so the callback needs no test for a missing option.
    auto version = std::make_shared<int>(3);
    encode->add_option("--version", *version, "record version 1, 2 or 3 (default 3)");
    encode->add_option("FILE", *encodePath, "JSON file, or - for standard input")->required();
    encode->callback([encodePath, version] { Encode(*encodePath, *version); });
});

}  // namespace
}  // namespace data_tool

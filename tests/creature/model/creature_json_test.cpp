/*
 * Sends creatures from binary to JSON and back through the vantrel-data program, run as a separate
 * process, and compares the bytes; FromJson() is also called directly to see its errors. Each
 * creature is first written and read back inside the test, which settles its values to what the
 * record can hold, so the two conversions must then give identical bytes. The program has to be
 * built beforehand, and data passes through files in the temporary directory.
 */
#include "creature/model/creature_json.h"

#include "creature/model/creature_bytes.h"
#include "creature/model/part_catalogue.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <random>

namespace vantrel {
namespace {

// An unset or empty VANTREL_BUILD_DIR falls back to the directory above the one that holds the
// running test, so /b/tests/x gives /b. The fallback relies on /proc and therefore on Linux.
std::filesystem::path BuildDirectory() {
    if (const char* build = std::getenv("VANTREL_BUILD_DIR"); build != nullptr && *build != '\0') return build;
    return std::filesystem::read_symlink("/proc/self/exe").parent_path().parent_path();
}

// Draws levels within the caps the reader applies, up to 50 for the first and 25 for the second,
// since a clamped level would not come back as drawn. The name mixes Cyrillic letters, two bytes
// each in UTF-8, with digits.
Creature RandomCreature(std::mt19937& random) {
    std::uniform_real_distribution<float> unit(0, 1);
    std::uniform_int_distribution<int> byte(0, 255);
    Creature creature(TeloParameters::Default(), {}, StatisticsCreature{}, "Ёжик " + std::to_string(byte(random)), 0, true);
    creature.telo.dlina = 0.2f + unit(random) * 0.8f;
    for (float& w : creature.telo.shirina) w = 0.5f + unit(random);
    creature.statistic.dnk = byte(random) * 40;
    creature.statistic.level = {1 + byte(random) % 50, 1 + byte(random) % 25, 1, 3, 1};
    creature.statistic.exp = {byte(random), 0, 7, 0, byte(random)};
    const int parts = 1 + byte(random) % 30;
    for (int p = 0; p < parts; ++p) {
        std::vector<MaterialCollectionKey> keys(static_cast<std::size_t>(byte(random) % 3));
        for (auto& key : keys) {
            key.texture = byte(random);
            key.color = {unit(random), unit(random), unit(random), 1};
            key.contur = unit(random) * 0.3f;
        }
        const auto mirror = static_cast<ChastParameters::Mirror>(byte(random) % 4);
        creature.chast.emplace_back(1 + byte(random) % 40, glm::vec3(unit(random) * 1.6f - 0.8f, unit(random) * 3.6f - 1.8f, 0),
                                    glm::vec3(unit(random) * 180 - 90, 90, 0), 0.2f + unit(random) * 0.4f, unit(random) * 60 - 30,
                                    mirror, 1 + byte(random) % 200, keys);
    }
    creature.deltaPosition = 0;  // stale, so the first write works the statuses out
    return creature;
}

// A file that cannot be opened gives an empty vector, which the caller then reports as a
// difference from byte 0.
std::vector<std::uint8_t> Slurp(const std::filesystem::path& path) {
    std::ifstream file(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

TEST(CreatureJson, RandomRecordsRoundTripThroughTheDataToolInEveryVersion) {
    const auto tool = BuildDirectory() / "vantrel-data";
    ASSERT_TRUE(std::filesystem::exists(tool)) << tool;
    // The process id keeps test runs going on at the same time from writing over each other's
    // files.
    const auto scratch = std::filesystem::temp_directory_path() / ("creature-json-" + std::to_string(::getpid()));
    std::filesystem::create_directories(scratch);
    std::mt19937 random(11);
    const ChastiTela catalogue = ChastiTela::FromTemplates();
    for (int round = 0; round < 4; ++round) {
        for (int version = 1; version <= 3; ++version) {
            Creature creature = RandomCreature(random);
            // A record as the game keeps it: written once and read back, so its values are those
            // the bytes can hold.
            Creature settled = creature_bytes::FromArray(creature_bytes::ToArray(creature, static_cast<std::uint8_t>(version), catalogue),
                                                         0, false, false, catalogue);
            const auto original = creature_bytes::ToArray(settled, static_cast<std::uint8_t>(version), catalogue);
            // The temporary stream is closed at the end of the statement, before the program opens
            // the file.
            std::ofstream(scratch / "in.bin", std::ios::binary).write(reinterpret_cast<const char*>(original.data()),
                                                                     static_cast<std::streamsize>(original.size()));
            // Decode writes the JSON to a file and encode turns it back. The && skips encode when
            // decode fails, so a failure of either gives a non-zero status.
            const std::string command = tool.string() + " creature decode " + (scratch / "in.bin").string() + " > " +
                                        (scratch / "c.json").string() + " && " + tool.string() + " creature encode --version " +
                                        std::to_string(version) + " " + (scratch / "c.json").string() + " > " +
                                        (scratch / "out.bin").string();
            ASSERT_EQ(std::system(command.c_str()), 0) << command;
            const auto out = Slurp(scratch / "out.bin");
            std::size_t same = 0;
            while (same < out.size() && same < original.size() && out[same] == original[same]) ++same;
            EXPECT_EQ(out, original) << "version " << version << " round " << round << " differs from byte " << same;
        }
    }
    std::filesystem::remove_all(scratch);
}

TEST(CreatureJson, BadJsonNamesTheFieldAndBadBytesGiveExitCodeTwo) {
    EXPECT_THROW(creature_json::FromJson("{"), creature_json::JsonError);
    try {
        // The body lacks its material. FAIL() catches the case where nothing is thrown, and the
        // message is compared whole because it has to name the field.
        creature_json::FromJson(R"({"TeloParameters": {"dlina": 0.5, "shirina": [1, 1, 1, 1, 1, 1]}})");
        FAIL();
    } catch (const creature_json::JsonError& error) {
        EXPECT_STREQ(error.what(), "missing field \"material\"");
    }
    const auto bad = std::filesystem::temp_directory_path() / ("bad-record-" + std::to_string(::getpid()));
    std::ofstream(bad, std::ios::binary) << std::string(70, '\x07');
    // Error output goes to /dev/null because this run is meant to fail.
    const std::string command = (BuildDirectory() / "vantrel-data").string() + " creature decode " + bad.string() + " 2>/dev/null";
    const int status = std::system(command.c_str());
    // On POSIX, system() returns a wait status from which the exit code must be taken. Code 2 also
    // tells a refused record from the shell's 127 for a program it cannot find.
    EXPECT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 2);
    std::filesystem::remove(bad);
}

}  // namespace
}  // namespace vantrel

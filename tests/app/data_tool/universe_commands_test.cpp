// vantrel-data universe: the star systems and world colours the game draws, printed by the tool
// from its own process, equal to what the game's functions give here, run after run.
#include "content/look/planet_look.h"
#include "framework/core/random_generate.h"
#include "support/child_process.h"
#include "world/camera/game_camera.h"
#include "world/universe/star_system_plan.h"

#include <fmt/format.h>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <chrono>

namespace {

// What one run of the tool printed. The code stays -1 until the tool has ended and its exit code
// is known.
struct Output {
    int code = -1;
    std::string out, errors;
};

Output RunTool(const std::vector<std::string>& arguments) {
    test_support::ChildProcess tool(test_support::BuildDir() + "/vantrel-data", arguments);
    Output output;
    while (auto line = tool.ReadLine(std::chrono::seconds(30))) output.out += *line + "\n";
    // A wait that brings no exit code within the time becomes -1, so a tool that hangs fails the
    // checks for 0 and for 2 alike.
    output.code = tool.Wait(std::chrono::seconds(30)).value_or(-1);
    output.errors = tool.Errors();
    return output;
}

// The parser holds fractions as doubles. Narrowing back to float lets a printed value be compared
// exactly with the game's own.
float Float(const nlohmann::json& value) { return value.get<float>(); }

// Nine significant digits are enough to tell any two floats apart, so equal strings mean equal
// values.
std::string Nine(float value) { return fmt::format("{:.9g}", value); }

}  // namespace

TEST(UniverseCommands, ASystemPrintsThePlanetsAndTheBeltAsTheGameDrawsThem) {
    const Output first = RunTool({"universe", "system", "606", "5", "--inhabited", "608"});
    ASSERT_EQ(first.code, 0) << first.errors;
    // The whole text of a second process is compared, so nothing printed may depend on time or on
    // leftovers of an earlier run.
    EXPECT_EQ(RunTool({"universe", "system", "606", "5", "--inhabited", "608"}).out, first.out) << "every run alike";
    const auto json = nlohmann::json::parse(first.out);
    // Planet ids run on from the first, 606 to 610 here, so the inhabited 608 is the third planet,
    // at index 2.
    const std::int32_t lives[] = {608};
    const auto plan = vantrel::PlanSystem(606, 5, lives, vantrel::content::PlanetPalette(), true);
    ASSERT_EQ(json["planets"].size(), 5u);
    std::size_t firstNormal = 99;
    for (std::size_t i = 0; i < 5; ++i) {
        const auto& planet = json["planets"][i];
        const auto& expected = plan.planets[i];
        EXPECT_EQ(planet["id"], 606 + int(i));
        EXPECT_EQ(planet["kind"], std::string(vantrel::KindName(expected.look.climate)));
        EXPECT_EQ(planet["scale"], expected.l);
        EXPECT_EQ(planet["orbit"], expected.r);
        EXPECT_EQ(Nine(Float(planet["phase"])), Nine(expected.phase));
        EXPECT_EQ(Float(planet["position"][0]), expected.position.x);
        // Terrain and cloud are optional keys: they are left out when the planet has none, so a
        // reader must test for them first.
        EXPECT_EQ(planet.contains("terrain"), expected.look.terrainShape > 0);
        EXPECT_EQ(planet.contains("cloud"), expected.look.cloud.has_value());
        if (planet["kind"] == "normal" && firstNormal == 99) firstNormal = i;
    }
    EXPECT_EQ(json["planets"][2]["kind"], "normal") << "the inhabited planet";
    ASSERT_EQ(json["belt"].size(), 50u);
    // The last of the 50 belt entries is checked because a draw missed or added earlier in the
    // sequence would tend to show there.
    EXPECT_EQ(Float(json["belt"][49][2]), plan.belt[49].z);

    // The same system is printed again without clouds, to compare the inhabited planet with and
    // without one.
    const auto bare = nlohmann::json::parse(RunTool({"universe", "system", "606", "5", "--inhabited", "608", "--no-clouds"}).out);
    EXPECT_FALSE(bare["planets"][2].contains("cloud"));
    // Without its cloud draws a habitable planet keeps its terrain.
    EXPECT_EQ(bare["planets"][2]["terrain"], json["planets"][2]["terrain"]);
}

TEST(UniverseCommands, ColoursAreThePaletteAndTheThreeWorldColoursOfASeed) {
    const Output output = RunTool({"universe", "colors", "1234"});
    ASSERT_EQ(output.code, 0) << output.errors;
    const auto json = nlohmann::json::parse(output.out);
    const auto palette = vantrel::content::PlanetPalette();
    ASSERT_EQ(json["palette"].size(), palette.size());
    EXPECT_EQ(Float(json["palette"][3][1]), palette[3].g);
    // The draws share one random sequence, so the seed is set right before them and the order
    // water, grass, sand matters: swapping two would swap their colours' places in the sequence.
    MyFramework::RandomGenerate::SetSeed(1234);
    std::optional<std::vector<glm::vec4>> cols;
    const glm::vec4 water = vantrel::DrawColourNow(palette, cols);
    const glm::vec4 grass = vantrel::DrawColourNow(palette, cols);
    const glm::vec4 sand = vantrel::DrawColourNow(palette, cols);
    // Water is printed after mulColor with 2, while grass and sand are printed just as drawn.
    EXPECT_EQ(Float(json["water"][0]), vantrel::CamContrl::mulColor(water, 2.0f).r);
    EXPECT_EQ(Float(json["grass"][2]), grass.b);
    EXPECT_EQ(Float(json["sand"][1]), sand.g);
    EXPECT_EQ(json["main"], json["water"]);
}

TEST(UniverseCommands, BadArgumentsGiveOneLineAndExitCodeTwo) {
    // The cases cover a planet count of 0 and of 7, a first id of 0 and the largest signed 32-bit
    // id, words and fractions in place of whole numbers, and missing arguments.
    const std::vector<std::vector<std::string>> bad{
        {"universe", "system", "6", "0"},
        {"universe", "system", "6", "7"},
        {"universe", "system", "0", "3"},
        {"universe", "system", "2147483647", "1"},
        {"universe", "system", "six", "3"},
        {"universe", "system", "6", "3", "--inhabited", "x"},
        {"universe", "colors"},
        {"universe", "colors", "1.5"},
        {"universe"},
    };
    for (const auto& arguments : bad) {
        const Output output = RunTool(arguments);
        // The last argument labels a failure, so every list in the table needs at least one entry.
        EXPECT_EQ(output.code, 2) << arguments.back();
        EXPECT_EQ(std::count(output.errors.begin(), output.errors.end(), '\n'), 1) << output.errors;
        // Output must stay empty on failure, so that a program reading the JSON never gets part of
        // an answer.
        EXPECT_TRUE(output.out.empty());
    }
}

// vantrel-data universe mob: the same planet, level and place give the same mob in every
// process, the one the game draws and builds; bad arguments give one line and exit code 2.
#include "content/creature/body_skins.h"
#include "content/world/mob_generation_setup.h"
#include "creature/combat/specifications.h"
#include "creature/materials/creature_materials.h"
#include "creature/model/part_catalogue.h"
#include "creature/scene/creature_spawn.h"
#include "creature/scene/part_catalogue_scene.h"
#include "engine/physics2d/physics2d_world.h"
#include "support/runtime_fixture.h"
#include "world/mobs/generation_mobs.h"
#include "world/mobs/mob_draws.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <array>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sys/wait.h>
#include <unistd.h>

namespace vantrel {
namespace {

std::filesystem::path Tool() {
    // VANTREL_BUILD_DIR names the build folder if set; otherwise it is taken as the folder above
    // the one holding this test program.
    if (const char* build = std::getenv("VANTREL_BUILD_DIR")) return std::filesystem::path(build) / "vantrel-data";
    return std::filesystem::read_symlink("/proc/self/exe").parent_path().parent_path() / "vantrel-data";
}

// The result of one run, with -1 standing for a tool that did not exit normally.
struct Answer {
    int exitCode = -1;
    std::string out, errors;
};

// Runs the command through the shell with both streams sent to files, reads them back and removes
// the folder, so that no answer can be left over for the next run.
Answer RunMob(const std::string& arguments) {
    const auto folder = std::filesystem::temp_directory_path() / ("vantrel-mob-" + std::to_string(getpid()));
    std::filesystem::create_directories(folder);
    // The shell splits `arguments` at its spaces: "906 7 3" becomes three arguments, and an empty
    // string becomes none, which the test of bad arguments uses.
    const std::string command = Tool().string() + " universe mob " + arguments + " > " + (folder / "out").string() + " 2> " +
                                (folder / "err").string();
    const int status = std::system(command.c_str());
    auto read = [](const std::filesystem::path& path) {
        std::ifstream in(path);
        return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    };
    // Both files are read here, after the command has ended and before the folder is removed
    // below.
    Answer answer{WIFEXITED(status) ? WEXITSTATUS(status) : -1, read(folder / "out"), read(folder / "err")};
    std::filesystem::remove_all(folder);
    return answer;
}

// The runtime fixture supplies the runtime and world in which the test builds the game's own mob
// beside the tool's answer.
class UniverseMob : public engine_test::RuntimeFixture {
protected:
    void SetUp() override { ASSERT_TRUE(std::filesystem::exists(Tool())) << Tool(); }
};

TEST_F(UniverseMob, EveryProcessAnswersTheMobTheGameDrawsAndBuilds) {
    // The look is installed first, before the current materials and part catalogue are read below.
    content::InstallCreatureLook(true);
    engine::Physics2DWorld physics{runtime};
    auto& generator = world().CreateObject("Resp").AddComponent<world::GenerationMobs>();
    content::SetUpMobGeneration(generator);
    // The number of body textures is an input of the sketch, so it is taken from the installed
    // materials and not written as a constant that could fall behind them.
    const auto textures = std::int32_t(CreatureMaterials::Current().materialTelo().size());
    struct Case {
        std::int32_t planet, level, number;
    };
    // The first two cases differ only in the mob's number, and the last has a negative planet id,
    // which is valid input.
    for (const Case c : {Case{1, 1, 1}, Case{1, 1, 2}, Case{906, 7, 3}, Case{-12, 30, 1}}) {
        const std::string arguments = std::to_string(c.planet) + " " + std::to_string(c.level) + " " + std::to_string(c.number);
        SCOPED_TRACE(arguments);
        // Two separate processes answer the same question, and their whole texts must agree before
        // one is compared with the game.
        const Answer first = RunMob(arguments);
        const Answer second = RunMob(arguments);
        ASSERT_EQ(first.exitCode, 0) << first.errors;
        EXPECT_EQ(first.out, second.out);

        const auto mob = nlohmann::json::parse(first.out);
        // The expected values come from the game's own function in this process, given the same
        // three numbers.
        const MobSketch sketch = SketchMob(c.planet, c.level, c.number, textures, ChastiTela::Current());
        EXPECT_EQ(mob["length"].get<float>(), sketch.body.dlina);
        for (std::size_t i = 0; i < 6; ++i) EXPECT_EQ(mob["widths"][i].get<float>(), sketch.body.widths[i]);
        // One channel of each colour is compared, at a different index each time: 1 is g here, 2
        // is b in the pattern shift and 0 is r in the contour shift.
        EXPECT_EQ(mob["color"][1].get<float>(), sketch.body.color.g);
        EXPECT_EQ(mob["texture"].get<std::int32_t>(), sketch.body.texture);
        EXPECT_EQ(mob["pattern_shift"][2].get<float>(), sketch.body.patternShift.b);
        EXPECT_EQ(mob["pattern_scale"].get<float>(), sketch.body.patternScale);
        EXPECT_EQ(mob["contour"].get<float>(), sketch.body.contour);
        EXPECT_EQ(mob["contour_shift"][0].get<float>(), sketch.body.contourShift.r);
        EXPECT_EQ(mob["alpha"].get<float>(), sketch.body.alpha);
        EXPECT_EQ(mob["inverse_alpha"].get<bool>(), sketch.body.inverseAlpha);
        EXPECT_EQ(mob["slots"].get<std::int32_t>(), sketch.slots);
        EXPECT_EQ(mob["mouth"].get<std::string>(), MouthFamilyName(sketch.mouth));
        EXPECT_EQ(mob["budget"].get<std::int32_t>(), sketch.budget);

        // The mob the game builds for the same numbers has that body and a mouth of that family.
        generator.planet = c.planet;
        generator.level = c.level;
        // The command counts mobs from one and numOnLevel counts from zero: mob 3 is set as
        // numOnLevel 2 and numLevel 3.
        generator.numOnLevel = c.number - 1;
        generator.numLevel = c.number;
        // The record is handed to NewBot and looked at afterwards for the parts the mob was given.
        Creature record(true);
        engine::Object* built = generator.NewBot(record, true, &world().Instantiate(*generator.obj0), false, false);
        ASSERT_TRUE(built);
        const auto& body = built->GetComponent<CreateCreature>()->teloParametr;
        EXPECT_EQ(body.dlina, mob["length"].get<float>());
        // The built body holds the finished contour colour, the body colour plus the shift: 0.5
        // with a shift of 0.25 gives 0.75. The sketch keeps the two apart.
        EXPECT_EQ(body.material.conturColor.g, sketch.body.color.g + sketch.body.contourShift.g);
        // Guards the access to the first part below, which is taken to be the mouth.
        ASSERT_FALSE(record.chast.empty());
        // The order of the lists must follow the numeric values of the mouth family, because the
        // sketch's mouth is used directly as the index.
        const std::vector<std::int32_t>* families[] = {&generator.hobotoki, &generator.chelustiPlot, &generator.chelustiTrav,
                                                       &generator.chelustVseyad};
        const auto& family = *families[std::size_t(sketch.mouth)];
        // Part ids in the record are one higher than the entries in the family lists, so id 5 is
        // looked up as 4.
        EXPECT_NE(std::find(family.begin(), family.end(), record.chast[0].id - 1), family.end());
    }
}

TEST_F(UniverseMob, BadArgumentsGiveOneLineAndExitCodeTwo) {
    // Levels 0 and 501 and mob number 0 are refused, as are a word for the planet, a missing
    // number and no arguments at all.
    for (const char* arguments : {"1 0 1", "1 501 1", "1 3 0", "x 3 1", "1 3", ""}) {
        SCOPED_TRACE(arguments);
        const Answer answer = RunMob(arguments);
        EXPECT_EQ(answer.exitCode, 2);
        EXPECT_EQ(std::count(answer.errors.begin(), answer.errors.end(), '\n'), 1) << answer.errors;
        EXPECT_TRUE(answer.out.empty());
    }
}

}  // namespace
}  // namespace vantrel

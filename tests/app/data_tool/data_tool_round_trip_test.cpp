// The support tool converts every stored format (creature records, pictures, the ledger,
// documents) both ways and reports bad input with one line and exit code 2.

#include "content/creature/body_showcase_creatures.h"
#include "creature/model/creature_bytes.h"
#include "creature/model/part_catalogue.h"
#include "platform/picture/png_codec.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <random>
#include <sys/wait.h>
#include <unistd.h>

namespace {

/// The tool sits in the build folder, one level above the test programs.
std::filesystem::path Tool() {
    // The environment variable wins. Without it the path of the running program is taken and two
    // parts are dropped: /b/tests/t leads to /b/vantrel-data.
    if (const char* build = std::getenv("VANTREL_BUILD_DIR")) return std::filesystem::path(build) / "vantrel-data";
    return std::filesystem::read_symlink("/proc/self/exe").parent_path().parent_path() / "vantrel-data";
}

// What a run leaves to check: its exit code, or -1 if it did not exit normally, and its error
// text.
struct ToolRun {
    int exitCode;
    std::string errors;
};

/// Runs the tool with `arguments`; with `prefixTool` false, `arguments` is the whole command.
ToolRun RunTool(const std::string& arguments, const std::filesystem::path& folder, bool prefixTool = true) {
    const auto errors = folder / "stderr.txt";
    // The shell runs this string, so `arguments` may hold a redirection of its own for standard
    // output, while the error stream goes to the file read below.
    const std::string command = (prefixTool ? Tool().string() + " " : std::string()) + arguments + " 2> " + errors.string();
    const int status = std::system(command.c_str());
    std::ifstream in(errors);
    std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    // The exit status has a meaning only after a normal exit. The -1 otherwise matches neither the
    // 0 nor the 2 that the tests expect.
    return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, text};
}

// Reads the bytes unchanged. A file that can't be opened reads as an empty string, so a missing
// result shows up as a failed comparison.
std::string ReadFile(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Each test gets a folder of its own for inputs and results, removed afterwards, so a file found
// there was written by that test.
class DataTool : public testing::Test {
protected:
    void SetUp() override {
        // A fatal failure here keeps the test body from running, so a missing tool is reported by
        // its path and not as a string of odd exit codes.
        ASSERT_TRUE(std::filesystem::exists(Tool())) << Tool();
        folder = std::filesystem::temp_directory_path() / ("vantrel-tool-" + std::to_string(getpid()));
        std::filesystem::create_directories(folder);
    }
    void TearDown() override { std::filesystem::remove_all(folder); }
    std::string In(const char* name) const { return (folder / name).string(); }
    std::filesystem::path folder;
};

}  // namespace

TEST_F(DataTool, PicturesShowTheCreatureAndCarryItsRecordThroughPngAndJpeg) {
    vantrel::Creature creature = vantrel::content::DesignedCreature(0);
    const auto bytes = vantrel::creature_bytes::ToArray(creature, 3, vantrel::ChastiTela::Current());
    const std::string record(bytes.begin(), bytes.end());
    std::ofstream(In("record.bin"), std::ios::binary) << record;
    // JPEG does not keep pixel values exactly, yet the record must come back byte for byte from
    // both formats.
    for (const char* picture : {"c.png", "c.jpg"}) {
        // The GL driver keeps two small blocks past its unloading at exit, where the leak checker
        // of the sanitizer build can only see an unknown module; our side of the same render is
        // leak-checked in process by the creature picture tests.
        const ToolRun run = RunTool("env LSAN_OPTIONS=detect_leaks=0 " + Tool().string() + " picture encode " + In("record.bin") +
                                        " --out " + In(picture),
                                    folder, false);
        // Stops the test here, since decoding a picture that was never written would only hide the
        // first error.
        ASSERT_EQ(run.exitCode, 0) << run.errors;
        ASSERT_EQ(RunTool("picture decode " + In(picture) + " > " + In("back.bin"), folder).exitCode, 0);
        EXPECT_EQ(ReadFile(In("back.bin")), record) << picture;
    }
    // The middle shows the creature, not the bare backdrop: warm body colours over blue water.
    const std::string png = ReadFile(In("c.png"));
    const auto image = platform::DecodePng(std::span(reinterpret_cast<const std::uint8_t*>(png.data()), png.size()));
    ASSERT_TRUE(image);
    // Counts the samples whose red exceeds blue by more than 40, taking every fourth pixel of the
    // middle half both ways. Red 141 over blue 100 counts, 140 over 100 does not. A picture of 512
    // by 512 would give 64 by 64, or 4096 samples, of which more than 200 must be warm.
    int warm = 0;
    for (int y = image->height / 4; y < image->height * 3 / 4; y += 4)
        for (int x = image->width / 4; x < image->width * 3 / 4; x += 4)
            warm += image->Pixel(x, y)[0] > image->Pixel(x, y)[2] + 40;
    EXPECT_GT(warm, 200) << "no creature in the middle of the picture";
    // The scratch folder goes away with the test, so a copy is kept in the build folder for people
    // to look at. It replaces the one from an earlier run, which would otherwise make the copy
    // fail.
    std::filesystem::create_directories(Tool().parent_path() / "screens");
    std::filesystem::copy_file(In("c.png"), Tool().parent_path() / "screens" / "creature-picture-with-record.png",
                               std::filesystem::copy_options::overwrite_existing);
}

TEST_F(DataTool, APictureOfARecordThatIsNoCreatureIsRefused) {
    std::ofstream(In("record.bin"), std::ios::binary) << std::string(300, '\x07');
    const ToolRun run = RunTool("picture encode " + In("record.bin") + " --out " + In("c.png"), folder);
    EXPECT_EQ(run.exitCode, 2);
    // One newline in the error text stands for exactly one line of complaint.
    EXPECT_EQ(std::count(run.errors.begin(), run.errors.end(), '\n'), 1) << run.errors;
    // The refusal must come before any output file is made, so that no half-finished picture is
    // left.
    EXPECT_FALSE(std::filesystem::exists(In("c.png")));
}

TEST_F(DataTool, LedgerBlocksAndDocumentsRoundTrip) {
    // The block is zero but for a few bytes. Bytes 4 and 5, read low byte first, are 0x03E0, which
    // is 992, the length of the block itself. Byte 84 is the 42 that must appear as "bd" in the
    // JSON.
    std::string block(992, '\0');
    block[0] = 1;
    block[4] = static_cast<char>(0xE0);
    block[5] = 3;
    block[84] = 42;
    std::ofstream(In("ledger.bin"), std::ios::binary) << block;
    ASSERT_EQ(RunTool("ledger decode " + In("ledger.bin") + " > " + In("ledger.json"), folder).exitCode, 0);
    EXPECT_NE(ReadFile(In("ledger.json")).find("\"bd\": 42"), std::string::npos) << ReadFile(In("ledger.json"));
    ASSERT_EQ(RunTool("ledger encode " + In("ledger.json") + " > " + In("again.bin"), folder).exitCode, 0);
    // The whole block is compared, so the JSON must carry enough to rebuild every byte and not
    // just the field checked above.
    EXPECT_EQ(ReadFile(In("again.bin")), block);

    const std::string xml = R"(<?xml version="1.0" encoding="utf-8"?><values><string><Language>ru</Language></string></values>)";
    std::ofstream(In("doc.xml")) << xml;
    ASSERT_EQ(RunTool("prefs encode --document 0 " + In("doc.xml") + " > " + In("doc.txt"), folder).exitCode, 0);
    ASSERT_EQ(RunTool("prefs decode --document 0 " + In("doc.txt") + " > " + In("doc2.xml"), folder).exitCode, 0);
    // Decoding ends the document with a newline that the input did not have; the rest must be
    // unchanged.
    EXPECT_EQ(ReadFile(In("doc2.xml")), xml + "\n");
}

TEST_F(DataTool, BadInputGivesOneLineAndExitCodeTwo) {
    std::ofstream(In("junk")) << "junk";
    for (const std::string& arguments : {"picture decode " + In("junk"), "ledger decode " + In("junk"),
                                        "prefs decode --document 0 " + In("junk"), "prefs decode --document 3 " + In("junk")}) {
        const ToolRun run = RunTool(arguments, folder);
        EXPECT_EQ(run.exitCode, 2) << arguments;
        EXPECT_EQ(std::count(run.errors.begin(), run.errors.end(), '\n'), 1) << run.errors;
    }
}

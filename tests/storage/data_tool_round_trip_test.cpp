// The support tool converts every stored format of this folder both ways and reports bad input
// with one line and exit code 2.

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
    // The environment variable wins. Without it the path comes from the running program's own link
    // in /proc, so build/tests/x leads to build/vantrel-data.
    if (const char* build = std::getenv("VANTREL_BUILD_DIR")) return std::filesystem::path(build) / "vantrel-data";
    return std::filesystem::read_symlink("/proc/self/exe").parent_path().parent_path() / "vantrel-data";
}

struct ToolRun {
    int exitCode;
    std::string errors;
};

// Runs the tool through the shell and collects what it wrote to stderr. The arguments are passed
// unquoted, which lets callers add "> file" to catch the output, but also means that no path may
// contain a space. Each run overwrites stderr.txt.
ToolRun RunTool(const std::string& arguments, const std::filesystem::path& folder) {
    const auto errors = folder / "stderr.txt";
    const std::string command = Tool().string() + " " + arguments + " 2> " + errors.string();
    const int status = std::system(command.c_str());
    std::ifstream in(errors);
    std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    // Exit codes run from 0 to 255, so -1 can only mean that the shell did not exit normally.
    return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, text};
}

std::string ReadFile(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

class DataTool : public testing::Test {
protected:
    void SetUp() override {
        // A fatal failure in SetUp keeps the test body from running, so a missing tool shows up
        // once, with its path.
        ASSERT_TRUE(std::filesystem::exists(Tool())) << Tool();
        // The process id keeps test programs that run at the same time out of each other's folder.
        folder = std::filesystem::temp_directory_path() / ("vantrel-tool-" + std::to_string(getpid()));
        std::filesystem::create_directories(folder);
    }
    void TearDown() override { std::filesystem::remove_all(folder); }
    std::string In(const char* name) const { return (folder / name).string(); }
    std::filesystem::path folder;
};

}  // namespace

TEST_F(DataTool, PicturesCarryARecordThroughPngAndJpeg) {
    // The fixed seed gives the same 700 bytes on each run, so a failure can be repeated.
    std::mt19937 random(3);
    std::string record(700, '\0');
    for (auto& c : record) c = static_cast<char>(random());
    // The unnamed stream closes at the end of the statement, so the file is complete before the
    // tool opens it.
    std::ofstream(In("record.bin"), std::ios::binary) << record;
    // JPEG changes pixel values, yet the record must still come back byte for byte.
    for (const char* picture : {"c.png", "c.jpg"}) {
        ASSERT_EQ(RunTool("picture encode " + In("record.bin") + " --out " + In(picture), folder).exitCode, 0);
        ASSERT_EQ(RunTool("picture decode " + In(picture) + " > " + In("back.bin"), folder).exitCode, 0);
        EXPECT_EQ(ReadFile(In("back.bin")), record) << picture;
    }
}

TEST_F(DataTool, LedgerBlocksAndDocumentsRoundTrip) {
    std::string block(992, '\0');
    block[0] = 1;
    // Bytes 4 and 5, low byte first, make 0x03E0, which is 992, the length of the block.
    block[4] = static_cast<char>(0xE0);
    block[5] = 3;
    // No other byte is 42, so finding it under "bd" ties that field to offset 84.
    block[84] = 42;
    std::ofstream(In("ledger.bin"), std::ios::binary) << block;
    ASSERT_EQ(RunTool("ledger decode " + In("ledger.bin") + " > " + In("ledger.json"), folder).exitCode, 0);
    EXPECT_NE(ReadFile(In("ledger.json")).find("\"bd\": 42"), std::string::npos) << ReadFile(In("ledger.json"));
    ASSERT_EQ(RunTool("ledger encode " + In("ledger.json") + " > " + In("again.bin"), folder).exitCode, 0);
    EXPECT_EQ(ReadFile(In("again.bin")), block);

    const std::string xml = R"(<?xml version="1.0" encoding="utf-8"?><values><string><Language>ru</Language></string></values>)";
    std::ofstream(In("doc.xml")) << xml;
    ASSERT_EQ(RunTool("prefs encode --document 0 " + In("doc.xml") + " > " + In("doc.txt"), folder).exitCode, 0);
    ASSERT_EQ(RunTool("prefs decode --document 0 " + In("doc.txt") + " > " + In("doc2.xml"), folder).exitCode, 0);
    // The document returns with one newline added at its end.
    EXPECT_EQ(ReadFile(In("doc2.xml")), xml + "\n");
}

TEST_F(DataTool, BadInputGivesOneLineAndExitCodeTwo) {
    std::ofstream(In("junk")) << "junk";
    for (const std::string& arguments : {"picture decode " + In("junk"), "ledger decode " + In("junk"),
                                        "prefs decode --document 0 " + In("junk"), "prefs decode --document 3 " + In("junk")}) {
        const ToolRun run = RunTool(arguments, folder);
        EXPECT_EQ(run.exitCode, 2) << arguments;
        // Exactly one newline means the message is a finished line with nothing after it.
        EXPECT_EQ(std::count(run.errors.begin(), run.errors.end(), '\n'), 1) << run.errors;
    }
}

/*
 * Checks how the options are read from the command line and a config file, and how the data folder
 * is chosen. The fixture gives each test a scratch folder, and its parse helper keeps the options
 * and both captured streams for the checks that follow. An answer of -1 means the program may go
 * on, 0 that help was printed and 2 that the input was bad.
 */
#include "app/common/options.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

class Options : public ::testing::Test {
protected:
    void SetUp() override {
        // The process id keeps test programs that run at the same time out of each other's folder.
        folder = fs::temp_directory_path() / ("vantrel-options-" + std::to_string(getpid()));
        fs::create_directories(folder);
    }
    void TearDown() override { fs::remove_all(folder); }

    /// Parses `arguments` as the program "vantrel" would; returns ParseCommandLine's answer.
    int Parse(std::vector<std::string> arguments) {
        // Parser and options are made anew on each call, so a value from an earlier parse can't
        // pass for one set by this one.
        app = std::make_unique<CLI::App>("test", "vantrel");
        options = {};
        app::AddCommonOptions(*app, options);
        // The program name goes in before the pointers are taken, since inserting can move the
        // strings they point into.
        arguments.insert(arguments.begin(), "vantrel");
        std::vector<char*> argv;
        for (auto& argument : arguments) argv.push_back(argument.data());
        testing::internal::CaptureStderr();
        testing::internal::CaptureStdout();
        int result = app::ParseCommandLine(*app, int(argv.size()), argv.data());
        output = testing::internal::GetCapturedStdout();
        errors = testing::internal::GetCapturedStderr();
        return result;
    }

    std::string Config(const std::string& text) {
        fs::path path = folder / "vantrel.toml";
        // The stream is a temporary, so the file is flushed and closed at the end of this
        // statement, before a parse opens it.
        std::ofstream(path) << text;
        return path.string();
    }

    fs::path folder;
    std::unique_ptr<CLI::App> app;
    app::CommonOptions options;
    std::string output, errors;
};

}  // namespace

TEST_F(Options, TheConfigFileSetsAnyOptionAndTheCommandLineWins) {
    const std::string config = Config("data-dir = \"/from/file\"\nlog-level = \"Mini\"\n");
    EXPECT_EQ(Parse({"--config", config}), -1) << errors;
    EXPECT_EQ(options.dataDir, "/from/file");
    EXPECT_EQ(options.logLevel, "Mini");

    EXPECT_EQ(Parse({"--config", config, "--data-dir", "/from/line"}), -1) << errors;
    EXPECT_EQ(options.dataDir, "/from/line");
    EXPECT_EQ(options.logLevel, "Mini");
}

TEST_F(Options, HelpExitsWithZeroAndEachBadInputWithOneLineAndTwo) {
    EXPECT_EQ(Parse({"--help"}), 0);
    EXPECT_NE(output.find("--data-dir"), std::string::npos);

    struct Case {
        const char* name;
        std::vector<std::string> arguments;
        const char* said;
    };
    const Case cases[] = {
        {"unknown option", {"--no-such-option"}, "--no-such-option"},
        {"level outside the list", {"--log-level", "Loud"}, "Loud"},
        {"missing config file", {"--config", "/no/such/file.toml"}, "/no/such/file.toml"},
        {"malformed config file", {"--config", Config("data-dir = \n")}, "config file: "},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Parse(c.arguments), 2) << c.name;
        // Searching backwards from position 0 can only match at the very start, so this tests for
        // the prefix.
        EXPECT_EQ(errors.rfind("vantrel: ", 0), 0u) << c.name << ": " << errors;
        EXPECT_NE(errors.find(c.said), std::string::npos) << c.name << ": " << errors;
        // The first newline must also be the last character. Empty text would satisfy this
        // comparison too, as both sides wrap to the same value, but the prefix check has failed by
        // then.
        EXPECT_EQ(errors.find('\n'), errors.size() - 1) << c.name << " takes more than one line: " << errors;
    }
}

TEST_F(Options, TheDataFolderIsTheOptionElseXdgElseHomeAndIsCreated) {
    auto resolve = [](const fs::path& dataDir) { return app::ResolveDataDir({.dataDir = dataDir}); };
    EXPECT_EQ(resolve(folder / "given" / "deep"), folder / "given" / "deep");
    EXPECT_TRUE(fs::is_directory(folder / "given" / "deep"));

    ASSERT_EQ(setenv("XDG_DATA_HOME", (folder / "xdg").c_str(), 1), 0);
    ASSERT_EQ(setenv("HOME", (folder / "home").c_str(), 1), 0);
    EXPECT_EQ(resolve({}), folder / "xdg" / "vantrel");
    // An empty XDG_DATA_HOME counts as unset, so the choice falls to HOME.
    ASSERT_EQ(setenv("XDG_DATA_HOME", "", 1), 0);
    EXPECT_EQ(resolve({}), folder / "home" / ".local" / "share" / "vantrel");
    EXPECT_TRUE(fs::is_directory(folder / "home" / ".local" / "share" / "vantrel"));

    // A plain file in the middle of the path makes creating the folder fail whatever rights the
    // user has.
    std::ofstream(folder / "a-file") << "in the way";
    EXPECT_THROW(resolve(folder / "a-file" / "below"), std::runtime_error);
    ASSERT_EQ(unsetenv("XDG_DATA_HOME"), 0);
    ASSERT_EQ(unsetenv("HOME"), 0);
    EXPECT_THROW(resolve({}), std::runtime_error);
}

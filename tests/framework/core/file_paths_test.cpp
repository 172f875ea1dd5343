/*
 * Checks how FilePaths builds paths below the data folder, creates the folders on the way and
 * refuses names that could lead elsewhere. The fixture sets a temporary data folder before it
 * calls Init, and removes the whole folder after each test.
 */
#include "framework/core/file_paths.h"

#include "platform/files/data_folder.h"

#include <gtest/gtest.h>

#include <fstream>

using MyFramework::FilePaths;

namespace {

class FilePathsTest : public testing::Test {
protected:
    void SetUp() override {
        // The process id keeps test processes running at the same time out of each other's folder.
        folder = std::filesystem::temp_directory_path() / ("vantrel-paths-" + std::to_string(::getpid()));
        std::filesystem::create_directories(folder);
        platform::SetDataFolder(folder);
        FilePaths::Init();
    }
    void TearDown() override { std::filesystem::remove_all(folder); }
    std::filesystem::path folder;
};

}  // namespace

TEST_F(FilePathsTest, FilesGoUnderTheDataFolderAndTheirFoldersAreMade) {
    EXPECT_EQ(FilePaths::GetFilesDirectoryFile("Logs", "Log (2024.3.7).txt"), folder / "Logs" / "Log (2024.3.7).txt");
    EXPECT_TRUE(std::filesystem::is_directory(folder / "Logs"));
    EXPECT_EQ(FilePaths::GetFilesDirectoryFile("Party", "Votes", "17"), folder / "Party" / "Votes" / "17");
    EXPECT_EQ(FilePaths::GetFilesDirectoryDirectory("Party", "Wait", "Spring"), folder / "Party" / "Wait" / "Spring");
    EXPECT_EQ(FilePaths::GetProcessPath(), "NONE");
}

TEST_F(FilePathsTest, NamesFromOutsideNeverLeaveTheFolder) {
    // Separators of both kinds, a parent step and a control character each give an empty result,
    // not a corrected name.
    for (const char* name : {"../../etc/passwd", "a/b", "..", "a\\b", "bad\nname"}) {
        EXPECT_FALSE(FilePaths::GetFilesDirectoryFile("Party", name).has_value()) << name;
        EXPECT_FALSE(FilePaths::GetFilesDirectoryFile(name, "file").has_value()) << name;
        EXPECT_FALSE(FilePaths::GetFilesDirectoryDirectory("Party", "Wait", name).has_value()) << name;
    }
}

TEST_F(FilePathsTest, AFolderThatCannotBeMadeFallsBackToTheDataFolder) {
    { std::ofstream(folder / "Logs") << "a file in the way"; }
    // Only the blocked Logs part is dropped; the file name is kept.
    EXPECT_EQ(FilePaths::GetFilesDirectoryFile("Logs", "today.txt"), folder / "today.txt");
}

#include "platform/files/file_io.h"

#include <gtest/gtest.h>

#include <string>

namespace {

class FileIo : public testing::Test {
protected:
    void SetUp() override {
        folder = std::filesystem::temp_directory_path() / ("vantrel-files-" + std::to_string(::getpid()));
        std::filesystem::create_directories(folder);
    }
    void TearDown() override {
        platform::FileFaults::FailWrite(0);
        std::filesystem::remove_all(folder);
    }
    std::string Read(const std::filesystem::path& path) {
        auto bytes = platform::ReadWholeFile(path, 1 << 20);
        return bytes ? std::string(bytes->begin(), bytes->end()) : "<missing>";
    }
    std::size_t FilesInFolder() {
        return static_cast<std::size_t>(std::distance(std::filesystem::directory_iterator(folder), {}));
    }
    std::filesystem::path folder;
};

}  // namespace

TEST_F(FileIo, AtomicWriteReplacesTheWholeFileAndLeavesNoTemporary) {
    const auto path = folder / "doc";
    ASSERT_TRUE(platform::WriteFileAtomically(path, std::string_view("first version, long")));
    ASSERT_TRUE(platform::WriteFileAtomically(path, std::string_view("second")));
    EXPECT_EQ(Read(path), "second");
    EXPECT_EQ(FilesInFolder(), 1u);
}

TEST_F(FileIo, TheNthWriteFailsAndKeepsTheOldContents) {
    const auto path = folder / "doc";
    ASSERT_TRUE(platform::WriteFileAtomically(path, std::string_view("old")));
    platform::FileFaults::FailWrite(2);
    EXPECT_TRUE(platform::AppendToFile(folder / "log", "line\n"));
    EXPECT_FALSE(platform::WriteFileAtomically(path, std::string_view("new")));
    EXPECT_EQ(Read(path), "old");
    EXPECT_TRUE(platform::WriteFileAtomically(path, std::string_view("new")));
    EXPECT_EQ(Read(path), "new");
}

TEST_F(FileIo, WriteIntoAMissingFolderFailsCleanly) {
    EXPECT_FALSE(platform::WriteFileAtomically(folder / "no-such" / "doc", std::string_view("x")));
    EXPECT_EQ(FilesInFolder(), 0u);
}

TEST_F(FileIo, AppendAddsAndReadRespectsItsCap) {
    const auto path = folder / "log";
    ASSERT_TRUE(platform::AppendToFile(path, "a\n"));
    ASSERT_TRUE(platform::AppendToFile(path, "b\n"));
    EXPECT_EQ(Read(path), "a\nb\n");
    EXPECT_FALSE(platform::ReadWholeFile(path, 3).has_value());
    EXPECT_FALSE(platform::ReadWholeFile(folder / "missing", 100).has_value());
}

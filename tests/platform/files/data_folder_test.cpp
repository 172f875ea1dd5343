#include "platform/files/data_folder.h"

#include <gtest/gtest.h>

#include <fstream>
#include <string>

TEST(DataFolder, NamesFromOutsideNeverFormAPath) {
    using namespace std::string_literals;
    for (const std::string& bad : {""s, "."s, ".."s, "../x"s, "a/b"s, "a\\b"s, "nul\0x"s, "tab\tname"s, "line\n"s}) {
        EXPECT_FALSE(platform::IsSafeName(bad)) << bad;
        EXPECT_FALSE(platform::SafeJoin("/data", {"Party", bad}).has_value());
    }
    for (const char* good : {"Log (2024.3.7).txt", "Party", "My party 12", "Ёж", "7 zZGA2D3tuh8-AI3..png", "a..b"}) {
        EXPECT_TRUE(platform::IsSafeName(good)) << good;
    }
    EXPECT_EQ(platform::SafeJoin("/data", {"Party", "Votes"}), std::filesystem::path("/data/Party/Votes"));
}

TEST(DataFolder, MakeFoldersCreatesParentsAndReportsAFileInTheWay) {
    const auto root = std::filesystem::temp_directory_path() / ("vantrel-folders-" + std::to_string(::getpid()));
    EXPECT_TRUE(platform::MakeFolders(root / "a" / "b"));
    EXPECT_TRUE(std::filesystem::is_directory(root / "a" / "b"));
    { std::ofstream(root / "file") << "x"; }
    EXPECT_FALSE(platform::MakeFolders(root / "file" / "c"));
    std::filesystem::remove_all(root);
}

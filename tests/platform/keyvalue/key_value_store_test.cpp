#include "platform/keyvalue/backed_up_file.h"
#include "platform/keyvalue/key_value_store.h"

#include <gtest/gtest.h>

#include <fstream>
#include <unistd.h>

using namespace platform;

namespace {

std::filesystem::path Scratch() {
    const auto* info = testing::UnitTest::GetInstance()->current_test_info();
    auto folder = std::filesystem::temp_directory_path() / ("vantrel-kv-" + std::string(info->name()) + "-" + std::to_string(getpid()));
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder);
    return folder;
}

std::string Text(const std::filesystem::path& path) {
    auto bytes = ReadWholeFile(path);
    return bytes ? std::string(bytes->begin(), bytes->end()) : std::string("<none>");
}

std::span<const std::uint8_t> Span(const std::string& s) { return {reinterpret_cast<const std::uint8_t*>(s.data()), s.size()}; }

}  // namespace

TEST(BackedUpFile, KeepsThePreviousGenerationAndLeavesNoTemporaryFile) {
    const auto folder = Scratch();
    const auto file = folder / "doc";
    ASSERT_TRUE(WriteFileKeepingBackup(file, Span("one")));
    ASSERT_TRUE(WriteFileKeepingBackup(file, Span("two")));
    EXPECT_EQ(Text(file), "two");
    EXPECT_EQ(Text(BackupPathOf(file)), "one");
    EXPECT_FALSE(std::filesystem::exists(folder / "doc.tmp"));
    std::filesystem::remove_all(folder);
}

TEST(BackedUpFile, AFailedWriteLeavesTheOldContent) {
    const auto folder = Scratch();
    const auto file = folder / "doc";
    ASSERT_TRUE(WriteFileKeepingBackup(file, Span("kept")));
    std::filesystem::create_directories(folder / "doc.tmp" / "blocker");  // the temporary file cannot be made
    EXPECT_FALSE(WriteFileKeepingBackup(file, Span("lost")));
    EXPECT_EQ(Text(file), "kept");
    std::filesystem::remove_all(folder);
}

TEST(KeyValueStore, KeepsValuesWithAnyCharactersAcrossReopening) {
    const auto folder = Scratch();
    {
        KeyValueStore store(folder / "kv");
        store.SetString("values", "line\none\ttab\\slash");
        store.SetString("other", "");
        ASSERT_TRUE(store.Save());
    }
    KeyValueStore store(folder / "kv");
    EXPECT_EQ(store.GetString("values"), "line\none\ttab\\slash");
    EXPECT_TRUE(store.HasKey("other"));
    EXPECT_FALSE(store.HasKey("missing"));
    std::filesystem::remove_all(folder);
}

TEST(KeyValueStore, AnUnreadableFileIsMovedAsideAndItsBackupUsed) {
    const auto folder = Scratch();
    {
        KeyValueStore store(folder / "kv");
        store.SetString("values", "first");
        ASSERT_TRUE(store.Save());
        store.SetString("values", "second");
        ASSERT_TRUE(store.Save());
    }
    std::ofstream(folder / "kv", std::ios::trunc) << "cut without a line break";
    KeyValueStore store(folder / "kv");
    EXPECT_EQ(store.GetString("values"), "first");
    EXPECT_TRUE(std::filesystem::exists(folder / "kv.unreadable-1"));
    std::filesystem::remove_all(folder);
}

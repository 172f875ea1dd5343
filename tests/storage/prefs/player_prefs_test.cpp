/*
 * Exercises the preference documents through their static interface, from typed values in memory
 * to encrypted files and back. A Set call changes the document in memory, and SaveAction, a writer
 * thread or the store at closing puts it on disk. Calls without a document number work on document
 * zero, which also holds the flags that tell whether each file document was ever stored. Tests
 * that must know who does the storing stop the writer threads first, and a Restart stands before
 * the reads that ask what reached the disk.
 */
#include "storage/prefs/player_prefs.h"

#include "platform/keyvalue/backed_up_file.h"
#include "storage/scratch_store.h"
#include "storage/prefs/obfuscated_keys.h"
#include "storage/prefs/store_locks.h"

#include <gtest/gtest.h>

#include <atomic>
#include <fstream>
#include <thread>

using namespace MyFramework;
using storage_test::ScratchStore;

namespace {

class PlayerPrefs : public ScratchStore {};

// The writer threads work beside the test, so the text is copied out while the store lock is held.
std::string DocumentText(int i) {
    std::lock_guard store(StoreLock());
    return MyPlayerPrefs::Document(i).doc.Text();
}

/// Waits (bounded) until the writer thread of a document has stored it `count` times.
bool WaitForStores(int document, int count) {
    // At most 2000 waits of 2 ms, about four seconds. The count is compared once more afterwards,
    // so running out of time gives false.
    for (int i = 0; i < 2000 && MyPlayerPrefs::Document(document).StoreCount() < count; ++i) {
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    return MyPlayerPrefs::Document(document).StoreCount() >= count;
}

}  // namespace

// Groups appear in the order in which each type was first written, and a later value joins its
// existing group, as user_id_sum does. The reset clears the document beforehand, so the text holds
// these six values and nothing else.
TEST_F(PlayerPrefs, DocumentZeroMatchesTheWorkedExample) {
    MyPlayerPrefs::Reset(0);
    MyPlayerPrefs::SetInt("MyDebug.logType", 0);
    MyPlayerPrefs::SetInt("user_id_sum", 1234);
    MyPlayerPrefs::SetBool("Was1", true);
    MyPlayerPrefs::SetBytes("user_id", std::vector<std::uint8_t>{3, 200});
    MyPlayerPrefs::SetFloat("Sound", 0.5f);
    MyPlayerPrefs::SetString("Language", "en");
    EXPECT_EQ(DocumentText(0),
              R"(<?xml version="1.0" encoding="utf-8"?><values><int><MyDebug.logType>0</MyDebug.logType>)"
              R"(<user_id_sum>1234</user_id_sum></int><bool><Was1>True</Was1></bool><bytes><user_id>Drv</user_id>)"
              R"(</bytes><float><Sound>0.5</Sound></float><string><Language>en</Language></string></values>)");
}

TEST_F(PlayerPrefs, TypedReadsGiveDefaultsForAbsentAndEmptyValues) {
    EXPECT_EQ(MyPlayerPrefs::GetInt("x", 7), 7);
    MyPlayerPrefs::SetInt("x", -12);
    EXPECT_EQ(MyPlayerPrefs::GetInt("x", 7), -12);
    EXPECT_NE(DocumentText(0).find("<x>-12</x>"), std::string::npos);

    // The third argument names the group, so this puts an empty element among the ints. GetInt
    // treats it like an absent value and gives the default 9, while GetString tells the two apart
    // and returns the empty text.
    MyPlayerPrefs::SetString("empty", "", "int");
    EXPECT_EQ(MyPlayerPrefs::GetInt("empty", 9), 9);
    EXPECT_EQ(MyPlayerPrefs::GetString("empty", "int", "default"), "");
    MyPlayerPrefs::SetBytesFromFile(5, "b", {});
    EXPECT_TRUE(MyPlayerPrefs::GetBytesFromFile(5, "b").empty());

    // Text that is present but is no number throws instead of falling back to the default.
    MyPlayerPrefs::SetString("bad", "seven", "int");
    EXPECT_THROW(MyPlayerPrefs::GetInt("bad", 0), ValueTextError);
    EXPECT_EQ(MyPlayerPrefs::GetInt("x", 0), -12);  // a failed read leaves the store usable
}

TEST_F(PlayerPrefs, IntArraysGroupsAndDeletesFollowDocumentOrder) {
    const std::vector<std::int32_t> stored{5, 0, -3}, fallback{1};
    MyPlayerPrefs::SetIntsFromFile(2, "dataD", stored);
    EXPECT_EQ(MyPlayerPrefs::GetIntsFromFile(2, "dataD", fallback), stored);
    EXPECT_EQ(MyPlayerPrefs::GetIntsFromFile(2, "absent", fallback), fallback);
    // An empty array is refused when it is written, whereas an absent one gives the fallback when
    // read.
    EXPECT_THROW(MyPlayerPrefs::SetIntsFromFile(2, "none", std::vector<std::int32_t>{}), ValueTextError);

    // The same key may exist in several groups. The delete takes the first match in document
    // order, here the int, and leaves the string; the int group stays behind as an empty element.
    MyPlayerPrefs::Reset(4);
    MyPlayerPrefs::SetIntFromFile(4, "k", 1);
    MyPlayerPrefs::SetStringFromFile(4, "k", "two", "string");
    MyPlayerPrefs::DeleteKeyFromFile(4, "k");
    EXPECT_EQ(MyPlayerPrefs::GetIntFromFile(4, "k", -1), -1);
    EXPECT_EQ(MyPlayerPrefs::GetStringFromFile(4, "k", "string"), "two");
    EXPECT_EQ(DocumentText(4), R"(<?xml version="1.0" encoding="utf-8"?><values><int></int><string><k>two</k></string></values>)");
}

// An XML name may not start with a digit or contain a space. The bad key is dropped without an
// exception. Had it been written, the document would no longer parse after the restart and the
// good key would be lost with it.
TEST_F(PlayerPrefs, KeysThatAreNotElementNamesAreRefusedInsteadOfBreakingTheDocument) {
    MyPlayerPrefs::SetInt("1st key", 5);
    MyPlayerPrefs::SetInt("fine", 6);
    Restart();
    EXPECT_EQ(MyPlayerPrefs::GetInt("1st key", -1), -1);
    EXPECT_EQ(MyPlayerPrefs::GetInt("fine", -1), 6);
}

TEST_F(PlayerPrefs, EveryTypedValueSurvivesARestart) {
    const std::vector<std::uint8_t> bytes{0, 9, 10, 255};
    const std::vector<std::int32_t> ints{3, -1, 0, 2147483647};
    // Written as a subtraction because 2147483648 does not fit an int, so the smallest value has
    // no literal of its own.
    MyPlayerPrefs::SetInt("i", -2147483647 - 1);
    MyPlayerPrefs::SetInt(ObfuscatedKeys::gyujghjg, 77);
    MyPlayerPrefs::SetFloat("f", 0.1f);
    MyPlayerPrefs::SetBool("b", true);
    MyPlayerPrefs::SetString("s", "Жук <&> \"quoted\"");
    MyPlayerPrefs::SetBytes("y", bytes);
    MyPlayerPrefs::SetIntsFromFile(0, "n", ints);
    MyPlayerPrefs::SetCreature(1, "C.-5", bytes);
    MyPlayerPrefs::SetBytesFromFile(3, "gpg_x_MainData", bytes);
    MyPlayerPrefs::SetBytesFromFile(4, "Drv", bytes);
    MyPlayerPrefs::SetIntFromFile(5, "PartyID", 12);
    Restart();
    EXPECT_EQ(MyPlayerPrefs::GetInt("i", 0), -2147483647 - 1);
    EXPECT_EQ(MyPlayerPrefs::GetInt(ObfuscatedKeys::gyujghjg, 0), 77);
    // Compared exactly, so the stored text must carry enough digits to give the same float again.
    EXPECT_EQ(MyPlayerPrefs::GetFloat("f", 0), 0.1f);
    EXPECT_TRUE(MyPlayerPrefs::GetBool("b"));
    EXPECT_EQ(MyPlayerPrefs::GetString("s", ""), "Жук <&> \"quoted\"");
    EXPECT_EQ(MyPlayerPrefs::GetBytes("y"), bytes);
    EXPECT_EQ(MyPlayerPrefs::GetInts("n", {}), ints);
    ASSERT_EQ(MyPlayerPrefs::GetAllCreatureRecords(1).size(), 1u);
    EXPECT_EQ(MyPlayerPrefs::GetAllCreatureRecords(1)[0].planet, -5);
    EXPECT_EQ(MyPlayerPrefs::GetBytesFromFile(3, "gpg_x_MainData"), bytes);
    EXPECT_EQ(MyPlayerPrefs::GetBytesFromFile(4, "Drv"), bytes);
    EXPECT_EQ(MyPlayerPrefs::GetIntFromFile(5, "PartyID", 0), 12);
}

// The planet is the number after the dot in the key. C.x has none, and C.4 is given text that does
// not decode, so both are left out without spoiling the others. The remaining records keep the
// order of writing, 3 before -5, and are not sorted.
TEST_F(PlayerPrefs, CreatureRecordsWithBadNamesOrTextAreSkipped) {
    MyPlayerPrefs::SetCreature(1, "C.3", std::vector<std::uint8_t>{1});
    MyPlayerPrefs::SetCreature(1, "C.x", std::vector<std::uint8_t>{2});
    MyPlayerPrefs::SetStringFromFile(1, "C.4", "Dr", "creatures1");
    MyPlayerPrefs::SetCreature(1, "C.-5", std::vector<std::uint8_t>{3});
    const auto records = MyPlayerPrefs::GetAllCreatureRecords(1);
    ASSERT_EQ(records.size(), 2u);
    EXPECT_EQ(records[0].planet, 3);
    EXPECT_EQ(records[1].planet, -5);
}

// Storing document 4 changes document zero as well, because that is where its flag is kept.
TEST_F(PlayerPrefs, TheFirstStoreOfAFileDocumentSetsItsFlagInDocumentZero) {
    EXPECT_FALSE(MyPlayerPrefs::GetBool("Was4"));
    MyPlayerPrefs::SetIntFromFile(4, "v", 1);
    ASSERT_TRUE(MyPlayerPrefs::Document(4).SaveAction());
    EXPECT_TRUE(MyPlayerPrefs::GetBool("Was4"));
    EXPECT_TRUE(MyPlayerPrefs::Document(4).Was());
}

// Storing document 5 at closing sets a flag in document zero, so document zero has to reach the
// disk after that. In the other order the flag would be lost and document 5 would look as if it
// had never been stored.
TEST_F(PlayerPrefs, TheQuitStoreKeepsTheFirstWriteFlagsOfThatSameStore) {
    for (int i = 0; i < MyPlayerPrefs::kDocumentCount; ++i) MyPlayerPrefs::Document(i).StopWriter();  // only the quit stores
    MyPlayerPrefs::SetIntFromFile(5, "v", 1);
    Restart();
    EXPECT_TRUE(MyPlayerPrefs::GetBool("Was5"));
    EXPECT_TRUE(MyPlayerPrefs::Document(5).Was());
}

TEST_F(PlayerPrefs, ForceSaveStoresAChangedDocumentAndNothingElse) {
    const int before = MyPlayerPrefs::Document(5).StoreCount();
    MyPlayerPrefs::ForceSave(5);
    // Nothing should happen here, so there is no event to wait for; the pause gives the writer
    // time to make a store that would be wrong.
    std::this_thread::sleep_for(std::chrono::milliseconds(30));
    EXPECT_EQ(MyPlayerPrefs::Document(5).StoreCount(), before);
    MyPlayerPrefs::SetIntFromFile(5, "v", 1);
    MyPlayerPrefs::ForceSave(5);
    EXPECT_TRUE(WaitForStores(5, before + 1));
}

TEST_F(PlayerPrefs, AFailedStoreStaysChangedAndIsRetried) {
    const auto path = MyPlayerPrefs::Document(3).FilePath();
    // Without this the writer thread could store by itself between the checks and clear the flag
    // that they look at.
    MyPlayerPrefs::Document(3).StopWriter();
    std::filesystem::remove(path);
    // The entry inside keeps the folder from being empty, so a plain remove cannot clear it out of
    // the way either.
    std::filesystem::create_directories(path / "blocker");  // a folder where the file must go
    MyPlayerPrefs::SetBytesFromFile(3, "r", std::vector<std::uint8_t>{1, 2});
    EXPECT_FALSE(MyPlayerPrefs::Document(3).SaveAction());
    EXPECT_TRUE(MyPlayerPrefs::Document(3).hasChange);
    std::filesystem::remove_all(path);
    EXPECT_TRUE(MyPlayerPrefs::Document(3).SaveAction());
    // The flag is cleared only by a store that succeeded. That is what lets the second SaveAction
    // write the value which the first could not.
    EXPECT_FALSE(MyPlayerPrefs::Document(3).hasChange);
    Restart();
    EXPECT_EQ(MyPlayerPrefs::GetBytesFromFile(3, "r"), (std::vector<std::uint8_t>{1, 2}));
}

TEST_F(PlayerPrefs, AnUnreadableDocumentIsMovedAsideAndItsBackupRead) {
    MyPlayerPrefs::SetIntFromFile(2, "Planet", 41);
    ASSERT_TRUE(MyPlayerPrefs::Document(2).SaveAction());
    MyPlayerPrefs::SetIntFromFile(2, "Planet", 42);
    ASSERT_TRUE(MyPlayerPrefs::Document(2).SaveAction());
    const auto path = MyPlayerPrefs::Document(2).FilePath();
    // Closing stores the documents once more, so the damage has to be done after it or it would be
    // overwritten.
    MyPlayerPrefs::Close();
    // The stream is a temporary and closes at the end of this statement, so the damaged text is in
    // the file before the load.
    std::ofstream(path, std::ios::trunc) << "damaged";
    MyPlayerPrefs::Configure(storage_test::FastSettings(folder));
    MyPlayerPrefs::Load();
    EXPECT_EQ(MyPlayerPrefs::GetIntFromFile(2, "Planet", 0), 42);  // the quit store wrote 42 to both generations
    EXPECT_TRUE(std::filesystem::exists(path.string() + ".unreadable-1"));
    // The restored content is marked changed, so its writer stores it again. (The writer runs at
    // once in these settings; the flag itself may already be cleared when read here.)
    EXPECT_TRUE(WaitForStores(2, 1));
}

TEST_F(PlayerPrefs, AnotherInstallationsFileIsKeptAsideNotOverwrittenSilently) {
    MyPlayerPrefs::SetIntFromFile(1, "Planet", 8);
    MyPlayerPrefs::Close();
    const auto file = folder / "org.vantrel.game.myPlayerPrefs01.xml";
    ASSERT_TRUE(std::filesystem::exists(file));
    // With its backup gone, this file is the only copy of the document.
    std::filesystem::remove(platform::BackupPathOf(file));
    // Another device id is another player: its key material does not open this file.
    std::filesystem::remove(folder / "preferences.kv");
    std::filesystem::remove(platform::BackupPathOf(folder / "preferences.kv"));
    MyPlayerPrefs::Configure(storage_test::FastSettings(folder, "301"));
    MyPlayerPrefs::Load();
    // The 0 is the default passed in: the document starts without the value 8, and the file that
    // could not be opened is kept under another name.
    EXPECT_EQ(MyPlayerPrefs::GetIntFromFile(1, "Planet", 0), 0);
    EXPECT_TRUE(std::filesystem::exists(file.string() + ".unreadable-1"));
}

// The emptied document is seen in memory at once, and after the restart the key must still be
// gone, so the reset itself has to be stored.
TEST_F(PlayerPrefs, ResetEmptiesTheDocumentAtOnceAndStoresItLater) {
    MyPlayerPrefs::SetBytesFromFile(3, "k", std::vector<std::uint8_t>{1});
    MyPlayerPrefs::Reset(3);
    EXPECT_EQ(DocumentText(3), PreferenceDocument::kEmptyText);
    Restart();
    EXPECT_TRUE(MyPlayerPrefs::GetBytesFromFile(3, "k").empty());
}

TEST_F(PlayerPrefs, ThePeriodicSaveWaitsForTheGameClockToMoveTenSecondsPastItsLastPost) {
    // The fixture's store is already running with its own settings, so it is closed before the new
    // timing is configured.
    MyPlayerPrefs::Close();
    // Both values are shared with callbacks that the store may still call after this function has
    // returned. The captured pointers keep them alive, and they are atomic because another thread
    // uses them.
    auto posts = std::make_shared<std::atomic<int>>(0);
    auto gameTime = std::make_shared<std::atomic<float>>(0.0f);
    auto settings = storage_test::FastSettings(folder);
    settings.timing.periodicStartDelay = std::chrono::milliseconds(0);
    settings.timing.periodicInterval = std::chrono::milliseconds(2);
    // The post is only counted and the function handed over is never run, so the test sees when a
    // save is requested, not the save.
    settings.postToMainThread = [posts](std::function<void()>) { ++*posts; };
    settings.gameTime = [gameTime] { return gameTime->load(); };
    MyPlayerPrefs::Configure(std::move(settings));
    MyPlayerPrefs::Load();
    const auto postsAfter = [&](float seconds) {
        gameTime->store(seconds);
        // Many periods of the thread: enough for any post that is due to be made.
        std::this_thread::sleep_for(std::chrono::milliseconds(60));
        return posts->load();
    };
    EXPECT_EQ(postsAfter(0.0f), 0);   // a clock that has not moved posts nothing
    EXPECT_EQ(postsAfter(1.0f), 1);   // then once, as soon as it moves
    // The last post was at 1.0, so 10.5 is only 9.5 seconds later and posts nothing, while 11.5 is
    // 10.5 seconds later and does.
    EXPECT_EQ(postsAfter(10.5f), 1);  // a paused or slow game does not post again
    EXPECT_EQ(postsAfter(11.5f), 2);  // ten seconds past the last post
}

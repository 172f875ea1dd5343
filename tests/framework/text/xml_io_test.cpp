/*
 * Checks XmlIO against tables written to a temporary folder, then against the shipped ones.
 * Language texts come from a plain XML file named by the language code, balance values from an
 * enciphered one, and both stay in memory until a reset. The Optimized readers keep a cursor, so
 * their results and cost depend on the order of the calls. Folder, language source and data folder
 * are process-wide settings.
 */
#include "framework/text/xml_io.h"

#include "framework/text/shipped_tables.h"
#include "platform/files/data_folder.h"

#include <gtest/gtest.h>

#include <fstream>

namespace MyFramework {
namespace {

/// A tables folder of its own with a language table and an enciphered balance table.
class XmlIOTest : public ::testing::Test {
protected:
    void SetUp() override {
        directory = std::filesystem::temp_directory_path() / ("xmlio-" + std::to_string(::getpid()));
        std::filesystem::create_directories(directory);
        // Must come before WriteBalance, which reads its key and start block from this file.
        Write("table_cipher.xml", R"(<cipher key="0102030405060708" iv="1112131415161718"/>)");
        // Two texts nodes and a "dup" item without a text child make lookups go past the first
        // match by name.
        Write("en.xml", R"(<l>
  <texts><item name="a"><text>first &amp; only</text></item><item name="dup"><other>x</other></item></texts>
  <texts><item name="b"><text>in the <b>second</b> node</text></item><item name="dup"><text>later item</text></item></texts>
  <details>
    <item name="Part"><name>N</name><description>D</description><ability1>A1</ability1><ability2>A2</ability2><unit>U</unit></item>
  </details>
</l>)");
        Write("ru.xml", R"(<l><texts><item name="a"><text>первый</text></item></texts></l>)");
        // "bad" holds no number, to test a value that cannot be converted.
        WriteBalance(R"(<t><p name="P"><a>1</a><b>2.5</b><c>3</c></p><p name="Q"><bad>x</bad></p></t>)");
        XmlIO::SetTablesDirectory(directory);
        XmlIO::SetLanguageSource([this] { return language; });
    }
    void TearDown() override {
        XmlIO::SetLanguageSource(nullptr);
        XmlIO::SetTablesDirectory({});
        std::filesystem::remove_all(directory);
    }
    void Write(const std::string& name, std::string_view text) { std::ofstream(directory / name, std::ios::binary) << text; }
    // Enciphers with the same setting file that the reader finds in the folder, so both sides
    // agree on the key.
    void WriteBalance(std::string_view plain) {
        Write("characteristics.txt", XmlIO::EncipherTable(plain, TableCipher::FromSettingFile(directory / "table_cipher.xml")));
    }

    std::filesystem::path directory;
    std::string language = "en";
};

TEST_F(XmlIOTest, TextLookupsSearchEveryNodeAndItemInOrder) {
    // An empty key gives an empty text and not the marker for a missing one.
    EXPECT_EQ(XmlIO::ReadString("texts", "", "text"), "");
    EXPECT_EQ(XmlIO::ReadString("texts", "a", "text"), "first & only");
    // Text inside a nested element is joined with the text around it.
    EXPECT_EQ(XmlIO::ReadString("texts", "b", "text"), "in the second node");
    // The first "dup" has no text child, so the search goes on to the item in the second node.
    EXPECT_EQ(XmlIO::ReadString("texts", "dup", "text"), "later item");
    EXPECT_EQ(XmlIO::ReadString("texts", "missing", "text"), "missing (Не найдено)");
}

TEST_F(XmlIOTest, AChangedLanguageIsReadAfterAReset) {
    EXPECT_EQ(XmlIO::ReadString("texts", "a", "text"), "first & only");
    language = "ru";
    // A new code alone changes nothing: the English table stays in use until the reset.
    EXPECT_EQ(XmlIO::ReadString("texts", "a", "text"), "first & only");
    XmlIO::ResetLanguage();
    EXPECT_EQ(XmlIO::ReadString("texts", "a", "text"), "первый");
}

TEST_F(XmlIOTest, TheCatalogueReadsAPartsTextsByTheCursor) {
    EXPECT_EQ(XmlIO::ReadStringOptimized("details", "Part", "name"), "N");
    EXPECT_EQ(XmlIO::ReadStringOptimized("details", "Part", "description"), "D");
    std::string text;
    EXPECT_TRUE(XmlIO::ReadStringOptimizedNext("details", "Part", "ability1", text));
    EXPECT_EQ(text, "A1");
    EXPECT_TRUE(XmlIO::ReadStringOptimizedNext("details", "Part", "ability2", text));
    // The next child is unit, not ability3. The call returns false but still hands over that
    // child's text, so a caller has to look at the result before using it.
    EXPECT_FALSE(XmlIO::ReadStringOptimizedNext("details", "Part", "ability3", text));
    EXPECT_EQ(text, "U");
    EXPECT_FALSE(XmlIO::ReadStringOptimizedNext("details", "Part", "ability4", text));  // past the end
    EXPECT_EQ(text, "Part (Не найдено)");
}

TEST_F(XmlIOTest, ValuesComeFromTheEncipheredTableWithDefaultsForWhatIsMissing) {
    EXPECT_FLOAT_EQ(XmlIO::ReadValue("P", "b", 0), 2.5f);
    // A missing parameter or a missing item gives back the default passed in, while text that is
    // no number throws.
    EXPECT_FLOAT_EQ(XmlIO::ReadValue("P", "z", 7), 7);
    EXPECT_FLOAT_EQ(XmlIO::ReadValue("Nobody", "a", 9), 9);
    EXPECT_THROW(XmlIO::ReadValue("Q", "bad", 0), TableError);
    EXPECT_FLOAT_EQ(XmlIO::ReadValue("P", "a", 0), 1);  // a bad number leaves the table loaded
}

TEST_F(XmlIOTest, ValuesReadInTableOrderCostOneSearch) {
    int searches = XmlIO::FullSearchCount();
    EXPECT_FLOAT_EQ(XmlIO::ReadValueOptimized("P", "a", 0), 1);
    EXPECT_FLOAT_EQ(XmlIO::ReadValueOptimized("P", "b", 0), 2.5f);
    EXPECT_FLOAT_EQ(XmlIO::ReadValueOptimized("P", "c", 0), 3);
    // Only "a" needs a full search; "b" and "c" are found from the cursor it leaves.
    EXPECT_EQ(XmlIO::FullSearchCount() - searches, 1);
    searches = XmlIO::FullSearchCount();
    EXPECT_FLOAT_EQ(XmlIO::ReadValueOptimized("P", "b", 0), 2.5f);
    EXPECT_FLOAT_EQ(XmlIO::ReadValueOptimized("P", "c", 0), 3);  // probes b's place, misses, searches
    EXPECT_EQ(XmlIO::FullSearchCount() - searches, 2);
}

TEST_F(XmlIOTest, TablesThatCannotBeReadFailAndAreTriedAgain) {
    Write("characteristics.txt", "bm90IGVuY2lwaGVyZWQ=");
    // Drops what is in memory so that the next read goes to the file just written.
    XmlIO::ResetAll();
    EXPECT_THROW(XmlIO::ReadValue("P", "a", 0), TableError);
    WriteBalance("<t><p name=\"P\"><a>4</a></p></t>");
    // Works without another reset, because the failed load left nothing in memory to hold on to.
    EXPECT_FLOAT_EQ(XmlIO::ReadValue("P", "a", 0), 4);
    language = "xx";
    XmlIO::ResetLanguage();
    EXPECT_THROW(XmlIO::ReadString("texts", "a", "text"), TableError);
    Write("bad.xml", "<l><texts>");
    // Again no reset: after the failure for "xx" the next lookup loads bad.xml, whose elements are
    // never closed.
    language = "bad";
    EXPECT_THROW(XmlIO::ReadString("texts", "a", "text"), TableError);
}

TEST(ShippedTables, EveryLanguageHasTheTextsOfEveryPartAndAchievement) {
    XmlIO::SetTablesDirectory(ShippedTablesDirectory());
    std::string code;
    XmlIO::SetLanguageSource([&code] { return code; });
    // The loaded table is kept between passes, so each one sets the code first and then resets;
    // otherwise all would check the first language.
    for (const char* language : {"zh", "pt", "ru", "es", "ko", "de", "fr", "en", "uk"}) {
        code = language;
        XmlIO::ResetLanguage();
        for (const char* key : {"Существо", "Новое достижение", "ур.", "Новый уровень", "Пловец", "Травоядное", "Плотоядное", "Мертвец"}) {
            // A missing text comes back as the key with its marker, so comparing with NotFound
            // finds gaps without knowing the translations.
            EXPECT_NE(XmlIO::ReadString("texts", key, "text"), XmlIO::NotFound(key)) << language << " " << key;
        }
        EXPECT_NE(XmlIO::ReadString("details", "Челюсть Титан", "unit"), XmlIO::NotFound("Челюсть Титан")) << language;
    }
    // Balance values do not depend on the language, so one read after the loop is enough.
    EXPECT_FLOAT_EQ(XmlIO::ReadValue("Опыт", "value", 0), 15);
    XmlIO::SetLanguageSource(nullptr);
}

}  // namespace
}  // namespace MyFramework

namespace MyFramework {
namespace {

TEST(XmlIODirectories, FoldersLiveInTheDataFolderAndNamesStayInside) {
    const auto data = std::filesystem::temp_directory_path() / ("xmlio-data-" + std::to_string(::getpid()));
    std::filesystem::create_directories(data);
    platform::SetDataFolder(data);
    const auto files = XmlIO::GetFilesDirectory();
    EXPECT_EQ(files.filename(), "Vantrel2");
    // The data folder was created empty, so this folder must have been made by the calls above.
    EXPECT_TRUE(XmlIO::Exists(files));
    EXPECT_EQ(XmlIO::GetFilesDirectoryFile("123"), files / "123");
    // A name that would lead out of the folder gives an empty result instead of a path.
    EXPECT_FALSE(XmlIO::GetFilesDirectoryFile("../escape"));
    // A path that does not exist is replaced by the saves folder and is not created, as the next
    // check shows.
    EXPECT_EQ(XmlIO::GetExists(data / "nowhere"), XmlIO::GetSavesDirectory());
    EXPECT_FALSE(XmlIO::Exists(data / "nowhere"));
    EXPECT_EQ(XmlIO::GetSubDirectory(files, "Pictures"), files / "Pictures");
    std::filesystem::remove_all(data);
}

}  // namespace
}  // namespace MyFramework

/*
 * Checks the quoted string tables from parsing up to use in a scene. Parse turns text into a map
 * from key to values, Load reads the file for the current language into a StringType when needed
 * and looks the key up, and Format fills in the arguments. The tests share the tables folder, the
 * language source and the table behind simpleFile(), so those that change the folder or the source
 * put it back at the end.
 */
#include "framework/text/string_loader.h"

#include "engine/runtime/runtime.h"
#include "engine/time/clock.h"
#include "framework/text/languages.h"
#include "framework/text/load_strings_to_text.h"
#include "framework/text/shipped_tables.h"
#include "framework/text/xml_io.h"

#include <gtest/gtest.h>

#include <fstream>
#include <set>

namespace MyFramework {
namespace {

using Map = std::map<std::string, std::vector<std::string>>;

TEST(StringLoader, ParsesQuotedRecordsAsTheGameWritesThem) {
    struct Case {
        std::u16string text;
        std::size_t values;
        Map expected;
    };
    // The number is how many values follow each key. A record that lacks a value or a closing
    // quote is dropped without an error. A repeated key gets its record's index added: the second
    // "A" is record 4, counted from 0, and becomes "A4".
    const std::vector<Case> cases = {
        {u"\"A\": \"B\"", 1, {{"A", {"B"}}}},
        {u"\"A\"\"B\"", 1, {}},  // the value's opening quote is skipped: its closing quote opens a string
        {u"\"K\" \"v1\" \"v2\"", 2, {{"K", {"v1", "v2"}}}},
        {u"\"K\" \"v1\"", 2, {}},
        {u"\"A\" \"two\nlines\"", 1, {{"A", {"two\nlines"}}}},
        {u"", 1, {}},
        {u"\"A\" \"1\" \"b\" \"2\" \"c\" \"3\" \"d\" \"4\" \"A\" \"5\"", 1, {{"A", {"1"}}, {"b", {"2"}}, {"c", {"3"}}, {"d", {"4"}}, {"A4", {"5"}}}},
        {u"\"A\" \"x\" \"unclosed", 1, {{"A", {"x"}}}},
    };
    for (const Case& c : cases) EXPECT_EQ(StringLoader::Parse(c.text, c.values), c.expected);
    // The last record has index 2, so its repeated "A" would become "A2", which is already taken.
    EXPECT_THROW(StringLoader::Parse(u"\"A\" \"1\" \"A2\" \"2\" \"A\" \"3\"", 1), TableError);
}

TEST(StringLoader, FormatsNumberedPlaceholders) {
    const std::vector<std::string> args = {"Ann", "3"};
    // Doubled braces stand for single ones and are not read as a placeholder.
    EXPECT_EQ(StringLoader::Format("{0} won {1} times {{!}}", args), "Ann won 3 times {!}");
    // Two arguments allow only {0} and {1}.
    EXPECT_THROW(StringLoader::Format("{2}", args), std::invalid_argument);
}

TEST(StringLoader, LoadsTheTableOfThePreferredLanguageOnce) {
    // The process id gives each running test program a folder of its own.
    const auto directory = std::filesystem::temp_directory_path() / ("strings-" + std::to_string(::getpid()));
    std::filesystem::create_directories(directory);
    std::ofstream(directory / "en_simple.txt") << "\"joined\": \"{0} joined the room\"\n";
    XmlIO::SetTablesDirectory(directory);
    const std::vector<std::string> args = {"Bo"};
    // A copy, so this test fills its own table and leaves the shared one as it was.
    StringType table = StringLoader::simpleFile();
    EXPECT_EQ(StringLoader::Load("joined", args, table, 0), "Bo joined the room");
    EXPECT_EQ(StringLoader::Load("left", table, 0), "left (Не найдено)");
    StringType missing;
    missing.type = "_none";
    // No file of this type exists in the folder, so reading fails; the table must then not count
    // as loaded.
    EXPECT_THROW(StringLoader::Load("x", missing, 0), TableError);
    EXPECT_FALSE(missing.initialize);
    XmlIO::SetTablesDirectory({});
    std::filesystem::remove_all(directory);
}

TEST(StringLoader, FollowsTheLanguageAndEveryShippedTableHoldsTheSameKeys) {
    XmlIO::SetTablesDirectory(ShippedTablesDirectory());
    std::string language = "en";
    // Captured by reference: assigning to language below is enough to change what the source
    // returns.
    StringLoader::SetLanguageSource([&language] { return language; });
    StringType table = StringLoader::simpleFile();
    const std::vector<std::string> args = {"Bo"};
    EXPECT_EQ(StringLoader::Load("PlayerJoined", args, table, 0), "Bo joined the room");
    language = "de";
    // No reset is called in between; Load itself notices the new code and reads the German file
    // into the same table.
    EXPECT_EQ(StringLoader::Load("PlayerJoined", args, table, 0), "Bo hat den Raum betreten");

    language = "en";
    const auto english = StringLoader::Load("ChatMuted", table, 0);
    // Built by a lambda called on the spot, so the set of English keys can be const before the
    // loop replaces the table's data.
    const std::set<std::string> keys = [&] {
        std::set<std::string> all;
        for (const auto& entry : table.data) all.insert(entry.first);
        return all;
    }();
    EXPECT_EQ(keys.size(), 38u);  // the servers' system lines, the room lines and the party desk's answers
    for (std::string_view code : Language::All()) {
        SCOPED_TRACE(std::string(code));
        language = std::string(code);
        // Called only to make the table hold this language; the returned text is not needed.
        StringLoader::Load("PlayerJoined", table, 0);
        std::set<std::string> found;
        for (const auto& entry : table.data) {
            found.insert(entry.first);
            // Every line takes the arguments the English one takes.
            const std::vector<std::string> three = {"a", "b", "c"};
            // Placeholders up to {2} pass; a higher number in a translation would throw.
            EXPECT_NO_THROW(StringLoader::Format(entry.second.at(0), three)) << entry.first;
        }
        EXPECT_EQ(found, keys);
    }
    EXPECT_NE(english, "ChatMuted (Не найдено)");
    StringLoader::SetLanguageSource({});
    XmlIO::SetTablesDirectory({});
}

TEST(StringLoader, APlacedPreloaderReadsTheTableWhenItsSceneStartsAndAMissingTableIsOnlyLogged) {
    engine::ManualClock clock;
    engine::Runtime runtime(clock);
    XmlIO::SetTablesDirectory(ShippedTablesDirectory());
    StringLoader::SetLanguageSource([] { return std::string("fr"); });
    // The shared table may already be loaded by an earlier test in this process, so it is marked
    // unread to show that the frame does the loading.
    StringLoader::simpleFile().initialize = false;
    runtime.GetWorld().CreateObject("Loader").AddComponent<LoadStringsToText>().strings = {{"WelcomeLobby"}};
    EXPECT_FALSE(StringLoader::simpleFile().initialize);
    runtime.RunFrame();
    EXPECT_TRUE(StringLoader::simpleFile().initialize);
    EXPECT_EQ(StringLoader::simpleFile().code, "fr");

    StringLoader::SetLanguageSource([] { return std::string("xx"); });
    runtime.GetWorld().CreateObject("Loader2").AddComponent<LoadStringsToText>().strings = {{"WelcomeLobby"}};
    EXPECT_NO_THROW(runtime.RunFrame());
    // The French table was loaded before, so false here shows that the failed switch to "xx" does
    // not leave it counted as current.
    EXPECT_FALSE(StringLoader::simpleFile().initialize);
    StringLoader::SetLanguageSource({});
    XmlIO::SetTablesDirectory({});
}

}  // namespace
}  // namespace MyFramework

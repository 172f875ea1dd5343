#include "framework/text/string_loader.h"

#include "framework/text/xml_io.h"

#include <gtest/gtest.h>

#include <fstream>

namespace MyFramework {
namespace {

using Map = std::map<std::string, std::vector<std::string>>;

TEST(StringLoader, ParsesQuotedRecordsAsTheGameWritesThem) {
    struct Case {
        std::u16string text;
        std::size_t values;
        Map expected;
    };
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
    EXPECT_THROW(StringLoader::Parse(u"\"A\" \"1\" \"A2\" \"2\" \"A\" \"3\"", 1), TableError);
}

TEST(StringLoader, FormatsNumberedPlaceholders) {
    const std::vector<std::string> args = {"Ann", "3"};
    EXPECT_EQ(StringLoader::Format("{0} won {1} times {{!}}", args), "Ann won 3 times {!}");
    EXPECT_THROW(StringLoader::Format("{2}", args), std::invalid_argument);
}

TEST(StringLoader, LoadsTheTableOfThePreferredLanguageOnce) {
    const auto directory = std::filesystem::temp_directory_path() / ("strings-" + std::to_string(::getpid()));
    std::filesystem::create_directories(directory);
    std::ofstream(directory / "en_simple.txt") << "\"joined\": \"{0} joined the room\"\n";
    XmlIO::SetTablesDirectory(directory);
    const std::vector<std::string> args = {"Bo"};
    StringType table = StringLoader::simpleFile();
    EXPECT_EQ(StringLoader::Load("joined", args, table, 0), "Bo joined the room");
    EXPECT_EQ(StringLoader::Load("left", table, 0), "left (Не найдено)");
    StringType missing;
    missing.type = "_none";
    EXPECT_THROW(StringLoader::Load("x", missing, 0), TableError);
    EXPECT_FALSE(missing.initialize);
    XmlIO::SetTablesDirectory({});
    std::filesystem::remove_all(directory);
}

}  // namespace
}  // namespace MyFramework

#pragma once
/// StringLoader: the quoted-string tables, a second and simpler kind of text table. A table is a
/// text resource of double-quoted strings read into a map from a key to one or two values; the
/// game reads the "_simple" table, whose texts the lobby and room servers name by key (with
/// format arguments) in their chat announcements.
///
/// Syntax: everything outside double quotes is ignored; a string runs to the next quote (no
/// escapes, line breaks kept); the strings form records of a key and its values. One character
/// after a key's closing quote is skipped unread, so something must stand between a key and its
/// first value. A repeated key is stored as the key followed by the map's size at that moment.
/// A resource is "<code><suffix>.txt" in the tables folder, the code being the preference "lang"
/// ("en" unless set). Tables load on first use, and again when the language has changed since.
/// Main thread only.

#include <functional>
#include <map>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace MyFramework {

/// StringType: one quoted-string table.
struct StringType {
    std::string type;
    std::size_t valuesPerKey = 1;
    std::map<std::string, std::vector<std::string>> data;
    bool initialize = false;
    /// The language code the table was loaded for: another code loads it again.
    std::string code;
};

/// LangData: a language's display name and its code.
struct LangData {
    std::string_view name;
    std::string_view index;
};

class StringLoader {
public:
    StringLoader() = delete;

    static StringType& simpleFile();
    static StringType& unitFile();
    static StringType& skillFile();
    static StringType& updateFile();

    /// The list of languages kept with the tables: eight (name, code) entries, German first.
    static std::span<const LangData> langData();

    /// Where the preference "lang" comes from; "en" until set or when it answers empty.
    static void SetLanguageSource(std::function<std::string()> source);

    /// The key's value at index (0 or 1), loading the table first; a missing key gives the key
    /// followed by " (Не найдено)". Throws TableError when the table cannot be loaded and
    /// std::out_of_range for an index beyond the record.
    static std::string Load(std::string_view key, StringType& stringType, std::size_t index);
    /// The same, with {0}, {1}, ... replaced by the arguments and "{{" "}}" by single braces.
    /// Throws std::invalid_argument for a placeholder without an argument.
    static std::string Load(std::string_view key, std::span<const std::string> s1, StringType& stringType, std::size_t index);

    static void LoadFromAssest(StringType& stringType);
    static void LoadFromAssest(std::string_view fileName, StringType& stringType);

    /// Parses a table text into the map; throws TableError for a key repeated twice over.
    static std::map<std::string, std::vector<std::string>> Parse(std::u16string_view text, std::size_t valuesPerKey);
    /// Composite formatting of {n} placeholders.
    static std::string Format(std::string_view pattern, std::span<const std::string> arguments);
};

}  // namespace MyFramework

/*
 * Reads tables of quoted strings from text files, one file per language and kind, and answers
 * lookups from memory. Load first makes sure the table matches the current language, reading the
 * file through Parse when it does not, then picks one value of the key; the overload with
 * arguments also passes it through Format. The four tables are function-local statics handed out
 * by reference, so what one caller loads serves the next.
 */
#include "framework/text/string_loader.h"

#include "framework/text/xml_io.h"
#include "platform/crypto/utf16.h"

#include <array>
#include <fstream>
#include <iterator>

namespace MyFramework {

namespace {

std::function<std::string()>& LanguageSource() {
    static std::function<std::string()> source;
    return source;
}

StringType MakeTable(std::string suffix, std::size_t values) {
    StringType table;
    table.type = std::move(suffix);
    table.valuesPerKey = values;
    return table;
}

// Splits each unit low byte first, as the converter expects: 0x0416 becomes 0x16, 0x04. Text that
// cannot be converted comes back empty.
std::string ToUtf8(std::u16string_view text) {
    std::vector<std::uint8_t> bytes;
    bytes.reserve(text.size() * 2);
    for (const char16_t unit : text) {
        bytes.push_back(static_cast<std::uint8_t>(unit & 0xFF));
        bytes.push_back(static_cast<std::uint8_t>(unit >> 8));
    }
    auto utf8 = platform::Utf16LeToUtf8(bytes);
    return utf8 ? std::move(*utf8) : std::string();
}

std::u16string ToUtf16(std::string_view text) {
    const auto bytes = platform::Utf8ToUtf16Le(text);
    std::u16string units;
    // Joins two bytes to a unit, low byte first; the bound i + 1 keeps a lone last byte from being
    // read as half of a pair.
    for (std::size_t i = 0; i + 1 < bytes.size(); i += 2) units.push_back(static_cast<char16_t>(bytes[i] | (bytes[i + 1] << 8)));
    return units;
}

}  // namespace

StringType& StringLoader::simpleFile() {
    static StringType table = MakeTable("_simple", 1);
    return table;
}
StringType& StringLoader::unitFile() {
    // Two values stand after each key here, so lookups may ask for index 0 or 1.
    static StringType table = MakeTable("_units", 2);
    return table;
}
StringType& StringLoader::skillFile() {
    static StringType table = MakeTable("_skills", 2);
    return table;
}
StringType& StringLoader::updateFile() {
    static StringType table = MakeTable("_updates", 2);
    return table;
}

void StringLoader::SetLanguageSource(std::function<std::string()> source) { LanguageSource() = std::move(source); }

// Takes quoted strings in turn, one key and then valuesPerKey values, and ignores whatever stands
// outside the quotes. There is no escape, so a text cannot contain a quote. An entry cut short by
// the end of the text is dropped, since only a full one is stored.
std::map<std::string, std::vector<std::string>> StringLoader::Parse(std::u16string_view text, std::size_t valuesPerKey) {
    std::map<std::string, std::vector<std::string>> map;
    std::string key;
    std::vector<std::string> values;
    bool open = false;
    std::size_t at = 0;
    while (at < text.size()) {
        const std::size_t quote = text.find(u'"', at);
        if (quote == std::u16string_view::npos) break;
        const std::size_t close = text.find(u'"', quote + 1);
        if (close == std::u16string_view::npos) break;
        std::string content = ToUtf8(text.substr(quote + 1, close - quote - 1));
        if (!open) {
            key = std::move(content);
            values.clear();
            open = true;
            // In "hi" "Hello" the key closes at 3 and the search resumes at 5, the value's opening
            // quote. At least one character must therefore stand between a key and its first
            // value.
            at = close + 2;  // the character after a key's quote is skipped unread
            continue;
        }
        values.push_back(std::move(content));
        at = close + 1;
        if (values.size() < valuesPerKey) continue;
        open = false;
        std::string stored = key;
        if (map.count(stored) != 0) {
            // A repeated key gets the number of entries so far as a suffix: a second "Hi" after
            // five entries is stored as "Hi5", and the first keeps the plain name.
            stored = key + std::to_string(map.size());
            if (map.count(stored) != 0) throw TableError("StringLoader: key \"" + stored + "\" stands in the table twice");
        }
        map.emplace(std::move(stored), std::move(values));
        values = {};
    }
    return map;
}

std::span<const LangData> StringLoader::langData() {
    static constexpr std::array<LangData, 8> kLanguages{{{"Deutsche", "de"},
                                                         {"English", "en"},
                                                         {"Española", "es"},
                                                         {"Français", "fr"},
                                                         {"Italiana", "it"},
                                                         {"Português", "por"},
                                                         {"Русский", "ru"},
                                                         {"Український", "uk"}}};
    return kLanguages;
}

void StringLoader::LoadFromAssest(StringType& stringType) {
    // The source is tested before the call because an empty std::function throws; no source and an
    // empty answer both lead to "en".
    std::string code = LanguageSource() ? LanguageSource()() : std::string();
    if (code.empty()) code = "en";
    // The settings language may have changed since the table was read.
    if (stringType.initialize && stringType.code != code) {
        // The flag must be cleared, or the overload called below would return at once and keep the
        // old language.
        stringType.initialize = false;
        stringType.data.clear();
    }
    LoadFromAssest(code, stringType);
}

// A table already loaded is left alone whatever fileName says; the overload above does the
// language check. "ru" with the "_units" table reads ru_units.txt.
void StringLoader::LoadFromAssest(std::string_view fileName, StringType& stringType) {
    if (stringType.initialize) return;
    const auto path = XmlIO::TablesDirectory() / (std::string(fileName) + stringType.type + ".txt");
    std::ifstream file(path, std::ios::binary);
    if (!file) throw TableError("StringLoader: cannot open " + path.string());
    const std::string text{std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
    stringType.data = Parse(ToUtf16(text), stringType.valuesPerKey);
    // Set only after Parse has returned, so a table that throws stays unloaded and the next lookup
    // tries the file again.
    stringType.initialize = true;
    stringType.code = std::string(fileName);
}

std::string StringLoader::Load(std::string_view key, StringType& stringType, std::size_t index) {
    LoadFromAssest(stringType);
    const auto found = stringType.data.find(std::string(key));
    if (found == stringType.data.end()) return XmlIO::NotFound(key);
    // at() throws std::out_of_range for an index beyond the key's values, which a catch of
    // TableError need not cover.
    return found->second.at(index);
}

std::string StringLoader::Load(std::string_view key, std::span<const std::string> s1, StringType& stringType, std::size_t index) {
    return Format(Load(key, stringType, index), s1);
}

// Replaces numbered placeholders: "{0}/{1}" with "3" and "5" gives "3/5", and a doubled brace
// gives a single one. Inserted arguments are not scanned again, so braces in them stay as they
// are. Malformed patterns throw std::invalid_argument.
std::string StringLoader::Format(std::string_view pattern, std::span<const std::string> arguments) {
    std::string out;
    for (std::size_t i = 0; i < pattern.size(); ++i) {
        const char c = pattern[i];
        if ((c == '{' || c == '}') && i + 1 < pattern.size() && pattern[i + 1] == c) {
            out += c;
            ++i;
            continue;
        }
        if (c == '}') throw std::invalid_argument("StringLoader: a lone } in a format text");
        if (c != '{') {
            out += c;
            continue;
        }
        const std::size_t close = pattern.find('}', i);
        if (close == std::string_view::npos) throw std::invalid_argument("StringLoader: an unclosed { in a format text");
        const std::string_view inside = pattern.substr(i + 1, close - i - 1);
        // Anything after a comma or colon is accepted but has no effect: "{0:N2}" inserts argument
        // 0 unchanged.
        const std::string_view number = inside.substr(0, inside.find_first_of(",:"));
        std::size_t n = 0;
        if (number.empty()) throw std::invalid_argument("StringLoader: an empty placeholder");
        for (const char d : number) {
            if (d < '0' || d > '9') throw std::invalid_argument("StringLoader: a placeholder that is not a number");
            n = n * 10 + static_cast<std::size_t>(d - '0');
            // Stopping here keeps a long number from overflowing n: with two arguments, "{999}"
            // stops at 9 and is refused below.
            if (n > arguments.size()) break;
        }
        if (n >= arguments.size()) throw std::invalid_argument("StringLoader: placeholder {" + std::string(number) + "} has no argument");
        out += arguments[n];
        // Leaves i on the closing brace, and the loop's own step moves past it.
        i = close;
    }
    return out;
}

}  // namespace MyFramework

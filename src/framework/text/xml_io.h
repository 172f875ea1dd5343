#pragma once
/// XmlIO: the reader of the game's two kinds of XML table.
///
/// - The language table of the current language ("<code>.xml" in the tables folder) holds every
///   text the player sees: root > node (element named by the node) > item (attribute "name" = the
///   key, the Russian source wording) > string element (named "text", "name", "ability1", ...).
/// - The balance table "characteristics" holds the catalogue's and the curves' numbers: root >
///   part (attribute "name") > value (element named by the value, text a number with a decimal
///   point). It ships enciphered (Base64 of DES-CBC over UTF-16LE); the key and initialisation
///   vector are a setting, the file "table_cipher.xml" beside the tables.
///
/// Lookups that miss are no failure: texts answer the key followed by " (Не найдено)", values
/// the caller's default. A table that cannot be loaded (missing, not XML, not decipherable) or a
/// value that is not a number throws `TableError`; a table that failed is tried again next time.
/// The cursor-cached readers answer like the plain ones but are fast when one item's children are
/// read in document order. Also the helpers that name the program's folders. All static; main
/// thread only (nothing is locked).

#include <array>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

namespace MyFramework {

class TableError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// The key and initialisation vector of the balance table's cipher, 8 bytes each.
struct TableCipher {
    std::array<std::uint8_t, 8> key{};
    std::array<std::uint8_t, 8> iv{};

    /// Reads `<cipher key="16 hex digits" iv="16 hex digits"/>`; throws TableError.
    static TableCipher FromSettingFile(const std::filesystem::path& file);
};

class XmlIO {
public:
    XmlIO() = delete;

    static constexpr std::string_view valueFileName = "characteristics";
    static constexpr std::string_view kNotFoundSuffix = " (Не найдено)";
    static constexpr std::string_view kCipherSettingFile = "table_cipher.xml";

    /// The folder holding the language tables, the enciphered balance table and the cipher
    /// setting. Defaults to "assets/tables" beside the running program, or $VANTREL_TABLES_DIR.
    static void SetTablesDirectory(std::filesystem::path directory);
    static std::filesystem::path TablesDirectory();
    /// Where the current language code comes from (the settings record); "en" until set.
    static void SetLanguageSource(std::function<std::string()> source);
    /// Replaces the cipher read from the setting file (for instance from a config option).
    static void SetBalanceCipher(std::optional<TableCipher> cipher);

    static std::string NotFound(std::string_view key) { return std::string(key) + std::string(kNotFoundSuffix); }

    static std::string ReadString(std::string_view nameNode, std::string_view nameItem, std::string_view nameString);
    static std::string ReadStringOptimized(std::string_view nameNode, std::string_view nameItem, std::string_view nameString);
    /// Reads the element after the last one read from the cached item. True when that element is
    /// named `nameString`; `outStr` gets its text either way. Past the item's end: false and the
    /// not-found text.
    static bool ReadStringOptimizedNext(std::string_view nameNode, std::string_view nameItem, std::string_view nameString,
                                        std::string& outStr);

    static float ReadValue(std::string_view nameChast, std::string_view value, float value0);
    static float ReadValueOptimized(std::string_view nameChast, std::string_view value, float value0);

    /// Drops the language table; the next text lookup loads the current language's table.
    static void ResetLanguage();
    /// Drops both tables and the cursor caches (tests and tools that switch tables folders).
    static void ResetAll();

    // Directory helpers. On this platform the program's files, the preference files and the file
    // browser's root all live in the instance's data folder; any file-system failure gives it.

    /// The shared storage root: here the data folder.
    static std::filesystem::path GetRootDirectory();
    /// The sub-folder `name` of `dir`, made if missing; the data folder when that fails or the
    /// name is not a single safe path component.
    static std::filesystem::path GetSubDirectory(const std::filesystem::path& dir, std::string_view name);
    /// The program's files folder "Vantrel2" in the root, made on first use and kept.
    static std::filesystem::path GetFilesDirectory();
    /// A file in the files folder; none for an unsafe name.
    static std::optional<std::filesystem::path> GetFilesDirectoryFile(std::string_view name);
    static std::filesystem::path GetSavesDirectory();
    static std::optional<std::filesystem::path> GetSaveDirectoryFile(std::string_view name);
    /// `dir` if it is an existing folder, else the data folder.
    static std::filesystem::path GetExists(const std::filesystem::path& dir);
    /// Whether the folder exists; false when the test itself fails.
    static bool Exists(const std::filesystem::path& dir);
    static std::optional<std::filesystem::path> GetFullPath(const std::filesystem::path& dir, std::string_view name);

    /// The counts of full searches made by the cursor-cached readers (for tests of the cache).
    static int FullSearchCount();

    /// Parses the plain XML text of a table; throws TableError.
    static void ParseCheck(std::string_view xml);
    /// The Base64 text of the enciphered form of a plain UTF-8 table text.
    static std::string EncipherTable(std::string_view plainXml, const TableCipher& cipher);
    /// The plain UTF-8 text of an enciphered table; throws TableError.
    static std::string DecipherTable(std::string_view base64, const TableCipher& cipher);
};

}  // namespace MyFramework

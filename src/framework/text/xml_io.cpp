/*
 * Loads two XML tables on demand, one of texts and one of numbers, and looks entries up in them by
 * name. A lookup asks LanguageRoot or ValueRoot for the table, which is read and parsed if none is
 * held, and then scans it in document order with SearchString or SearchValue. The number table
 * passes through DecipherTable first, with a cipher fetched when it is needed. The cached readers
 * remember the children of the last item found and try the next child before they fall back to a
 * full scan. Documents, cursors, cipher and folder share the one object that State() returns.
 */
#include "framework/text/xml_io.h"

#include "platform/crypto/base64.h"
#include "platform/crypto/des_cbc.h"
#include "platform/crypto/utf16.h"
#include "platform/xml/xml_document.h"

#include <charconv>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <sstream>
#include <vector>

namespace MyFramework {

namespace {

// Sections: state; loading; the plain readers; the cursor-cached readers; cipher.

struct Tables {
    std::filesystem::path directory;
    std::function<std::string()> language;
    // Empty until Cipher() reads the setting file or SetBalanceCipher supplies one. ResetAll
    // empties it again, so a cipher set by hand must be set after SetTablesDirectory, which resets
    // everything.
    std::optional<TableCipher> cipher;

    std::optional<platform::XmlDocument> xDocValue;
    std::optional<platform::XmlDocument> xDocLang;

    // The key whose children valueNode holds. While it is empty, the list and the cursor below are
    // not consulted.
    std::optional<std::string> nameNodeValue;
    std::vector<platform::XmlNode> valueNode;
    // Index of the child last tried. Probe adds one before it looks.
    std::int32_t childValueNodeI = 0;

    std::optional<std::string> nameNodeString;
    std::vector<platform::XmlNode> stringNode;
    std::int32_t childStringeNodeI = 0;

    // Grows whenever a cached reader falls back to a full scan. ResetAll leaves it alone, so a
    // test should compare the counts before and after its reads.
    int fullSearches = 0;
};

Tables& State() {
    static Tables tables;
    return tables;
}

// For a program at /opt/v/bin/game the candidates are /opt/v/bin/assets/tables and then
// /opt/v/share/vantrel/assets/tables. The second wins only if it exists and the first does not;
// with neither present the first is returned, and the failure shows when a table is opened.
std::filesystem::path DefaultDirectory() {
    if (const char* env = std::getenv("VANTREL_TABLES_DIR"); env != nullptr && *env != '\0') return env;
    std::error_code error;
    const auto exe = std::filesystem::read_symlink("/proc/self/exe", error);
    // Without the program's own path the answer is relative, so it depends on the working
    // directory.
    if (error) return "assets/tables";
    // Beside the program in the build; under share/ when installed (the program in bin/).
    const auto beside = exe.parent_path() / "assets" / "tables";
    const auto installed = exe.parent_path().parent_path() / "share" / "vantrel" / "assets" / "tables";
    if (!std::filesystem::exists(beside) && std::filesystem::exists(installed)) return installed;
    return beside;
}

std::string ReadFile(const std::filesystem::path& path) {
    std::ifstream file(path, std::ios::binary);
    if (!file) throw TableError("XmlIO: cannot open " + path.string());
    return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

platform::XmlDocument Parse(std::string_view xml, const std::string& what) {
    std::string error;
    auto document = platform::XmlDocument::Parse(xml, platform::XmlDeclaration::Drop, &error);
    if (!document) throw TableError("XmlIO: " + what + " is not well-formed XML: " + error);
    return std::move(*document);
}

// Gives -1 for a character that is not a hex digit, which HexBlock turns into a TableError.
int HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

std::array<std::uint8_t, 8> HexBlock(std::string_view text, std::string_view what) {
    std::array<std::uint8_t, 8> block{};
    // The length is checked before the loop because the loop indexes up to text[15]
    // unconditionally.
    if (text.size() != 16) throw TableError("XmlIO: cipher " + std::string(what) + " must be 16 hex digits");
    for (std::size_t i = 0; i < 8; ++i) {
        const int high = HexDigit(text[2 * i]);
        const int low = HexDigit(text[2 * i + 1]);
        if (high < 0 || low < 0) throw TableError("XmlIO: cipher " + std::string(what) + " must be 16 hex digits");
        // Two digits make one byte, the high one first: "1F" gives 1 * 16 + 15 = 31.
        block[i] = static_cast<std::uint8_t>(high * 16 + low);
    }
    return block;
}

const TableCipher& Cipher() {
    auto& state = State();
    if (!state.cipher) state.cipher = TableCipher::FromSettingFile(XmlIO::TablesDirectory() / XmlIO::kCipherSettingFile);
    return *state.cipher;
}

// std::from_chars ignores the locale but accepts neither leading blanks nor a plus sign, so both
// are removed first: " +1.5 " is parsed as "1.5". It also stops quietly at the first character it
// cannot use, so the end pointer is compared too: "1,5" would otherwise pass as 1.
float ParseNumber(const platform::XmlNode& node) {
    std::string text = node.InnerText();
    const auto first = text.find_first_not_of(" \t\r\n");
    const auto last = text.find_last_not_of(" \t\r\n");
    if (first == std::string::npos) throw TableError("XmlIO: empty number in " + std::string(node.Name()));
    std::string_view number(text.data() + first, last - first + 1);
    if (!number.empty() && number.front() == '+') number.remove_prefix(1);
    float value = 0;
    const auto [end, error] = std::from_chars(number.data(), number.data() + number.size(), value);
    if (error != std::errc{} || end != number.data() + number.size()) {
        throw TableError("XmlIO: \"" + std::string(number) + "\" in " + std::string(node.Name()) + " is not a number");
    }
    return value;
}

platform::XmlNode LanguageRoot() {
    auto& state = State();
    // The language source is asked only when no table is held. A new code therefore has no effect
    // on lookups until ResetLanguage or ResetAll has dropped the old table.
    if (!state.xDocLang) {
        const std::string code = state.language ? state.language() : std::string("en");
        const auto path = XmlIO::TablesDirectory() / (code + ".xml");
        state.xDocLang = Parse(ReadFile(path), "language table " + code);
    }
    return state.xDocLang->Root();
}

platform::XmlNode ValueRoot() {
    auto& state = State();
    if (!state.xDocValue) {
        const auto path = XmlIO::TablesDirectory() / (std::string(XmlIO::valueFileName) + ".txt");
        const std::string plain = XmlIO::DecipherTable(ReadFile(path), Cipher());
        state.xDocValue = Parse(plain, "balance table");
    }
    return state.xDocValue->Root();
}

bool NameIs(const platform::XmlNode& node, std::string_view name) { return node.Name() == name; }
// An element without a "name" attribute matches no key, not even an empty one.
bool KeyIs(const platform::XmlNode& node, std::string_view key) {
    const auto name = node.Attribute("name");
    return name && *name == key;
}

/// The first item with the key that holds the element, and that element.
struct StringHit {
    platform::XmlNode item;
    platform::XmlNode element;
};

// A matching item that lacks the wanted element does not end the scan. A later item with the same
// key, even under another node of the same name, can still supply it.
std::optional<StringHit> SearchString(std::string_view nameNode, std::string_view nameItem, std::string_view nameString) {
    for (const auto& node : LanguageRoot().Children()) {
        if (!node.IsElement() || !NameIs(node, nameNode)) continue;
        for (const auto& item : node.Children()) {
            if (!item.IsElement() || !KeyIs(item, nameItem)) continue;
            for (const auto& element : item.Children()) {
                if (element.IsElement() && NameIs(element, nameString)) return StringHit{item, element};
            }
        }
    }
    return std::nullopt;
}

// The part is returned with the element so that ReadValueOptimized can list the element's siblings
// for its cursor.
struct ValueHit {
    platform::XmlNode part;
    platform::XmlNode element;
};

std::optional<ValueHit> SearchValue(std::string_view nameChast, std::string_view value) {
    for (const auto& part : ValueRoot().Children()) {
        if (!part.IsElement() || !KeyIs(part, nameChast)) continue;
        for (const auto& element : part.Children()) {
            if (element.IsElement() && NameIs(element, value)) return ValueHit{part, element};
        }
    }
    return std::nullopt;
}

std::vector<platform::XmlNode> ChildList(const platform::XmlNode& parent) {
    std::vector<platform::XmlNode> children;
    for (const auto& child : parent.Children()) children.push_back(child);
    return children;
}

/// The probe of a cursor cache: the next position, if it holds an element of that name.
const platform::XmlNode* Probe(const std::vector<platform::XmlNode>& list, std::int32_t& position) {
    // The cursor moves even when the probe then fails, and names are left for the callers to
    // compare. The pointer returned leads into the list, so it must not be kept once the list is
    // refilled.
    position += 1;
    if (position < 0 || static_cast<std::size_t>(position) >= list.size()) return nullptr;
    return &list[static_cast<std::size_t>(position)];
}

}  // namespace

TableCipher TableCipher::FromSettingFile(const std::filesystem::path& file) {
    const std::string text = ReadFile(file);
    const auto document = Parse(text, "cipher setting");
    const auto cipher = document.Top().Child("cipher");
    if (!cipher) throw TableError("XmlIO: " + file.string() + " has no cipher element");
    TableCipher result;
    // A missing attribute becomes empty text, which HexBlock rejects by length, so the error names
    // the attribute.
    result.key = HexBlock(cipher.Attribute("key").value_or(""), "key");
    result.iv = HexBlock(cipher.Attribute("iv").value_or(""), "iv");
    return result;
}

void XmlIO::SetTablesDirectory(std::filesystem::path directory) {
    State().directory = std::move(directory);
    // The held documents and the cipher came from the old folder and must not be mixed with files
    // from the new one.
    ResetAll();
}

std::filesystem::path XmlIO::TablesDirectory() {
    auto& state = State();
    // The default is worked out once and kept, so a later change of the environment variable goes
    // unnoticed.
    if (state.directory.empty()) state.directory = DefaultDirectory();
    return state.directory;
}

void XmlIO::SetLanguageSource(std::function<std::string()> source) { State().language = std::move(source); }

void XmlIO::SetBalanceCipher(std::optional<TableCipher> cipher) {
    State().cipher = cipher;
    // The held table was read with the previous cipher; dropping it makes the next lookup decipher
    // the file again. Passing no cipher returns to the setting file.
    State().xDocValue.reset();
}

std::string XmlIO::ReadString(std::string_view nameNode, std::string_view nameItem, std::string_view nameString) {
    // An empty key means no text at all, so it yields an empty string instead of the not-found
    // text.
    if (nameItem.empty()) return {};
    if (const auto hit = SearchString(nameNode, nameItem, nameString)) return hit->element.InnerText();
    return NotFound(nameItem);
}

// For an item with the children "text", "name" and "ability1", reading "text" scans the table and
// leaves the cursor at 0; "name" and "ability1" are then found at 1 and 2 without a scan. Asking
// for "text" again probes past the end and scans once more.
std::string XmlIO::ReadStringOptimized(std::string_view nameNode, std::string_view nameItem, std::string_view nameString) {
    LanguageRoot();
    auto& state = State();
    if (state.nameNodeString && *state.nameNodeString == nameItem) {
        const auto* child = Probe(state.stringNode, state.childStringeNodeI);
        if (child != nullptr && NameIs(*child, nameString)) return child->InnerText();
    }
    // Forgetting the item before the scan means that a miss leaves nothing cached.
    state.nameNodeString.reset();
    state.childStringeNodeI = 0;
    state.fullSearches += 1;
    const auto hit = SearchString(nameNode, nameItem, nameString);
    if (!hit) return NotFound(nameItem);
    state.nameNodeString = std::string(nameItem);
    state.stringNode = ChildList(hit->item);
    return hit->element.InnerText();
}

bool XmlIO::ReadStringOptimizedNext(std::string_view nameNode, std::string_view nameItem, std::string_view nameString,
                                    std::string& outStr) {
    LanguageRoot();
    auto& state = State();
    if (state.nameNodeString && *state.nameNodeString == nameItem) {
        const auto* child = Probe(state.stringNode, state.childStringeNodeI);
        // The item stays cached here, so further calls with the same key keep answering false
        // instead of starting over.
        if (child == nullptr) {
            outStr = NotFound(nameItem);
            return false;
        }
        // A child with another name is not searched for elsewhere: its text is handed out and the
        // cursor stays past it.
        outStr = child->InnerText();
        return NameIs(*child, nameString);
    }
    state.nameNodeString.reset();
    state.childStringeNodeI = 0;
    state.fullSearches += 1;
    const auto hit = SearchString(nameNode, nameItem, nameString);
    if (!hit) {
        outStr = NotFound(nameItem);
        return false;
    }
    state.nameNodeString = std::string(nameItem);
    state.stringNode = ChildList(hit->item);
    outStr = hit->element.InnerText();
    return false;
}

// The default covers only an absent value. An element that is present but not numeric throws from
// ParseNumber.
float XmlIO::ReadValue(std::string_view nameChast, std::string_view value, float value0) {
    if (const auto hit = SearchValue(nameChast, value)) return ParseNumber(hit->element);
    return value0;
}

float XmlIO::ReadValueOptimized(std::string_view nameChast, std::string_view value, float value0) {
    ValueRoot();
    auto& state = State();
    if (state.nameNodeValue && *state.nameNodeValue == nameChast) {
        const auto* child = Probe(state.valueNode, state.childValueNodeI);
        if (child != nullptr && NameIs(*child, value)) return ParseNumber(*child);
    }
    state.nameNodeValue.reset();
    state.childValueNodeI = 0;
    state.fullSearches += 1;
    const auto hit = SearchValue(nameChast, value);
    // Nothing is cached after a miss, so reading an absent value repeatedly costs a full scan each
    // time.
    if (!hit) return value0;
    state.nameNodeValue = std::string(nameChast);
    state.valueNode = ChildList(hit->part);
    return ParseNumber(hit->element);
}

void XmlIO::ResetLanguage() { State().xDocLang.reset(); }

// The folder and the language source are kept, so the next lookup reloads from the same place.
void XmlIO::ResetAll() {
    auto& state = State();
    state.xDocLang.reset();
    state.xDocValue.reset();
    state.cipher.reset();
    state.nameNodeValue.reset();
    state.valueNode.clear();
    state.childValueNodeI = 0;
    state.nameNodeString.reset();
    state.stringNode.clear();
    state.childStringeNodeI = 0;
}

int XmlIO::FullSearchCount() { return State().fullSearches; }

// The parsed document is discarded; only the exception matters.
void XmlIO::ParseCheck(std::string_view xml) { Parse(xml, "table"); }

std::string XmlIO::EncipherTable(std::string_view plainXml, const TableCipher& cipher) {
    const auto utf16 = platform::Utf8ToUtf16Le(plainXml);
    const auto enciphered = platform::DesCbcEncrypt(cipher.key, cipher.iv, utf16);
    return platform::Base64Encode(enciphered);
}

// Undoes the steps of EncipherTable in reverse order, with a separate message for each. A wrong
// key need not fail at the decryption step: it can also show up as bad UTF-16, or later as
// malformed XML in ValueRoot.
std::string XmlIO::DecipherTable(std::string_view base64, const TableCipher& cipher) {
    const auto bytes = platform::Base64Decode(base64);
    if (!bytes) throw TableError("XmlIO: the balance table is not Base64");
    const auto plain = platform::DesCbcDecrypt(cipher.key, cipher.iv, *bytes);
    if (!plain) throw TableError("XmlIO: the balance table cannot be deciphered");
    auto text = platform::Utf16LeToUtf8(*plain);
    if (!text) throw TableError("XmlIO: the balance table is not UTF-16 text");
    return std::move(*text);
}

}  // namespace MyFramework

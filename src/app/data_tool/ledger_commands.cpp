// vantrel-data ledger decode|encode: the account ledger's 992-byte block to JSON with the
// ledger's field names, and back. The JSON is one flat object of integers and integer arrays.

#include "app/data_tool/commands.h"

#include "platform/log/log_sink.h"

#include "storage/saves/account_ledger.h"

#include <charconv>
#include <iostream>
#include <map>
#include <memory>

namespace data_tool {
namespace {

using vantrel::MainData;

/// The ledger's fields by their JSON names, in block order.
struct Fields {
    std::vector<std::pair<std::string, std::int32_t MainData::*>> ints;
    std::vector<std::pair<std::string, std::span<std::int32_t> (*)(MainData&)>> arrays;
};

const Fields& LedgerFields() {
    static const Fields fields{
        {{"version", &MainData::version}, {"lastOpenTime", &MainData::lastOpenTime}, {"userIDSum", &MainData::userIDSum},
         {"lastPlanetSingle", &MainData::lastPlanetSingle}, {"lastPlanetMulti", &MainData::lastPlanetMulti},
         {"totalMaxDNKSingle", &MainData::totalMaxDNKSingle}, {"totalMaxDNKMulti", &MainData::totalMaxDNKMulti},
         {"dataA", &MainData::dataA}, {"tcr", &MainData::tcr}, {"tcrOld", &MainData::tcrOld},
         {"tcrOldCounter", &MainData::tcrOldCounter}, {"fixOnServer", &MainData::fixOnServer},
         {"versionUpdate", &MainData::versionUpdate}, {"minutes", &MainData::minutes}, {"errorID", &MainData::errorID},
         {"totalFromAdmin", &MainData::totalFromAdmin}, {"totalFromAdminID", &MainData::totalFromAdminID},
         {"tcrAfterError", &MainData::tcrAfterError}, {"tcrAfterErrorUpdate", &MainData::tcrAfterErrorUpdate},
         {"totalMaxDNKMultiOld", &MainData::totalMaxDNKMultiOld}, {"bd", &MainData::bd}, {"bda", &MainData::bda},
         {"bdr", &MainData::bdr}, {"bdd", &MainData::bdd}},
        {{std::string(vantrel::kDataCKey), [](MainData& m) { return std::span<std::int32_t>(m.dataC); }},
         {"dataD", [](MainData& m) { return std::span<std::int32_t>(m.dataD); }},
         {"dataDD", [](MainData& m) { return std::span<std::int32_t>(m.dataDD); }},
         {"dataB", [](MainData& m) { return std::span<std::int32_t>(m.dataB); }},
         {"dataI", [](MainData& m) { return std::span<std::int32_t>(m.dataI); }},
         {"dataAdv", [](MainData& m) { return std::span<std::int32_t>(m.dataAdv); }},
         {"l", [](MainData& m) { return std::span<std::int32_t>(m.l); }}}};
    return fields;
}

std::string ToJson(MainData& ledger) {
    std::string json = "{\n";
    for (const auto& [name, field] : LedgerFields().ints) json += "  \"" + name + "\": " + std::to_string(ledger.*field) + ",\n";
    const auto& arrays = LedgerFields().arrays;
    for (std::size_t a = 0; a < arrays.size(); ++a) {
        json += "  \"" + arrays[a].first + "\": [";
        const auto values = arrays[a].second(ledger);
        for (std::size_t i = 0; i < values.size(); ++i) json += (i ? ", " : "") + std::to_string(values[i]);
        json += a + 1 < arrays.size() ? "],\n" : "]\n";
    }
    return json + "}";
}

/// A reader for the one JSON shape the tool writes: {"name": int | [int, ...], ...}.
class FlatJson {
public:
    explicit FlatJson(std::string_view text) : text_(text) {}

    std::map<std::string, std::vector<std::int64_t>> Parse() {
        std::map<std::string, std::vector<std::int64_t>> values;
        Expect('{');
        if (Peek() == '}') return ++pos_, values;
        for (;;) {
            std::string key = String();
            Expect(':');
            auto& entry = values[key];
            if (Peek() == '[') {
                ++pos_;
                if (Peek() == ']') {
                    ++pos_;
                } else {
                    for (entry.push_back(Number()); Peek() == ','; entry.push_back(Number())) ++pos_;
                    Expect(']');
                }
            } else {
                entry.push_back(Number());
            }
            if (Peek() == ',') { ++pos_; continue; }
            Expect('}');
            break;
        }
        if (Peek() != '\0') throw BadInput("JSON: text after the object");
        return values;
    }

private:
    char Peek() {
        while (pos_ < text_.size() && (text_[pos_] == ' ' || text_[pos_] == '\n' || text_[pos_] == '\r' || text_[pos_] == '\t')) ++pos_;
        return pos_ < text_.size() ? text_[pos_] : '\0';
    }
    void Expect(char c) {
        if (Peek() != c) throw BadInput(std::string("JSON: expected '") + c + "' at offset " + std::to_string(pos_));
        ++pos_;
    }
    std::string String() {
        Expect('"');
        const std::size_t end = text_.find('"', pos_);
        if (end == std::string_view::npos) throw BadInput("JSON: unterminated name");
        std::string value(text_.substr(pos_, end - pos_));
        pos_ = end + 1;
        return value;
    }
    std::int64_t Number() {
        Peek();
        std::int64_t value = 0;
        const auto result = std::from_chars(text_.data() + pos_, text_.data() + text_.size(), value);
        if (result.ec != std::errc()) throw BadInput("JSON: expected an integer at offset " + std::to_string(pos_));
        pos_ = static_cast<std::size_t>(result.ptr - text_.data());
        return value;
    }

    std::string_view text_;
    std::size_t pos_ = 0;
};

std::int32_t CheckedInt(const std::string& name, std::int64_t value) {
    if (value < INT32_MIN || value > INT32_MAX) throw BadInput(name + " does not fit a 32-bit integer");
    return static_cast<std::int32_t>(value);
}

MainData FromJson(std::string_view text) {
    auto values = FlatJson(text).Parse();
    MainData ledger;
    values.erase("length");  // written for the reader's benefit; the block always has 992 bytes
    for (const auto& [name, field] : LedgerFields().ints) {
        auto found = values.find(name);
        if (found == values.end()) continue;
        if (found->second.size() != 1) throw BadInput(name + " must be one integer");
        ledger.*field = CheckedInt(name, found->second[0]);
        values.erase(found);
    }
    for (const auto& [name, access] : LedgerFields().arrays) {
        auto found = values.find(name);
        if (found == values.end()) continue;
        auto target = access(ledger);
        if (found->second.size() != target.size()) {
            throw BadInput(name + " must hold " + std::to_string(target.size()) + " integers");
        }
        for (std::size_t i = 0; i < target.size(); ++i) target[i] = CheckedInt(name, found->second[i]);
        values.erase(found);
    }
    if (!values.empty()) throw BadInput("unknown ledger field " + values.begin()->first);
    return ledger;
}

/// The tool reports bad input in its own one line; the codecs' log lines would only repeat it.
void Quiet() { platform::SetLogSink([](platform::LogLevel, std::string_view, std::string_view) {}); }

const CommandRegistration registration([](CLI::App& root) {
    auto* ledger = root.add_subcommand("ledger", "the account ledger: 992-byte block <-> JSON");
    ledger->require_subcommand(1);

    auto decodePath = std::make_shared<std::string>();
    auto* decode = ledger->add_subcommand("decode", "prints the JSON of a ledger block");
    decode->add_option("file", *decodePath, "block file, or - for standard input")->required();
    decode->callback([decodePath] {
        Quiet();
        const auto bytes = ReadInput(*decodePath);
        if (bytes.size() != MainData::Length) throw BadInput("a ledger block has 992 bytes, this one " + std::to_string(bytes.size()));
        MainData ledger(bytes);
        std::cout << ToJson(ledger) << "\n";
    });

    auto encodePath = std::make_shared<std::string>();
    auto* encode = ledger->add_subcommand("encode", "prints the 992-byte block of a ledger's JSON");
    encode->add_option("file", *encodePath, "JSON file, or - for standard input")->required();
    encode->callback([encodePath] {
        Quiet();
        const auto text = ReadInput(*encodePath);
        const auto block = FromJson({reinterpret_cast<const char*>(text.data()), text.size()}).ToBytes();
        std::cout.write(reinterpret_cast<const char*>(block.data()), static_cast<std::streamsize>(block.size()));
    });
});

}  // namespace
}  // namespace data_tool

// vantrel-data ledger decode|encode: the account ledger's 992-byte block to JSON with the
// ledger's field names, and back. The JSON is one flat object of integers and integer arrays.

#include "app/data_tool/commands.h"

#include "platform/log/log_sink.h"

#include "storage/saves/account_ledger.h"

#include <nlohmann/json.hpp>

#include <iostream>
#include <memory>

namespace data_tool {
namespace {

using vantrel::MainData;

/// The ledger's fields by their JSON names, in block order.
struct Fields {
    // Each entry pairs a JSON name with a pointer to member, so `ledger.*field` serves reading in
    // ToJson and writing in FromJson alike.
    std::vector<std::pair<std::string, std::int32_t MainData::*>> ints;
    // Arrays of different lengths are different types, which one pointer-to-member type cannot
    // hold. Each entry is therefore a captureless function that returns a span. The span points
    // into the ledger passed in: writes through it change that ledger, and it must not outlive it.
    std::vector<std::pair<std::string, std::span<std::int32_t> (*)(MainData&)>> arrays;
};

// The table is built on the first call and shared by both directions, so an entry added here is
// printed by ToJson and accepted by FromJson. A name must occur once across both lists, because
// FromJson compares the number of matched entries with the size of the JSON object.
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

// The parameter is not const because the array accessors take a mutable ledger; nothing is changed
// here. ordered_json keeps insertion order, so the output follows the table, with the single
// integers first and the arrays after them, instead of being sorted by name.
std::string ToJson(MainData& ledger) {
    nlohmann::ordered_json json;
    for (const auto& [name, field] : LedgerFields().ints) json[name] = ledger.*field;
    for (const auto& [name, access] : LedgerFields().arrays) {
        const auto values = access(ledger);
        json[name] = std::vector<std::int32_t>(values.begin(), values.end());
    }
    return json.dump(2);
}

// The value is read as 64 bits first, so that the range test sees it before it is narrowed:
// 2147483648 is refused instead of turning into -2147483648. A number written as 3.0 is a
// floating-point value to the parser and is refused as well.
std::int32_t CheckedInt(const std::string& name, const nlohmann::json& value) {
    if (!value.is_number_integer()) throw BadInput(name + " must be an integer");
    const auto wide = value.get<std::int64_t>();
    if (wide < INT32_MIN || wide > INT32_MAX) throw BadInput(name + " does not fit a 32-bit integer");
    return static_cast<std::int32_t>(wide);
}

/// Fields left out keep their new-ledger values; unknown fields are refused.
MainData FromJson(std::string_view text) {
    // The last argument but one leaves out a parser callback and the last one turns exceptions
    // off. Malformed text then comes back as a discarded value, which the next line reports as bad
    // input.
    const auto json = nlohmann::json::parse(text, nullptr, false);
    if (json.is_discarded() || !json.is_object()) throw BadInput("not a JSON object");
    MainData ledger;
    // A "length" member is counted but its value is not read. Without the count, a JSON object
    // that carries it would fail the comparison at the end.
    std::size_t known = json.contains("length") ? 1 : 0;  // the block always has 992 bytes
    for (const auto& [name, field] : LedgerFields().ints) {
        if (!json.contains(name)) continue;
        ledger.*field = CheckedInt(name, json.at(name));
        ++known;
    }
    for (const auto& [name, access] : LedgerFields().arrays) {
        if (!json.contains(name)) continue;
        const auto& values = json.at(name);
        auto target = access(ledger);
        // The array test comes first, and the length must match exactly. A shorter list is
        // refused, not padded, so the loop below can index both sides with one counter.
        if (!values.is_array() || values.size() != target.size()) {
            throw BadInput(name + " must hold " + std::to_string(target.size()) + " integers");
        }
        for (std::size_t i = 0; i < target.size(); ++i) target[i] = CheckedInt(name, values[i]);
        ++known;
    }
    // Every recognised member was counted once, so a difference means a name outside the table.
    // For {"tcr": 5, "bd": 1, "foo": 2} the count is 2 and the size 3, and the input is refused.
    if (known != json.size()) throw BadInput("the JSON holds a field the ledger does not have");
    return ledger;
}

/// The tool reports bad input in its own one line; the codecs' log lines would only repeat it.
void Quiet() { platform::SetLogSink([](platform::LogLevel, std::string_view, std::string_view) {}); }

const CommandRegistration registration([](CLI::App& root) {
    auto* ledger = root.add_subcommand("ledger", "the account ledger: 992-byte block <-> JSON");
    ledger->require_subcommand(1);

    // The option writes into this string during parsing and the callback reads it later, both
    // after this function has returned. The callback's shared pointer keeps it alive.
    auto decodePath = std::make_shared<std::string>();
    auto* decode = ledger->add_subcommand("decode", "prints the JSON of a ledger block");
    decode->add_option("file", *decodePath, "block file, or - for standard input")->required();
    decode->callback([decodePath] {
        Quiet();
        const auto bytes = ReadInput(*decodePath);
        // The length is tested before the ledger is built, so a cut or padded file is reported
        // with its actual size.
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
        // The bytes go out with no newline after them, since decode accepts exactly
        // MainData::Length bytes and one extra would make it refuse the block.
        std::cout.write(reinterpret_cast<const char*>(block.data()), static_cast<std::streamsize>(block.size()));
    });
});

}  // namespace
}  // namespace data_tool

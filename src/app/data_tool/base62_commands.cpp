// vantrel-data base62 encode|decode FILE: the base-62 text form of byte arrays (user ids, reward
// records typed in chat). Decoding accepts only text in the form the game writes.
#include "app/data_tool/commands.h"
#include "framework/text/byte_converter.h"

#include <iostream>
#include <string>
#include <string_view>

namespace data_tool {
namespace {

std::string_view TrimTrailingWhitespace(std::string_view text) {
    while (!text.empty() && (text.back() == '\n' || text.back() == '\r' || text.back() == ' ' || text.back() == '\t')) {
        text.remove_suffix(1);
    }
    return text;
}

void Encode(const std::string& path) {
    const auto bytes = ReadInput(path);
    std::cout << MyFramework::MyBitConverter::BytesToString(bytes) << "\n";
}

void Decode(const std::string& path) {
    const auto input = ReadInput(path);
    const std::string_view text = TrimTrailingWhitespace(
        std::string_view(reinterpret_cast<const char*>(input.data()), input.size()));
    using MyFramework::MyBitConverter;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (MyBitConverter::baseXX.find(c) == std::string_view::npos && MyBitConverter::separators.find(c) == std::string_view::npos) {
            throw BadInput("not base-62 text: unexpected character at position " + std::to_string(i));
        }
    }
    const auto bytes = MyBitConverter::StringToBytes(text);
    // The game's reader takes anything; the tool insists on the form the game writes, so a typo
    // shows instead of turning into other bytes.
    if (MyBitConverter::BytesToString(bytes) != text) throw BadInput("not base-62 text in the game's group form");
    std::cout.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

const CommandRegistration registration([](CLI::App& root) {
    auto* base62 = root.add_subcommand("base62", "the base-62 text form of byte arrays");
    base62->require_subcommand(1);
    static std::string encodePath;
    static std::string decodePath;
    auto* encode = base62->add_subcommand("encode", "bytes from FILE (or - for stdin) to their text form");
    encode->add_option("file", encodePath, "input file, or -")->required();
    encode->callback([] { Encode(encodePath); });
    auto* decode = base62->add_subcommand("decode", "text from FILE (or -) back to its bytes on stdout");
    decode->add_option("file", decodePath, "input file, or -")->required();
    decode->callback([] { Decode(decodePath); });
});

}  // namespace
}  // namespace data_tool

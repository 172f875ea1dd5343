// vantrel-data prefs decode|encode: a preference document's stored text to its XML and back.
// Document 0's text is the "values" entry of the key/value store; documents 1 to 5 are their
// files. Documents 1 to 5 are enciphered with an installation's key material, which the tool
// takes from that installation's data folder (--data-dir).

#include "app/data_tool/commands.h"

#include "platform/log/log_sink.h"

#include "platform/keyvalue/key_value_store.h"
#include "storage/prefs/document_cipher.h"
#include "storage/prefs/prefs_settings.h"
#include "storage/prefs/value_text.h"

#include <iostream>
#include <memory>

namespace data_tool {
namespace {

using MyFramework::CipherDocument;
using MyFramework::SafePlayerPrefs;

struct PrefsOptions {
    int document = 0;
    std::string file;
    // Empty means the option was not given, which document 0 allows and KeyMaterialOf refuses for
    // the others.
    std::string dataDir;
    std::string applicationId = MyFramework::PrefsSettings{}.applicationId;
};

// Both commands end their output with a newline, and a saved file may have one too. Removing it
// here keeps it out of the stored text that is deciphered. Leading and inner whitespace stays.
std::string Trimmed(const std::vector<unsigned char>& bytes) {
    std::string text(bytes.begin(), bytes.end());
    while (!text.empty() && (text.back() == '\n' || text.back() == '\r' || text.back() == ' ')) text.pop_back();
    return text;
}

/// The key material of the installation in `dataDir`, read from its document 0.
std::pair<platform::DesKey, platform::DesKey> KeyMaterialOf(const std::string& dataDir) {
    if (dataDir.empty()) throw BadInput("documents 1 to 5 need --data-dir of the installation that wrote them");
    platform::KeyValueStore store(std::filesystem::path(dataDir) / "preferences.kv");
    const auto values = store.GetString("values");
    if (!values) throw BadInput("no document 0 in " + dataDir);
    // Document 0 needs no key material, so a cipher without a key source and a default identity
    // can open it. That is what lets the keys of the other documents be read from it.
    SafePlayerPrefs zero({}, {});
    const auto document = zero.Decrypt(*values, CipherDocument{});
    const auto u1 = MyFramework::ValueText::StringToBytes(document.Get("bytes", "UserId64_1").value_or(""));
    const auto u2 = MyFramework::ValueText::StringToBytes(document.Get("bytes", "UserId64_2").value_or(""));
    // std::copy does not check the size of its target, so both values must have the 8 bytes of a
    // DES key before they are copied.
    if (u1.size() != 8 || u2.size() != 8) throw BadInput("the installation in " + dataDir + " has no key material");
    std::pair<platform::DesKey, platform::DesKey> material{};
    std::copy(u1.begin(), u1.end(), material.first.begin());
    std::copy(u2.begin(), u2.end(), material.second.begin());
    return material;
}

// The range test precedes the narrowing to one byte and keeps the number to one digit in the file
// name: document 3 gives the application id followed by ".myPlayerPrefs03.xml". That name enters
// the identity twice, as its sum and inside the path, so --application-id and --data-dir must be
// those of the installation even when the input comes from another file.
CipherDocument Identity(const PrefsOptions& options) {
    if (options.document < 0 || options.document > 5) throw BadInput("--document must be 0 to 5");
    if (options.document == 0) return {};
    const std::string name = options.applicationId + ".myPlayerPrefs0" + std::to_string(options.document) + ".xml";
    return {static_cast<std::uint8_t>(options.document), MyFramework::NameSum(name), true,
            (std::filesystem::path(options.dataDir) / name).string()};
}

// The document number must have passed Identity before this call. The returned cipher carries its
// own copy of the keys in the lambda, so it does not depend on the local variable.
SafePlayerPrefs CipherFor(const PrefsOptions& options) {
    if (options.document == 0) return SafePlayerPrefs({}, {});
    const auto material = KeyMaterialOf(options.dataDir);
    return SafePlayerPrefs({}, [material] { return material; });
}

void Decode(const PrefsOptions& options) {
    // Identity goes first, so a wrong document number is reported before the data folder or the
    // input is touched.
    const auto identity = Identity(options);
    const auto cipher = CipherFor(options);
    try {
        std::cout << cipher.Decrypt(Trimmed(ReadInput(options.file)), identity).Text() << "\n";
    } catch (const MyFramework::DocumentCipherError& error) {
        throw BadInput(error.what());
    }
}

void Encode(const PrefsOptions& options) {
    const auto identity = Identity(options);
    const auto cipher = CipherFor(options);
    // The input is parsed before it is enciphered, and what gets enciphered is the document's own
    // text, not the bytes of the file. Text that does not parse therefore never becomes a stored
    // document.
    const auto document = MyFramework::PreferenceDocument::Parse(Trimmed(ReadInput(options.file)));
    if (!document) throw BadInput(options.file + " is not a preference document (XML with the root <values>)");
    std::cout << cipher.Encrypt(document->Text(), identity) << "\n";
}

/// The tool reports bad input in its own one line; the codecs' log lines would only repeat it.
void Quiet() { platform::SetLogSink([](platform::LogLevel, std::string_view, std::string_view) {}); }

// Each call makes its own options, so decode and encode share no values. The callback holds them
// by shared pointer because parsing fills them after this function has returned.
void AddCommand(CLI::App* prefs, const char* name, const char* help, void (*run)(const PrefsOptions&)) {
    auto options = std::make_shared<PrefsOptions>();
    auto* command = prefs->add_subcommand(name, help);
    command->add_option("--document", options->document, "document number, 0 to 5")->required();
    command->add_option("--data-dir", options->dataDir, "data folder of the installation (documents 1 to 5)");
    command->add_option("--application-id", options->applicationId, "application id that names the files");
    command->add_option("file", options->file, "input file, or - for standard input")->required();
    command->callback([options, run] {
        Quiet();
        run(*options);
    });
}

const CommandRegistration registration([](CLI::App& root) {
    auto* prefs = root.add_subcommand("prefs", "preference documents: stored text <-> XML");
    prefs->require_subcommand(1);
    AddCommand(prefs, "decode", "prints the XML of a stored document text", Decode);
    AddCommand(prefs, "encode", "prints the stored text of a document's XML", Encode);
});

}  // namespace
}  // namespace data_tool

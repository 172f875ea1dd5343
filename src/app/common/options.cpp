/*
 * Flattens a TOML file into the items CLI11 matches against its options, turns the outcome of a
 * parse into an exit code, and settles the data folder. AddCommonOptions must run before
 * ParseCommandLine, since it installs the formatter that CLI11 calls during the parse. Errors
 * thrown while the file is converted travel as CLI::ParseError through app.parse and end in the
 * same catch as a bad option. ResolveDataDir reads the bound options, so it belongs after a
 * successful parse.
 */
#include "app/common/options.h"

#include <toml++/toml.h>

#include <cstdlib>
#include <iostream>
#include <sstream>

namespace app {
namespace {

/// Reads the TOML config through toml++ and hands CLI11 one item per key.
/// Tables become option groups ("[server] port = 1" is "--port" of the "server" subcommand).
class TomlConfig : public CLI::Config {
public:
    // Writing a config is not supported: whatever CLI11 asks to have written comes out as empty
    // text.
    std::string to_config(const CLI::App*, bool, bool, std::string) const override { return {}; }

    std::vector<CLI::ConfigItem> from_config(std::istream& input) const override {
        std::stringstream text;
        text << input.rdbuf();
        toml::table table;
        try {
            table = toml::parse(text.str());
        } catch (const toml::parse_error& error) {
            // Rethrown as CLI11's own error type, because ParseCommandLine catches nothing else
            // and a toml::parse_error would pass straight through it.
            std::ostringstream reason;
            reason << "config file: " << error.description() << " at line " << error.source().begin.line;
            throw CLI::ParseError(reason.str(), CLI::ExitCodes::ConversionError);
        }
        std::vector<CLI::ConfigItem> items;
        Collect(table, {}, items);
        return items;
    }

private:
    // Walks the tables depth first, with `parents` holding the table names above the current one.
    // "[server] port = 1" recurses with parents {"server"} and yields one item: name "port",
    // inputs {"1"}.
    static void Collect(const toml::table& table, const std::vector<std::string>& parents,
                        std::vector<CLI::ConfigItem>& items) {
        for (const auto& [key, node] : table) {
            std::string name(key.str());
            if (const auto* sub = node.as_table()) {
                // A copy for each sub-table, so that sibling keys still see the parents of their
                // own level.
                auto deeper = parents;
                deeper.push_back(name);
                Collect(*sub, deeper, items);
                continue;
            }
            CLI::ConfigItem item;
            item.parents = parents;
            item.name = name;
            // An array becomes several inputs of one item: [1, 2] gives {"1", "2"}, and an empty
            // array gives none. A table or an array inside it is refused by ValueText.
            if (const auto* array = node.as_array()) {
                for (const auto& element : *array) item.inputs.push_back(ValueText(element));
            } else {
                item.inputs.push_back(ValueText(node));
            }
            items.push_back(std::move(item));
        }
    }

    // CLI11 converts from text, as on the command line, so each value goes back to a string.
    // Times, date-times and nested containers match no case and reach the throw.
    static std::string ValueText(const toml::node& node) {
        if (const auto* s = node.as_string()) return s->get();
        if (const auto* b = node.as_boolean()) return b->get() ? "true" : "false";
        if (const auto* i = node.as_integer()) return std::to_string(i->get());
        if (const auto* f = node.as_floating_point()) return std::to_string(f->get());
        if (const auto* d = node.as_date()) {
            std::ostringstream out;
            out << *d;
            return out.str();
        }
        throw CLI::ParseError("config file: unsupported value type", CLI::ExitCodes::ConversionError);
    }
};

}  // namespace

// CLI11 keeps references to the fields of `options`, so that object must outlive the parse.
void AddCommonOptions(CLI::App& app, CommonOptions& options) {
    app.add_option("--data-dir", options.dataDir, "Folder for saves, logs and settings (default: the XDG data folder)");
    app.set_config("--config", "", "TOML file; any option can stand there")->check(CLI::ExistingFile);
    app.config_formatter(std::make_shared<TomlConfig>());
    // The match is exact, including case: "mini" is refused. Without the option the string keeps
    // the value it had.
    app.add_option("--log-level", options.logLevel, "Debug log level: Off, Mini or Full")
        ->check(CLI::IsMember({"Off", "Mini", "Full"}));
}

int ParseCommandLine(CLI::App& app, int argc, char** argv) {
    try {
        app.parse(argc, argv);
        return -1;
    } catch (const CLI::CallForHelp&) {
        std::cout << app.help();
        return 0;
    } catch (const CLI::CallForAllHelp&) {
        std::cout << app.help("", CLI::AppFormatMode::All);
        return 0;
    } catch (const CLI::ParseError& error) {
        std::cerr << app.get_name() << ": " << error.what() << "\n";
        return 2;
    }
}

std::filesystem::path ResolveDataDir(const CommonOptions& options) {
    std::filesystem::path dir = options.dataDir;
    if (dir.empty()) {
        // A variable that is set but empty counts as unset, so the search moves on to the next
        // source.
        if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg != nullptr && *xdg != '\0') {
            dir = std::filesystem::path(xdg) / "vantrel";
        } else if (const char* home = std::getenv("HOME"); home != nullptr && *home != '\0') {
            // With HOME=/home/u the result is /home/u/.local/share/vantrel.
            dir = std::filesystem::path(home) / ".local" / "share" / "vantrel";
        } else {
            throw std::runtime_error("no data folder: set --data-dir, XDG_DATA_HOME or HOME");
        }
    }
    std::error_code error;
    // An existing folder is no error here, so later starts pass through the same call.
    std::filesystem::create_directories(dir, error);
    if (error || !std::filesystem::is_directory(dir)) {
        throw std::runtime_error("cannot use data folder " + dir.string() + ": " + error.message());
    }
    // Made absolute so that a later change of the working directory does not move the folder.
    return std::filesystem::absolute(dir);
}

}  // namespace app

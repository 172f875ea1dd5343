#pragma once
/// Command-line and config-file options shared by the game, the server and the data tool.
/// Any option can also stand in the TOML file named by `--config` (keys are the long option
/// names without dashes, `data-dir = "/tmp/x"`); the command line wins over the file.

#include <CLI/CLI.hpp>

#include <filesystem>
#include <string>

namespace app {

struct CommonOptions {
    std::filesystem::path dataDir;  ///< empty until resolved: then the XDG data folder
    std::string configFile;
    std::string logLevel;           ///< "Off", "Mini" or "Full"; empty keeps the stored level
};

/// Registers --data-dir, --config and --log-level and makes --config read TOML.
void AddCommonOptions(CLI::App& app, CommonOptions& options);

/// Parses the command line. Returns -1 when the program should go on, otherwise the exit code:
/// 0 after --help, 2 after a bad option or config file (one line on stderr).
int ParseCommandLine(CLI::App& app, int argc, char** argv);

/// The data folder: the option if given, else $XDG_DATA_HOME/vantrel, else ~/.local/share/vantrel.
/// Creates it. Throws std::runtime_error with a one-line reason when it cannot be made.
std::filesystem::path ResolveDataDir(const CommonOptions& options);

}  // namespace app

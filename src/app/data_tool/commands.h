#pragma once
/// Each stored format adds its own subcommands to vantrel-data from a file of its own in this
/// folder, through a static `CommandRegistration`. A command reports bad input by throwing
/// `BadInput`; the tool prints its one line and exits with code 2.

#include <CLI/CLI.hpp>

#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

namespace data_tool {

class BadInput : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

using CommandSetup = std::function<void(CLI::App& root)>;

std::vector<CommandSetup>& Registered();

struct CommandRegistration {
    explicit CommandRegistration(CommandSetup setup) { Registered().push_back(std::move(setup)); }
};

/// The command group `name` of the tool, made on first use, so that several files can add
/// subcommands to one group (the universe's `system`, `colors` and `mob`).
CLI::App& Group(CLI::App& root, const std::string& name, const std::string& description);

/// Reads a whole file or standard input ("-"); throws BadInput when it cannot.
std::vector<unsigned char> ReadInput(const std::string& path);

}  // namespace data_tool

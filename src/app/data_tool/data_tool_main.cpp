// vantrel-data: converts the stored formats to and from JSON or XML, for tests and support.
// Bad input gives one line on stderr and exit code 2.
#include "app/data_tool/commands.h"

#include <exception>
#include <fstream>
#include <iostream>
#include <iterator>

namespace data_tool {

std::vector<CommandSetup>& Registered() {
    static std::vector<CommandSetup> setups;
    return setups;
}

CLI::App& Group(CLI::App& root, const std::string& name, const std::string& description) {
    const auto existing = root.get_subcommands([&name](CLI::App* sub) { return sub->get_name() == name; });
    if (!existing.empty()) return *existing.front();
    CLI::App* group = root.add_subcommand(name, description);
    group->require_subcommand(1);
    return *group;
}

std::vector<unsigned char> ReadInput(const std::string& path) {
    if (path == "-") {
        return {std::istreambuf_iterator<char>(std::cin), std::istreambuf_iterator<char>()};
    }
    std::ifstream file(path, std::ios::binary);
    if (!file) throw BadInput("cannot open " + path);
    return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

}  // namespace data_tool

namespace {

int Run(int argc, char** argv) {
    CLI::App cli{"Converts Vantrel's stored formats to and from JSON or XML", "vantrel-data"};
    cli.require_subcommand(1);
    for (const auto& setup : data_tool::Registered()) setup(cli);
    try {
        cli.parse(argc, argv);
    } catch (const CLI::ParseError& error) {
        if (error.get_exit_code() == 0) {
            std::cout << cli.help();
            return 0;
        }
        std::cerr << "vantrel-data: " << error.what() << "\n";
        return 2;
    } catch (const std::exception& error) {
        std::cerr << "vantrel-data: " << error.what() << "\n";
        return 2;
    }
    return 0;
}

}  // namespace

// Whatever escapes the run is told in one line instead of ending the program unexplained.
int main(int argc, char** argv) {
    try {
        return Run(argc, argv);
    } catch (const std::exception& error) {
        std::cerr << "vantrel-data: " << error.what() << "\n";
        return 2;
    }
}

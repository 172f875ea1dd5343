// The game: options, then the engine's window and the first scene.
#include "app/common/options.h"

#include <iostream>

int main(int argc, char** argv) {
    CLI::App cli{"Vantrel: design a creature, swim, eat, grow", "vantrel"};
    app::CommonOptions options;
    app::AddCommonOptions(cli, options);
    if (int code = app::ParseCommandLine(cli, argc, argv); code >= 0) return code;
    try {
        app::ResolveDataDir(options);
    } catch (const std::exception& error) {
        std::cerr << "vantrel: " << error.what() << "\n";
        return 1;
    }
    return 0;
}

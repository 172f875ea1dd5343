// The server: lobby, rooms and cloud saves in one process without a window.
#include "app/common/options.h"

#include <iostream>

int main(int argc, char** argv) {
    CLI::App cli{"Vantrel server: lobby, rooms and cloud saves", "vantrel-server"};
    app::CommonOptions options;
    app::AddCommonOptions(cli, options);
    if (int code = app::ParseCommandLine(cli, argc, argv); code >= 0) return code;
    try {
        app::ResolveDataDir(options);
    } catch (const std::exception& error) {
        std::cerr << "vantrel-server: " << error.what() << "\n";
        return 1;
    }
    return 0;
}

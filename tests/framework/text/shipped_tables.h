#pragma once
// The tables folder of the build under test: $VANTREL_BUILD_DIR/assets/tables, or found from the
// test program's own place (build/tests/<program>) when run by hand.
#include <cstdlib>
#include <filesystem>

inline std::filesystem::path ShippedTablesDirectory() {
    if (const char* build = std::getenv("VANTREL_BUILD_DIR"); build != nullptr && *build != '\0') {
        return std::filesystem::path(build) / "assets" / "tables";
    }
    return std::filesystem::read_symlink("/proc/self/exe").parent_path().parent_path() / "assets" / "tables";
}

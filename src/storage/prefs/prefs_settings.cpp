/*
 * Picks the default data folder from the environment; a variable that is set but empty counts as
 * unset.
 */
#include "storage/prefs/prefs_settings.h"

#include <cstdlib>

namespace MyFramework {

std::filesystem::path DefaultDataDir() {
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg) return std::filesystem::path(xdg) / "vantrel";
    if (const char* home = std::getenv("HOME"); home && *home) return std::filesystem::path(home) / ".local/share/vantrel";
    return "vantrel-data";
}

}  // namespace MyFramework

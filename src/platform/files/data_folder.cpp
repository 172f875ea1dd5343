#include "platform/files/data_folder.h"

#include "platform/log/log_sink.h"

#include <cstdlib>
#include <mutex>
#include <string>
#include <system_error>

namespace platform {
namespace {

std::mutex folderMutex;
std::filesystem::path dataFolder;

}  // namespace

void SetDataFolder(const std::filesystem::path& folder) {
    std::lock_guard lock(folderMutex);
    dataFolder = folder;
}

std::filesystem::path DefaultDataFolder() {
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg != nullptr && *xdg == '/') {
        return std::filesystem::path(xdg) / "vantrel";
    }
    if (const char* home = std::getenv("HOME"); home != nullptr && *home == '/') {
        return std::filesystem::path(home) / ".local" / "share" / "vantrel";
    }
    return std::filesystem::temp_directory_path() / "vantrel";
}

std::filesystem::path DataFolder() {
    std::lock_guard lock(folderMutex);
    if (dataFolder.empty()) dataFolder = DefaultDataFolder();
    return dataFolder;
}

bool IsSafeName(std::string_view name) {
    // Separators are refused below, so only a whole "." or ".." could step out of the folder;
    // dots inside a name ("7 xQ3..png", a player id's text form ends in one) are harmless.
    if (name.empty() || name == "." || name == "..") return false;
    for (char c : name) {
        const auto code = static_cast<unsigned char>(c);
        if (c == '/' || c == '\\' || code < 0x20 || code == 0x7F) return false;
    }
    return true;
}

std::optional<std::filesystem::path> SafeJoin(const std::filesystem::path& folder, std::initializer_list<std::string_view> names) {
    std::filesystem::path path = folder;
    for (std::string_view name : names) {
        if (!IsSafeName(name)) {
            // The name itself is not logged: it may hold control characters.
            LogWarning("files", "refused an unsafe file name");
            return std::nullopt;
        }
        path /= std::filesystem::path(std::u8string(name.begin(), name.end()));
    }
    return path;
}

bool MakeFolders(const std::filesystem::path& folder) {
    std::error_code error;
    std::filesystem::create_directories(folder, error);
    if (error || !std::filesystem::is_directory(folder, error)) {
        LogWarning("files", "cannot make the folder " + folder.string() + ": " + error.message());
        return false;
    }
    return true;
}

}  // namespace platform

// The directory helpers of XmlIO: the program's files folder, the preference-files folder and the
// root where the in-game file browser starts. On this platform all of them live in the instance's
// data folder; any failure of the file system falls back to that folder.
#include "framework/text/xml_io.h"

#include "framework/core/file_paths.h"

#include <optional>

namespace MyFramework {

namespace {

constexpr std::string_view kFilesFolder = "Vantrel2";

std::optional<std::filesystem::path>& RootPath() {
    static std::optional<std::filesystem::path> rootPath;
    return rootPath;
}

}  // namespace

std::filesystem::path XmlIO::GetRootDirectory() { return FilePaths::PersistentDataPath(); }

std::filesystem::path XmlIO::GetSubDirectory(const std::filesystem::path& dir, std::string_view name) {
    const auto sub = FilePaths::GetSubDirectory(dir, name);
    return sub ? *sub : FilePaths::PersistentDataPath();
}

std::filesystem::path XmlIO::GetFilesDirectory() {
    auto& rootPath = RootPath();
    if (!rootPath) rootPath = GetSubDirectory(GetRootDirectory(), kFilesFolder);
    return *rootPath;
}

std::optional<std::filesystem::path> XmlIO::GetFilesDirectoryFile(std::string_view name) {
    return FilePaths::GetFullPath(GetFilesDirectory(), name);
}

std::filesystem::path XmlIO::GetSavesDirectory() { return FilePaths::PersistentDataPath(); }

std::optional<std::filesystem::path> XmlIO::GetSaveDirectoryFile(std::string_view name) {
    return FilePaths::GetFullPath(GetSavesDirectory(), name);
}

bool XmlIO::Exists(const std::filesystem::path& dir) {
    std::error_code error;
    return std::filesystem::is_directory(dir, error) && !error;
}

std::filesystem::path XmlIO::GetExists(const std::filesystem::path& dir) { return Exists(dir) ? dir : FilePaths::PersistentDataPath(); }

std::optional<std::filesystem::path> XmlIO::GetFullPath(const std::filesystem::path& dir, std::string_view name) {
    return FilePaths::GetFullPath(dir, name);
}

}  // namespace MyFramework

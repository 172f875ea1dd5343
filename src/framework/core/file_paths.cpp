/*
 * Builds paths below the data folder, making sub-folders on the way. The data folder and the root
 * are cached after the first lookup, under one mutex. Two kinds of failure stay apart: a name for
 * which `SafeJoin` gives no path ends in nullopt, while a folder that cannot be made is replaced
 * by the data folder.
 */
#include "framework/core/file_paths.h"

#include "platform/files/data_folder.h"

#include <mutex>

namespace MyFramework {
namespace {

std::mutex pathsMutex;
bool initialised = false;
FilePaths::Path persistentDataPath;
std::optional<FilePaths::Path> rootPath;

FilePaths::Path CachedPersistent() {
    std::lock_guard lock(pathsMutex);
    if (!initialised) {
        persistentDataPath = platform::DataFolder();
        // Set after the lookup, so a lookup that throws is tried again on the next call.
        initialised = true;
    }
    return persistentDataPath;
}

/// One checked step down from `folder`: the made sub-folder, or the fallback when making fails.
std::optional<FilePaths::Path> Step(const std::optional<FilePaths::Path>& folder, std::string_view name) {
    if (!folder) return std::nullopt;
    return FilePaths::GetSubDirectory(*folder, name);
}

}  // namespace

void FilePaths::Init() { CachedPersistent(); }

FilePaths::Path FilePaths::PersistentDataPath() { return CachedPersistent(); }

FilePaths::Path FilePaths::GetExists(const Path& folder) {
    if (platform::MakeFolders(folder)) return folder;
    return PersistentDataPath();
}

FilePaths::Path FilePaths::GetRootDirectory() { return GetExists(PersistentDataPath()); }

std::optional<FilePaths::Path> FilePaths::GetSubDirectory(const Path& folder, std::string_view name) {
    auto sub = platform::SafeJoin(folder, {name});
    if (!sub) return std::nullopt;
    if (platform::MakeFolders(*sub)) return sub;
    // The fallback forgets the folders walked so far: if `a` cannot be made, a request for a/b
    // goes on from the data folder and yields b directly below it.
    return PersistentDataPath();
}

FilePaths::Path FilePaths::GetFilesDirectory() {
    {
        std::lock_guard lock(pathsMutex);
        if (rootPath) return *rootPath;
    }
    // Called with the mutex released, because it reaches `CachedPersistent`, which locks the same
    // non-recursive mutex.
    Path root = GetRootDirectory();
    std::lock_guard lock(pathsMutex);
    // Two threads may both get here; the first root stored wins and both return it.
    if (!rootPath) rootPath = root;
    return *rootPath;
}

// Only joins the names: unlike `GetSubDirectory` it makes nothing on disk.
std::optional<FilePaths::Path> FilePaths::GetFullPath(const Path& folder, std::string_view name) {
    return platform::SafeJoin(folder, {name});
}

std::optional<FilePaths::Path> FilePaths::GetFilesDirectoryFile(std::string_view folder, std::string_view name) {
    auto directory = Step(GetFilesDirectory(), folder);
    return directory ? GetFullPath(*directory, name) : std::nullopt;
}

std::optional<FilePaths::Path> FilePaths::GetFilesDirectoryFile(std::string_view folder0, std::string_view folder1,
                                                                std::string_view name) {
    auto directory = GetFilesDirectoryDirectory(folder0, folder1);
    return directory ? GetFullPath(*directory, name) : std::nullopt;
}

std::optional<FilePaths::Path> FilePaths::GetFilesDirectoryDirectory(std::string_view folder0, std::string_view folder1) {
    return Step(Step(GetFilesDirectory(), folder0), folder1);
}

std::optional<FilePaths::Path> FilePaths::GetFilesDirectoryDirectory(std::string_view folder0, std::string_view folder1,
                                                                     std::string_view folder2) {
    return Step(GetFilesDirectoryDirectory(folder0, folder1), folder2);
}

std::string FilePaths::GetProcessPath() { return "NONE"; }

}  // namespace MyFramework

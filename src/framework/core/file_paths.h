#pragma once
/// FilePaths: where the game's own loose files go: the debug log ("Logs"), and the party, vote
/// and player-count files of the lobby-side tools ("Party"/"Votes", "Party"/"Converted",
/// "Party"/"Wait", "NumberOfPlayers"). They all live in the game folder, which is the instance's
/// data folder (`--data-dir`, see platform/files/data_folder.h), so two instances never share one.
///
/// Every operation creates the folders it returns. When a folder cannot be made, that step
/// yields the data folder itself and later steps go on inside it. Names are single path
/// components: a name with "/", "\", "..", NUL or a control character is refused (nullopt and a
/// log line), so a name from outside can never form a path of its own. Thread-safe.

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace MyFramework {

class FilePaths {
public:
    using Path = std::filesystem::path;

    /// Once per process: caches the data folder. Later calls do nothing.
    static void Init();

    /// The data folder, created when missing.
    static Path GetRootDirectory();
    /// The folder itself after creating it; the data folder when that fails.
    static Path GetExists(const Path& folder);
    /// The sub-folder `name` of `folder`, created; the data folder when that fails.
    static std::optional<Path> GetSubDirectory(const Path& folder, std::string_view name);
    /// The game folder; decided once per process.
    static Path GetFilesDirectory();

    static std::optional<Path> GetFilesDirectoryFile(std::string_view folder, std::string_view name);
    static std::optional<Path> GetFilesDirectoryFile(std::string_view folder0, std::string_view folder1, std::string_view name);
    static std::optional<Path> GetFilesDirectoryDirectory(std::string_view folder0, std::string_view folder1);
    static std::optional<Path> GetFilesDirectoryDirectory(std::string_view folder0, std::string_view folder1, std::string_view folder2);

    /// `folder` joined with the file name `name`; nullopt when the name is unsafe.
    static std::optional<Path> GetFullPath(const Path& folder, std::string_view name);

    /// The path of a program to start as a separate process; there is none, so "NONE".
    static std::string GetProcessPath();

    /// The fallback of every operation: the data folder cached by `Init`.
    static Path PersistentDataPath();
};

}  // namespace MyFramework

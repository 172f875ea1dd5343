#pragma once
/// Files and folders of one game instance, all under its data folder (`--data-dir`). Two instances
/// with different data folders share nothing. Names that come from outside (party names, ids,
/// dates) are single path components checked by `IsSafeName`, so they can never climb out of the
/// data folder or name a device. Thread-safe.

#include <filesystem>
#include <initializer_list>
#include <optional>
#include <string_view>

namespace platform {

/// Set once at start by the program, before any file is touched.
void SetDataFolder(const std::filesystem::path& folder);
/// The folder set, or the XDG default ($XDG_DATA_HOME/vantrel, ~/.local/share/vantrel).
std::filesystem::path DataFolder();
std::filesystem::path DefaultDataFolder();

/// A name usable as one component of a path: not empty, not "." or "..", no "/" or "\",
/// no NUL and no other control character.
bool IsSafeName(std::string_view name);

/// `folder` / name / name ... with every name checked; nullopt (and one log line) when a name is
/// unsafe. Nothing is created.
std::optional<std::filesystem::path> SafeJoin(const std::filesystem::path& folder, std::initializer_list<std::string_view> names);

/// Creates the folder and its parents; false (and one log line) when it cannot.
bool MakeFolders(const std::filesystem::path& folder);

}  // namespace platform

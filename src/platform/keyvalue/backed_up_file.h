#pragma once
/// Files that a crash at any moment cannot damage. A write goes to a temporary file beside the
/// target, is flushed to the disk, and is renamed over the target in one step; before that the
/// previous content is kept as "<name>.bak" (a hard link, so it costs no copy). A reader thus
/// always finds either the old or the new whole content, and one generation back besides.
/// Stateless; calls for different paths may run on any threads at once.

#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>
#include <vector>

namespace platform {

/// The path of the previous generation of `path`.
std::filesystem::path BackupPathOf(const std::filesystem::path& path);

/// Replaces the content of `path` crash-safely, keeping the old content as its backup.
/// False (and one log line "files: ...") when any step fails; the old content is then untouched.
bool WriteFileKeepingBackup(const std::filesystem::path& path, std::span<const std::uint8_t> bytes);

/// The whole content of a file; empty when it does not exist or cannot be read.
std::optional<std::vector<std::uint8_t>> ReadWholeFile(const std::filesystem::path& path);

/// Renames an unreadable file out of the way ("<name>.unreadable-<n>") so that it is kept for
/// support but never read again; returns where it went (empty path when that failed).
std::filesystem::path MoveAside(const std::filesystem::path& path);

}  // namespace platform

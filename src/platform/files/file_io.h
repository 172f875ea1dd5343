#pragma once
/// Reading and writing whole files. A write never leaves a half-written file behind: the bytes go
/// to a temporary file in the same folder, which is flushed to the disk, renamed over the target
/// and followed by a flush of the folder, so after a crash the file holds either the old or the
/// new contents. Failures log one line starting with "files" and return false or nullopt.
/// Thread-safe for different files; callers serialise writes to one file.
///
/// For tests, `FileFaults::FailWrite(n)` makes the n-th write from now fail (1 = the next one),
/// as a full disk would, to drive the callers' failure paths.

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>
#include <string_view>
#include <vector>

namespace platform {

bool WriteFileAtomically(const std::filesystem::path& path, std::span<const std::uint8_t> bytes);
bool WriteFileAtomically(const std::filesystem::path& path, std::string_view text);

/// Appends to a log-like file, creating it; not atomic (a crash may keep part of the last line).
bool AppendToFile(const std::filesystem::path& path, std::string_view text);

/// The whole file, or nullopt when it is missing, unreadable or larger than `maxBytes`.
std::optional<std::vector<std::uint8_t>> ReadWholeFile(const std::filesystem::path& path, std::size_t maxBytes);

/// Removes a file; true when it is gone afterwards (also when it never existed).
bool RemoveFile(const std::filesystem::path& path);

/// Fault injection for tests: counts every write (atomic or append) of the process.
class FileFaults {
public:
    /// The n-th write from now fails; 0 switches the fault off.
    static void FailWrite(int n);
    /// Counts one write and answers whether it is the one to fail.
    static bool NextWriteFails();
};

}  // namespace platform

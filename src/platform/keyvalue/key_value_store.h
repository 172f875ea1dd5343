#pragma once
/// The engine's persistent key/value store: string values under string keys, kept in one file
/// of the data folder and written to disk only by an explicit `Save`. Preference document 0 lives
/// in it under the key "values". Thread-safe: every call takes the store's own lock, so writer
/// threads may save it while the main thread reads.
///
/// File format: UTF-8 text, one entry a line, "key<TAB>value"; a backslash escapes itself, a tab
/// ("\t") and a line break ("\n"). Saved crash-safely with a backup (see backed_up_file.h).

#include <filesystem>
#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>

namespace platform {

class KeyValueStore {
public:
    /// Opens the store kept in `file`; a missing file is an empty store. An unreadable file is
    /// moved aside and its backup used instead.
    explicit KeyValueStore(std::filesystem::path file);

    bool HasKey(std::string_view key) const;
    std::optional<std::string> GetString(std::string_view key) const;
    void SetString(std::string_view key, std::string_view value);
    void DeleteKey(std::string_view key);

    /// The value under `key` in the previous generation of the file (its backup), for a caller
    /// whose current value turned out unusable.
    std::optional<std::string> GetStringFromBackup(std::string_view key) const;

    /// Writes every entry to the file; false when the disk refused (the old file then stays).
    bool Save();

    const std::filesystem::path& File() const { return file_; }

private:
    bool LoadFrom(const std::filesystem::path& file);

    std::filesystem::path file_;
    mutable std::mutex lock_;
    std::map<std::string, std::string, std::less<>> values_;
};

}  // namespace platform

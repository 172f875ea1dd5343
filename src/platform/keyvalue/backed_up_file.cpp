#include "platform/keyvalue/backed_up_file.h"

#include "platform/files/file_descriptor.h"
#include "platform/log/log_sink.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <fstream>
#include <string>

namespace platform {
namespace {

namespace fs = std::filesystem;

void LogFailure(std::string_view what, const fs::path& path) {
    LogWarning("files", std::string(what) + " " + path.string() + ": " + std::strerror(errno));
}

/// The backup is a hard link to the current content; where links are not possible, a copy.
void KeepBackup(const fs::path& path) {
    std::error_code error;
    if (!fs::exists(path, error)) return;
    const fs::path backup = BackupPathOf(path);
    fs::remove(backup, error);
    fs::create_hard_link(path, backup, error);
    if (error) fs::copy_file(path, backup, fs::copy_options::overwrite_existing, error);
}

}  // namespace

fs::path BackupPathOf(const fs::path& path) { return fs::path(path.string() + ".bak"); }

bool WriteFileKeepingBackup(const fs::path& path, std::span<const std::uint8_t> bytes) {
    const fs::path temporary(path.string() + ".tmp");
    {
        FileDescriptor fd(::open(temporary.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644));
        if (fd.Get() < 0) {
            LogFailure("cannot create", temporary);
            return false;
        }
        if (!WriteAll(fd.Get(), bytes) || ::fsync(fd.Get()) != 0 || !fd.Close()) {
            LogFailure("cannot write", temporary);
            std::error_code ignored;
            fs::remove(temporary, ignored);
            return false;
        }
    }
    KeepBackup(path);
    if (::rename(temporary.c_str(), path.c_str()) != 0) {
        LogFailure("cannot replace", path);
        std::error_code ignored;
        fs::remove(temporary, ignored);
        return false;
    }
    SyncFolder(path.parent_path());
    return true;
}

std::optional<std::vector<std::uint8_t>> ReadWholeFile(const fs::path& path) {
    std::ifstream file(path, std::ios::binary);
    if (!file) return std::nullopt;
    std::vector<std::uint8_t> bytes((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
    if (file.bad()) return std::nullopt;
    return bytes;
}

fs::path MoveAside(const fs::path& path) {
    for (int n = 1; n < 1000; ++n) {
        fs::path target(path.string() + ".unreadable-" + std::to_string(n));
        std::error_code error;
        if (fs::exists(target, error)) continue;
        fs::rename(path, target, error);
        if (error) {
            LogWarning("files", "cannot move aside " + path.string() + ": " + error.message());
            return {};
        }
        return target;
    }
    return {};
}

}  // namespace platform

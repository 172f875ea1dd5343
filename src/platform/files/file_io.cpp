#include "platform/files/file_io.h"

#include "platform/files/file_descriptor.h"
#include "platform/log/log_sink.h"

#include <fcntl.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <cstring>
#include <fstream>
#include <random>
#include <string>
#include <system_error>

namespace platform {
namespace {

std::atomic<int> writesUntilFault{0};

bool Fail(const std::string& what, const std::filesystem::path& path) {
    LogWarning("files", what + " " + path.string() + ": " + std::strerror(errno));
    return false;
}

std::filesystem::path TemporaryBeside(const std::filesystem::path& path) {
    thread_local std::mt19937_64 generator{std::random_device{}()};
    std::filesystem::path temporary = path;
    temporary += ".tmp" + std::to_string(generator() % 1000000000u);
    return temporary;
}

}  // namespace

void FileFaults::FailWrite(int n) { writesUntilFault.store(n < 0 ? 0 : n); }

bool FileFaults::NextWriteFails() {
    int left = writesUntilFault.load();
    while (left > 0 && !writesUntilFault.compare_exchange_weak(left, left - 1)) {
    }
    return left == 1;
}

bool WriteFileAtomically(const std::filesystem::path& path, std::span<const std::uint8_t> bytes) {
    if (FileFaults::NextWriteFails()) {
        LogWarning("files", "write of " + path.string() + " failed (injected fault)");
        return false;
    }
    const std::filesystem::path temporary = TemporaryBeside(path);
    FileDescriptor fd(::open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644));
    if (!fd.Valid()) return Fail("cannot create", temporary);
    const bool written = WriteAll(fd.Get(), bytes) && ::fsync(fd.Get()) == 0;
    const bool closed = fd.Close();
    if (!written || !closed) {
        Fail("cannot write", temporary);
        ::unlink(temporary.c_str());
        return false;
    }
    if (::rename(temporary.c_str(), path.c_str()) != 0) {
        Fail("cannot replace", path);
        ::unlink(temporary.c_str());
        return false;
    }
    if (!SyncFolder(path.parent_path())) return Fail("cannot flush the folder of", path);
    return true;
}

bool WriteFileAtomically(const std::filesystem::path& path, std::string_view text) {
    return WriteFileAtomically(path, std::span(reinterpret_cast<const std::uint8_t*>(text.data()), text.size()));
}

bool AppendToFile(const std::filesystem::path& path, std::string_view text) {
    if (FileFaults::NextWriteFails()) {
        LogWarning("files", "append to " + path.string() + " failed (injected fault)");
        return false;
    }
    FileDescriptor fd(::open(path.c_str(), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0644));
    if (!fd.Valid()) return Fail("cannot open", path);
    if (!WriteAll(fd.Get(), std::span(reinterpret_cast<const std::uint8_t*>(text.data()), text.size()))) {
        return Fail("cannot append to", path);
    }
    return fd.Close() || Fail("cannot close", path);
}

std::optional<std::vector<std::uint8_t>> ReadWholeFile(const std::filesystem::path& path, std::size_t maxBytes) {
    std::error_code error;
    const auto size = std::filesystem::file_size(path, error);
    if (error) return std::nullopt;
    if (size > maxBytes) {
        LogWarning("files", path.string() + " is larger than its cap");
        return std::nullopt;
    }
    std::ifstream file(path, std::ios::binary);
    if (!file) return std::nullopt;
    std::vector<std::uint8_t> bytes(static_cast<std::size_t>(size));
    file.read(reinterpret_cast<char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    if (static_cast<std::size_t>(file.gcount()) != bytes.size()) {
        LogWarning("files", "cannot read " + path.string());
        return std::nullopt;
    }
    return bytes;
}

bool RemoveFile(const std::filesystem::path& path) {
    std::error_code error;
    std::filesystem::remove(path, error);
    return !error && !std::filesystem::exists(path, error);
}

}  // namespace platform

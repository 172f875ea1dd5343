#pragma once
/// The descriptor-level steps the file writers share: a descriptor closed however the writer
/// leaves, a write that goes on until every byte is out, and the flush of a folder that makes a
/// rename in it survive a power cut. They report failure in their result (errno tells why) and
/// log nothing; the writers log in their own words. Safe from any thread for different files.

#include <cstdint>
#include <filesystem>
#include <span>

namespace platform {

/// Owns one open descriptor (or none, when made from a negative one) and closes it at the end.
class FileDescriptor {
public:
    explicit FileDescriptor(int fd) : fd_(fd) {}
    ~FileDescriptor() { Close(); }
    FileDescriptor(const FileDescriptor&) = delete;
    FileDescriptor& operator=(const FileDescriptor&) = delete;

    int Get() const { return fd_; }
    bool Valid() const { return fd_ >= 0; }
    /// Closes now; false when the close itself fails (the last chance to hear of a failed write).
    bool Close();

private:
    int fd_;
};

/// Writes all of `bytes`, going on after short writes and interruptions; false on the first error.
bool WriteAll(int fd, std::span<const std::uint8_t> bytes);

/// Flushes `folder` (the current folder when empty) so that a rename in it is on the disk.
bool SyncFolder(const std::filesystem::path& folder);

}  // namespace platform

#pragma once
/// The device identifier of a desktop installation: a random signed 64-bit number made the first
/// time a data folder is used and kept in it (file "device-id", decimal text). Two data folders
/// are therefore two players. Main thread (it is read while the documents are built).

#include <filesystem>
#include <string>

namespace MyFramework {

/// The decimal text of the folder's id, made and stored when missing, empty or unreadable.
std::string DataFolderDeviceId(const std::filesystem::path& dataDir);

/// A new random id as decimal text (never "0").
std::string RandomDeviceId();

}  // namespace MyFramework

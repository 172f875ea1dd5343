/*
 * Gives a data folder its lasting id: the stored text is returned when it passes a strict decimal
 * check, otherwise a new random number is made, written back and returned.
 */
#include "storage/prefs/device_id.h"

#include "platform/keyvalue/backed_up_file.h"
#include "platform/log/log_sink.h"

#include <charconv>
#include <cstdint>
#include <random>

namespace MyFramework {
namespace {

constexpr const char* kFileName = "device-id";

bool IsDecimalId(std::string_view text) {
    std::int64_t value = 0;
    const auto result = std::from_chars(text.data(), text.data() + text.size(), value);
    // The parse must reach the end of the text, so "12x" fails at the x; out-of-range numbers and
    // 0 are refused too.
    return !text.empty() && result.ec == std::errc() && result.ptr == text.data() + text.size() && value != 0;
}

}  // namespace

std::string RandomDeviceId() {
    std::random_device source;
    std::int64_t value = 0;
    while (value == 0) {
        const std::uint64_t high = source();
        const std::uint64_t low = source();
        // Two draws of 32 bits fill all 64, so about half of the ids are negative.
        value = static_cast<std::int64_t>((high << 32) | low);
    }
    return std::to_string(value);
}

std::string DataFolderDeviceId(const std::filesystem::path& dataDir) {
    const auto path = dataDir / kFileName;
    if (auto bytes = platform::ReadWholeFile(path)) {
        std::string text(bytes->begin(), bytes->end());
        while (!text.empty() && (text.back() == '\n' || text.back() == '\r')) text.pop_back();
        if (IsDecimalId(text)) return text;
        platform::LogWarning("prefs", "device id file is unreadable; making a new id");
    }
    std::string made = RandomDeviceId();
    // The reader strips this newline again before the check.
    const std::string line = made + "\n";
    platform::WriteFileKeepingBackup(path, {reinterpret_cast<const std::uint8_t*>(line.data()), line.size()});
    return made;
}

}  // namespace MyFramework

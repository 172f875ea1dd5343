#pragma once
/// The server's wall clock in Unix seconds (the time its stores record), and the hex form in
/// which its logs name players and codes. Any thread.

#include <chrono>
#include <cstdint>
#include <span>
#include <string>

namespace vantrel::server {

inline std::int64_t UnixNow() {
    return std::chrono::duration_cast<std::chrono::seconds>(std::chrono::system_clock::now().time_since_epoch()).count();
}

inline std::string Hex(std::span<const std::uint8_t> bytes) {
    static constexpr char kDigits[] = "0123456789abcdef";
    std::string text;
    text.reserve(bytes.size() * 2);
    for (auto b : bytes) {
        text += kDigits[b >> 4];
        text += kDigits[b & 15];
    }
    return text;
}

}  // namespace vantrel::server

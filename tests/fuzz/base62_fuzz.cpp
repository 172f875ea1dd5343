// The base-62 text form: any text reads without failing, and any bytes survive a round trip.
#include "framework/text/byte_converter.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <span>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using MyFramework::MyBitConverter;
    const std::span<const std::uint8_t> bytes(data, size);
    const auto text = MyBitConverter::BytesToString(bytes);
    const auto back = MyBitConverter::StringToBytes(text);
    if (!MyBitConverter::CompareBytes(back, bytes)) std::abort();

    const std::string_view anyText(reinterpret_cast<const char*>(data), size);
    MyBitConverter::StringToBytes(anyText);
    return 0;
}

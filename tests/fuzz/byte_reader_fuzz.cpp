// Drives the bounds-checked reader (and the converter's readers built on it) with arbitrary
// bytes: every read either yields a value inside the data or throws ByteReadError.
#include "framework/collections/tree_byte_collection.h"
#include "framework/text/byte_converter.h"
#include "platform/bytes/byte_reader.h"

#include <cstddef>
#include <cstdint>
#include <span>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::span<const std::uint8_t> bytes(data, size);
    platform::ByteReader reader(bytes);
    try {
        // The bytes choose the reads and are what they read. Seeks may go back, so the number of
        // operations is bounded.
        for (std::size_t operations = 0; !reader.AtEnd() && operations < 4 * size + 16; ++operations) {
            switch (reader.U8() % 8) {
                case 0: reader.U16(); break;
                case 1: reader.I32(); break;
                case 2: reader.U64(); break;
                case 3: reader.F32(); break;
                case 4: reader.Bytes(reader.CheckedCount(reader.U8(), 1, 255)); break;
                case 5: reader.Seek(reader.U8() % (size + 2)); break;
                case 6: reader.Chars(reader.U16()); break;
                default: reader.Skip(reader.U8()); break;
            }
        }
    } catch (const platform::ByteReadError&) {
    }
    int offset = 0;
    while (offset < static_cast<int>(size)) {
        const int before = offset;
        try {
            MyFramework::MyBitConverter::LongStringFromBytes(bytes, offset);
            MyFramework::MyBitConverter::SmallStringFromBytes(bytes, offset);
            MyFramework::MyBitConverter::ToInt64(bytes, offset);
        } catch (const platform::ByteReadError&) {
        }
        if (offset == before) ++offset;
    }
    std::vector<MyFramework::TreeByteCollection::CreatureData> votes;
    MyFramework::TreeByteCollection tree;
    tree.GetData(bytes, 0, votes);
    return 0;
}

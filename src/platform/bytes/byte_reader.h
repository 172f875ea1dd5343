#pragma once
/// The one bounds-checked reader through which every byte from outside passes (files, pictures,
/// packets). All reads are little-endian. A read past the end never touches memory: it throws
/// `ByteReadError`, which the format's own reader turns into "unreadable". Counts read from the
/// data are checked against what is left before anything is allocated for them.
/// Not thread-safe; a reader is a cheap view and does not own its bytes.

#include <bit>
#include <cstdint>
#include <cstring>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

/// Thrown when data ends early or declares more than it holds.
class ByteReadError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

class ByteReader {
public:
    explicit ByteReader(std::span<const std::uint8_t> bytes) : bytes_(bytes) {}

    std::size_t Offset() const { return offset_; }
    std::size_t Size() const { return bytes_.size(); }
    std::size_t Remaining() const { return bytes_.size() - offset_; }
    bool AtEnd() const { return offset_ == bytes_.size(); }

    /// Moves to an absolute offset; an offset past the end is an error.
    void Seek(std::size_t offset) {
        if (offset > bytes_.size()) throw ByteReadError("seek past the end");
        offset_ = offset;
    }
    void Skip(std::size_t count) { Take(count); }

    std::uint8_t U8() { return Take(1)[0]; }
    std::int8_t I8() { return static_cast<std::int8_t>(U8()); }
    std::uint16_t U16() { return Little<std::uint16_t>(); }
    std::int16_t I16() { return static_cast<std::int16_t>(U16()); }
    std::uint32_t U32() { return Little<std::uint32_t>(); }
    std::int32_t I32() { return static_cast<std::int32_t>(U32()); }
    std::uint64_t U64() { return Little<std::uint64_t>(); }
    std::int64_t I64() { return static_cast<std::int64_t>(U64()); }
    float F32() { return std::bit_cast<float>(U32()); }
    double F64() { return std::bit_cast<double>(U64()); }
    bool Bool() { return U8() != 0; }

    /// The next `count` bytes as a view into the source.
    std::span<const std::uint8_t> Bytes(std::size_t count) { return Take(count); }
    std::vector<std::uint8_t> CopyBytes(std::size_t count) {
        auto view = Take(count);
        return {view.begin(), view.end()};
    }
    std::string_view Chars(std::size_t count) {
        auto view = Take(count);
        return {reinterpret_cast<const char*>(view.data()), view.size()};
    }

    /// Checks a count read from the data before allocating for it: `count` items of at least
    /// `minItemSize` bytes each must fit in what is left, and `count` must not exceed `cap`.
    std::size_t CheckedCount(std::uint64_t count, std::size_t minItemSize, std::size_t cap) const {
        if (count > cap) throw ByteReadError("count above its cap");
        if (minItemSize != 0 && count > Remaining() / minItemSize) throw ByteReadError("count larger than the data");
        return static_cast<std::size_t>(count);
    }

private:
    std::span<const std::uint8_t> Take(std::size_t count) {
        if (count > Remaining()) throw ByteReadError("read past the end");
        auto view = bytes_.subspan(offset_, count);
        offset_ += count;
        return view;
    }

    template <typename T>
    T Little() {
        auto view = Take(sizeof(T));
        T value = 0;
        for (std::size_t i = 0; i < sizeof(T); ++i) value |= static_cast<T>(static_cast<T>(view[i]) << (8 * i));
        return value;
    }

    std::span<const std::uint8_t> bytes_;
    std::size_t offset_ = 0;
};

/// The writing twin of `ByteReader`: appends little-endian values to a growing buffer.
class ByteWriter {
public:
    void U8(std::uint8_t v) { bytes_.push_back(v); }
    void I8(std::int8_t v) { U8(static_cast<std::uint8_t>(v)); }
    void U16(std::uint16_t v) { Little(v); }
    void I16(std::int16_t v) { Little(static_cast<std::uint16_t>(v)); }
    void U32(std::uint32_t v) { Little(v); }
    void I32(std::int32_t v) { Little(static_cast<std::uint32_t>(v)); }
    void U64(std::uint64_t v) { Little(v); }
    void I64(std::int64_t v) { Little(static_cast<std::uint64_t>(v)); }
    void F32(float v) { Little(std::bit_cast<std::uint32_t>(v)); }
    void F64(double v) { Little(std::bit_cast<std::uint64_t>(v)); }
    void Bool(bool v) { U8(v ? 1 : 0); }
    void Bytes(std::span<const std::uint8_t> v) { bytes_.insert(bytes_.end(), v.begin(), v.end()); }
    void Chars(std::string_view v) { bytes_.insert(bytes_.end(), v.begin(), v.end()); }

    std::size_t Size() const { return bytes_.size(); }
    const std::vector<std::uint8_t>& Data() const { return bytes_; }
    std::vector<std::uint8_t> Take() { return std::move(bytes_); }

private:
    template <typename T>
    void Little(T value) {
        for (std::size_t i = 0; i < sizeof(T); ++i) bytes_.push_back(static_cast<std::uint8_t>(value >> (8 * i)));
    }

    std::vector<std::uint8_t> bytes_;
};

}  // namespace platform

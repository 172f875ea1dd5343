#pragma once
/// The round-trip average of a connection: a ring of the last `count` samples whose answer is the
/// mean of all slots without the smallest and the largest, raised to a floor. Slots not yet
/// written hold the start value. Sums are 64-bit, so start values near the 32-bit limit cannot
/// wrap. Not locked: callers keep it under their own lock, or read a copy.

#include <algorithm>
#include <cstdint>
#include <vector>

namespace MyFramework::Network {

class TrimmedAverage {
public:
    TrimmedAverage(std::uint32_t count, std::uint32_t start, std::uint32_t floor = 0)
        : slots_(std::max<std::uint32_t>(count, 3), start), floor_(floor), avg_(std::max(start, floor)) {}

    void Add(std::uint32_t sample) {
        slots_[next_] = sample;
        next_ = (next_ + 1) % slots_.size();
        std::uint64_t sum = 0;
        for (auto slot : slots_) sum += slot;
        const auto [smallest, largest] = std::minmax_element(slots_.begin(), slots_.end());
        sum -= *smallest;
        sum -= *largest;
        avg_ = std::max(static_cast<std::uint32_t>(sum / (slots_.size() - 2)), floor_);
    }

    std::uint32_t Avg() const { return avg_; }

private:
    std::vector<std::uint32_t> slots_;
    std::size_t next_ = 0;
    std::uint32_t floor_;
    std::uint32_t avg_;
};

}  // namespace MyFramework::Network

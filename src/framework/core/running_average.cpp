/*
 * Both classes overwrite the oldest slot of a full-size ring, step the position and rescan the
 * whole ring on every `Add`, so no running total has to be kept in step. The constructors fill
 * each slot with the start value and refuse rings too short for the scan or the division that
 * follows.
 */
#include "framework/core/running_average.h"

#include "framework/core/checked_conversion.h"

#include <cmath>
#include <stdexcept>

namespace MyFramework {
namespace {

/// Sum, lowest and highest of the ring. Lowest and highest start as slots 0 and 1; each slot
/// either becomes the new lowest or, failing that, possibly the new highest.
template <typename T>
struct RingSummary {
    std::int64_t sum = 0;
    T lowest{};
    T highest{};
};

template <typename T>
RingSummary<T> Summarise(const std::vector<T>& numbers) {
    RingSummary<T> summary;
    summary.lowest = numbers[0];
    // Needs at least two slots. Slot 0 equals `lowest` when the loop reaches it, so it is still
    // compared with `highest`: 9, 1, 4 ends with 1 and 9.
    summary.highest = numbers[1];
    for (T value : numbers) {
        summary.sum += static_cast<std::int64_t>(value);
        if (value < summary.lowest) {
            summary.lowest = value;
        } else if (value > summary.highest) {
            summary.highest = value;
        }
    }
    return summary;
}

template <typename T>
int Advance(int position, const std::vector<T>& numbers) {
    ++position;
    // Wraps to slot 0 after the last slot, which makes the next slot to write the oldest one.
    return position >= static_cast<int>(numbers.size()) ? 0 : position;
}

}  // namespace

AvgNumber::AvgNumber(std::uint32_t count, std::uint32_t now) : numbers(count, now), avg(now), count(count) {
    // `Add` divides by count - 2, so one sample must remain after trimming.
    if (count < 3) throw std::invalid_argument("AvgNumber needs at least 3 slots");
}

void AvgNumber::Init(std::uint32_t n) {
    avg = n;
    for (auto& slot : numbers) slot = n;
}

void AvgNumber::SetMinimumValue(std::uint32_t value) {
    hasMinimal = true;
    minimal = value;
}

void AvgNumber::Add(std::uint32_t number) {
    numbers[static_cast<std::size_t>(ukazatel)] = number;
    ukazatel = Advance(ukazatel, numbers);
    const auto summary = Summarise(numbers);
    // Only one copy of each extreme is removed, even among duplicates: 10, 20, 20, 30, 100 sum to
    // 180, leaving 70, and 70 / 3 gives 23.
    const std::int64_t trimmed = summary.sum - summary.lowest - summary.highest;
    avg = static_cast<std::uint32_t>(trimmed / static_cast<std::int64_t>(count - 2));
    if (hasMinimal && avg < minimal) avg = minimal;
}

Ping::Ping(std::int32_t count, std::int32_t now) : numbers(static_cast<std::size_t>(count), now), avg(now), count(count) {
    // Two slots are enough here because the division by count - 2 is used only when `count`
    // exceeds 2.
    if (count < 2) throw std::invalid_argument("Ping needs at least 2 slots");
}

// `totalGet` is kept, so trimming stays on if it had already begun.
void Ping::Init(std::int32_t n) {
    avg = n;
    for (auto& slot : numbers) slot = n;
}

void Ping::SetMinimumValue(std::int32_t value) {
    hasMinimal = true;
    minimal = value;
}

void Ping::Add(std::int32_t number) {
    constexpr std::int32_t kSamplesBeforeTrimming = 4;
    if (totalGet < count) ++totalGet;
    numbers[static_cast<std::size_t>(ukazatel)] = number;
    ukazatel = Advance(ukazatel, numbers);
    const auto summary = Summarise(numbers);
    float quotient;
    if (totalGet >= kSamplesBeforeTrimming && count > 2) {
        const std::int64_t trimmed = summary.sum - summary.lowest - summary.highest;
        quotient = static_cast<float>(trimmed) / static_cast<float>(count - 2);
    } else {
        // Divides by `count`, not `totalGet`, because unfilled slots still hold the start value:
        // five slots at 100 and one sample of 50 give 450 / 5 = 90.
        quotient = static_cast<float>(summary.sum) / static_cast<float>(count);
    }
    avg = TruncateToInt32(quotient);
    // The floor is applied to the reported average only; the ring keeps the raw samples.
    if (hasMinimal && avg < minimal) avg = minimal;
}

}  // namespace MyFramework

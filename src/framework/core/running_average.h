#pragma once
/// Two small trimmed moving averages of round-trip times, one per connection of the transports.
/// Each keeps the last `count` samples in a ring and reports their mean without the lowest and
/// the highest sample, never below an optional floor.
///
/// - `AvgNumber` works on unsigned values with integer division; every slot starts at the
///   constructor's value, so a large start value ("not measured yet") holds until enough real
///   samples have replaced it. `count` must be at least 3.
/// - `Ping` works on signed values with a float division and reports the plain mean of all slots
///   until four samples have arrived.
///
/// Sums are taken in 64 bits, so large start values never wrap into a wrong average.
/// Not locked: each belongs to one connection, whose own rules guard it.

#include <cstdint>
#include <vector>

namespace MyFramework {

class AvgNumber {
public:
    AvgNumber(std::uint32_t count, std::uint32_t now);

    /// Every slot and the average become `n`; the ring position and the floor stay.
    void Init(std::uint32_t n);
    /// The floor applies from the next `Add`.
    void SetMinimumValue(std::uint32_t value);
    void Add(std::uint32_t number);

    std::vector<std::uint32_t> numbers;
    int ukazatel = 0;  // "pointer": the slot the next sample goes into
    std::uint32_t avg = 0;
    bool hasMinimal = false;
    std::uint32_t minimal = 0;
    std::uint32_t count = 0;
};

class Ping {
public:
    Ping(std::int32_t count, std::int32_t now);

    void Init(std::int32_t n);
    void SetMinimumValue(std::int32_t value);
    void Add(std::int32_t number);

    std::vector<std::int32_t> numbers;
    int ukazatel = 0;  // "pointer": the slot the next sample goes into
    std::int32_t avg = 0;
    bool hasMinimal = false;
    std::int32_t minimal = 0;
    std::int32_t count = 0;
    /// Samples received so far, counted up to `count` and then held.
    std::int32_t totalGet = 0;
};

}  // namespace MyFramework

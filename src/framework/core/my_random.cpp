/*
 * Fills a 55-slot table from the seed, then makes each draw by subtracting two slots and writing
 * the result back, so the order of draws is part of the state.
 */
#include "framework/core/my_random.h"

#include <bit>

namespace MyFramework {
namespace {

// Wrapping int32 arithmetic, done in unsigned types so that overflow is defined.
std::int32_t Sub(std::int32_t a, std::int32_t b) {
    return static_cast<std::int32_t>(static_cast<std::uint32_t>(a) - static_cast<std::uint32_t>(b));
}
std::int32_t Add(std::int32_t a, std::int32_t b) {
    return static_cast<std::int32_t>(static_cast<std::uint32_t>(a) + static_cast<std::uint32_t>(b));
}

/// A little below 2^-31: the scale from the state's range to [0, 1).
const float kDrawScale = std::bit_cast<float>(0x2FFFFF58u);

}  // namespace

MyRandom::MyRandom(std::int32_t seed) {
    // INT32_MIN has no positive counterpart in 32 bits, so it is mapped to MBIG. Seeds 5 and -5
    // give the same sequence.
    const std::int32_t t = seed == INT32_MIN ? MBIG : (seed < 0 ? -seed : seed);
    std::int32_t mj = Sub(MSEED, t);
    SeedArray[55] = mj;
    std::int32_t mk = 1;
    for (int i = 1; i < 55; ++i) {
        // 21 and 55 share no factor, so this visits slots 1 to 54 once each: 21, 42, 8 and so on.
        const int ii = (21 * i) % 55;
        SeedArray[static_cast<std::size_t>(ii)] = mk;
        mk = Sub(mj, mk);
        if (mk < 0) mk = Add(mk, MBIG);
        mj = SeedArray[static_cast<std::size_t>(ii)];
    }
    for (int pass = 0; pass < 4; ++pass) {
        for (int i = 1; i < 56; ++i) {
            auto& slot = SeedArray[static_cast<std::size_t>(i)];
            slot = Sub(slot, SeedArray[static_cast<std::size_t>(1 + (i + 30) % 55)]);
            if (slot < 0) slot = Add(slot, MBIG);
        }
    }
    inext = 0;
    inextp = 21;
}

float MyRandom::NextDouble() {
    if (++inext >= 56) inext = 1;
    if (++inextp >= 56) inextp = 1;
    std::int32_t v = Sub(SeedArray[static_cast<std::size_t>(inext)], SeedArray[static_cast<std::size_t>(inextp)]);
    if (v == MBIG) v = MBIG - 1;
    if (v < 0) v = Add(v, MBIG);
    SeedArray[static_cast<std::size_t>(inext)] = v;
    // The largest v rounds up to 2^31 as a float; the scale just below 2^-31 keeps the product
    // under 1.
    const float value = static_cast<float>(v);
    return value * kDrawScale;
}

}  // namespace MyFramework

/*
 * Exhausts small and full id ranges on a manual clock, so the rest period of a returned id is
 * tested without waiting.
 */
#include "net/transport/id_allocator.h"

#include <gtest/gtest.h>

namespace MyFramework::Network {
namespace {

TEST(IdObject, HandsOutIdsInOrderThenOnlyRestedReturnedOnes) {
    ManualNetClock clock;
    IdObject ids(3, clock);
    EXPECT_EQ(ids.GetId(), 1);
    EXPECT_EQ(ids.GetId(), 2);
    EXPECT_EQ(ids.GetId(), 3);
    EXPECT_THROW(ids.GetId(), IdsExhausted);
    ids.GiveBack(2);
    ids.GiveBack(1);
    ids.GiveBack(0);  // never handed out: ignored
    // One millisecond short of the rest period both ids are still held back; exactly at its end
    // they come out in the order returned, 2 before 1.
    clock.Advance(IdObject::kQuarantineMs - 1);
    EXPECT_THROW(ids.GetId(), IdsExhausted) << "a returned id rests before reuse";
    clock.Advance(1);
    EXPECT_EQ(ids.GetId(), 2);
    EXPECT_EQ(ids.GetId(), 1);
    EXPECT_THROW(ids.GetId(), IdsExhausted);
}

TEST(IdObject, ASessionsFullRangeEndsAt32767) {
    ManualNetClock clock;
    IdObjectSave ids(0x7FFF, clock);
    std::int16_t last = 0;
    // 32767 calls use up every positive 16-bit value. The next call throws and does not wrap to a
    // negative id.
    for (int i = 0; i < 0x7FFF; ++i) last = ids.GetId();
    EXPECT_EQ(last, 0x7FFF);
    EXPECT_THROW(ids.GetId(), IdsExhausted);
}

}  // namespace
}  // namespace MyFramework::Network

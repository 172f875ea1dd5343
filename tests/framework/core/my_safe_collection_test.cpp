/*
 * Exercises a list that several threads may write to and whose readers get shared snapshots
 * instead of the live data. A change makes the next read build a new snapshot, while those already
 * handed out keep their contents. The later tests take the contents and empty the list in one
 * step, which lets a reader drain it without losing additions.
 */
#include "framework/core/my_safe_collection.h"

#include "platform/threads/named_thread.h"

#include <gtest/gtest.h>

#include <memory>

using MyFramework::MySafeCollection;

namespace {
using Item = std::shared_ptr<int>;
Item MakeItem(int value) { return std::make_shared<int>(value); }
}  // namespace

TEST(MySafeCollection, SnapshotsAreCachedUntilTheListChanges) {
    MySafeCollection<Item> collection;
    EXPECT_TRUE(collection.GetData(false)->empty());
    const Item a = MakeItem(1);
    collection.Add(a);
    const auto first = collection.GetData(false);
    EXPECT_EQ(*first, std::vector<Item>{a});
    EXPECT_EQ(collection.GetData(false), first);             // the same snapshot object
    EXPECT_NE(collection.GetData(true), collection.GetData(true));  // fresh copies
    // Removal compares the shared pointers, not the numbers behind them. As nothing was removed,
    // the cached snapshot stays valid.
    EXPECT_FALSE(collection.Remove(MakeItem(1)));            // equal value, other object
    EXPECT_EQ(collection.GetData(false), first);
}

TEST(MySafeCollection, GrowsByDoublingAndRemovesKeepOrder) {
    MySafeCollection<int> collection;
    for (int i = 0; i < 5; ++i) collection.Add(i);
    EXPECT_EQ(collection.Capacity(), 5);
    collection.Add(5);
    EXPECT_EQ(collection.Capacity(), 10);
    EXPECT_TRUE(collection.Remove(2));
    // After 2 is gone the list is 0, 1, 3, 4, 5. The first match above 3 is 4; 5 matches too but
    // stays.
    EXPECT_EQ(collection.FindAndRemove([](int v) { return v > 3; }), 4);
    // Takes 1, 3 and 5 out and returns what is left, not what was removed.
    EXPECT_EQ(*collection.RemoveAllAndGet([](int v) { return v % 2 == 1; }), (std::vector<int>{0}));
    EXPECT_FALSE(collection.Exists([](int v) { return v == 5; }));
    // A miss answers 0, which is also the one value still stored, so the result alone cannot tell
    // a miss from a hit.
    EXPECT_EQ(collection.Find([](int v) { return v == 9; }), 0);
    EXPECT_THROW(collection.RemoveAt(3), std::out_of_range);
}

TEST(MySafeCollection, TakingAllLeavesItEmptyAndAnEmptyTakeSharesOneArray) {
    MySafeCollection<int> collection;
    collection.Add(1);
    collection.Add(2);
    EXPECT_EQ(*collection.GetDataAndClear(), (std::vector<int>{1, 2}));
    const auto empty = collection.GetDataAndClear();
    EXPECT_EQ(empty, MySafeCollection<int>::ZeroArray());
    EXPECT_EQ(collection.Count(), 0);
}

TEST(MySafeCollection, AHeldSnapshotNeverChanges) {
    MySafeCollection<int> collection;
    collection.Add(7);
    collection.Add(8);
    const auto held = collection.GetData(false);
    collection.Add(9);
    collection.RemoveAt(0);
    collection.Destroy();
    EXPECT_EQ(*held, (std::vector<int>{7, 8}));
    EXPECT_EQ(collection.Count(), 0);
}

TEST(MySafeCollection, WritersOnManyThreadsLoseNothing) {
    MySafeCollection<int> collection;
    {
        std::vector<std::unique_ptr<platform::NamedThread>> writers;
        for (int t = 0; t < 4; ++t) {
            writers.push_back(std::make_unique<platform::NamedThread>("writer", [&collection] {
                for (int i = 0; i < 1000; ++i) collection.Add(i);
            }));
            writers.back()->Start();
        }
    }
    // The writers add the same values 0 to 999, so only the total of 4 x 1,000 can show a lost
    // addition.
    std::size_t taken = 0;
    while (collection.Count() > 0) taken += collection.GetDataAndClear()->size();
    EXPECT_EQ(taken, 4000u);
}

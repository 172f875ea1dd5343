/*
 * Pins the edge behaviour of the small containers: how removal reorders elements, how capacity
 * grows, and what empty or out-of-range access throws. The cases stand alone, but the one about
 * destroyed objects needs the runtime fixture's world to get references that go dead.
 */
#include "framework/collections/fast_remove_nulls.h"
#include "framework/collections/my_fast_collection.h"
#include "framework/collections/my_list.h"
#include "framework/collections/my_queue_safe.h"
#include "framework/collections/my_stack.h"
#include "framework/collections/time_container.h"

#include "support/runtime_fixture.h"

#include <gtest/gtest.h>

#include <string>

using namespace MyFramework;

namespace {
// Reads only the first count slots, since the capacity can be larger than the part in use.
std::vector<char> Contents(const MyFastCollection<char>& collection) {
    std::vector<char> items;
    for (int i = 0; i < collection.count; ++i) items.push_back(collection[i]);
    return items;
}
}  // namespace

TEST(MyFastCollection, RemovalMovesTheLastElementIntoTheGap) {
    MyFastCollection<char> collection;
    for (char c : std::string("abcd")) collection.Add(c);
    collection.Remove('b');
    EXPECT_EQ(Contents(collection), (std::vector<char>{'a', 'd', 'c'}));

    MyFastCollection<char> repeated;
    for (char c : std::string("aba")) repeated.Add(c);
    // The element moved into a gap may itself match: in a b a the first gap is filled by the other
    // a, so that slot has to be looked at again.
    repeated.RemoveAll('a');
    EXPECT_EQ(Contents(repeated), (std::vector<char>{'b'}));

    // One kept element and 11 new ones make 12, which no longer fit in 10 slots.
    for (int i = 0; i < 11; ++i) repeated.Add('x');
    EXPECT_EQ(repeated.Capacity(), 20);
    repeated.RemoveWhere([](char c) { return c == 'x'; });
    EXPECT_EQ(Contents(repeated), (std::vector<char>{'b'}));
}

TEST(MyList, GrowsToTenThenDoubles) {
    MyList<int> list;
    std::vector<int> capacities;
    for (int i = 0; i < 21; ++i) {
        list.Add(i);
        if (capacities.empty() || capacities.back() != list.Capacity()) capacities.push_back(list.Capacity());
    }
    EXPECT_EQ(capacities, (std::vector<int>{10, 20, 40}));
    list.RemoveAt(0);
    EXPECT_EQ(list[0], 1);
    EXPECT_EQ(list.Count, 20);
    // The bound is Count, not the capacity, which had grown to 40.
    EXPECT_THROW(list[20], std::out_of_range);
}

TEST(MyStack, PushesPastItsCapacityAndRefusesAnEmptyPop) {
    MyStack<int> stack(1);
    stack.Push(1);
    stack.Push(2);
    EXPECT_EQ(stack.Capacity(), 2);
    EXPECT_EQ(stack.Pop(), 2);
    EXPECT_EQ(stack.Pop(), 1);
    EXPECT_THROW(stack.Pop(), std::out_of_range);
}

TEST(TimeContainer, PeriodIsAtLeast66Milliseconds) {
    EXPECT_EQ(TimeContainer<int>(0, 10).deltaTime, 66u);
    EXPECT_EQ(TimeContainer<int>(0, 67).deltaTime, 67u);
    TimeContainer<int> container(0, 100);
    container.Update(-1);
    // The period is unsigned, so -1 wraps to 2^32 - 1 = 4294967295 instead of being raised to 66.
    EXPECT_EQ(container.deltaTime, 4294967295u);
    EXPECT_FALSE(container.Expired());
}

TEST(MyQueueSafe, AnEmptyQueueReportsCountZero) {
    MyQueueSafe<int> queue;
    EXPECT_EQ(queue.Count(), 0);
    try {
        queue.Dequeue();
        FAIL() << "an empty queue answered";
    } catch (const std::runtime_error& error) {
        EXPECT_STREQ(error.what(), "count=0");
    }
}

class FastCollectionOfObjects : public engine_test::RuntimeFixture {};

TEST_F(FastCollectionOfObjects, DestroyedObjectsAreRemoved) {
    MyFastCollection<engine::Ref<engine::Object>> inReach;
    for (const char* name : {"a", "b", "c"}) inReach.Add(world().CreateObject(name).SelfRef());
    world().DestroyImmediate(*inReach[0]);
    // Slot 0 now holds a dead reference; the last element, c, fills it, which leaves c, b.
    FastRemoveNulls(inReach);
    ASSERT_EQ(inReach.count, 2);
    EXPECT_EQ(inReach[0]->Name(), "c");
    EXPECT_EQ(inReach[1]->Name(), "b");
}

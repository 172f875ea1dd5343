/*
 * Checks that a named thread runs its function only after Start, carries its name, is joined by
 * its destructor and contains an exception thrown inside it.
 */
#include "platform/threads/named_thread.h"

#include <gtest/gtest.h>

#include <pthread.h>

#include <atomic>

TEST(NamedThread, RunsOnceUnderItsNameAndIsJoinedByItsOwner) {
    std::atomic<int> runs{0};
    // A plain string is enough here, since the join at the end of the inner scope comes before the
    // read.
    std::string seenName;
    {
        platform::NamedThread thread("MyTime", [&] {
            char name[32] = {};
            pthread_getname_np(pthread_self(), name, sizeof name);
            seenName = name;
            ++runs;
        });
        EXPECT_FALSE(thread.Started());
        EXPECT_EQ(runs.load(), 0);
        thread.Start();
        EXPECT_THROW(thread.Start(), std::logic_error);
    }  // joined here
    EXPECT_EQ(runs.load(), 1);
    EXPECT_EQ(seenName, "MyTime");
}

TEST(NamedThread, AnEscapingExceptionEndsOnlyThatThread) {
    platform::NamedThread thread("Throwing", [] { throw std::runtime_error("boom"); });
    thread.Start();
    thread.Join();
    SUCCEED() << "the process is still running";
}

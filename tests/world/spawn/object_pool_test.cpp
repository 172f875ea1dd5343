/*
 * Checks a pool that lends out scene objects: Get hands out a parked member or copies a template,
 * Put switches a member off and parks it, and Forget drops one from the count for good. The field
 * count holds the members that are out, FreeCount() the parked ones. A member that came back rests
 * until the next frame, which is why a Frames(1) stands between Put and a Get that expects it.
 * With random set, a pool draws only from what was put into it.
 */
#include "world/spawn/object_pool.h"

#include "creature/parts/controll_position.h"
#include "framework/core/platform_random.h"
#include "support/runtime_fixture.h"

#include <set>

namespace vantrel {
namespace {

class PoolTest : public engine_test::RuntimeFixture {
protected:
    // The pool member has a default initialiser, so it exists before this body runs and can take
    // its template here.
    PoolTest() {
        // A fixed seed makes the random choices repeat from run to run.
        MyFramework::PlatformRandom::Seed(7);
        pool.prefab = Template("Grass").SelfRef();
    }
    engine::Object& Template(const char* name) {
        engine::Object& prefab = world().CreateObject(name);
        // The template itself stays switched off, so Get has to activate what it hands out.
        prefab.SetActive(false);
        prefab.AddComponent<ControllPosition>();
        return prefab;
    }
    PullObjects& pool = world().CreateObject("Pool").AddComponent<PullObjects>();
};

TEST_F(PoolTest, MembersAreReusedCountedActivatedAndPointBackAtTheirPool) {
    engine::Object* first = pool.Get();
    engine::Object* second = pool.Get();
    ASSERT_TRUE(first && second);
    EXPECT_NE(first, second);
    EXPECT_TRUE(first->ActiveSelf());
    EXPECT_EQ(pool.count, 2);
    EXPECT_EQ(first->GetComponent<ControllPosition>()->pullObject.TryGet(), &pool);

    pool.Put(*first);
    EXPECT_FALSE(first->ActiveSelf());
    EXPECT_EQ(pool.count, 1);
    Frames(1);
    EXPECT_EQ(pool.Get(), first) << "the last one back goes out first";
}

TEST_F(PoolTest, AMemberThatCameBackRestsUntilTheNextFrame) {
    // A template pool makes a new one meanwhile; a random-pick pool gives nothing.
    engine::Object* member = pool.Get();
    Frames(1);
    pool.Put(*member);
    engine::Object* meanwhile = pool.Get();
    ASSERT_NE(meanwhile, nullptr);
    EXPECT_NE(meanwhile, member) << "a body that just left is not the next one out";
    EXPECT_FALSE(member->ActiveSelf());
    EXPECT_EQ(pool.FreeCount(), 1);
    Frames(1);
    EXPECT_EQ(pool.Get(), member);

    PullObjects& mobs = world().CreateObject("Mobs").AddComponent<PullObjects>();
    mobs.random = true;
    // Put also stocks a pool with an object it never lent, and such a newcomer does not have to
    // rest.
    mobs.Put(world().Instantiate(*pool.prefab));
    engine::Object* mob = mobs.Get();
    ASSERT_NE(mob, nullptr) << "a new member is free at once";
    mobs.Put(*mob);
    EXPECT_EQ(mobs.Get(), nullptr);
    EXPECT_EQ(mobs.count, 0);
    Frames(1);
    EXPECT_EQ(mobs.Get(), mob);
}

TEST_F(PoolTest, GivingBackTwiceCountsOnceAndKeepsOneFreeEntry) {
    engine::Object* member = pool.Get();
    engine::Object* other = pool.Get();
    pool.Put(*member);
    // The second Put finds the member parked already and must change nothing; otherwise count
    // would fall to 0 while the other is out, and two later Gets could return the same object.
    pool.Put(*member);  // a bubble touched twice, a mob culled as it dies
    EXPECT_EQ(pool.count, 1) << "the other is still out";
    EXPECT_EQ(pool.FreeCount(), 1);
    Frames(1);
    EXPECT_EQ(pool.Get(), member);
    EXPECT_NE(pool.Get(), member) << "handed out once, not twice";
    // The two Gets above brought count to 3, so giving this one back twice must leave 2, not 1.
    pool.Put(*other);
    pool.Put(*other);
    EXPECT_EQ(pool.count, 2) << "two still out";
}

TEST_F(PoolTest, AMemberThatLeavesForGoodIsNoLongerCountedOut) {
    engine::Object* member = pool.Get();
    pool.Forget(*member);
    world().Destroy(*member);
    Frames(1);
    EXPECT_EQ(pool.count, 0);
    // Each of these two lines lends one member and forgets it, taking count from 0 to 1 and back.
    pool.Forget(*pool.Get());
    pool.Forget(*pool.Get());
    EXPECT_EQ(pool.count, 0) << "never below zero";
}

TEST_F(PoolTest, ARandomPickPoolHandsOutOnlyWhatItHoldsAndNeverMakesOne) {
    PullObjects& mobs = world().CreateObject("Mobs").AddComponent<PullObjects>();
    mobs.random = true;
    mobs.prefab = pool.prefab;  // ignored: a random-pick pool copies nothing
    EXPECT_EQ(mobs.Get(), nullptr);
    EXPECT_EQ(mobs.count, 0) << "an empty draw is not counted";
    std::set<engine::Object*> put;
    for (int i = 0; i < 3; ++i) {
        engine::Object& mob = world().Instantiate(*pool.prefab);
        mobs.Put(mob);
        put.insert(&mob);
    }
    // Comparing sets ignores the order of the random draw, yet three draws can only fill the set
    // if no object came out twice.
    std::set<engine::Object*> taken;
    for (int i = 0; i < 3; ++i) taken.insert(mobs.Get());
    EXPECT_EQ(taken, put);
    EXPECT_EQ(mobs.count, 3);
    EXPECT_EQ(mobs.Get(), nullptr);
    EXPECT_EQ(mobs.count, 3);
}

TEST_F(PoolTest, APoolOfSeveralTemplatesMakesCopiesOfEach) {
    PullObjects& crystals = PullObjects::Create(world(), nullptr, "Crystals",
                                                {Template("Red").SelfRef(), Template("Blue").SelfRef()});
    std::set<std::string> names;
    // Nothing is given back, so each Get makes a copy; if both templates are equally likely, 20
    // draws miss one of them about twice in a million.
    for (int i = 0; i < 20; ++i) names.insert(crystals.Get()->Name());
    EXPECT_EQ(names.size(), 2u);
}

TEST_F(PoolTest, ATornDownPoolDestroysItsFreeMembersAndWhateverComesBack) {
    // References are kept here because they turn false once their object is gone, while a plain
    // pointer would dangle.
    engine::Ref<engine::Object> out = pool.Get()->SelfRef();
    engine::Object* parked = pool.Get();
    engine::Ref<engine::Object> parkedRef = parked->SelfRef();
    pool.Put(*parked);
    pool.Destroy();
    EXPECT_TRUE(pool.WasDestroyed());
    Frames(1);
    EXPECT_FALSE(parkedRef);
    // This member was still out when its pool was torn down; parked there it could never be drawn
    // again, so it has to be destroyed.
    pool.Put(*out);
    Frames(1);
    EXPECT_FALSE(out);
}

TEST_F(PoolTest, AMemberDestroyedWhileParkedIsReplacedByANewCopy) {
    engine::Object* member = pool.Get();
    pool.Put(*member);
    world().Destroy(*member);
    Frames(1);
    // The parked entry is dead by now, so Get must pass it over and copy the template; count runs
    // 1, 0, 1.
    engine::Object* next = pool.Get();
    ASSERT_NE(next, nullptr);
    EXPECT_TRUE(next->GetComponent<ControllPosition>());
    EXPECT_EQ(pool.count, 1);
}

}  // namespace
}  // namespace vantrel

#include "world/spawn/object_pool.h"

#include "creature/parts/controll_position.h"
#include "support/runtime_fixture.h"

namespace vantrel {
namespace {

class PoolTest : public engine_test::RuntimeFixture {
protected:
    PoolTest() {
        engine::Object& prefab = world().CreateObject("Grass");
        prefab.SetActive(false);
        prefab.AddComponent<ControllPosition>();
        pool.prefab = prefab.SelfRef();
    }
    PullObjects& pool = world().CreateObject("Pool").AddComponent<PullObjects>();
};

TEST_F(PoolTest, MembersAreReusedCountedAndPointBackAtTheirPool) {
    engine::Object& first = pool.Take();
    engine::Object& second = pool.Take();
    EXPECT_NE(&first, &second);
    EXPECT_EQ(pool.count, 2);
    EXPECT_EQ(first.GetComponent<ControllPosition>()->pullObject.TryGet(), &pool);

    first.SetActive(true);
    pool.Put(first);
    EXPECT_FALSE(first.ActiveSelf());
    EXPECT_EQ(pool.count, 1);
    EXPECT_EQ(&pool.Take(), &first);

    // More returns than takes never count below zero.
    pool.Put(first);
    pool.Put(second);
    pool.Put(second);
    EXPECT_EQ(pool.count, 0);
}

TEST_F(PoolTest, ATornDownPoolDestroysWhatComesBack) {
    engine::Object& member = pool.Take();
    engine::Ref<engine::Object> kept = member.SelfRef();
    pool.wasDestroy = true;
    EXPECT_TRUE(pool.WasDestroyed());
    pool.Put(member);
    Frames(1);
    EXPECT_FALSE(kept);
}

TEST_F(PoolTest, AMemberDestroyedWhileParkedIsReplacedByANewCopy) {
    engine::Object& member = pool.Take();
    pool.Put(member);
    world().Destroy(member);
    Frames(1);
    engine::Object& next = pool.Take();
    EXPECT_TRUE(next.GetComponent<ControllPosition>());
    EXPECT_EQ(pool.count, 1);
}

}  // namespace
}  // namespace vantrel

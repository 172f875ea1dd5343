// References read empty once their target is gone and throw when used.
#include "engine/scene/ref.h"
#include "engine/scene/object.h"
#include "engine/scene/world.h"
#include "support/runtime_fixture.h"

#include <unordered_set>

namespace engine_test {
namespace {

using engine::Ref;

class Health : public engine::Component {
public:
    int value = 3;
};

TEST_F(RuntimeFixture, ARefToADestroyedObjectReadsEmptyAndThrowsOnUse) {
    engine::Object& object = world().CreateObject("mob");
    Ref<engine::Object> mob = object;
    Ref<Health> health = object.AddComponent<Health>();
    // Converted from the Health reference, to show that a base reference loses its target along
    // with the one it came from.
    Ref<engine::Component> asBase = health;
    EXPECT_TRUE(mob);
    EXPECT_EQ(health->value, 3);

    engine::Destroy(object);
    EXPECT_TRUE(mob) << "a destroy waits for the end of the frame";
    Frames(1);

    EXPECT_FALSE(mob);
    EXPECT_FALSE(health);
    EXPECT_FALSE(asBase);
    EXPECT_TRUE(health == nullptr);
    EXPECT_EQ(health.TryGet(), nullptr);
    EXPECT_THROW(health->value++, engine::EmptyRefError);
    EXPECT_THROW(mob.Get(), engine::EmptyRefError);
    // A reference that never had a target throws just like one whose target was destroyed.
    EXPECT_THROW((void)Ref<Health>()->value, engine::EmptyRefError);
}

TEST_F(RuntimeFixture, ARefToAReusedSlotStaysEmpty) {
    Ref<engine::Object> first = world().CreateObject("first");
    engine::DestroyImmediate(*first);
    // The next object may take the freed slot; the old reference must not see it.
    Ref<engine::Object> second = world().CreateObject("second");
    EXPECT_FALSE(first);
    EXPECT_TRUE(second);
    // Even if both objects had the same slot, the references must differ, so comparing slots alone
    // would not be enough.
    EXPECT_FALSE(first == second);
}

TEST_F(RuntimeFixture, RefsCompareAndHashByIdentity) {
    engine::Object& a = world().CreateObject("a");
    engine::Object& b = world().CreateObject("b");
    // The object a goes in twice through separate references. They must compare equal and hash
    // alike for the set to end up with two entries.
    std::unordered_set<Ref<engine::Object>> set{Ref<engine::Object>(a), Ref<engine::Object>(b), Ref<engine::Object>(a)};
    EXPECT_EQ(set.size(), 2u);
    EXPECT_TRUE(Ref<engine::Object>(a) == Ref<engine::Object>(&a));
    EXPECT_FALSE(Ref<engine::Object>(a) == Ref<engine::Object>(b));
    Ref<engine::Component> health = a.AddComponent<Health>();
    // The base reference has no value member, so it is cast back to Health to reach it.
    EXPECT_EQ(engine::RefCast<Health>(health)->value, 3);
}

TEST_F(RuntimeFixture, AnExceptionFromAnEmptyRefInACallbackIsCaughtByTheLoop) {
    struct Follower : engine::Component {
        Ref<engine::Object> target;
        int frames = 0;
        void OnFrame() override {
            // Counted before the line that can throw, so the total shows the callback is still
            // being called: one frame with a target and two without give 3 frames and 2 caught
            // exceptions.
            ++frames;
            target->transform.Position();
        }
    };
    test_support::ExpectCaughtExceptions expected;
    engine::Object& target = world().CreateObject("target");
    auto& follower = world().CreateObject("follower").AddComponent<Follower>();
    follower.target = target;
    Frames(1);
    engine::DestroyImmediate(target);
    Frames(2);
    EXPECT_EQ(follower.frames, 3);
    EXPECT_EQ(expected.Count(), 2);
}

}  // namespace
}  // namespace engine_test

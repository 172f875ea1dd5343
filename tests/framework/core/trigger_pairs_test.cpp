/*
 * Drives trigger pairs by hand, calling ColliderEntered and ColliderLeft directly instead of
 * running a physics step. A pair is recorded on both sides, in the trigger's list and in the list
 * of the controller beside the collider, so the tests check that both are emptied. The enter and
 * exit actions write to one shared log, which shows their order as well as their number. Pairs end
 * in three ways here: the collider leaves, the trigger is disabled, or the controller's object is
 * destroyed.
 */
#include "framework/core/trigger_pairs.h"

#include "support/runtime_fixture.h"

#include <gtest/gtest.h>

using MyFramework::TriggerColliderController;
using MyFramework::TriggerSystemControlHelper;

namespace {

/// Stands in for a collider component of the 3D physics.
class FakeCollider : public engine::Component {};

class RecordingTrigger final : public TriggerSystemControlHelper {
public:
    explicit RecordingTrigger(std::string* log) : log_(log) {}
    void OnTriggerEnterAction(TriggerColliderController& collider) override { *log_ += "+" + collider.GetObject().Name(); }
    void OnTriggerExitAction(TriggerColliderController& collider) override { *log_ += "-" + collider.GetObject().Name(); }

private:
    std::string* log_;
};

class TriggerPairs : public engine_test::RuntimeFixture {
protected:
    FakeCollider& Marked(const std::string& name) {
        engine::Object& object = world().CreateObject(name);
        auto& collider = object.AddComponent<FakeCollider>();
        // The controller is pointed at the collider itself, while callers get the collider back,
        // since that is what the trigger's enter and leave calls take.
        object.AddComponent<TriggerColliderController>().mainCollider = engine::Ref<engine::Component>(collider);
        return collider;
    }
    RecordingTrigger& Trigger(const std::string& name) {
        return world().CreateObject(name).AddComponent<RecordingTrigger>(&log);
    }
    std::string log;
};

}  // namespace

TEST_F(TriggerPairs, EnterAndExitPairUpAndUnmarkedCollidersAreIgnored) {
    auto& trigger = Trigger("zone");
    auto& a = Marked("a");
    auto& plain = world().CreateObject("plain").AddComponent<FakeCollider>();
    trigger.ColliderEntered(a);
    // "plain" carries no controller, so it must form no pair and its leaving must log nothing.
    trigger.ColliderEntered(plain);
    EXPECT_EQ(trigger.triggers.size(), 1u);
    trigger.ColliderLeft(plain);
    trigger.ColliderLeft(a);
    EXPECT_EQ(log, "+a-a");
    EXPECT_TRUE(trigger.triggers.empty());
    EXPECT_TRUE(a.GetObject().GetComponent<TriggerColliderController>()->triggers.empty());
}

TEST_F(TriggerPairs, DisablingATriggerEndsEachPairAndLeavesItInert) {
    auto& trigger = Trigger("zone");
    auto& a = Marked("a");
    auto& b = Marked("b");
    trigger.ColliderEntered(a);
    trigger.ColliderEntered(b);
    trigger.GetObject().SetActive(false);
    EXPECT_EQ(log, "+a+b-a-b");
    EXPECT_TRUE(trigger.triggers.empty());
    EXPECT_TRUE(b.GetObject().GetComponent<TriggerColliderController>()->triggers.empty());
    // Activating the object again does not revive the trigger: the next enter leaves the log as it
    // was.
    trigger.GetObject().SetActive(true);
    trigger.ColliderEntered(a);
    EXPECT_EQ(log, "+a+b-a-b");
}

TEST_F(TriggerPairs, DestroyingAControllerEndsItsPairInEveryTrigger) {
    auto& first = Trigger("first");
    auto& second = Trigger("second");
    auto& a = Marked("a");
    first.ColliderEntered(a);
    second.ColliderEntered(a);
    // Drops the two "+a" entries, so the log afterwards holds just the exits, one for each
    // trigger.
    log.clear();
    world().DestroyImmediate(a.GetObject());
    EXPECT_EQ(log, "-a-a");
    EXPECT_TRUE(first.triggers.empty());
    EXPECT_TRUE(second.triggers.empty());
}

/*
 * Runs the sliding and unfolding panel effects and checks where the transform stands after a
 * number of frames. View displaces or folds the panel, runs the caller's action and animates back
 * to the rest pose; Hide animates away and then deactivates the object. The tests cover a paused
 * clock, a hide before the first view and a view that interrupts a hide.
 */
#include "framework/ui-effects/panel_effects.h"
#include "support/runtime_fixture.h"

using namespace MyFramework;

namespace {

class PanelEffects : public engine_test::RuntimeFixture {
protected:
    // Places the panel before the effect is added, so the given position is its rest pose.
    template <class Effect>
    Effect& Panel(glm::vec3 at = {100, 50, 0}) {
        auto& panel = world().CreateObject("Panel");
        panel.transform.SetPosition(at);
        return panel.AddComponent<Effect>();
    }
};

}  // namespace

TEST_F(PanelEffects, TheFirstViewJumpsOffRunsTheActionAndSlidesBack) {
    auto& effect = Panel<UIEffectWithChangePositionX>();
    float xWhenActionRan = 0;
    effect.View([&] { xWhenActionRan = effect.GetObject().transform.Position().x; });
    // The jump of 70 from x = 100 comes before the action, so the action sees 170 and the slide
    // starts after it.
    EXPECT_FLOAT_EQ(xWhenActionRan, 170.0f);
    Frames(8);  // 70 units at 800 a second: 0.0875 s
    EXPECT_FLOAT_EQ(effect.GetObject().transform.Position().x, 100.0f);
    EXPECT_FLOAT_EQ(effect.GetObject().transform.Position().y, 50.0f);
}

TEST_F(PanelEffects, PanelsStillMoveWhileTheGameIsPaused) {
    auto& effect = Panel<UIEffectWithChangePositionY>();
    effect.View();
    runtime.Time().SetTimeScale(0.0);
    Frames(8);
    EXPECT_FLOAT_EQ(effect.GetObject().transform.Position().y, 50.0f);
    effect.Hide();
    Frames(8);
    EXPECT_FALSE(effect.GetObject().ActiveSelf());
    EXPECT_FALSE(effect.objectIsActive);
}

TEST_F(PanelEffects, HideOfAHiddenPanelDoesNothingAndForceHideKeepsTheRestPose) {
    auto& effect = Panel<UIEffectWithChangePositionX>();
    // ForceHide comes before the first View here. The later View must still end at x = 100, not at
    // a displaced position.
    effect.ForceHide();
    EXPECT_FALSE(effect.GetObject().ActiveSelf());
    effect.Hide();
    EXPECT_FALSE(effect.GetObject().ActiveSelf());
    effect.View();
    Frames(10);
    EXPECT_FLOAT_EQ(effect.GetObject().transform.Position().x, 100.0f);
}

TEST_F(PanelEffects, ScaleVariantsUnfoldToOneWhateverTheScaleBefore) {
    auto& xy = Panel<UIEffectWithScaleXY>();
    xy.GetObject().transform.SetLocalScale({0.5f, 2.0f, 3.0f});
    xy.View();
    // View sets its own starting scale for x and y, whatever they were, and leaves z at 3; the end
    // is 1 and not the old 0.5 and 2.
    EXPECT_EQ(xy.GetObject().transform.LocalScale(), glm::vec3(0.0f, 0.1f, 3.0f));
    Frames(12);
    EXPECT_EQ(xy.GetObject().transform.LocalScale(), glm::vec3(1.0f, 1.0f, 3.0f));

    auto& yx = Panel<UIEffectWithScaleYX>();
    yx.View();
    Frames(3);  // y unfolds first
    // The second axis waits at 0.1 until the first has unfolded.
    EXPECT_FLOAT_EQ(yx.GetObject().transform.LocalScale().x, 0.1f);
    EXPECT_GT(yx.GetObject().transform.LocalScale().y, 0.5f);
}

TEST_F(PanelEffects, ViewDuringAHideAnimatesOutFromWhereThePanelIs) {
    auto& effect = Panel<UIEffectWithChangePositionX>();
    effect.View();
    Frames(10);
    effect.Hide();
    // Two frames leave the hide unfinished, between rest at 100 and the far end at 170.
    Frames(2);
    const float partWay = effect.GetObject().transform.Position().x;
    EXPECT_GT(partWay, 100.0f);
    EXPECT_LT(partWay, 170.0f);
    int ran = 0;
    effect.View([&] { ++ran; });
    // Twenty frames would let a hide that was still running deactivate the panel; it stays active
    // and returns to its rest position.
    Frames(20);
    EXPECT_EQ(ran, 1);
    EXPECT_TRUE(effect.GetObject().ActiveSelf());
    EXPECT_FLOAT_EQ(effect.GetObject().transform.Position().x, 100.0f);
}

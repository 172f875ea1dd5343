/*
 * Exercises the look of an ability button while it reloads. The tests write only the fill amount
 * of the disc and let frames run; the component derives from it whether the button is ready,
 * colours the icon, rim and fill, and swells the rim when readiness returns. A frame must pass
 * after each change of the fill before the colours are read.
 */
#include "ui/hud/reload_look.h"

#include "engine/scene/object.h"
#include "support/runtime_fixture.h"

namespace vantrel {
namespace {

/// An ability button as the pond builds it: the disc with its fill, rim and icon below it.
class ReloadLookTest : public engine_test::RuntimeFixture {
protected:
    ReloadLookTest() {
        engine::Object& button = world().CreateObject("Button");
        fill = &world().CreateObject("Fill", &button).AddComponent<engine::ui::Image>();
        ring = &world().CreateObject("Ring", &button).AddComponent<engine::ui::Image>();
        icon = &world().CreateObject("Icon", &button).AddComponent<engine::ui::Image>();
        look = &button.AddComponent<ReloadLook>();
        look->fill = engine::Ref<engine::ui::Image>(fill);
        look->icon = engine::Ref<engine::ui::Image>(icon);
        look->ring = engine::Ref<engine::ui::Image>(ring);
        look->bright = {0.4f, 0.8f, 0.9f, 1.0f};
        look->readyIcon = {0.0f, 0.1f, 0.2f, 1.0f};
        look->dimIcon = {1.0f, 1.0f, 1.0f, 0.4f};
        look->readyRing = {1.0f, 1.0f, 1.0f, 1.0f};
        look->dimRing = {0.4f, 0.8f, 0.9f, 0.4f};
        Frames(1);
    }

    float RingScale() const { return ring->GetObject().transform.LocalScale().x; }

    engine::ui::Image* fill = nullptr;
    engine::ui::Image* ring = nullptr;
    engine::ui::Image* icon = nullptr;
    ReloadLook* look = nullptr;
};

TEST_F(ReloadLookTest, WhileReloadingTheIconDimsUnderABrightSweepAndReadyShowsWhole) {
    // The fixture never sets a fill amount, so this relies on a new image being completely filled.
    EXPECT_TRUE(look->Ready()) << "a full fill is ready";
    EXPECT_EQ(icon->colour, look->readyIcon);
    EXPECT_EQ(fill->colour, look->bright);
    fill->fillAmount = 0.02f;  // just fired
    Frames(1);
    EXPECT_FALSE(look->Ready());
    EXPECT_EQ(icon->colour, look->dimIcon);
    EXPECT_EQ(ring->colour, look->dimRing);
    EXPECT_EQ(fill->colour, look->bright) << "the sweep itself stays bright";
    fill->fillAmount = 0.99f;
    Frames(1);
    EXPECT_EQ(icon->colour, look->dimIcon) << "not ready until the fill is whole";
    fill->fillAmount = 1.0f;
    Frames(1);
    EXPECT_TRUE(look->Ready());
    EXPECT_EQ(icon->colour, look->readyIcon);
    EXPECT_EQ(ring->colour, look->readyRing);
}

TEST_F(ReloadLookTest, TheRimSwellsOnceWhenItBecomesReadyAndSettlesBack) {
    // The button has been ready since the fixture's first frame, so no change from reloading to
    // ready has happened yet.
    Frames(30);
    EXPECT_FLOAT_EQ(RingScale(), 1.0f) << "no swell while it stays ready";
    fill->fillAmount = 0.5f;
    // These frames let the component see the button as not ready; without them the return to a
    // full fill would be no change and the rim would not swell.
    Frames(2);
    fill->fillAmount = 1.0f;
    float largest = 1.0f;
    for (int frame = 0; frame < 30; ++frame) {
        // The scale is sampled after each frame because the swell is brief. The exact peak can
        // fall between two frames, so 80 percent of the growth is enough below.
        Frames(1);
        largest = std::max(largest, RingScale());
    }
    EXPECT_GT(largest, 1.0f + ReloadLook::kPulseGrowth * 0.8f);
    EXPECT_NEAR(RingScale(), 1.0f, 1e-4f) << "back to its size once the swell is over";
}

}  // namespace
}  // namespace vantrel

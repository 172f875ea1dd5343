/*
 * Exercises the panel that announces messages queued in Statistic. Messages are added through
 * static calls, and the popup takes them one after another, raising the panel for each and hiding
 * it after the last.
 */
#include "ui/hud/statistic_popup.h"

#include "content/ui/widget_builders.h"
#include "creature/model/achievements.h"
#include "engine/scene/object.h"
#include "support/runtime_fixture.h"

namespace vantrel {
namespace {

class StatisticPopupTest : public engine_test::RuntimeFixture {
protected:
    StatisticPopupTest() {
        // The message queue is static, so leftovers of an earlier test would otherwise be
        // announced here.
        Statistic::ResetForTests();
        auto canvas = content::ScreenCanvas(world());
        auto panel = content::Panel(canvas, "NewLevel");
        content::Label(panel, "", "NewLevelText");
        world().CreateObject("Statistic").AddComponent<StatisticPopup>();
        Frames(1);
    }

    // The result is dereferenced even while the panel is hidden, so Find has to return inactive
    // objects too.
    engine::Object& Panel() { return *world().Find("NewLevel"); }
    std::string Shown() { return world().Find("NewLevelText")->GetComponent<engine::ui::Text>()->GetText(); }
    float Y() { return Panel().GetComponent<engine::ui::RectTransform>()->anchoredPosition.y; }
};

TEST_F(StatisticPopupTest, HiddenUntilAnAnnouncement) { EXPECT_FALSE(Panel().ActiveSelf()); }

TEST_F(StatisticPopupTest, EachAnnouncementRisesInTurnAndThePanelHidesAfterTheLast) {
    Statistic::AddMessage("first");
    Statistic::AddMessage("second");
    Frames(2);
    ASSERT_TRUE(Panel().ActiveSelf());
    EXPECT_EQ(Shown(), "first");
    const float low = Y();
    Frames(60);
    EXPECT_NEAR(Y() - low, 180.0f, 6.0f) << "it rises 180 canvas units a second";
    // Counting from the start, the second message must show by frame 302 and the panel be gone by
    // frame 602.
    Frames(4 * 60);
    EXPECT_EQ(Shown(), "second");
    Frames(5 * 60);
    EXPECT_FALSE(Panel().ActiveSelf());
    EXPECT_FALSE(Statistic::PopupState().enabled);
}

}  // namespace
}  // namespace vantrel

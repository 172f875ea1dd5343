/*
 * Checks how the scoreboard is shown, held and hidden as a room fills and empties, by running
 * engine frames between calls. On and Off are static, yet they act on the component the fixture
 * builds, and the outcome is spread over object scales, the room name's active flag and static
 * flags. Shown compares all of these on each call, so a test only has to pass time and ask.
 */
#include "multiplayer/match/rating_show.h"

#include <gtest/gtest.h>

#include "framework/text/shipped_tables.h"
#include "framework/text/xml_io.h"

#include "creature/combat/specifications.h"
#include "creature/model/achievements.h"
#include "engine/runtime/runtime.h"
#include "engine/scene/object.h"
#include "engine/scene/world.h"
#include "engine/time/clock.h"
#include "framework/text/localization.h"

namespace vantrel::multiplayer {
namespace {

class BoardShowing : public ::testing::Test {
protected:
    void SetUp() override {
        runtime.Time().SetFrameCap(kFrames);
        MyFramework::XmlIO::SetTablesDirectory(ShippedTablesDirectory());
        MyFramework::XmlIO::SetLanguageSource([] { return std::string("en"); });
        MyFramework::XmlIO::ResetLanguage();
        auto& holder = world().CreateObject("Hud");
        show = &holder.AddComponent<SetupRaiting>();
        board = &world().CreateObject("Board", &holder);
        name = &world().CreateObject("RoomName", &holder);
        own = &world().CreateObject("OwnPlace", &holder);
        show->ratingScale = board->SelfRef();
        show->nameRoom = name->SelfRef();
        show->activeObjects = {own->SelfRef()};
        // The notices are static and outlive a fixture, so one left by an earlier test would be
        // counted here.
        Statistic::str.clear();
    }
    void TearDown() override {
        world().DestroyAll();
        MyFramework::XmlIO::SetLanguageSource(nullptr);
    }

    engine::World& world() { return runtime.GetWorld(); }
    // Time is counted in frames at the cap of 60: 9.8 seconds are 588 frames and the 0.4 after
    // them 24, which puts the first test's checks on either side of the ten-second wait.
    void Seconds(double seconds) {
        for (int i = 0; i < int(seconds * kFrames); ++i) runtime.RunFrame();
    }
    // The board's scale decides the answer; the flags that must agree with it record a failure if
    // they do not, and the answer is returned all the same.
    bool Shown() const {
        const bool shown = board->transform.LocalScale().x == 1.0f;
        EXPECT_EQ(shown, SetupRaiting::onBool);
        EXPECT_EQ(shown, Specifications::scoreboardShown) << "the award pop-up follows the board";
        EXPECT_EQ(shown, !name->ActiveSelf()) << "the room's name stands in for a hidden board";
        EXPECT_EQ(own->transform.LocalScale().x, shown ? 1.0f : 0.0f);
        return shown;
    }

    static constexpr double kFrames = 60.0;
    engine::ManualClock clock;
    engine::Runtime runtime{clock};
    SetupRaiting* show = nullptr;
    engine::Object* board = nullptr;
    engine::Object* name = nullptr;
    engine::Object* own = nullptr;
};

TEST_F(BoardShowing, AnEmptiedRoomKeepsTheBoardTenSecondsThenHidesItWithANotice) {
    SetupRaiting::On();
    EXPECT_TRUE(Shown());
    SetupRaiting::Off();
    EXPECT_TRUE(Shown());
    Seconds(9.8);
    EXPECT_TRUE(Shown());
    EXPECT_TRUE(Statistic::str.empty());
    Seconds(0.4);
    EXPECT_FALSE(Shown());
    EXPECT_FLOAT_EQ(board->transform.LocalScale().x, 0.01f);
    ASSERT_EQ(Statistic::str.size(), 1u);
    EXPECT_EQ(Statistic::str[0], MyFramework::LocalizedText(SetupRaiting::kEmptyRoomKey));
}

TEST_F(BoardShowing, APlayerJoiningWithinTheWaitCancelsTheHideAndTheNotice) {
    SetupRaiting::Off();
    Seconds(6);
    SetupRaiting::On();
    EXPECT_FALSE(show->HidePending());
    Seconds(12);
    EXPECT_TRUE(Shown());
    EXPECT_TRUE(Statistic::str.empty());

    // A second emptying starts the wait afresh.
    SetupRaiting::Off();
    Seconds(6);
    // The board still stands twelve seconds after the first Off, because this one is only six
    // seconds old by then; 4.5 more make 10.5 and pass the wait.
    SetupRaiting::Off();
    Seconds(6);
    EXPECT_TRUE(Shown());
    Seconds(4.5);
    EXPECT_FALSE(Shown());
}

}  // namespace
}  // namespace vantrel::multiplayer

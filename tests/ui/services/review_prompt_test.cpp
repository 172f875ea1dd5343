// The review question: asked once, for a creature of level 3 to 6; done without a prompt above
// level 6; left for next time below level 3. The review goes through the service's sheet.
#include "ui/services/review_prompt.h"

#include "storage/prefs/player_prefs.h"
#include "storage/saves/creature_store.h"
#include "ui/services/service_fixture.h"

#include <gtest/gtest.h>

namespace vantrel {
namespace {

constexpr std::int32_t kPlanet = 7;

class ReviewQuestion : public services_test::ServiceScene {
protected:
    ReviewQuestion() {
        AppRating::SetService(service);
        MyFramework::ScreenTemplates::Register(std::string(AppRating::kSheetTemplate), [](engine::World& w) -> engine::Object& {
            return w.CreateObject(std::string(AppRating::kSheetTemplate));
        });
        SavesManager::SetTypeGame(SavesManager::SingleGameSave);
        SavesManager::SetPlanet0101(kPlanet);
    }
    ~ReviewQuestion() override { AppRating::SetService(nullptr); }

    /// The scene's prompt: a holder with the rating component and its hidden panel.
    AppRating& Open(int level) {
        SavesManager::SetLevel(level, kPlanet);
        engine::Object& holder = world().CreateObject("ReviewPrompt");
        engine::Object& panel = world().CreateObject("Review", &holder);
        panel.SetActive(false);
        auto& rating = holder.AddComponent<AppRating>();
        rating.obj = panel.SelfRef();
        Frames(1);
        return rating;
    }
    static bool Asked() { return MyFramework::MyPlayerPrefs::GetBool(AppRating::kReviewKey, false); }
    bool PromptShown() {
        engine::Object* prompt = world().Find("ReviewPrompt/Review").TryGet();
        return prompt && prompt->ActiveSelf();
    }

    std::shared_ptr<platform::LocalReviewService> service = std::make_shared<platform::LocalReviewService>();
};

TEST_F(ReviewQuestion, LevelTwoLeavesItForNextTime) {
    Open(2);
    Frames(10);
    EXPECT_FALSE(Asked());
    EXPECT_FALSE(PromptShown());
}

TEST_F(ReviewQuestion, AboveLevelSixItIsDoneWithoutAPrompt) {
    Open(7);
    Frames(10);
    EXPECT_TRUE(Asked());
    EXPECT_FALSE(PromptShown());
}

TEST_F(ReviewQuestion, AtLevelThreeThePromptLeadsToTheSheetOnce) {
    AppRating& rating = Open(3);
    EXPECT_TRUE(Asked()) << "marked before the service answers";
    ASSERT_TRUE(FramesUntil([this] { return PromptShown(); }));
    rating.Cool();
    EXPECT_FALSE(PromptShown());
    EXPECT_TRUE(service->SheetShown());
    EXPECT_EQ(Count(AppRating::kSheetTemplate), 1);
    service->Answer(5);
    EXPECT_EQ(service->LastStars(), 5);
    rating.RateAndReview();  // the flow is spent: nothing comes up again
    EXPECT_FALSE(service->SheetShown());

    // The next scene asks no more, whatever the level.
    Open(4);
    Frames(10);
    EXPECT_EQ(Count(AppRating::kSheetTemplate), 1);
}

TEST_F(ReviewQuestion, NotNowHidesThePromptAndAsksNoMore) {
    AppRating& rating = Open(5);
    ASSERT_TRUE(FramesUntil([this] { return PromptShown(); }));
    rating.Boolshit();
    EXPECT_FALSE(PromptShown());
    EXPECT_FALSE(service->SheetShown());
    EXPECT_TRUE(Asked());
}

}  // namespace
}  // namespace vantrel

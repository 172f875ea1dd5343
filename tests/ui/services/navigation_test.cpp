// The end-of-match offer and the scene navigation: the bonus table, the offer that is skipped
// when there is little to offer, leaving the match once an offer however often the video is
// tried, the moderator's bonus on a failed video, and the way to the editor from the planet.
#include "ui/services/navigation.h"

#include "engine/runtime/runtime.h"
#include "engine/scene/world.h"
#include "engine/time/clock.h"
#include "framework/ads/ads_manager.h"
#include "framework/ads/mediation_ads_view.h"
#include "framework/core/my_corutine.h"
#include "framework/core/my_frameworks_manager.h"
#include "framework/scenes/scenes.h"
#include "framework/ui-effects/message_box.h"
#include "platform/services/local_ads_service.h"
#include "storage/scratch_store.h"
#include "support/bare_message_box.h"
#include "ui/services/consent_dialog.h"
#include "world/spawn/respaun.h"

#include <chrono>
#include <memory>
#include <optional>
#include <thread>
#include <vector>

namespace vantrel {
namespace {

TEST(OfferBonus, HalfTheDnaEarnedRoundedToEvenAndAtLeastFive) {
    const std::pair<int, int> table[] = {{5, 5}, {9, 5}, {10, 5}, {11, 6}, {12, 6}, {13, 6}, {15, 8}, {0, 0}, {-6, -3}};
    for (const auto& [earned, bonus] : table) EXPECT_EQ(Adv::Bonus(earned), bonus) << earned;
}

class Offer : public storage_test::ScratchStore {
protected:
    void SetUp() override {
        ScratchStore::SetUp();
        runtime.Time().SetFrameCap(60.0);  // each frame moves the manual clock on by 1/60 s
        test_support::RegisterBareMessageBoxes();
        world()
            .CreateObject("MyFrameworksManager")
            .AddComponent<MyFramework::MyFrameworksManager>();  // the dispatcher's clock, as every game scene has it
        // An ads service whose start-up never completes: every video request fails.
        platform::LocalAdsSettings ads;
        ads.startUpMs = 1'000'000'000;
        ads.clock = [] { return int64_t(0); };
        MyFramework::MediationAdsView::ResetForTests();
        MyFramework::MediationAdsView::SetService(std::make_shared<platform::LocalAdsService>(ads));
        MyFramework::AdsManager::init = false;
        MyGDPR::SetStatus(true);  // consent answered: videos start at once
        engine::Object& panel = world().CreateObject("Adv");
        panel.SetActive(false);
        offer = &panel.AddComponent<Adv>();
        Adv::leaveMatch = [this](bool toLobby) { left.push_back(toLobby); };
        Adv::localModerator = false;
    }
    void TearDown() override {
        Adv::leaveMatch = {};
        MyFramework::MediationAdsView::ResetForTests();
        ScratchStore::TearDown();
    }
    engine::World& world() { return runtime.GetWorld(); }
    void Counted(int start, int now) {
        Adv::startdnk = start;
        Adv::nowdnk = now;
    }
    /// Runs frames until the video's request (300 ms after the watch button, on the dispatcher's
    /// own clock) has been answered: the failure box shows or the offer closed.
    void Wait() {
        for (int i = 0; i < 2000 && !MyFramework::ScreenMessage::obj && offer->Open(); ++i) {
            runtime.RunFrame();
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
    }

    engine::ManualClock clock;
    engine::Runtime runtime{clock};
    Adv* offer = nullptr;
    std::vector<bool> left;
    int finals = 0;
};

TEST_F(Offer, LittleEarnedOrNoStartSkipsTheOfferAndEndsItAtOnce) {
    for (auto [start, now] : {std::pair{10, 14}, std::pair{0, 40}}) {
        Counted(start, now);
        offer->Init([this] { ++finals; });
        EXPECT_FALSE(offer->Open());
        EXPECT_FALSE(offer->GetObject().ActiveSelf());
        EXPECT_EQ(Adv::startdnk, now) << "the DNA counted is never offered again";
    }
    EXPECT_EQ(finals, 2);
}

TEST_F(Offer, RetryingTheVideoLeavesTheMatchOnceAndTheFinalActionRunsOnce) {
    Counted(10, 30);
    offer->Init([this] { ++finals; });
    ASSERT_TRUE(offer->Open());
    offer->View();
    Wait();
    EXPECT_TRUE(offer->Open()) << "a failed video keeps the offer";
    ASSERT_TRUE(MyFramework::ScreenMessage::obj) << "the failure box";
    world().DestroyImmediate(*MyFramework::ScreenMessage::obj);
    offer->View();
    Wait();
    EXPECT_EQ(left, (std::vector<bool>{true})) << "left once, towards the lobby";
    offer->Hide();
    EXPECT_EQ(finals, 1);
    EXPECT_EQ(Adv::startdnk, 30);
}

TEST_F(Offer, AModeratorsFailedVideoPaysTheBonusAndTheEditorPathOpensNoLobby) {
    Adv::localModerator = true;
    Counted(10, 30);
    offer->Init([this] { ++finals; }, false);
    offer->View();
    Wait();
    EXPECT_FALSE(offer->Open()) << "booked as if watched, then closed";
    EXPECT_EQ(finals, 1);
    EXPECT_EQ(left, (std::vector<bool>{false}));
    EXPECT_FALSE(MyFramework::ScreenMessage::obj);
}

TEST_F(Offer, LeavingThePlanetForTheEditorStopsItsReloadBeforeTheLoad) {
    Respaun::sceneOff = false;
    auto& navigation = world().CreateObject("Navigation").AddComponent<Bddg>();
    std::optional<bool> offWhenBuilt;
    runtime.RegisterScene(int(MyFramework::Scene::Redactor), "Redactor",
                          [&offWhenBuilt](engine::World&) { offWhenBuilt = Respaun::sceneOff; });
    navigation.ToRedFromGame();
    for (int i = 0; i < 600 && !offWhenBuilt; ++i) runtime.RunFrame();
    ASSERT_TRUE(offWhenBuilt) << "the editor loads";
    EXPECT_TRUE(*offWhenBuilt) << "the single game stopped reloading itself before the load";
    MyFramework::Scenes::Reset();
}

}  // namespace
}  // namespace vantrel

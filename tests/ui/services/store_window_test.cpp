// The store's free entry: its waiting times, the message while waiting, one video request per
// tap, the grant that closes the window, and the once-a-run analytics events.
#include "ui/services/store_window.h"

#include "framework/ads/ads_manager.h"
#include "framework/ads/mediation_ads_view.h"
#include "framework/core/my_time.h"
#include "framework/ui-effects/message_box.h"
#include "platform/services/analytics.h"
#include "ui/services/consent_dialog.h"
#include "ui/services/service_fixture.h"

#include <gtest/gtest.h>

#include <mutex>
#include <thread>

namespace vantrel {
namespace {

using std::chrono::minutes;
using std::chrono::seconds;

// The wait is five minutes less the whole minutes gone, so a begun minute still counts as left.
// The next look comes after the seconds left, at most 60, plus 2. It is compared just while
// minutes remain; the last two rows test the minutes alone.
TEST(StoreWaitingTime, MinutesLeftAndTheNextLook) {
    struct Case {
        seconds sinceGrant;
        std::int64_t minutesLeft;
        double recheck;
    };
    const Case cases[] = {
        {seconds(0), 5, 62.0},
        {minutes(2), 3, 62.0},
        {minutes(4) + seconds(30), 1, 32.0},  // 30 s left, and 2 more
        {minutes(4) + seconds(59), 1, 3.0},
        {minutes(5), 0, 2.0},
        {minutes(65), -60, 0.0},
    };
    for (const Case& c : cases) {
        // Both numbers describe the same span, in whole minutes and in seconds. For 4 min 30 s
        // they are 4 and 270: 5 - 4 leaves 1 minute, and 300 - 270 + 2 gives a look in 32 s.
        const StoreItem::Elapsed elapsed{std::chrono::duration_cast<minutes>(c.sinceGrant).count(), c.sinceGrant.count()};
        EXPECT_EQ(StoreItem::MinutesLeft(elapsed), c.minutesLeft) << c.sinceGrant.count();
        if (c.minutesLeft > 0) {
            EXPECT_EQ(StoreItem::RecheckSeconds(elapsed), c.recheck) << c.sinceGrant.count();
        }
    }
}

TEST(StoreAnalytics, EachRunSendsTheFirstGameOfAKindOnce) {
    std::vector<std::string> events;
    platform::analytics::SetEventReceiver([&](std::string_view event) { events.emplace_back(event); });
    StoreDNA::LogPlayInSingleGame();
    StoreDNA::LogPlayInSingleGame();
    StoreDNA::LogPlayInOnline();
    StoreDNA::LogPlayInOnline();
    // A single game after an online one must stay silent too, so each kind needs its own memory;
    // remembering just the last kind sent would add a third event.
    StoreDNA::LogPlayInSingleGame();
    // The receiver refers to the local list, so it is removed before that list goes away.
    platform::analytics::SetEventReceiver({});
    EXPECT_EQ(events, (std::vector<std::string>{"PlaySingle", "PlayOnline"}));
}

/// An ads service whose answers the test gives, from a worker thread as a phone's would.
class CountingService : public platform::AdsMediationService {
public:
    // The callbacks handed over by Subscribe. They are empty until then, so the service has to be
    // started before a test sends an event through them.
    platform::AdsEvents events;
    // Counts requests that reached the service; atomic, so the count holds whichever thread asks.
    std::atomic<int> shows{0};
    void SetConsent(bool) override {}
    void SetPauseGameDuringAds(bool) override {}
    void Subscribe(platform::AdsEvents e) override { events = std::move(e); }
    void Init(std::string_view) override {}
    // A video is always on offer, so a count that stays at 0 means the store held the request
    // back.
    bool IsRewardedVideoAvailable() override { return true; }
    void SetApplicationPaused(bool) override {}
    void ShowRewardedVideo() override { ++shows; }
    // The join means the callback has returned before the test goes on. Whatever it passes to the
    // main thread still needs frames, hence the FramesUntil calls after it.
    void FromWorker(const std::function<void()>& event) { std::thread(event).join(); }
};

/// The local clock on the test's clock: a fixed date, moved on with the frames.
class WallOnTestClock : public MyFramework::TimeSource {
public:
    explicit WallOnTestClock(engine::ManualClock& c) : clock(c) {}
    std::chrono::nanoseconds Monotonic() const override { return std::chrono::nanoseconds(clock.Now()); }
    std::chrono::system_clock::time_point WallClock() const override {
        // The date and the steady time advance together, so a wait in a test is exact. The cast is
        // needed where the system clock's tick is coarser than a nanosecond.
        return kStart + std::chrono::duration_cast<std::chrono::system_clock::duration>(Monotonic());
    }
    float GameTime() const override { return 0.0f; }

private:
    // A fixed start keeps the results independent of the day the test runs.
    static constexpr std::chrono::system_clock::time_point kStart{std::chrono::seconds(1'800'000'000)};
    engine::ManualClock& clock;
};

/// A store window as the template makes it: the window, its list and an inactive free entry.
class StoreWindow : public services_test::ServiceScene {
protected:
    StoreWindow() {
        MyFramework::ScreenTemplates::Register(std::string(StoreDNA::kTemplate), [](engine::World& w) -> engine::Object& {
            engine::Object& window = w.CreateObject(std::string(StoreDNA::kTemplate));
            window.AddComponent<engine::ui::RectTransform>();
            auto& store = window.AddComponent<StoreDNA>();
            engine::Object& list = w.CreateObject("List", &window);
            list.AddComponent<engine::ui::RectTransform>();
            store.scrollView = engine::Ref<MyFramework::ScrollViewLayout>(list.AddComponent<MyFramework::ScrollViewLayout>());
            engine::Object& entry = w.CreateObject("FreeItemTemplate", &list);
            entry.AddComponent<engine::ui::RectTransform>();
            auto& item = entry.AddComponent<StoreItem>();
            engine::Object& price = w.CreateObject("PriceNew", &entry);
            item.textPriceNew = engine::Ref<engine::ui::Text>(price.AddComponent<engine::ui::Text>());
            engine::Object& wait = w.CreateObject("Wait", &entry);
            item.wait = wait.SelfRef();
            // The template stays inactive, as it is a pattern for the entry and not an entry
            // itself. Tests look at the object named FreeItem, which the window provides once it
            // is open.
            entry.SetActive(false);
            store.freeItemTemplate = entry.SelfRef();
            return window;
        });
        // Both the waiting notice and the failure notice use this box, so it needs its text and
        // both button labels even when one button is shown.
        MyFramework::ScreenTemplates::Register("ScreenMessage", [](engine::World& w) -> engine::Object& {
            engine::Object& box = w.CreateObject("ScreenMessage");
            auto& message = box.AddComponent<MyFramework::ScreenMessage>();
            message.text = engine::Ref<engine::ui::Text>(w.CreateObject("Text", &box).AddComponent<engine::ui::Text>());
            message.butt1 = engine::Ref<engine::ui::Text>(w.CreateObject("B1", &box).AddComponent<engine::ui::Text>());
            message.butt2 = engine::Ref<engine::ui::Text>(w.CreateObject("B2", &box).AddComponent<engine::ui::Text>());
            return box;
        });
        // The order matters: drop the previous test's state, put in the counting service, clear
        // the started flag, then start. Starting earlier would leave this service without its
        // callbacks.
        MyFramework::MediationAdsView::ResetForTests();
        MyFramework::MediationAdsView::SetService(ads);
        MyFramework::AdsManager::init = false;
        MyFramework::AdsManager::HideBunner();  // starts the service
        // Reports the start-up as complete. Until that happens video requests fail, and no test
        // here would reach the service.
        ads->FromWorker(ads->events.initializationCompleted);
        MyGDPR::SetStatus(true);  // consent answered: videos start at once
        // The run starts now on the test's local clock.
        MyFramework::MyTime::SetSource(std::make_shared<WallOnTestClock>(clock));
        Frames(1);
        // Taken after the clock is swapped, so that the last grant and the later readings are on
        // the same time line. It also makes every test begin with the full five minutes to wait.
        MyFramework::MyFrameworksManager::lastFreeGoldTime = MyFramework::MyTime::GetNow();
    }
    ~StoreWindow() override { MyFramework::MediationAdsView::ResetForTests(); }

    // Null when no window is open; the tests use this to see that a grant has closed it.
    StoreDNA* Store() {
        engine::Object* window = world().Find(StoreDNA::kTemplate).TryGet();
        return window ? window->GetComponent<StoreDNA>().TryGet() : nullptr;
    }
    StoreItem* Entry() {
        engine::Object* entry = world().Find("Store/List/FreeItem").TryGet();
        return entry ? entry->GetComponent<StoreItem>().TryGet() : nullptr;
    }
    /// Lets `span` pass on the test's clock, and shows a frame.
    void Wait(std::chrono::nanoseconds span) {
        // The whole span passes in one step, followed by a single frame, so an entry whose look
        // falls within it is refreshed once, from the time then reached.
        clock.Advance(span.count());
        Frames(1);
    }
    /// The last grant was that long ago.
    static void LastGrantAgo(std::chrono::nanoseconds span) {
        // Moves the grant back instead of the clock forward, so an entry that is already open does
        // not come any closer to its next look.
        MyFramework::MyFrameworksManager::lastFreeGoldTime = MyFramework::MyTime::GetNow() -
                                                             std::chrono::duration_cast<std::chrono::system_clock::duration>(
                                                                 span);
    }

    std::shared_ptr<CountingService> ads = std::make_shared<CountingService>();
};

TEST_F(StoreWindow, RightAfterTheStartTheEntryWaitsAndSaysSoWithOneButton) {
    StoreDNA::View(false);
    Frames(2);
    StoreItem* entry = Entry();
    ASSERT_NE(entry, nullptr);
    EXPECT_EQ(entry->textPriceNew->GetText(), "Wait 5 min");
    EXPECT_TRUE(entry->wait->ActiveSelf());
    // A tap during the wait must lead to the message and leave the service alone.
    entry->BuyItem();
    Frames(2);
    EXPECT_EQ(ads->shows, 0) << "no video while waiting";
    auto* box = MyFramework::ScreenMessage::obj.TryGet();
    ASSERT_NE(box, nullptr);
    auto message = box->GetComponent<MyFramework::ScreenMessage>();
    EXPECT_EQ(message->text->GetText(), "Free DNA will be ready again in 5 min");
    EXPECT_EQ(message->butt1->GetText(), "Back");
    EXPECT_EQ(message->buttonCount, 1);
}

TEST_F(StoreWindow, TheEntryLooksAgainAndFreesItselfWhenTheTimeIsUp) {
    StoreDNA::View(false);
    Frames(2);
    // The looks fall at 62 s and 124 s, showing 4 and 3 minutes. The jump to 270 s shows 1 minute
    // and sets the next look 32 s later, at 302 s. At 301 s the entry therefore still waits
    // although the five minutes are over, and at 302 s it is free.
    Wait(seconds(61));
    EXPECT_EQ(Entry()->textPriceNew->GetText(), "Wait 5 min") << "not looked again yet";
    Wait(seconds(1));
    EXPECT_EQ(Entry()->textPriceNew->GetText(), "Wait 4 min") << "looked again after 62 s";
    Wait(seconds(62));
    EXPECT_EQ(Entry()->textPriceNew->GetText(), "Wait 3 min");
    Wait(seconds(146));
    EXPECT_EQ(Entry()->textPriceNew->GetText(), "Wait 1 min") << "4 min 30 s after the start";
    Wait(seconds(31));
    EXPECT_TRUE(Entry()->wait->ActiveSelf()) << "30 s left: the next look comes 2 s after them ";
    Wait(seconds(1));
    EXPECT_FALSE(Entry()->wait->ActiveSelf());
    EXPECT_FALSE(Entry()->wait->ActiveSelf());
    EXPECT_FALSE(Entry()->textPriceNew->Enabled());
}

TEST_F(StoreWindow, ASecondTapWhileTheVideoIsAskedForAsksForNothing) {
    // Long past the five minutes, so the entry is free as soon as the window opens.
    LastGrantAgo(minutes(65));
    StoreDNA::View(false);
    Frames(2);
    Entry()->BuyItem();
    // Comes before any frame or answer, so the first tap must mark the video as pending at once
    // for this one to be ignored.
    Entry()->BuyItem();
    Frames(2);
    EXPECT_EQ(ads->shows, 1);
    EXPECT_TRUE(Store()->VideoPending());

    std::vector<std::string> events;
    // Guards the list because the reward is reported from a worker thread and the event may be
    // sent from there.
    std::mutex lock;
    platform::analytics::SetEventReceiver([&](std::string_view event) {
        std::lock_guard guard(lock);
        events.emplace_back(event);
    });
    // Read before the reward, as a lower bound: the grant has to be booked at this time or later,
    // not left at 65 minutes ago.
    const auto before = MyFramework::MyTime::GetNow();
    ads->FromWorker(ads->events.rewardEarned);
    ASSERT_TRUE(FramesUntil([this] { return Store() == nullptr; })) << "a grant closes the window";
    EXPECT_GE(MyFramework::MyFrameworksManager::lastFreeGoldTime, before);

    // The next opening waits again, and another watched video is another event.
    StoreDNA::View(false);
    Frames(2);
    // The grant restarted the wait, so the new window shows the full time again.
    EXPECT_EQ(Entry()->textPriceNew->GetText(), "Wait 5 min");
    // No frame runs between this and the tap, so the label still says to wait. The tap must work
    // out the time afresh instead of relying on what the entry shows.
    LastGrantAgo(minutes(6));
    Entry()->BuyItem();
    Frames(1);
    ads->FromWorker(ads->events.rewardEarned);
    ASSERT_TRUE(FramesUntil([this] { return Store() == nullptr; }));
    platform::analytics::SetEventReceiver({});
    // Two rewards give two events, unlike the first-game events, which are sent once a run.
    EXPECT_EQ(events, (std::vector<std::string>{"AdsRewardReceived", "AdsRewardReceived"}));
}

TEST_F(StoreWindow, AFailedVideoKeepsTheWindowAndTheWaitingTime) {
    LastGrantAgo(minutes(65));
    // Kept to show that a video without a reward leaves the time of the last grant untouched;
    // otherwise the player would wait five minutes for nothing.
    const auto lastGrant = MyFramework::MyFrameworksManager::lastFreeGoldTime;
    StoreDNA::View(false);
    Frames(2);
    Entry()->BuyItem();
    Frames(1);
    // Closing without an earlier reward event counts as a failure: the message appears, the window
    // stays and the pending mark is lifted.
    ads->FromWorker(ads->events.rewardedVideoClosed);  // closed before the reward
    ASSERT_TRUE(FramesUntil([] { return MyFramework::ScreenMessage::obj.TryGet() != nullptr; }));
    auto message = MyFramework::ScreenMessage::obj->GetComponent<MyFramework::ScreenMessage>();
    EXPECT_EQ(message->text->GetText(), "Something went wrong");
    ASSERT_NE(Store(), nullptr);
    EXPECT_FALSE(Store()->VideoPending()) << "the player may try again";
    EXPECT_EQ(MyFramework::MyFrameworksManager::lastFreeGoldTime, lastGrant);
    // The retry has to reach the service again, which brings the count to 2. It works at once
    // because neither the pending mark nor a new wait stands in its way.
    Entry()->BuyItem();
    Frames(1);
    EXPECT_EQ(ads->shows, 2);
}

}  // namespace
}  // namespace vantrel

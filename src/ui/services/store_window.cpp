/*
 * Runs the store window and its one free entry, which trades a rewarded video for DNA and then
 * makes the player wait. View creates the window, ViewP fills its list, and a press on the entry
 * goes from BuyItem to FreeDNA, whose success callback books the grant and closes the window. The
 * window and the entry share lastFreeGoldTime: Credit writes it, and the countdown and BuyItem
 * both measure the wait from it. Play events for analytics are sent from here too.
 */
#include "ui/services/store_window.h"

#include <array>
#include <chrono>
#include <exception>

#include "editor/panels/part_panel_controller.h"
#include "engine/scene/object.h"
#include "engine/scene/world.h"
#include "framework/ads/ads_manager.h"
#include "framework/ads/placements.h"
#include "framework/core/game_constants.h"
#include "framework/core/my_debug.h"
#include "framework/core/my_frameworks_manager.h"
#include "framework/core/my_time.h"
#include "framework/scenes/scenes.h"
#include "framework/text/string_loader.h"
#include "framework/text/xml_io.h"
#include "framework/ui-effects/message_box.h"
#include "framework/ui-effects/screen_templates.h"
#include "platform/log/log_sink.h"
#include "platform/services/analytics.h"
#include "ui/services/consented_video.h"

namespace vantrel {
namespace {

std::string Table(std::string_view key) { return MyFramework::XmlIO::ReadString("texts", key, "text"); }

// The table text is the pattern and the number its single argument.
std::string Formatted(std::string_view key, std::int64_t number) {
    const std::array<std::string, 1> arguments{std::to_string(number)};
    return MyFramework::StringLoader::Format(Table(key), arguments);
}

}  // namespace

// ---- The window

void StoreDNA::View(bool full) {
    // Hide brings a banner back when the window closes in the single game or in multiplayer.
    MyFramework::AdsManager::HideBunner();
    engine::Object* window = MyFramework::ScreenTemplates::Instantiate(kTemplate);
    StoreDNA* store = window ? window->GetComponent<StoreDNA>().TryGet() : nullptr;
    if (!store) {
        platform::LogError("store", "no store window to show");
        return;
    }
    store->ViewP(full);
}

void StoreDNA::ViewP(bool fullWindow) {
    MyFramework::GameConstants::PlayPressButtonSound();
    if (MyFramework::ScrollViewLayout* list = scrollView.TryGet()) {
        // Cleared first, so that a repeated call does not list the free entry twice.
        list->RemoveAll(true);
        if (engine::Object* entry = freeItemTemplate.TryGet()) {
            engine::Object& item = engine::Instantiate(*entry, entry->Parent());
            item.SetName(std::string(kFreeItemName));
            // The entry reaches FreeDNA through this reference; without it, a press after the wait
            // would do nothing but play the sound.
            if (auto free = item.GetComponent<StoreItem>()) free->store = engine::Ref<StoreDNA>(this);
            item.SetActive(true);
            list->Add(item.GetComponent<engine::ui::RectTransform>());
            list->Apply();
        }
    }
    full = fullWindow;
    GetObject().SetActive(true);
}

void StoreDNA::Hide() {
    // An exception from any step, the scene query included, is logged here and does not reach the
    // button's caller.
    try {
        const MyFramework::Scene scene = MyFramework::Scenes::SceneNow();
        if (scene == MyFramework::Scene::SingleGame)
            MyFramework::AdsManager::ShowBunner(MyFramework::Placements::BannerInSinglePlayer);
        if (scene == MyFramework::Scene::Multiplayer)
            MyFramework::AdsManager::ShowBunner(MyFramework::Placements::BannerInMultiplayer);
        MyFramework::GameConstants::PlayPressButtonSound();
        engine::Destroy(GetObject());
    } catch (const std::exception& e) {
        MyFramework::MyDebug::Log(e);
    }
}

void StoreDNA::FreeDNA() {
    if (videoPending) return;  // one request per video
    // Stays set while the video is under way, so further presses return at once; Granted and
    // Failed clear it.
    videoPending = true;
    const engine::Ref<StoreDNA> self(this);
    ConsentedVideo::ShowRewardedVideo(
        MyFramework::Placements::FreePoints,
        [self] {
            // The window may have gone while the video played: the grant counts all the same.
            Credit();
            if (StoreDNA* store = self.TryGet()) store->Granted();
        },
        [self] {
            if (StoreDNA* store = self.TryGet()) store->Failed();
        });
}

void StoreDNA::Credit() {
    // The amount is the same timeReload that OnStart writes on the entry, so the label and the
    // grant agree.
    if (editor::CubeC::cubeC) editor::CubeC::CHangePosition0(StoreItem::timeReload, 0);
    // Restarts the wait. The time lives outside the window, so closing and reopening the store
    // does not shorten it.
    MyFramework::MyFrameworksManager::lastFreeGoldTime = MyFramework::MyTime::GetNow();
}

void StoreDNA::Granted() {
    videoPending = false;
    Hide();
}

void StoreDNA::Failed() {
    // Cleared while the window stays open, so the player can ask for another video.
    videoPending = false;
    MyFramework::ScreenMessage::MessageWithPause("Что-то пошло не так", "Хорошо", {});
}

void StoreDNA::LogEvent(std::string_view message) {
    // Analytics must not disturb play, so an exception ends here as two log lines.
    try {
        platform::analytics::LogEvent(message);
    } catch (const std::exception& e) {
        MyFramework::MyDebug::Log("LogEvent error", MyFramework::MyDebug::LogViewType::Full);
        MyFramework::MyDebug::Log(e);
    }
}

void StoreDNA::LogPlayInSingleGame() {
    if (logPlayInSingleGame) return;
    // Set before sending, so an event whose sending fails is not tried again while the flag stays
    // set.
    logPlayInSingleGame = true;
    LogEvent(PlaySingle);
}

void StoreDNA::LogPlayInOnline() {
    if (logPlayInOnline) return;
    logPlayInOnline = true;
    LogEvent(PlayOnline);
}

// ---- The free entry

StoreItem::Elapsed StoreItem::SinceLastGrant() {
    // Both casts cut off the fraction, so 119.5 seconds count as 1 minute and 119 seconds.
    const auto span = MyFramework::MyTime::GetNow() - MyFramework::MyFrameworksManager::lastFreeGoldTime;
    return {std::chrono::duration_cast<std::chrono::minutes>(span).count(),
            std::chrono::duration_cast<std::chrono::seconds>(span).count()};
}

// Elapsed minutes are whole, so the result rounds up: if timeWait were 10, 9:59 would still leave
// 1 and 10:00 would give 0.
std::int64_t StoreItem::MinutesLeft(const Elapsed& elapsed) { return timeWait - elapsed.minutes; }

double StoreItem::RecheckSeconds(const Elapsed& elapsed) {
    // Time to sleep until the next look at the clock. If timeWait were 10, 570 elapsed seconds
    // leave 30 and give a sleep of 32; with 300 left it is 62. The 2 extra seconds carry the
    // wake-up past the minute or the end. Countdown calls this only while minutes are left, so at
    // least 1 second remains and the sleep is never under 3.
    const std::int64_t secondsLeft = std::int64_t{timeWait} * 60 - elapsed.seconds;
    return secondsLeft > 60 ? 62.0 : static_cast<double>(secondsLeft + 2);
}

void StoreItem::OnStart() {
    if (engine::ui::Text* price = textPriceMain.TryGet()) price->SetText(Table("Бесплатно"));
    if (engine::ui::Text* amount = textItem.TryGet()) amount->SetText(std::to_string(timeReload));
    if (engine::ui::Image* discount = discontPrice.TryGet()) discount->SetEnabled(false);
    if (engine::ui::Text* saleText = sale.TryGet())
        if (engine::Object* holder = saleText->GetObject().Parent()) holder->SetActive(false);
    StartTask(Countdown());
}

engine::Task StoreItem::Countdown() {
    co_await engine::NextFrame();
    for (;;) {
        // Read once per pass, so the minutes shown and the sleep chosen come from the same moment.
        const Elapsed elapsed = SinceLastGrant();
        const std::int64_t minutesLeft = MinutesLeft(elapsed);
        if (minutesLeft <= 0) break;
        ShowWaiting(minutesLeft);
        co_await engine::RealSeconds(RecheckSeconds(elapsed));
    }
    // Reached once the wait is over, or straight after the first frame when there was none.
    if (engine::Object* indicator = wait.TryGet()) indicator->SetActive(false);
    if (engine::ui::Text* minutes = textPriceNew.TryGet()) minutes->SetEnabled(false);
}

void StoreItem::ShowWaiting(std::int64_t minutesLeft) {
    if (engine::ui::Text* minutes = textPriceNew.TryGet()) minutes->SetText(Formatted("Подождите", minutesLeft));
    if (engine::Object* indicator = wait.TryGet()) indicator->SetActive(true);
}

void StoreItem::BuyItem() {
    MyFramework::GameConstants::PlayPressButtonSound();
    // Measured again at the press, because the label may be up to about a minute old.
    const std::int64_t minutesLeft = MinutesLeft(SinceLastGrant());
    if (minutesLeft <= 0) {
        if (StoreDNA* window = store.TryGet()) window->FreeDNA();
        return;
    }
    // Refreshes the label too, so it shows the same number of minutes as the message.
    ShowWaiting(minutesLeft);
    MyFramework::ScreenMessage::readString = false;
    MyFramework::ScreenMessage::Message(Formatted("Подождите бесплатно", minutesLeft), "Назад", {});
}

}  // namespace vantrel

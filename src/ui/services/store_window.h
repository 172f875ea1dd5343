#pragma once
/// The store window (`StoreDNA`, "DNA store") and its free entry (`StoreItem`, "store item").
/// The editor opens the window when the player's DNA points do not cover a part or an upgrade:
/// it offers 25 free points for a rewarded video, at most once every 5 minutes (counted from the
/// last grant, or from the start of the run). The same class sends the game's analytics events:
/// the first single game and the first online game of each run.
///
/// The window is a copy of the screen template "Store"; it holds an inactive entry template
/// under its list, of which each opening makes one fresh entry. Waiting times are counted on the
/// local clock (`MyTime::GetNow`) and re-checked in real seconds, so they run on while the editor
/// holds game time still. Main thread only.

#include <cstdint>
#include <string>
#include <string_view>

#include "engine/scene/component.h"
#include "engine/scene/object.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "framework/ui-effects/scroll_list_layout.h"

namespace vantrel {

class StoreDNA : public engine::Component {
public:
    static constexpr std::string_view kTemplate = "Store";
    /// The name of each opening's free entry.
    static constexpr std::string_view kFreeItemName = "FreeItem";
    static constexpr std::string_view PlaySingle = "PlaySingle";
    static constexpr std::string_view PlayOnline = "PlayOnline";
    static constexpr std::string_view AdsRewardReceived = "AdsRewardReceived";

    /// The event of that kind was sent in this run.
    static inline bool logPlayInSingleGame = false;
    static inline bool logPlayInOnline = false;

    // ---- Set by the template
    engine::Ref<MyFramework::ScrollViewLayout> scrollView;
    /// The inactive free entry that each opening copies into the list.
    engine::Ref<engine::Object> freeItemTemplate;

    /// The argument of the opening call.
    bool full = false;

    /// Hides the ad banner, makes the window from its template and opens it.
    static void View(bool full);
    /// Empties the list, makes a fresh free entry and shows the window.
    void ViewP(bool full);
    /// The close button, and the end of a grant: asks for the scene's banner again, clicks and
    /// removes the window.
    void Hide();
    /// Asks for the rewarded video of a free grant; while one is asked for, another tap asks
    /// for nothing.
    void FreeDNA();
    bool VideoPending() const { return videoPending; }

    /// Sends an analytics event; a failure is only logged.
    static void LogEvent(std::string_view message);
    /// "PlaySingle" the first time in a run, nothing afterwards.
    static void LogPlayInSingleGame();
    /// "PlayOnline" the first time in a run, nothing afterwards.
    static void LogPlayInOnline();

private:
    /// Books the free points (in the editor) and starts the waiting time again.
    static void Credit();
    void Granted();
    void Failed();

    bool videoPending = false;
};

class StoreItem : public engine::Component {
public:
    /// DNA points of one free grant.
    static inline int timeReload = 25;
    /// Minutes between two free grants.
    static inline int timeWait = 5;

    // ---- Set by the template
    engine::Ref<engine::ui::Text> textPriceMain;
    engine::Ref<engine::ui::Text> textPriceNew;
    engine::Ref<engine::ui::Text> textItem;
    engine::Ref<engine::ui::Text> sale;
    engine::Ref<engine::ui::Image> discontPrice;
    engine::Ref<engine::Object> wait;  ///< the waiting indicator
    engine::Ref<StoreDNA> store;

    /// Whole minutes and whole seconds since the last grant.
    struct Elapsed {
        std::int64_t minutes = 0;
        std::int64_t seconds = 0;
    };
    static Elapsed SinceLastGrant();
    static std::int64_t MinutesLeft(const Elapsed& elapsed);
    /// Real seconds until the waiting entry looks again: 62 while more than a minute is left,
    /// else the seconds left and 2.
    static double RecheckSeconds(const Elapsed& elapsed);

    void OnStart() override;
    /// The entry's button.
    void BuyItem();

private:
    engine::Task Countdown();
    void ShowWaiting(std::int64_t minutesLeft);
};

}  // namespace vantrel

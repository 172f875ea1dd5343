#pragma once
/// The windows of the game's small services, built from the theme's widget builders: the DNA
/// store ("Store"), the consent dialog ("MyGDPR"), the review star sheet ("ReviewSheet") and the
/// leaderboard ("Leaderboard") as screen templates, and the main menu's service pieces: the
/// review prompt, the hidden age question and the corner buttons (leaderboard, community pages).
/// Main thread only.

#include "content/ui/widget_builders.h"
#include "engine/scene/component.h"
#include "engine/scene/object.h"
#include "engine/scene/world.h"
#include "engine/ui/text.h"

namespace vantrel {
class Adv;
}
namespace vantrel::menus {
class MainMenu;
}

namespace vantrel::content {

/// A quiet button for the less likely choices: a raised panel colour with light text.
ButtonBuilder& Quiet(ButtonBuilder& button);

/// Sort orders: below the message box (which the store's waiting notice uses), above the menus.
inline constexpr int kServiceWindowOrder = 90;
inline constexpr int kReviewSheetOrder = 112;
/// The consent question comes up over the window that asked for a video (the store, the offer).
inline constexpr int kConsentDialogOrder = 105;

engine::Object& BuildStoreWindow(engine::World& world);
engine::Object& BuildConsentDialog(engine::World& world);
engine::Object& BuildReviewSheet(engine::World& world);
engine::Object& BuildLeaderboard(engine::World& world);
/// The About ring's credits page ("Credits"), scrolled by its slider "SliderPos".
engine::Object& BuildCreditsPage(engine::World& world);
/// Registers the five templates above under their names.
void RegisterServiceWindows();

/// The end-of-match offer ("Adv") on a match's screen canvas, hidden until a match is left: the
/// bonus sentence, a watch button that stands somewhere new each time and a decline button.
Adv& AddMatchOffer(engine::Object& canvas);

/// The review prompt (AppRating), the hidden age question and the corner buttons of the main
/// menu, on its screen canvas.
void AddMenuServices(engine::World& world, engine::Object& canvas, menus::MainMenu& menu);

/// The star sheet of the review service: five stars and a close button; it goes when the
/// service has taken the sheet away.
class ReviewSheetPanel : public engine::Component {
public:
    void OnFrame() override;
    void Star1() { Answer(1); }
    void Star2() { Answer(2); }
    void Star3() { Answer(3); }
    void Star4() { Answer(4); }
    void Star5() { Answer(5); }
    void Dismiss() { Answer(0); }

private:
    void Answer(int stars);
    bool answered = false;
};

/// The leaderboard screen: the local player's scores of this run, or a line saying there are
/// none yet.
class LeaderboardPanel : public engine::Component {
public:
    engine::Ref<engine::ui::Text> scores;
    void OnStart() override;
    void Close();
};

}  // namespace vantrel::content

#pragma once
/// Bddg: the navigation of a game scene. Its button handlers leave the scene for the editor, the
/// main menu or the universe (always through the loading screen), and it publishes the scene's
/// end-of-match offer for the multiplayer screens.
///
/// Adv ("advert"): the end-of-match bonus offer of multiplayer. When the player leaves a match
/// after earning more than 4 DNA in it, a rewarded video is offered that adds half the DNA
/// earned (at least 5) to the creature. Every offer ends in `Hide`, which runs the offer's final
/// action once. The match is left once per offer, however often the video is retried, and the
/// way to the editor leaves it without opening a lobby session. Main thread only.

#include "engine/scene/component.h"
#include "engine/scene/ref.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"

#include <cstdint>
#include <functional>

namespace vantrel {

class Adv : public engine::Component {
public:
    using FinalAction = std::function<void()>;
    static constexpr const char* kPlacement = "DoublePointsInMultiplayer";
    static constexpr const char* kTitleKey = "Посмотрите видео и получите ";
    static constexpr const char* kTitleEndKey = " бонусных очков";
    /// Milliseconds between leaving the match and asking for the video.
    static constexpr std::uint32_t kVideoDelayMs = 300;

    /// The match's DNA counters, as the networked player creature keeps them: the DNA at the
    /// start of the counted period, the DNA now, the planet of the creature playing, and whether
    /// the local player is a moderator.
    static inline std::int32_t startdnk = 0;
    static inline std::int32_t nowdnk = 0;
    static inline std::int32_t startPlanet = 0;
    static inline bool localModerator = false;
    /// Leaves the match at once; `toLobby` false when the player goes on to the editor (no lobby
    /// session is opened then). The match screen sets it.
    static inline std::function<void(bool toLobby)> leaveMatch;

    // ---- Set in the scene
    engine::Ref<engine::ui::RectTransform> min, max, target;
    engine::Ref<engine::ui::Text> title;
    engine::Ref<engine::ui::Image> background;
    /// What runs when the offer is over, whatever its outcome.
    FinalAction finalAction;

    /// The bonus for the DNA earned: half, rounded to even, at least 5 when positive.
    static std::int32_t Bonus(std::int32_t earned);

    /// Opens the offer, or ends it at once when there is nothing to offer. `toLobby`: the player
    /// goes back to the lobby (else to the editor).
    void Init(FinalAction finalAction, bool toLobby = true);
    /// The watch button: leaves the match (once per offer) and asks for the video.
    void View();
    /// The decline button; also the end of every offer.
    void Hide();
    /// The video was watched: the bonus is booked.
    void Action();
    /// The video failed: moderators get the bonus, everyone else the failure box and the offer.
    void Failed();

    bool Open() const { return opened; }

private:
    bool opened = false;
    bool leftMatch = false;
    bool toLobby = true;
};

class Bddg : public engine::Component {
public:
    /// The scene's navigation and its offer, set when it is created.
    static inline engine::Ref<Bddg> bddg;
    static inline engine::Ref<Adv> advS;

    engine::Ref<Adv> adv;

    void OnCreated() override;

    /// To the editor from the single game: the world stops reloading itself, and the leaving
    /// bonus is offered once the editor has loaded.
    void ToRedFromGame();
    void ToRed();
    void ToRed2() { ToRed(); }
    /// To the editor from a match: the offer first. `leaving` runs once the offer is over, just
    /// before the editor starts loading (the match screen leaves its sessions there).
    void ToRedFromMulti();
    void ToRedFromMulti(std::function<void()> leaving);
    void ToMainMenu01();
    void ToMainMenu();
    void ToUnivers();
};

}  // namespace vantrel

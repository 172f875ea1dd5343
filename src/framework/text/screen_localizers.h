#pragma once
/// The localisers of the game's screens: one named pair of fields for each text a screen shows,
/// its text widgets and its keys, of which only the first key is used. When the localiser starts,
/// every live widget of each pair shows the text of that key in the player's language. The
/// scene builders fill the pairs (a pair left empty does nothing). Main thread only.

#include <cstdint>
#include <initializer_list>
#include <string>
#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/ref.h"
#include "engine/ui/text.h"

namespace MyFramework {

/// What every screen localiser does when it starts.
class ScreenLocalizer : public engine::Component {
public:
    using Texts = std::vector<engine::Ref<engine::ui::Text>>;
    using Keys = std::vector<std::string>;

    std::int32_t local = 0;  ///< not used

    void OnStart() override;

protected:
    struct Pair {
        const Texts& texts;
        const Keys& keys;
    };
    /// The pairs, in order.
    virtual std::vector<Pair> Pairs() const = 0;
};

/// The pause menu and settings that the single game and the multiplayer scene both show.
class PauseMenuLocalizer : public ScreenLocalizer {
public:
    Texts pause;
    Keys pauseString;
    Texts resume;
    Keys resumeString;
    Texts redactor;
    Keys redactorString;
    Texts mainMenu;
    Keys mainMenuString;
    Texts outM;
    Keys outString;
    Texts settings;
    Keys settingsString;
    Texts volume;
    Keys volumeString;
    Texts graf;
    Keys grafString;
    Texts ekonom;
    Keys ekonomString;
    Texts controll;
    Keys controllString;

protected:
    /// The pairs above, in order, followed by a screen's own.
    std::vector<Pair> PauseMenuPairsAnd(std::initializer_list<Pair> own) const;
};

/// The texts of the single game scene.
class LocalizationGame final : public PauseMenuLocalizer {
public:
    Texts adsButt;
    Keys adsButtString;
    Texts ads;
    Keys adsString;
    Texts textHighGraf;
    Keys textHighGrafString;
    Texts yes;
    Keys yesString;
    Texts no;
    Keys noString;
    Texts controllChange;
    Keys controllChangeString;
    Texts controllChangeNag;
    Keys controllChangeNagString;
    Texts controllChangeJoy;
    Keys controllChangeJoyString;
    Texts skip;
    Keys skipString;
    Texts see;
    Keys seeString;
    Texts seeError;
    Keys seeErrorString;
    Texts seeErrorB;
    Keys seeErrorBString;
    Texts next;
    Keys nextString;
    Texts repeat;
    Keys repeatString;
    Texts gameOver;
    Keys gameOverString;
    Texts dopLife;
    Keys dopLifeString;
    Texts redact;
    Keys redactString;
    Texts back;
    Keys backString;
    Texts save;
    Keys saveString;
    Texts cansel;
    Keys canselString;
    Texts reset;
    Keys resetString;
    Texts diff;
    Keys diffString;
    Texts skip1;
    Keys skip1String;
    Texts begin;
    Keys beginString;
    Texts help;
    Keys helpString;

protected:
    std::vector<Pair> Pairs() const override;
};

/// The texts of the multiplayer scene.
class LocalizationMulti final : public PauseMenuLocalizer {
public:
    Texts noconnet;
    Keys noconnetString;
    Texts nochat;
    Keys nochatString;
    Texts chatText0;
    Keys chatText0String;
    Texts name0;
    Keys name0String;
    Texts room;
    Keys roomString;
    Texts connect;
    Keys connectString;
    Texts create;
    Keys createString;
    Texts random;
    Keys randomString;
    Texts textConnect;
    Keys textConnectString;
    Texts repeat;
    Keys repeatString;
    Texts back;
    Keys backString;

protected:
    std::vector<Pair> Pairs() const override;
};

/// The texts of the editor scene.
class LocalizationRedactor final : public ScreenLocalizer {
public:
    Texts pause;
    Keys pauseString;
    Texts resume;
    Keys resumeString;
    Texts univers;
    Keys universString;
    Texts mainMenu;
    Keys mainMenuString;
    Texts outM;
    Keys outMString;
    Texts povorot;
    Keys povorotString;
    Texts Razmer;
    Keys RezmerString;
    Texts dlina;
    Keys dlinaString;
    Texts shirina;
    Keys shirinaString;
    Texts sposobn;
    Keys sposobnString;
    Texts treb;
    Keys trebString;
    Texts harakter;
    Keys harakterString;
    Texts level;
    Keys levelString;
    Texts hp;
    Keys hpString;
    Texts def;
    Keys defString;
    Texts dam;
    Keys damString;
    Texts speed;
    Keys speedString;
    Texts dostig;
    Keys dostigString;
    Texts sushestvo;
    Keys sushestvoString;
    Texts vozr;
    Keys vozrString;
    Texts vid;
    Keys vidString;
    Texts back;
    Keys backString;
    Texts cansel;
    Keys canselString;
    Texts uluch;
    Keys uluchString;
    Texts delete_;  // "delete" is a keyword of the language
    Keys deleteString;
    Texts doM;
    Keys doMString;
    Texts posle;
    Keys posleString;
    Texts next;
    Keys nextString;
    Texts loading;
    Keys loadingString;
    Texts cont;
    Keys contString;
    Texts noRot;
    Keys noRotString;

protected:
    std::vector<Pair> Pairs() const override;
};

/// The texts of the universe scene.
class LocalizationUniverse final : public ScreenLocalizer {
public:
    Texts back;
    Keys backString;
    Texts play;
    Keys playString;
    Texts showSave;
    Keys showSaveString;
    Texts loading;
    Keys loadingString;
    Texts diff;
    Keys diffString;

protected:
    std::vector<Pair> Pairs() const override;
};

}  // namespace MyFramework

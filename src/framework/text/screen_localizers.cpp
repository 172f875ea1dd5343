/*
 * Runs one shared start routine over lists of widget and key pairs that each screen supplies
 * through Pairs. A pair holds references to the component's own fields, so building a list copies
 * no widgets or keys, and whatever was put in the fields before the start is what gets shown. A
 * field pair has to stand in its class's list to be translated at all.
 */
#include "framework/text/screen_localizers.h"

#include "framework/text/localization.h"

namespace MyFramework {

void ScreenLocalizer::OnStart() {
    // The pairs are written in order, so a widget that stands in two of them ends with the later
    // text.
    for (const Pair& pair : Pairs()) {
        // front() on an empty vector is undefined, so a pair without keys is passed over here; one
        // without widgets returns inside ShowLocalized before any lookup.
        if (!pair.keys.empty()) ShowLocalized(pair.keys.front(), pair.texts);
    }
}

// The array behind own lasts only for the call, so its pairs are copied into the result. The
// copies still refer to the component's fields and stay valid as long as the component does.
std::vector<ScreenLocalizer::Pair> PauseMenuLocalizer::PauseMenuPairsAnd(std::initializer_list<Pair> own) const {
    std::vector<Pair> pairs{
        {pause, pauseString}, {resume, resumeString}, {redactor, redactorString},
        {mainMenu, mainMenuString}, {outM, outString}, {settings, settingsString}, {volume, volumeString},
        {graf, grafString}, {ekonom, ekonomString}, {controll, controllString}};
    for (const Pair& pair : own) pairs.push_back(pair);  // the pairs hold references: built, never assigned
    return pairs;
}

std::vector<ScreenLocalizer::Pair> LocalizationGame::Pairs() const {
    return PauseMenuPairsAnd({
        {adsButt, adsButtString}, {ads, adsString}, {textHighGraf, textHighGrafString}, {yes, yesString}, {no, noString},
        {controllChange, controllChangeString}, {controllChangeNag, controllChangeNagString},
        {controllChangeJoy, controllChangeJoyString}, {skip, skipString}, {see, seeString},
        {seeError, seeErrorString}, {seeErrorB, seeErrorBString}, {next, nextString},
        {repeat, repeatString}, {gameOver, gameOverString}, {dopLife, dopLifeString},
        {redact, redactString}, {back, backString}, {save, saveString}, {cansel, canselString},
        {reset, resetString}, {diff, diffString}, {skip1, skip1String}, {begin, beginString},
        {help, helpString}});
}

// repeat and back are fields of this class, separate from those of the same names in
// LocalizationGame; the shared base holds only the pause menu's pairs.
std::vector<ScreenLocalizer::Pair> LocalizationMulti::Pairs() const {
    return PauseMenuPairsAnd({
        {noconnet, noconnetString}, {nochat, nochatString}, {chatText0, chatText0String}, {name0, name0String},
        {room, roomString}, {connect, connectString}, {create, createString}, {random, randomString},
        {textConnect, textConnectString}, {repeat, repeatString}, {back, backString}});
}

// Lists everything itself, because this class does not derive from PauseMenuLocalizer: a pair
// added to the shared menu does not reach this screen.
std::vector<ScreenLocalizer::Pair> LocalizationRedactor::Pairs() const {
    return {
        {pause, pauseString}, {resume, resumeString}, {univers, universString}, {mainMenu, mainMenuString},
        {outM, outMString}, {povorot, povorotString}, {Razmer, RezmerString}, {dlina, dlinaString},
        {shirina, shirinaString}, {sposobn, sposobnString}, {treb, trebString}, {harakter, harakterString},
        {level, levelString}, {hp, hpString}, {def, defString}, {dam, damString}, {speed, speedString},
        {dostig, dostigString}, {sushestvo, sushestvoString}, {vozr, vozrString}, {vid, vidString},
        {back, backString}, {cansel, canselString}, {uluch, uluchString}, {delete_, deleteString},
        {doM, doMString}, {posle, posleString}, {next, nextString}, {loading, loadingString},
        {cont, contString}, {noRot, noRotString}};
}

std::vector<ScreenLocalizer::Pair> LocalizationUniverse::Pairs() const {
    return {
        {back, backString}, {play, playString}, {showSave, showSaveString}, {loading, loadingString},
        {diff, diffString}};
}

}  // namespace MyFramework

/*
 * Runs a tutorial as a chain of message boxes: each box's button calls back into NextButton, which
 * reads slide `i`, and the first index without text ends the chain. Start holds the chain back
 * while the steering chooser exists. Completion is stored only at that end, so a tutorial broken
 * off midway begins again at its first slide.
 */
#include "ui/screens/training.h"

#include "framework/core/game_constants.h"
#include "framework/scenes/scenes.h"
#include "framework/text/xml_io.h"
#include "framework/ui-effects/message_box.h"
#include "storage/prefs/player_prefs.h"

namespace vantrel {
namespace {

Training::ControlOffer& Offer() {
    static Training::ControlOffer offer;
    return offer;
}

}  // namespace

void Training::SetControlOffer(ControlOffer offer) { Offer() = std::move(offer); }

void Training::Run(const std::vector<engine::Callback<>>& event) {
    for (const engine::Callback<>& listener : event) listener();
}

bool Training::Done() const { return MyFramework::MyPlayerPrefs::GetBool(trainingSave, false); }

void Training::Start() {
    engine::Object* chooser = nullptr;
    if (MyFramework::Scenes::SceneNow() == MyFramework::Scene::SingleGame && Offer()) chooser = Offer()(GetWorld());
    // The first slide waits for the choice: the two must not stand over each other.
    if (chooser != nullptr) StartTask(AfterChooser(chooser->SelfRef()));
    else Begin();
}

// Hiding the chooser does not end this wait; only its destruction does.
engine::Task Training::AfterChooser(engine::Ref<engine::Object> chooser) {
    while (chooser && !chooser->BeingDestroyed()) co_await engine::NextFrame();
    Begin();
}

void Training::Begin() {
    if (Done()) {
        Run(endTraining);
        return;
    }
    Run(startTraining);
    i = 0;
    NextButton();
}

void Training::NextButton() {
    const std::string slide = MyFramework::XmlIO::ReadString("trainings", trainingTextInFile, "slide" + std::to_string(i));
    if (slide == MyFramework::XmlIO::NotFound(trainingTextInFile)) {
        Run(endTraining);
        MyFramework::MyPlayerPrefs::SetBool(trainingSave, true);
        MyFramework::MyPlayerPrefs::ForceSave(0);
        return;
    }
    // The slide is shown as it stands: it is already the text, not a key.
    MyFramework::ScreenMessage::readString = false;
    // The callback holds a reference instead of `this`, so a press after the component is gone
    // does nothing.
    MyFramework::ScreenMessage::MessageWithPause(slide, kNextKey, [self = engine::Ref<Training>(this)] {
        if (Training* training = self.TryGet()) training->NextButton();
    });
    for (const engine::Callback<int>& listener : slideShown) listener(i);
    // With slide0 and slide1 present, `i` is 2 when the second box is dismissed, and the missing
    // slide2 ends the tutorial.
    i = i + 1;
}

void Training::Show() {
    MyFramework::GameConstants::PlayPressButtonSound();
    // Bypasses Begin, so neither the done check nor the `startTraining` listeners run on a replay.
    i = 0;
    NextButton();
}

}  // namespace vantrel

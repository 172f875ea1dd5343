#include "ui/screens/training.h"

#include "framework/core/game_constants.h"
#include "framework/scenes/scenes.h"
#include "framework/text/xml_io.h"
#include "framework/ui-effects/message_box.h"
#include "storage/prefs/player_prefs.h"

namespace vantrel {
namespace {

std::function<void(engine::World&)>& ControlOffer() {
    static std::function<void(engine::World&)> offer;
    return offer;
}

}  // namespace

void Training::SetControlOffer(std::function<void(engine::World&)> offer) { ControlOffer() = std::move(offer); }

void Training::Run(const std::vector<engine::Callback<>>& event) {
    for (const engine::Callback<>& listener : event) listener();
}

bool Training::Done() const { return MyFramework::MyPlayerPrefs::GetBool(trainingSave, false); }

void Training::Start() {
    if (MyFramework::Scenes::SceneNow() == MyFramework::Scene::SingleGame && ControlOffer()) ControlOffer()(GetWorld());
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
    MyFramework::ScreenMessage::MessageWithPause(slide, kNextKey, [self = engine::Ref<Training>(this)] {
        if (Training* training = self.TryGet()) training->NextButton();
    });
    i = i + 1;
}

void Training::Show() {
    MyFramework::GameConstants::PlayPressButtonSound();
    i = 0;
    NextButton();
}

}  // namespace vantrel

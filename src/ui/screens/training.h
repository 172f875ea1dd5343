#pragma once
/// Training: a tutorial of a few slides shown one after the other in the message box, once per
/// player. The slides are the texts of node "trainings", item `trainingTextInFile`, elements
/// "slide0", "slide1", ... up to the first one missing. When the last slide is dismissed the
/// tutorial is done: the bool `trainingSave` of the settings document is set and stored, and the
/// tutorial never starts by itself again (`Show` replays it on request). The scene binds
/// `startTraining` and `endTraining` to what the tutorial hides and reveals. In the single game
/// it first offers the steering chooser to a player who has never chosen. Main thread only.

#include "engine/scene/callback.h"
#include "engine/scene/component.h"
#include "engine/scene/world.h"

#include <functional>
#include <string>
#include <vector>

namespace vantrel {

class Training : public engine::Component {
public:
    /// The button under every slide.
    static constexpr const char* kNextKey = "Далее";
    /// The caption of a button that replays a tutorial.
    static constexpr const char* kAgainKey = "Обучение";

    /// The tutorial's item in node "trainings".
    std::string trainingTextInFile;
    /// The settings bool that marks the tutorial done.
    std::string trainingSave;
    /// Run when the tutorial starts, and when it ends or is passed over because it is done.
    std::vector<engine::Callback<>> startTraining;
    std::vector<engine::Callback<>> endTraining;
    /// Run with a slide's index once its box is open (the scene hangs the slide's picture in it).
    std::vector<engine::Callback<int>> slideShown;
    /// The next slide to show.
    int i = 0;

    /// Shows the steering chooser in `world` when the player has never chosen and answers it (or
    /// null); the game installs it (the chooser is content). Empty: no chooser.
    using ControlOffer = std::function<engine::Object*(engine::World&)>;
    static void SetControlOffer(ControlOffer offer);

    /// The start check: the chooser (single game only), then, once it is answered, the tutorial
    /// unless it is done.
    void Start();
    /// Shows slide `i` and steps on; past the last slide, ends the tutorial and marks it done.
    void NextButton();
    /// Replays the tutorial from the first slide (the button that asks for it).
    void Show();

    /// Whether the tutorial named by `trainingSave` is done.
    bool Done() const;

    void OnStart() override { Start(); }

private:
    static void Run(const std::vector<engine::Callback<>>& event);
    void Begin();
    engine::Task AfterChooser(engine::Ref<engine::Object> chooser);
};

}  // namespace vantrel

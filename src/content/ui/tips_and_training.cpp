/*
 * Wires two ready-made pieces into a scene: the planet's tutorial with its replay button, and a
 * tip line that changes on a tap. The work here is creating objects and binding callbacks. After
 * that the events drive everything: a press on the button calls `Training::Show`, and the
 * tutorial's start, end and slide events run the fade and the pictures.
 */
#include "content/ui/tips_and_training.h"

#include "content/ui/slide_picture.h"
#include "content/ui/theme.h"
#include "content/ui/widget_builders.h"
#include "framework/text/localization.h"
#include "framework/ui-effects/alpha_panel.h"
#include "ui/screens/tips.h"
#include "ui/screens/training.h"

namespace vantrel::content {
namespace {

constexpr float kHelpButtonWidth = 200.0f;
constexpr float kTipHeight = 96.0f;
/// Under the editor button, which sits under the DNA in the top right corner.
constexpr float kHelpButtonTop = 3.0f * theme::kSpacing + 64.0f + theme::kControlHeight;

}  // namespace

engine::Object& AddPlanetTraining(engine::Object& hud) {
    // Anchor and pivot are both the top right corner, so the negative offsets count inwards from
    // it: the button's top lies 3 * 12 + 64 + 56 = 156 units down.
    auto button = IconButton(hud, "help", MyFramework::LocalizedText(Training::kAgainKey), "TrainingButton")
                      .Size(kHelpButtonWidth, theme::kControlHeight)
                      .Anchor({1.0f, 1.0f})
                      .Pivot({1.0f, 1.0f})
                      .At(-theme::kSpacing, -kHelpButtonTop);
    auto& faded = button.Object().AddComponent<MyFramework::SetColorAlpha>();

    engine::Object& object = hud.GetWorld().CreateObject("Training", &hud);
    auto& training = object.AddComponent<Training>();
    training.trainingTextInFile = kPlanetTraining;
    training.trainingSave = kPlanetTrainingSave;
    // The replay button fades away while the slides show and back when they end.
    auto& fade = object.AddComponent<MyFramework::AlphaControll>();
    // The fade sits on the tutorial's object and reaches the button only through this reference.
    fade.volume = engine::Ref<MyFramework::SetColorAlpha>(faded);
    training.startTraining.emplace_back(engine::Ref<MyFramework::AlphaControll>(fade), &MyFramework::AlphaControll::Off);
    training.endTraining.emplace_back(engine::Ref<MyFramework::AlphaControll>(fade), &MyFramework::AlphaControll::On);
    // Each slide shows a picture of what it teaches.
    auto& pictures = object.AddComponent<SlidePictures>();
    training.slideShown.emplace_back(engine::Ref<SlidePictures>(pictures), &SlidePictures::Show);
    button.OnPress(training, &Training::Show);
    return object;
}

engine::Object& AddTipLine(engine::Object& parent, float width) {
    auto strip = TextButton(parent, "", "Tips").Size(width, kTipHeight).Colour(theme::kPanelRaised);
    engine::Ref<engine::ui::Text> text = strip.Text();
    if (engine::ui::Text* line = text.TryGet()) {
        line->fontSize = theme::kCaption;
        line->colour = theme::kText;
        line->wrap = true;
    }
    auto& tips = strip.Object().AddComponent<TipsForGame>();
    // The strip starts with an empty text; this reference gives the component the line to write
    // to.
    tips.textTips0 = text;
    strip.OnPress(tips, &TipsForGame::NewTips);
    return strip;
}

}  // namespace vantrel::content

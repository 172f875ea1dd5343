// A new player's first planet, by real SDL clicks: the steering chooser comes first, then the
// tutorial's slides one after the other; the last one marks the tutorial done, so the next visit
// shows neither; the tutorial's button replays it. Screenshots of the chooser and every slide in
// the nine languages at 1280x720, and in German at 1024x768 and 2340x1080; every tip fits the tip
// line the pause screen shows.
#include "content/scenes/editor_scene.h"
#include "content/scenes/game_layers.h"
#include "content/scenes/planet_scene.h"
#include "content/templates/control_choice.h"
#include "content/ui/tips_and_training.h"
#include "content/ui/widget_builders.h"
#include "engine/physics2d/physics2d_world.h"
#include "framework/input/control_settings.h"
#include "framework/scenes/scenes.h"
#include "framework/text/languages.h"
#include "framework/ui-effects/message_box.h"
#include "journeys/player.h"
#include "storage/prefs/player_prefs.h"
#include "storage/saves/settings_record.h"
#include "ui/screens/pause.h"
#include "ui/screens/tips.h"

#include <set>
#include <string>

namespace journeys {
namespace {

using MyFramework::Scene;
using MyFramework::ScreenMessage;

constexpr int kSlides = 5;
constexpr std::int32_t kPlanet = 12;
constexpr float kTipWidth = 900.0f;

struct Screen {
    std::string language;
    ScreenSize size;
};

std::string Name(const Screen& screen) {
    return screen.language + "-" + std::to_string(screen.size.width) + "x" + std::to_string(screen.size.height);
}

class TrainingJourney : public testing::TestWithParam<Screen> {
protected:
    TrainingJourney() : player(GetParam().size, GetParam().language) {}
    void SetUp() override {
        vantrel::content::ApplyGameLayers(physics);
        player.AddScene(int(Scene::SingleGame), vantrel::content::BuildPlanetScene);
        player.AddScene(int(Scene::Redactor), vantrel::content::BuildEditorScene);
        vantrel::content::PlayPlanet(kPlanet);
    }
    void TearDown() override { MyFramework::Scenes::Reset(); }

    /// Waits until the box shows alone and whole (the last one has gone).
    bool BoxSettled() {
        for (int i = 0; i < 240; ++i) {
            if (ScreenMessage::obj && player.VisibleCount("ScreenMessage") == 1 &&
                !ScreenMessage::obj->GetComponent<ScreenMessage>()->destroyStart) {
                player.Seconds(0.6);
                return true;
            }
            player.Frames(1);
        }
        return false;
    }
    /// The texts of the open box fit inside it.
    void ExpectBoxTextFits() {
        auto box = ScreenMessage::obj->GetComponent<ScreenMessage>();
        auto text = box->text;
        const auto rect = text->GetObject().GetComponent<engine::ui::RectTransform>()->Rect();
        EXPECT_LE(text->PreferredHeight(rect.size.x), rect.size.y + 1.0f) << text->GetText();
    }

    Player player;
    engine::Physics2DWorld physics{player.Runtime()};
};

TEST_P(TrainingJourney, TheChooserThenEverySlideOnceAndTheButtonReplaysThem) {
    const std::string name = Name(GetParam());
    MyFramework::MyPlayerPrefs::DeleteKeyFromFile(0, "Control");
    player.Start(int(Scene::SingleGame));
    player.DrawEveryFrame(true);
    player.Seconds(1.0);

    // The chooser stands over the first slide until the player chooses.
    ASSERT_NE(player.Find(vantrel::content::kControlTypeName), nullptr);
    player.Screenshot("training-chooser-" + name);
    // Escape pauses nothing under the chooser: it has no way back, the player chooses first.
    player.PressKey(SDLK_ESCAPE);
    player.Frames(2);
    ASSERT_TRUE(vantrel::screens::Pause::pause.TryGet());
    EXPECT_FALSE(vantrel::screens::Pause::pause->open) << "the pause ring opened behind the chooser";
    ASSERT_TRUE(player.Tap("Alternative"));
    player.Frames(2);
    EXPECT_FALSE(MyFramework::ControlSettings::JoyContrl) << "tapping steers";
    EXPECT_FALSE(vantrel::SettingsParam::NeedsControlChoice());

    std::vector<std::string> shown;
    for (int slide = 0; slide < kSlides; ++slide) {
        SCOPED_TRACE(slide);
        ASSERT_TRUE(BoxSettled());
        shown.push_back(player.Text("ScreenMessage/Box/Text"));
        ExpectBoxTextFits();
        player.Screenshot("training-slide" + std::to_string(slide) + "-" + name);
        ASSERT_TRUE(player.Tap("ScreenMessage/Box/Button1"));
    }
    player.Seconds(1.0);
    EXPECT_FALSE(ScreenMessage::obj) << "five slides and no more";
    for (int slide = 0; slide < kSlides; ++slide)
        EXPECT_EQ(shown[std::size_t(slide)], MyFramework::XmlIO::ReadString("trainings", vantrel::content::kPlanetTraining,
                                                                            "slide" + std::to_string(slide)));
    EXPECT_TRUE(MyFramework::MyPlayerPrefs::GetBool(vantrel::content::kPlanetTrainingSave));
    player.Screenshot("training-done-" + name);

    // The next visit: neither the chooser nor the slides; the button shows them again.
    player.Runtime().LoadScene(int(Scene::SingleGame));
    player.Seconds(1.0);
    EXPECT_EQ(player.Find(vantrel::content::kControlTypeName), nullptr);
    EXPECT_FALSE(ScreenMessage::obj);
    ASSERT_TRUE(player.Tap("TrainingButton"));
    ASSERT_TRUE(BoxSettled());
    EXPECT_EQ(player.Text("ScreenMessage/Box/Text"), shown.front());
}

TEST_P(TrainingJourney, EveryTipFitsTheTipLineAndATapShowsAnother) {
    const std::string name = Name(GetParam());
    vantrel::Settings().controll(true);
    MyFramework::MyPlayerPrefs::SetBool(vantrel::content::kPlanetTrainingSave, true);
    player.Start(int(Scene::SingleGame));
    player.DrawEveryFrame(true);
    player.Seconds(1.0);
    // The pause screen's tip line, on a shade of its own over the game.
    auto canvas = vantrel::content::ScreenCanvas(player.World(), "PauseTips").Order(400);
    vantrel::content::Shade(canvas);
    engine::Object& line = vantrel::content::AddTipLine(canvas, kTipWidth);
    player.Frames(2);
    auto text = line.GetComponentInChildren<engine::ui::Text>();
    ASSERT_TRUE(text);
    const auto rect = text->GetObject().GetComponent<engine::ui::RectTransform>()->Rect();
    ASSERT_EQ(vantrel::TipsForGame::tips.size(), std::size_t(vantrel::TipsForGame::kMaxTips));
    for (const std::string& tip : vantrel::TipsForGame::tips) {
        text->SetText(tip);
        EXPECT_LE(text->PreferredHeight(rect.size.x), rect.size.y + 1.0f) << tip;
    }
    const std::string before = text->GetText();
    std::set<std::string> seen{before};
    for (int i = 0; i < 8 && seen.size() < 2; ++i) {
        ASSERT_TRUE(player.Tap("PauseTips/Tips"));
        seen.insert(text->GetText());
    }
    EXPECT_GE(seen.size(), 2u) << "a tap shows another tip";
    player.Screenshot("training-tip-" + name);
}

std::vector<Screen> Screens() {
    std::vector<Screen> screens;
    for (std::string_view code : MyFramework::Language::All()) screens.push_back({std::string(code), {1280, 720}});
    screens.push_back({"de", {1024, 768}});
    screens.push_back({"de", {2340, 1080}});
    return screens;
}

INSTANTIATE_TEST_SUITE_P(Screens, TrainingJourney, testing::ValuesIn(Screens()),
                         [](const auto& info) { return info.param.language + "_" + std::to_string(info.param.size.width); });

}  // namespace
}  // namespace journeys

// Journeys through the framework's screens: message boxes in every language and at every screen
// size, a toast, the waiting overlay and a scene change behind the loading screen.

#include "journeys/player.h"

#include "content/scenes/showcase_scene.h"
#include "content/scenes/welcome_scene.h"
#include "framework/scenes/scenes.h"
#include "framework/text/xml_io.h"
#include "framework/ui-effects/message_box.h"

namespace journeys {
namespace {

using MyFramework::ScreenMessage;

// The Russian wording is passed in every language and the box shows its translation, so it acts as
// a lookup key: rewording it here without the text table would make the not-found check fail.
constexpr const char* kQuestion = "Удалить это существо? Его нельзя будет вернуть.";

/// The box's text fits its rectangle, and it stays clear of the buttons.
void ExpectNothingCutOff(Player& player) {
    engine::Object* text = player.Find("ScreenMessage/Box/Text");
    // A failed ASSERT returns from this helper only, so the calling test still goes on to its
    // screenshot and tap.
    ASSERT_NE(text, nullptr);
    auto label = text->GetComponent<engine::ui::Text>();
    const engine::ui::UiRect area = text->GetComponent<engine::ui::RectTransform>()->Rect();
    // The question may wrap, so its height is measured at the rectangle's own width; the button
    // captions below are measured by width instead.
    EXPECT_LE(label->PreferredHeight(area.size.x), area.size.y) << label->GetText();
    EXPECT_EQ(label->MissingGlyphs(), 0) << label->GetText();
    for (const char* name : {"ScreenMessage/Box/Button1", "ScreenMessage/Box/Button2"}) {
        engine::Object* button = player.Find(name);
        ASSERT_NE(button, nullptr);
        auto caption = button->GetComponentInChildren<engine::ui::Text>();
        const auto captionArea = caption->GetObject().GetComponent<engine::ui::RectTransform>()->Rect();
        // Half a unit of slack: in a rectangle 120 wide, a caption of 120.4 passes and one of
        // 120.6 fails.
        EXPECT_LE(caption->PreferredWidth(), captionArea.size.x + 0.5f) << caption->GetText();
        // Canvas rectangles put the button and the text in one coordinate space, where their edges
        // can be compared; edges that just touch pass.
        const auto buttonArea = button->GetComponent<engine::ui::RectTransform>()->CanvasRect();
        const auto textArea = text->GetComponent<engine::ui::RectTransform>()->CanvasRect();
        EXPECT_GE(textArea.min.y, buttonArea.Max().y) << name << " overlaps the text";
    }
}

class ScreensJourney : public testing::Test {
protected:
    void SetUp() override {
        player.AddScene(0, vantrel::content::BuildWelcomeScene);
        player.AddScene(1, vantrel::content::BuildShowcaseScene);
        player.Start(0);
    }
    // GoogleTest builds a new fixture for each test, so a language or size set on this player does
    // not reach the next one.
    Player player;
};

TEST_F(ScreensJourney, ATwoButtonMessageInEveryLanguage) {
    for (const char* language : {"zh", "pt", "ru", "es", "ko", "de", "fr", "en", "uk"}) {
        SCOPED_TRACE(language);
        player.SetLanguage(language);
        // The action holds this counter by reference, so the box has to be closed before the
        // loop's turn ends.
        int deleted = 0;
        ScreenMessage::Message(kQuestion, "Удалить", [&deleted] { ++deleted; }, "Отмена", {});
        player.Seconds(0.8);
        EXPECT_EQ(player.Text("ScreenMessage/Box/Text").find(MyFramework::XmlIO::kNotFoundSuffix), std::string::npos);
        ExpectNothingCutOff(player);
        player.Screenshot(std::string("message-box-") + language + "-1280x720");
        ASSERT_TRUE(player.Tap("Button2"));  // cancel
        player.Seconds(0.8);
        EXPECT_EQ(deleted, 0);
        EXPECT_EQ(player.VisibleCount("ScreenMessage"), 0);
    }
}

TEST_F(ScreensJourney, AMessageAtTheOtherScreenSizes) {
    player.SetLanguage("de");  // the longest texts
    for (ScreenSize size : {ScreenSize{1024, 768}, ScreenSize{2340, 1080}}) {
        SCOPED_TRACE(Tag(size));
        player.Resize(size);
        int deleted = 0;
        ScreenMessage::Message(kQuestion, "Удалить", [&deleted] { ++deleted; }, "Отмена", {});
        player.Seconds(0.8);
        ExpectNothingCutOff(player);
        player.Screenshot("message-box-de-" + Tag(size));
        ASSERT_TRUE(player.Tap("Button1"));
        player.Seconds(0.8);
        // Exactly one: this catches an action that never ran as well as one that ran twice.
        EXPECT_EQ(deleted, 1);
    }
}

TEST_F(ScreensJourney, AToastComesAndGoes) {
    ScreenMessage::PopUpMessage("Сохранено", 2.0f, "");
    player.Seconds(0.5);
    // No language is set in this test, so the expected word relies on the player starting in
    // English.
    EXPECT_EQ(player.Text("PopUpMessage"), "Saved");
    player.Screenshot("toast-1280x720");
    // With the half second above, 3.5 seconds have passed, well beyond the 2.0 given to the toast.
    player.Seconds(3.0);
    EXPECT_EQ(player.VisibleCount("PopUpMessage"), 0);
}

TEST_F(ScreensJourney, TheWaitingOverlayCoversASlowJob) {
    bool shown = false;
    ScreenMessage::Loading([&] {
        // Looked up inside the job, because the overlay is already gone once the frames below have
        // run.
        shown = player.VisibleCount("WaitLoading") == 1;
        player.Screenshot("wait-loading-1280x720");
    });
    player.Frames(3);
    EXPECT_TRUE(shown);
    EXPECT_EQ(player.VisibleCount("WaitLoading"), 0);
    EXPECT_EQ(player.Runtime().Time().TimeScale(), 1.0);
}

TEST_F(ScreensJourney, ASceneChangeBehindTheLoadingScreen) {
    using MyFramework::Scene;
    using MyFramework::Scenes;
    Scenes::LoadSceneAsync(Scene::Universe, false, {});
    player.Frames(6);
    player.Screenshot("scene-change-fading-in-1280x720");
    // Caps the wait at 600 frames, so a load that never ends fails the check after the loop
    // instead of hanging the test.
    int frames = 0;
    while (Scenes::Loading() && frames++ < 600) player.Frames(1);
    EXPECT_FALSE(Scenes::Loading());
    EXPECT_EQ(Scenes::SceneNow(), Scene::Universe);
    EXPECT_EQ(player.VisibleCount("LoadingScreen"), 0);
    player.Screenshot("scene-change-done-1280x720");
}

}  // namespace
}  // namespace journeys

// Tips and the planet's tutorial, played by real SDL clicks on the real message box: slides in
// order, the done flag once the last is dismissed, the replay button, the steering chooser first
// in the single game; tip lists cut at the first missing tip. Edge cases use a small table of
// their own; the shipped tables are checked to hold every tip and slide in all nine languages.
#include "content/templates/control_choice.h"
#include "content/templates/screen_templates.h"
#include "content/ui/slide_picture.h"
#include "content/ui/tips_and_training.h"
#include "content/ui/training_pictures.h"
#include "content/ui/widget_builders.h"
#include "engine/ui/ui_fixture.h"
#include "framework/core/platform_random.h"
#include "framework/text/languages.h"
#include "framework/text/shipped_tables.h"
#include "framework/text/xml_io.h"
#include "framework/ui-effects/message_box.h"
#include "framework/ui-effects/screen_templates.h"
#include "storage/prefs/player_prefs.h"
#include "storage/saves/settings_record.h"
#include "storage/scratch_store.h"
#include "ui/screens/tips.h"
#include "ui/screens/training.h"

#include <fstream>
#include <set>

namespace vantrel::content {
namespace {

using MyFramework::ScreenMessage;
using MyFramework::XmlIO;

/// A table of its own: three tips with a gap after them, a two-slide tutorial; the "nt" language
/// has no tips at all.
constexpr const char* kTable = R"(<?xml version="1.0" encoding="utf-8"?>
<language code="tt">
  <texts><item name="Далее"><text>On</text></item></texts>
  <tips><item name="Одиночная игра"><tip0>A</tip0><tip1>B</tip1><tip2>C</tip2><tip4>E</tip4></item></tips>
  <trainings>
    <item name="Two"><slide0>First slide</slide0><slide1>Second slide</slide1></item>
  </trainings>
</language>
)";
constexpr const char* kNoTips = R"(<?xml version="1.0" encoding="utf-8"?>
<language code="nt"><tips><item name="Одиночная игра"><tip1>B</tip1></item></tips></language>
)";

/// Counts how often the tutorial's events ran.
class EventCounter final : public engine::Component {
public:
    void Started() { ++started; }
    void Ended() { ++ended; }
    int started = 0;
    int ended = 0;
};

class TipsAndTraining : public engine_test::UiFixture {
protected:
    void SetUp() override {
        UiFixture::SetUp();
        folder = storage_test::ScratchFolder("training");
        tables = folder / "tables";
        std::filesystem::create_directories(tables);
        std::ofstream(tables / "tt.xml") << kTable;
        std::ofstream(tables / "nt.xml") << kNoTips;
        XmlIO::SetTablesDirectory(tables);
        XmlIO::SetLanguageSource([this] { return language; });
        XmlIO::ResetLanguage();
        MyFramework::MyPlayerPrefs::Configure(storage_test::FastSettings(folder));
        MyFramework::MyPlayerPrefs::Load();
        RegisterScreenTemplates();
        InstallControlChoice();
    }
    void TearDown() override {
        ScreenMessage::obj = {};
        MyFramework::ScreenTemplates::Clear();
        Training::SetControlOffer({});
        TipsForGame::textTips = {};
        TipsForGame::tips.clear();
        MyFramework::MyPlayerPrefs::Close();
        XmlIO::SetLanguageSource({});
        XmlIO::SetTablesDirectory({});
        std::filesystem::remove_all(folder);
        UiFixture::TearDown();
    }
    void UseLanguage(std::string code) {
        language = std::move(code);
        XmlIO::ResetLanguage();
    }
    std::string BoxText() {
        if (!ScreenMessage::obj) return "(no box)";
        return ScreenMessage::obj->GetComponent<ScreenMessage>()->text->GetText();
    }
    /// Clicks the box's first button where it is drawn, once the box has popped in and the last
    /// one has faded away.
    void ClickNext() {
        Frames(60);
        ASSERT_TRUE(ScreenMessage::obj);
        // Laid out as a drawn frame lays it out (no frame is drawn here).
        ScreenMessage::obj->GetComponent<engine::ui::Canvas>()->Refresh();
        auto caption = ScreenMessage::obj->GetComponent<ScreenMessage>()->butt1;
        glm::vec2 centre = caption->GetObject().Parent()->GetComponent<engine::ui::RectTransform>()->CanvasRect().Centre();
        Click(centre.x, centre.y);
        Frames(2);
    }
    Training& MakeTraining(const char* item, EventCounter& counter) {
        engine::Object& object = world().CreateObject("Training");
        auto& training = object.AddComponent<Training>();
        training.trainingTextInFile = item;
        training.trainingSave = std::string("Done") + item;
        training.startTraining.emplace_back(engine::Ref<EventCounter>(counter), &EventCounter::Started);
        training.endTraining.emplace_back(engine::Ref<EventCounter>(counter), &EventCounter::Ended);
        return training;
    }

    std::filesystem::path folder;
    std::filesystem::path tables;
    std::string language = "tt";
};

TEST_F(TipsAndTraining, SlidesFollowOneAnotherByTheNextButtonAndTheLastMarksTheTutorialDone) {
    auto& counter = world().CreateObject("Counter").AddComponent<EventCounter>();
    MakeTraining("Two", counter);
    Frame();  // starts
    EXPECT_EQ(counter.started, 1);
    EXPECT_EQ(BoxText(), "First slide");
    EXPECT_EQ(ScreenMessage::obj->GetComponent<ScreenMessage>()->butt1->GetText(), "On");

    ClickNext();
    EXPECT_EQ(BoxText(), "Second slide");
    EXPECT_EQ(counter.ended, 0);
    EXPECT_FALSE(MyFramework::MyPlayerPrefs::GetBool("DoneTwo"));

    ClickNext();
    EXPECT_EQ(counter.ended, 1);
    EXPECT_TRUE(MyFramework::MyPlayerPrefs::GetBool("DoneTwo"));
    Frames(40);
    EXPECT_FALSE(ScreenMessage::obj);

    // Done: a new tutorial of the same name passes straight to its end, and shows nothing.
    auto& again = world().CreateObject("Counter2").AddComponent<EventCounter>();
    Training& second = MakeTraining("Two", again);
    Frame();
    EXPECT_EQ(again.started, 0);
    EXPECT_EQ(again.ended, 1);
    EXPECT_FALSE(ScreenMessage::obj);

    // The replay shows every slide again from the first, without the start event.
    second.Show();
    EXPECT_EQ(BoxText(), "First slide");
    ClickNext();
    ClickNext();
    EXPECT_EQ(again.started, 0);
    EXPECT_EQ(again.ended, 2);
}

TEST_F(TipsAndTraining, TheTipListEndsAtTheFirstMissingTipAndAnEmptyListLeavesTheLineAlone) {
    auto canvas = ScreenCanvas(world());
    engine::Object& line = AddTipLine(canvas, 600.0f);
    Frame();
    EXPECT_EQ(TipsForGame::tips, (std::vector<std::string>{"A", "B", "C"}));
    auto text = line.GetComponentInChildren<engine::ui::Text>(true);
    // Every tip comes up in time, and only the three.
    MyFramework::PlatformRandom::Seed(7);
    std::set<std::string> seen;
    for (int n = 0; n < 60; ++n) {
        TipsForGame::NewTipsStr();
        seen.insert(text->GetText());
    }
    EXPECT_EQ(seen, (std::set<std::string>{"A", "B", "C"}));

    UseLanguage("nt");
    text->SetText("old");
    AddTipLine(canvas, 600.0f);
    Frame();
    EXPECT_TRUE(TipsForGame::tips.empty());
    TipsForGame::NewTipsStr();
    EXPECT_EQ(TipsForGame::textTips->GetText(), "");
    EXPECT_EQ(text->GetText(), "old");
}

TEST_F(TipsAndTraining, ThePlanetsTutorialHidesItsReplayButtonWhileItRunsAndEveryLanguageHasItsTexts) {
    XmlIO::SetTablesDirectory(ShippedTablesDirectory());
    for (std::string_view code : MyFramework::Language::All()) {
        SCOPED_TRACE(std::string(code));
        UseLanguage(std::string(code));
        EXPECT_EQ(TipsForGame::ReadTips().size(), std::size_t(TipsForGame::kMaxTips));
        for (int i = 0; i < 5; ++i)
            EXPECT_NE(XmlIO::ReadString("trainings", kPlanetTraining, "slide" + std::to_string(i)),
                      XmlIO::NotFound(kPlanetTraining));
        EXPECT_EQ(XmlIO::ReadString("trainings", kPlanetTraining, "slide5"), XmlIO::NotFound(kPlanetTraining));
        for (const char* key : {Training::kNextKey, Training::kAgainKey})
            EXPECT_NE(XmlIO::ReadString("texts", key, "text"), XmlIO::NotFound(key));
    }

    UseLanguage("en");
    auto hud = ScreenCanvas(world());
    AddPlanetTraining(hud);
    Frame();
    engine::Ref<engine::Object> button = world().Find("TrainingButton");
    ASSERT_TRUE(button);
    Frames(60);
    EXPECT_FALSE(button->ActiveSelf()) << "it fades away while the slides show";
    int slides = 0;
    while (ScreenMessage::obj && slides < 10) {
        ++slides;
        ClickNext();
    }
    EXPECT_EQ(slides, 5);
    Frames(60);
    EXPECT_TRUE(button->ActiveSelf());
    EXPECT_FLOAT_EQ(button->GetComponent<engine::ui::Image>()->colour.a, 1.0f);
    EXPECT_TRUE(MyFramework::MyPlayerPrefs::GetBool(kPlanetTrainingSave));
}

TEST_F(TipsAndTraining, EachSlideShowsItsPictureAboveItsTextAndAnotherMessageInTheBoxDropsIt) {
    XmlIO::SetTablesDirectory(ShippedTablesDirectory());
    UseLanguage("en");
    auto hud = ScreenCanvas(world());
    AddPlanetTraining(hud);
    Frames(60);
    auto pictures = [] { return ScreenMessage::obj->GetComponentsInChildren<SlidePicture>(); };
    std::shared_ptr<engine::Texture> previous;
    for (int slide = 0; slide < 3; ++slide) {
        SCOPED_TRACE(slide);
        ASSERT_TRUE(ScreenMessage::obj);
        ScreenMessage::obj->GetComponent<engine::ui::Canvas>()->Refresh();
        auto message = ScreenMessage::obj->GetComponent<ScreenMessage>();
        ASSERT_EQ(pictures().size(), 1u);
        auto image = pictures()[0]->image;
        ASSERT_TRUE(image && image->texture);
        EXPECT_NE(image->texture, previous) << "each slide its own picture";
        previous = image->texture;
        EXPECT_EQ(image->texture->Width(), kTrainingPictureWidth);
        EXPECT_FLOAT_EQ(image->colour.a, message->text->colour.a) << "it fades with the box";
        const engine::ui::UiRect picture = image->GetObject().GetComponent<engine::ui::RectTransform>()->CanvasRect();
        const engine::ui::UiRect text = message->text->GetObject().GetComponent<engine::ui::RectTransform>()->CanvasRect();
        const engine::ui::UiRect box = message->rect->CanvasRect();
        EXPECT_GE(picture.min.y, text.Max().y) << "above the text";
        EXPECT_LE(picture.Max().y, box.Max().y) << "inside the box";
        EXPECT_GT(text.size.y, 60.0f) << "the text keeps room of its own";
        if (slide < 2) ClickNext();
    }

    // Another message in the same open box: the picture goes and the box has its own size again.
    auto message = ScreenMessage::obj->GetComponent<ScreenMessage>();
    const float plainHeight = message->rect->sizeDelta.y - pictures()[0]->grownBy;
    ScreenMessage::readString = false;
    ScreenMessage::Message("Something else", Training::kNextKey, {});
    Frames(2);
    EXPECT_EQ(ScreenMessage::obj->GetComponent<ScreenMessage>(), message) << "the box was reused";
    EXPECT_TRUE(pictures().empty());
    EXPECT_FLOAT_EQ(message->rect->sizeDelta.y, plainHeight);
}

}  // namespace
}  // namespace vantrel::content

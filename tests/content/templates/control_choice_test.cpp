// The control-scheme chooser, played as a player plays it: a real mouse click through SDL picks a
// scheme, which the settings record stores, and the panel goes. Its pictures at 1280 x 720 in
// five scripts go to build/screens/ for people to judge.
#include "content/templates/control_choice.h"

#include "content/ui/widget_builders.h"
#include "engine/render/camera.h"
#include "engine/render/render_system.h"
#include "engine/render/screen_check.h"
#include "engine/ui/ui_fixture.h"
#include "framework/text/shipped_tables.h"
#include "framework/text/xml_io.h"
#include "storage/prefs/player_prefs.h"
#include "storage/saves/settings_record.h"
#include "storage/scratch_store.h"

namespace vantrel::content {
namespace {

// Gives the chooser a scratch settings folder and a camera with a teal background to stand in
// front of. The tests steer and watch it through two members: `language` answers the tables'
// question for the language, and `applied` counts the calls of the callback given to
// InstallControlChoice().
class ControlChoice : public engine_test::UiFixture {
protected:
    void SetUp() override {
        UiFixture::SetUp();
        folder = storage_test::ScratchFolder("control");
        MyFramework::XmlIO::SetTablesDirectory(ShippedTablesDirectory());
        // The member is read at each call, so a test changes the language by assigning to
        // `language`.
        MyFramework::XmlIO::SetLanguageSource([this] { return language; });
        MyFramework::MyPlayerPrefs::Configure(storage_test::FastSettings(folder));
        MyFramework::MyPlayerPrefs::Load();
        InstallControlChoice([this] { ++applied; });
        engine::Object& water = world().CreateObject("Main Camera");
        water.AddComponent<engine::Camera>().backgroundColour = {0.16f, 0.46f, 0.52f, 1.0f};
        water.transform.SetPosition({0, 0, -10});
    }
    void TearDown() override {
        // The preferences are closed before their folder is removed, so that nothing is still
        // using the files.
        MyFramework::MyPlayerPrefs::Close();
        std::filesystem::remove_all(folder);
        UiFixture::TearDown();
    }

    // Gives the centre of a named widget in canvas units, without the canvas's scale factor, so it
    // serves as a click position only where one unit is one pixel. If the object is missing, the
    // expectation fails and the result is (0, 0), so the test goes on without following an empty
    // reference.
    glm::vec2 CentreOf(const char* name) {
        engine::Ref<engine::Object> object = world().Find(name);
        EXPECT_TRUE(object) << name;
        return object ? object->GetComponent<engine::ui::RectTransform>()->CanvasRect().Centre() : glm::vec2(0);
    }

    std::filesystem::path folder;
    std::string language = "en";
    int applied = 0;
};

TEST_F(ControlChoice, AClickPicksTheSchemeStoresItAndTheChooserIsNotShownAgain) {
    struct Case {
        const char* button;
        bool alternative;
    };
    // Both schemes run in the same world and with the same preferences, so the second round also
    // shows that the chooser can open again after it has been closed.
    for (const Case& c : {Case{"Joystick", false}, Case{"Alternative", true}}) {
        SCOPED_TRACE(c.button);
        // The record holds the other scheme, but the player has never chosen.
        Settings().controll(!c.alternative);
        // The key is deleted after the record is set, so that neither that write nor the click of
        // the previous round counts as a choice.
        MyFramework::MyPlayerPrefs::DeleteKeyFromFile(0, "Control");
        applied = 0;
        ASSERT_NE(ViewSelectControl(world()), nullptr);
        Frame();
        Frame();  // laid out

        // A click on the shade beside the box chooses nothing.
        Click(40, 40);
        EXPECT_TRUE(world().Find(kControlTypeName));
        EXPECT_TRUE(SettingsParam::NeedsControlChoice());

        glm::vec2 button = CentreOf(c.button);
        Click(button.x, button.y);
        Frame();
        // The record began with the opposite value, so the click must have changed it:
        // "Alternative" turns false into true.
        EXPECT_EQ(Settings().controll(), c.alternative);
        EXPECT_FALSE(SettingsParam::NeedsControlChoice());
        // The counter was reset at the top of the round, so this means exactly one call for this
        // click and none for the click on the shade.
        EXPECT_EQ(applied, 1);
        EXPECT_FALSE(world().Find(kControlTypeName)) << "the whole panel goes";
        // Once a choice is stored, a further request builds no panel and returns null.
        EXPECT_EQ(ViewSelectControl(world()), nullptr);
    }
}

TEST_F(ControlChoice, LooksRightInEveryScript) {
    testing_render::OffscreenWindow();
    engine::Renderer renderer;
    for (const char* code : {"en", "de", "ru", "zh", "ko", "fr", "es", "pt", "uk"}) {
        SCOPED_TRACE(code);
        language = code;
        // The language is switched before the panel is built, so that its texts are looked up in
        // the new one.
        MyFramework::XmlIO::ResetLanguage();
        engine::Object& panel = ControlType(world());
        Frame();
        platform::Image shot = engine::RenderSystem::Screenshot(renderer, kWidth, kHeight, 0.0f);
        testing_render::SaveScreenshot(shot, std::string("control-choice-") + code);
        for (const engine::Ref<engine::ui::Text>& text : panel.GetComponentsInChildren<engine::ui::Text>()) {
            EXPECT_EQ(text->MissingGlyphs(), 0) << text->GetText();
            // The searched words are Russian for "not found"; a text that holds them shows that
            // message in place of its own line.
            EXPECT_EQ(text->GetText().find("Не найдено"), std::string::npos) << text->GetText();
            const auto& rect = text->GetObject().GetComponent<engine::ui::RectTransform>()->Rect();
            // The height is worked out for the text wrapped at its own width, with one unit of
            // tolerance: a rectangle 60 units tall accepts 61 but not 62.
            EXPECT_LE(text->PreferredHeight(rect.size.x), rect.size.y + 1.0f) << "cut off: " << text->GetText();
        }
        // The box is darker than the shaded water around it, and the water still shows through.
        EXPECT_LT(testing_render::BrightnessOf(shot, {0.47f, 0.47f, 0.06f, 0.06f}),
                  testing_render::BrightnessOf(shot, {0.02f, 0.02f, 0.05f, 0.05f}));
        // The panel goes at once, so the next language's panel does not share the picture with
        // this one.
        world().DestroyImmediate(panel);
    }
}

TEST_F(ControlChoice, FitsTheOtherScreenShapes) {
    testing_render::OffscreenWindow();
    engine::Renderer renderer;
    language = "de";  // the longest lines
    engine::Object& panel = ControlType(world());
    // The same panel stays up through all three sizes, so it has to lay itself out again when the
    // screen changes.
    for (glm::ivec2 size : {glm::ivec2{1280, 720}, glm::ivec2{1024, 768}, glm::ivec2{2340, 1080}}) {
        engine::ui::Canvas::SetScreenSize(size);
        Frame();
        platform::Image shot = engine::RenderSystem::Screenshot(renderer, size.x, size.y, 0.0f);
        testing_render::SaveScreenshot(shot, "control-choice-de-" + std::to_string(size.x) + "x" + std::to_string(size.y));
        EXPECT_LT(testing_render::BrightnessOf(shot, {0.47f, 0.47f, 0.06f, 0.06f}),
                  testing_render::BrightnessOf(shot, {0.02f, 0.02f, 0.05f, 0.05f}))
            << "a blank frame";
        // Both rectangles are in canvas units, so they compare directly whatever the scale at this
        // screen size.
        const engine::ui::UiRect box = world().Find("Box")->GetComponent<engine::ui::RectTransform>()->CanvasRect();
        const engine::ui::UiRect screen = panel.GetComponent<engine::ui::RectTransform>()->CanvasRect();
        EXPECT_GE(box.min.x, screen.min.x);
        EXPECT_GE(box.min.y, screen.min.y);
        EXPECT_LE(box.Max().x, screen.Max().x);
        EXPECT_LE(box.Max().y, screen.Max().y);
    }
}

}  // namespace
}  // namespace vantrel::content

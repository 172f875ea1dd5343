// The editor's panels as a player meets them: opened and closed by real clicks through SDL, and
// drawn at 1280 x 720 in every language, with their pictures in build/screens/ to be judged.
#include "content/editor/panels_bars.h"
#include "content/editor/panels_dialogs.h"
#include "content/editor/panels_info.h"
#include "content/editor/panels_part_panel.h"

#include "content/ui/widget_builders.h"
#include "creature/model/achievements.h"
#include "engine/render/camera.h"
#include "engine/render/render_system.h"
#include "engine/render/screen_check.h"
#include "engine/ui/ui_fixture.h"
#include "framework/text/shipped_tables.h"
#include "framework/text/xml_io.h"
#include "storage/prefs/player_prefs.h"
#include "storage/saves/creature_store.h"
#include "storage/scratch_store.h"

#include <string>

namespace vantrel::content::editor {
namespace {

constexpr std::int32_t kPlanet = 12;
constexpr const char* kLanguages[] = {"en", "de", "ru", "zh", "ko", "fr", "es", "pt", "uk"};

// Gives the tests a scratch save folder, a planet with known progress, and a bare camera and
// canvas to build panels on.
class EditorPanels : public engine_test::UiFixture {
protected:
    void SetUp() override {
        UiFixture::SetUp();
        folder = storage_test::ScratchFolder("panels");
        MyFramework::XmlIO::SetTablesDirectory(ShippedTablesDirectory());
        MyFramework::XmlIO::SetLanguageSource([this] { return language; });
        MyFramework::MyPlayerPrefs::Configure(storage_test::FastSettings(folder));
        MyFramework::MyPlayerPrefs::Load();
        SavesManager::SetPlanet0101(kPlanet);
        // Fixed progress lets the first test expect exact texts: level 4 shows as an age starting
        // "20 ", and the stored experience 31 is the first number of "31/60".
        SavesManager::SetLevel(4, kPlanet);
        SavesManager::SetLevelStatistic(Achievements::Плавец, 3, kPlanet);
        SavesManager::SetExpStatistic(Achievements::Плавец, 31, kPlanet);
        // Stores back what loading gives for this planet, so the scratch store holds a creature
        // before a panel is built.
        SavesManager::SaveCreatue(SavesManager::LoadCreature(kPlanet, false), kPlanet);
        camera = &world().CreateObject("Main Camera");
        camera->AddComponent<engine::Camera>().backgroundColour = {0.16f, 0.46f, 0.52f, 1.0f};
        camera->transform.SetPosition({0, 0, -10});
        canvas = &ScreenCanvas(world(), "EditorCanvas").Object();
    }
    void TearDown() override {
        // The preferences work inside `folder`, so they are closed before it is deleted.
        MyFramework::MyPlayerPrefs::Close();
        std::filesystem::remove_all(folder);
        UiFixture::TearDown();
    }

    glm::vec2 CentreOf(const char* name) {
        engine::Ref<engine::Object> object = world().Find(name);
        // EXPECT rather than ASSERT, because ASSERT cannot be used in a function that returns a
        // value. A missing object therefore fails the test here and yields (0, 0) instead of being
        // dereferenced.
        EXPECT_TRUE(object) << name;
        return object ? object->GetComponent<engine::ui::RectTransform>()->CanvasRect().Centre() : glm::vec2(0);
    }

    /// Every text under `root` has its glyphs, is a found key and fits its rectangle.
    static void ExpectReadable(const engine::Object& root) {
        for (const engine::Ref<engine::ui::Text>& text : root.GetComponentsInChildren<engine::ui::Text>()) {
            EXPECT_EQ(text->MissingGlyphs(), 0) << text->GetText();
            EXPECT_EQ(text->GetText().find("Не найдено"), std::string::npos) << text->GetText();
            const auto& rect = text->GetObject().GetComponent<engine::ui::RectTransform>()->Rect();
            // Wrapped text keeps to its width and overflows downwards, so its height is measured;
            // a single line overflows sideways, so its width is. One unit of slack allows for
            // rounding: in a box 40 high, a text of 41 passes and one of 42 fails.
            if (text->wrap) EXPECT_LE(text->PreferredHeight(rect.size.x), rect.size.y + 1.0f) << "cut off: " << text->GetText();
            else
                EXPECT_LE(text->PreferredWidth(), rect.size.x + 1.0f)
                    << "cut off: " << text->GetText() << " in " << text->GetObject().Path();
        }
    }

    std::filesystem::path folder;
    // The language source set in SetUp reads this member through `this`. A test switches language
    // by assigning it and then calling ResetLanguage, before it builds the widgets.
    std::string language = "en";
    // Both point at objects made in the fixture's world, which the tests pass on to the builders;
    // the fixture does not delete them itself.
    engine::Object* camera = nullptr;
    engine::Object* canvas = nullptr;
};

TEST_F(EditorPanels, TheInfoPanelOpensOnItsButtonShowsTheCreatureAndClosesAgain) {
    engine::Ref<vantrel::editor::StatsPanel> stats = BuildInfoPanel(*canvas, *camera);
    stats->StartPanel();
    // The button needs a laid-out rectangle before its centre can be clicked.
    Frame();
    Frame();
    ASSERT_FALSE(world().Find("CreatureInfo")->ActiveSelf()) << "it starts closed";

    // The centre is in canvas units and goes to Click unchanged, so this relies on canvas and
    // window sharing one scale and origin.
    const glm::vec2 button = CentreOf("InfoButton");
    Click(button.x, button.y);
    ASSERT_TRUE(world().Find("CreatureInfo")->ActiveSelf());
    // Only the number and the space after it are compared, so the wording of the unit does not
    // matter.
    EXPECT_EQ(stats->age->GetText().substr(0, 3), "20 ") << "level 4: 20 million years";
    EXPECT_EQ(stats->i, 4) << "four achievement bars";
    EXPECT_EQ(world().Find("CreatureInfo/Panel/Achievement0/NextUkus")->GetComponent<engine::ui::Text>()->GetText(), "31/60");

    Frame();  // laid out
    const glm::vec2 close = CentreOf("CreatureInfo/Panel/Close");
    Click(close.x, close.y);
    EXPECT_FALSE(world().Find("CreatureInfo")->ActiveSelf());
}

TEST_F(EditorPanels, TheInfoPanelReadsInEveryLanguage) {
    testing_render::OffscreenWindow();
    engine::Renderer renderer;
    for (const char* code : kLanguages) {
        SCOPED_TRACE(code);
        language = code;
        MyFramework::XmlIO::ResetLanguage();
        engine::Ref<vantrel::editor::StatsPanel> stats = BuildInfoPanel(*canvas, *camera);
        stats->StartPanel();
        // These two are static, so they outlive the panel. They are set before on() opens it and
        // cleared again below, or the next language and later tests would start with them at 1.
        vantrel::editor::StatsPanel::plot = 1;
        vantrel::editor::StatsPanel::trav = 1;
        stats->on();
        Frame();
        Frame();
        platform::Image shot = engine::RenderSystem::Screenshot(renderer, kWidth, kHeight, 0.0f);
        testing_render::SaveScreenshot(shot, std::string("editor-info-") + code);
        ExpectReadable(*world().Find("CreatureInfo"));
        vantrel::editor::StatsPanel::plot = vantrel::editor::StatsPanel::trav = 0;
        // The camera and canvas stay for the next language, so what was built on them is removed
        // piece by piece. Otherwise the next Find by name could return the panel of the previous
        // language.
        world().DestroyImmediate(*world().Find("CreatureInfo"));
        world().DestroyImmediate(*world().Find("EditorCanvas/InfoButton"));
        world().DestroyImmediate(*stats);
    }
}

TEST_F(EditorPanels, ThePartPanelValueColumnAndDialogsReadInEveryLanguage) {
    for (const char* code : kLanguages) {
        SCOPED_TRACE(code);
        language = code;
        MyFramework::XmlIO::ResetLanguage();
        // Unlike the info panel test, this one makes its own canvas and holder for each language
        // and destroys both at the end of the round.
        engine::Object& holder = world().CreateObject("Holder");
        engine::Object& editorCanvas = ScreenCanvas(world(), "Editor").Object();
        PartPanelWidgets part = BuildPartPanel(editorCanvas, holder);
        ValueBars bars = BuildValueBars(editorCanvas, *part.controller);
        BuildPartDialogs(editorCanvas, part.panel->GetObject());
        Frame();
        // Puts numbers into the columns before their texts are measured. The second argument of
        // each Velichina call repeats the value just given to Reset: 80 beside 95, and -1 beside
        // 7.
        bars.hpValue->Reset(-1);
        bars.attackValue->Reset(80);
        bars.attackValue->Velichina(95, 80);
        bars.levelObj->Reset(-1);
        bars.levelObj->Velichina(7, -1);
        // Name and flag are set straight on the panel, and the forty frames give it time to react
        // before its texts are measured.
        part.panel->name0 = "Wolf";
        part.panel->smena = true;
        Frames(40);
        ExpectReadable(editorCanvas);
        // The dialogs are shown one at a time. Each gets a frame for its layout, is checked, and
        // is destroyed so that the next round finds its own dialog under the same name.
        for (const char* dialog : {"UpgradeDialog", "DeleteB", "RequirementsDialog"}) {
            world().Find(dialog)->SetActive(true);
            Frame();
            ExpectReadable(*world().Find(dialog));
            world().DestroyImmediate(*world().Find(dialog));
        }
        world().DestroyImmediate(*world().Find("DnaTransfer"));
        world().DestroyImmediate(editorCanvas);
        world().DestroyImmediate(holder);
    }
}

}  // namespace
}  // namespace vantrel::content::editor

// The editor's menus, rings and pickers in the editor scene, as a player sees them: pictures at
// 1280 x 720 of the parts ring, the eyes ring, and the body colour picker slid in, in every
// language, with every text whole and readable.
#include "content/editor/look_menus.h"

#include "content/creature/body_skins.h"
#include "content/scenes/editor_scene.h"
#include "editor/body/colour_picker.h"
#include "editor/menus/part_ring.h"
#include "engine/render/render_system.h"
#include "engine/render/screen_check.h"
#include "engine/ui/input_field.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_fixture.h"
#include "framework/text/shipped_tables.h"
#include "framework/text/xml_io.h"
#include "storage/prefs/player_prefs.h"
#include "storage/scratch_store.h"

#include <string>

namespace vantrel::content::editor {
namespace {

class EditorLook : public engine_test::UiFixture, public testing::WithParamInterface<const char*> {
protected:
    void SetUp() override {
        UiFixture::SetUp();
        folder = storage_test::ScratchFolder("editor-look");
        language = GetParam();
        MyFramework::XmlIO::SetTablesDirectory(ShippedTablesDirectory());
        MyFramework::XmlIO::SetLanguageSource([this] { return language; });
        MyFramework::XmlIO::ResetLanguage();
        MyFramework::MyPlayerPrefs::Configure(storage_test::FastSettings(folder));
        MyFramework::MyPlayerPrefs::Load();
        testing_render::OffscreenWindow();
        renderer = std::make_unique<engine::Renderer>();
        InstallCreatureLook(false);
        BuildEditorScene(world());
        Frames(3);
    }
    void TearDown() override {
        MyFramework::MyPlayerPrefs::Close();
        std::filesystem::remove_all(folder);
        UiFixture::TearDown();
    }
    void Frames(int count) {
        for (int i = 0; i < count; ++i) Frame();
    }
    platform::Image Shot(const std::string& name) {
        platform::Image shot = engine::RenderSystem::Screenshot(*renderer, kWidth, kHeight, float(runtime.Time().Time()));
        testing_render::SaveScreenshot(shot, name + "-" + language);
        return shot;
    }
    template <class T>
    T& Find(const char* name) {
        engine::Object* object = world().Find(name).TryGet();
        EXPECT_NE(object, nullptr) << name;
        return *object->GetComponent<T>();
    }
    /// Every text under `root` has its glyphs, was found in the tables and fits its box.
    void ExpectReadable(const char* root) {
        engine::Object* object = world().Find(root).TryGet();
        ASSERT_NE(object, nullptr) << root;
        for (const engine::Ref<engine::ui::Text>& text : object->GetComponentsInChildren<engine::ui::Text>()) {
            if (text->GetText().empty()) continue;
            if (text->GetObject().GetComponentInParent<engine::ui::InputField>()) continue;  // the field's own layout
            EXPECT_EQ(text->MissingGlyphs(), 0) << text->GetText();
            EXPECT_EQ(text->GetText().find("Не найдено"), std::string::npos) << text->GetText();
            const auto& rect = text->GetObject().GetComponent<engine::ui::RectTransform>()->Rect();
            EXPECT_LE(text->PreferredHeight(rect.size.x), rect.size.y + 1.0f) << "cut off: " << text->GetText();
        }
    }

    std::filesystem::path folder;
    std::string language;
    std::unique_ptr<engine::Renderer> renderer;
};

TEST_P(EditorLook, TheRingsAndThePickerAreWholeAndReadable) {
    // The editor opens on the parts tab with the mouths ring.
    auto& mouths = Find<vantrel::editor::ChastiView>("Mouths");
    EXPECT_FALSE(mouths.chastiView.empty());
    ExpectReadable("EditorMenus");
    Shot("editor-look-mouths");

    Find<vantrel::editor::Category>("ButtonEyes").Butt();
    Frames(3);
    EXPECT_TRUE(world().Find("Eyes")->ActiveInHierarchy());
    EXPECT_FALSE(world().Find("Mouths")->ActiveInHierarchy());
    Shot("editor-look-eyes");

    Find<vantrel::editor::Category0>("TabButton2").Butt();
    Find<vantrel::editor::Category>("ButtonBodyColours").CvetButt();
    Frames(60);
    ExpectReadable("ColourPickerBody");
    auto& picker = Find<vantrel::editor::ColorGenerator>("ColourPickerBody");
    EXPECT_TRUE(picker.GetObject().ActiveInHierarchy());
    const platform::Image shot = Shot("editor-look-body-colours");
    // The square shows its hue: the picker's right part is no longer the bare water.
    EXPECT_GT(testing_render::BrightnessOf(shot, {0.55f, 0.3f, 0.4f, 0.4f}), 0.05f);
}

INSTANTIATE_TEST_SUITE_P(Languages, EditorLook, testing::Values("en", "de", "ru", "zh", "ko", "fr", "es", "pt", "uk"),
                         [](const testing::TestParamInfo<const char*>& info) { return std::string(info.param); });

}  // namespace
}  // namespace vantrel::content::editor

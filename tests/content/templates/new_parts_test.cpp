// The editor's new-parts notice as a player meets it: shown over the water with the editor's
// widgets hidden, one tile per newly unlocked part, closed by a real click on "OK", after which
// the level counts as seen. Its picture goes to build/screens/ to be judged.
#include "content/templates/new_parts.h"

#include "content/creature/body_skins.h"
#include "content/ui/widget_builders.h"
#include "creature/model/part_catalogue.h"
#include "creature/scene/part_catalogue_scene.h"
#include "editor/panels/new_parts_notice.h"
#include "engine/render/camera.h"
#include "engine/render/render_system.h"
#include "engine/render/renderer_component.h"
#include "engine/render/screen_check.h"
#include "engine/ui/ui_fixture.h"
#include "framework/text/shipped_tables.h"
#include "framework/text/xml_io.h"
#include "storage/prefs/player_prefs.h"
#include "storage/saves/creature_store.h"
#include "storage/scratch_store.h"

namespace vantrel::content {
namespace {

constexpr std::int32_t kPlanet = 31;

// Sets up a player at level 6 whose editor last saw level 3, so that the parts of levels 4 to 6
// are new. Around the notice it builds a camera and an editor canvas with one button, which the
// notice has to hide and bring back.
class NewPartsNotice : public engine_test::UiFixture {
protected:
    void SetUp() override {
        UiFixture::SetUp();
        folder = storage_test::ScratchFolder("notice");
        MyFramework::XmlIO::SetTablesDirectory(ShippedTablesDirectory());
        MyFramework::MyPlayerPrefs::Configure(storage_test::FastSettings(folder));
        MyFramework::MyPlayerPrefs::Load();
        InstallCreatureLook(false);
        // The planet is chosen first, then both levels are set on it, and last the creature is
        // loaded and saved again, so that this save happens with the levels in place.
        SavesManager::SetPlanet0101(kPlanet);
        SavesManager::SetLevel(6, kPlanet);
        SavesManager::SetLevelRedactor(3, kPlanet);
        SavesManager::SaveCreatue(SavesManager::LoadCreature(kPlanet, false), kPlanet);
        camera = &world().CreateObject("Main Camera");
        auto& view = camera->AddComponent<engine::Camera>();
        view.backgroundColour = {0.16f, 0.46f, 0.52f, 1.0f};
        view.orthographic = true;
        view.orthographicSize = 5.0f;
        camera->transform.SetPosition({0, 0, -10});
        screen = &ScreenCanvas(world(), "EditorCanvas").Object();
        TextButton(*screen, "Save", "SaveButton").Size(200, 56).Bottom(20);
    }
    // The preferences are closed before the scratch folder they use is deleted.
    void TearDown() override {
        MyFramework::MyPlayerPrefs::Close();
        std::filesystem::remove_all(folder);
        UiFixture::TearDown();
    }

    std::filesystem::path folder;
    engine::Object* camera = nullptr;
    engine::Object* screen = nullptr;
};

TEST_F(NewPartsNotice, ShowsThePartsOfTheNewLevelsAloneAndOkMarksThemSeen) {
    engine::Object& notice = BuildNewPartNotice(*camera, *screen);
    EXPECT_FALSE(notice.ActiveSelf()) << "hidden until the catalogue fills it";
    // The first level is excluded and the last included: for (3, 6) a part of level 3 is old,
    // while parts of levels 4, 5 and 6 are new.
    const std::vector<std::int32_t> fresh = ChastiTela::Current().NewPartIndices(3, 6);
    // With an empty list the loop below would check nothing and the tile count would be compared
    // with zero.
    ASSERT_FALSE(fresh.empty());
    for (std::int32_t index : fresh) {
        const std::int32_t level = ChastiTela::Current().objCube[std::size_t(index)].MonstrLevel;
        EXPECT_TRUE(level >= 4 && level <= 6) << "only the parts of levels 4 to 6";
    }
    notice.GetComponent<editor::NewPartOpen>()->View(fresh);
    Frames(30);
    EXPECT_TRUE(notice.ActiveSelf());
    EXPECT_FALSE(screen->ActiveSelf()) << "the editor's widgets wait behind it";
    std::size_t tiles = 0;
    // Tiles that are switched off are passed over, so the count is of those the player can see.
    for (auto& view : notice.GetComponentsInChildren<editor::NewPartView>())
        if (view->GetObject().ActiveSelf()) {
            ++tiles;
            ASSERT_TRUE(view->trans);
            // A tile without a renderer below its `trans` would be an empty frame with no part in
            // it.
            EXPECT_FALSE(view->trans->GetComponentsInChildren<engine::RendererComponent>(true).empty());
        }
    EXPECT_EQ(tiles, fresh.size());

    testing_render::OffscreenWindow();
    engine::Renderer renderer;
    platform::Image shot = engine::RenderSystem::Screenshot(renderer, kWidth, kHeight, 0.0f);
    testing_render::SaveScreenshot(shot, "editor-new-parts-1280x720");

    // The button is looked up by its path below the notice, so another object called "Close"
    // elsewhere in the world cannot be taken for it.
    engine::Ref<engine::Object> ok = world().Find(std::string(ChastiTelaScene::kNewPartObjectName) + "/Panel/Close");
    ASSERT_TRUE(ok);
    // The rectangle is in canvas units and the click in screen pixels, hence the factor: at a
    // scale of 1.5 a centre of (400, 300) is clicked at (600, 450).
    const glm::vec2 at = ok->GetComponent<engine::ui::RectTransform>()->CanvasRect().Centre() *
                         notice.GetComponent<engine::ui::Canvas>()->ScaleFactor();
    Click(at.x, at.y);
    Frames(60);  // the fade eases out: 8 a second of what is left
    EXPECT_FALSE(notice.ActiveSelf());
    EXPECT_TRUE(screen->ActiveSelf());
    // SetUp() stored 3 here, so the 6 comes from the notice, and the same parts are not new the
    // next time.
    EXPECT_EQ(SavesManager::GetLevelRedactor(kPlanet), 6) << "the level counts as seen";
}

}  // namespace
}  // namespace vantrel::content

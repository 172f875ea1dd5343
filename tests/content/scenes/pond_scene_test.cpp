/*
 * Builds the full pond scene and checks it in three ways: by the names and components of its
 * objects, by the rectangles and pixels of its display at several screen sizes, and by the width
 * of its announcements in nine languages. The fixture sets up the window, renderer, creature look,
 * text tables and scratch preferences, which must be ready before a scene is built. Each test then
 * builds the scene itself and runs some frames before reading it. Places to sample in a screenshot
 * are worked out from the interface's own rectangles, so they follow the layout.
 */
#include "content/scenes/pond_scene.h"

#include "content/creature/body_skins.h"
#include "content/ui/theme.h"
#include "creature/model/achievements.h"
#include "creature/scene/part_catalogue_scene.h"
#include "engine/physics2d/physics2d_world.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/render_system.h"
#include "engine/render/screen_check.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "framework/text/shipped_tables.h"
#include "framework/text/xml_io.h"
#include "storage/prefs/player_prefs.h"
#include "storage/saves/creature_store.h"
#include "storage/scratch_store.h"
#include "support/runtime_fixture.h"
#include "ui/hud/add_dnk_text.h"

#include <filesystem>
#include <string>
#include <vector>

namespace vantrel::content {
namespace {

using testing_render::AverageOf;
using testing_render::BrightnessOf;

/// The pond as the game opens it, with the player's files in a scratch folder.
class Pond : public engine_test::RuntimeFixture {
protected:
    Pond() {
        testing_render::OffscreenWindow();
        renderer = std::make_unique<engine::Renderer>();
        InstallCreatureLook(true);
        folder = storage_test::ScratchFolder("pond");
        MyFramework::XmlIO::SetTablesDirectory(ShippedTablesDirectory());
        MyFramework::MyPlayerPrefs::Configure(storage_test::FastSettings(folder));
        MyFramework::MyPlayerPrefs::Load();
        ChastiTelaScene::SetStore(&SavesManager::CatalogueStore());
    }
    ~Pond() override {
        // The static store pointer is cleared before the preferences close, and the folder goes
        // last, when nothing should still be using its files.
        ChastiTelaScene::SetStore(nullptr);
        MyFramework::MyPlayerPrefs::Close();
        std::filesystem::remove_all(folder);
    }

    // The runtime's clock is passed on, so whatever is animated by time is drawn at the moment the
    // frames have reached.
    platform::Image Shoot(int width, int height) {
        return engine::RenderSystem::Screenshot(*renderer, width, height, float(runtime.Time().Time()));
    }

    // Held by pointer because members are built before the constructor's body runs, and the
    // offscreen window is opened only there, ahead of the renderer.
    std::unique_ptr<engine::Renderer> renderer;
    std::filesystem::path folder;
    engine::Physics2DWorld physics{runtime};
};

TEST_F(Pond, HoldsTheCreatureTheFloorTheCursorAndEveryDisplayTheGameLooksUp) {
    BuildPondScene(world());
    Frames(10);
    for (const char* name :
         {"Monstr", "Ground", "Cursor", "ImHp", "ExpH", "DNK", "LevelT", "AddDnkText", "NewLevel", "NewLevelText"})
        EXPECT_TRUE(world().Find(name)) << name;
    for (const char* bar : {"ImHp", "ExpH"}) {
        // A bar shows its amount by drawing only part of its image, which needs the Filled type.
        auto image = world().Find(bar)->GetComponent<engine::ui::Image>();
        ASSERT_TRUE(image) << bar;
        EXPECT_EQ(image->type, engine::ui::ImageType::Filled) << bar;
    }
    EXPECT_TRUE(world().Find("DNK")->GetComponent<engine::ui::Text>());
    EXPECT_TRUE(world().Find("LevelT")->GetComponent<engine::ui::Text>());
    EXPECT_EQ(world().Find("AddDnkText")->Parent(), world().Find("Monstr").TryGet()) << "the gain rises over the creature";
    EXPECT_TRUE(world().Find("AddDnkText")->GetComponent<AddDnkText>());
    auto material = world().Find("Ground")->GetComponent<engine::MeshRenderer>()->material;
    for (const char* property : {"_MainTex", "_DecalTex", "_DecalTex2"}) EXPECT_TRUE(material->GetTexture(property)) << property;
    for (std::string_view name : kAbilityButtons) {
        engine::Ref<engine::Object> button = world().Find(name);
        ASSERT_TRUE(button) << name;
        EXPECT_TRUE(button->GetComponent<engine::ui::Button>()) << name;
        // The fill is looked up below its own button, since every ability button has a child of
        // this same name.
        engine::Ref<engine::Object> fill = button->Find("Fill");
        ASSERT_TRUE(fill) << name;
        EXPECT_EQ(fill->GetComponent<engine::ui::Image>()->fillMethod, engine::ui::FillMethod::Radial) << name;
    }
}

TEST_F(Pond, TheHudFitsEveryScreenAndTheFloorShowsThroughTheWater) {
    BuildPondScene(world());
    Frames(30);
    // A level-up's announcement halfway up the screen, and a DNA gain rising over the creature.
    Statistic::NewLevel();
    auto popup = world().Find("NewLevel")->GetComponent<engine::ui::RectTransform>();
    // Waits for the announcement to rise to -40, and gives up after 600 frames so that a popup
    // that stops short cannot hang the test.
    for (int frame = 0; frame < 600 && popup->anchoredPosition.y < -40.0f; ++frame) Frames(1);
    // The gain is started only after that wait, so it is ten frames old, and not long finished,
    // when the first size is drawn.
    world().Find("AddDnkText")->GetComponent<AddDnkText>()->NewText("+12", "");
    Frames(10);
    const glm::ivec2 sizes[] = {{1280, 720}, {1024, 768}, {2340, 1080}};
    for (glm::ivec2 size : sizes) {
        // The frame after the size change lets the layout settle before the rectangles are read
        // and the picture is taken.
        engine::ui::Canvas::SetScreenSize(size);
        Frames(1);
        platform::Image shot = Shoot(size.x, size.y);
        testing_render::SaveScreenshot(shot, "pond-" + std::to_string(size.x) + "x" + std::to_string(size.y));
        engine::Ref<engine::Object> canvas = world().Find("Canvas");
        // All rectangles here are in canvas units, not pixels, so the same comparison works at
        // each screen size.
        const engine::ui::UiRect screen = canvas->GetComponent<engine::ui::RectTransform>()->CanvasRect();
        std::vector<std::string> shown{"Status", "DnaPanel", "NewLevel"};
        // The button names are string views, which do not turn into strings implicitly;
        // emplace_back builds the string explicitly.
        for (std::string_view name : kAbilityButtons) shown.emplace_back(name);
        for (const std::string& name : shown) {
            const engine::ui::UiRect rect = world().Find(name)->GetComponent<engine::ui::RectTransform>()->CanvasRect();
            EXPECT_GE(rect.min.x, screen.min.x) << name << " at " << size.x << "x" << size.y;
            EXPECT_GE(rect.min.y, screen.min.y) << name << " at " << size.x << "x" << size.y;
            EXPECT_LE(rect.Max().x, screen.Max().x) << name << " at " << size.x << "x" << size.y;
            EXPECT_LE(rect.Max().y, screen.Max().y) << name << " at " << size.x << "x" << size.y;
        }
        // The health bar shows full and green over its dark track.
        const engine::ui::UiRect bar = world().Find("ImHp")->GetComponent<engine::ui::RectTransform>()->CanvasRect();
        // Turns the bar's middle into a fraction of the canvas. A bar starting at 100 and 200
        // wide, on a canvas 1000 wide starting at 0, has its centre at 0.2.
        const glm::vec2 centre = (bar.min + bar.size * 0.5f - screen.min) / screen.size;
        // Canvas heights run upwards and picture heights downwards, hence the flip. With the
        // centre at 0.9 the sample runs from 0.098 to 0.102, centred on 0.1. At 1280x720 it covers
        // about 26 by 3 pixels.
        const glm::vec4 health = AverageOf(shot, {centre.x - 0.01f, 1.0f - centre.y - 0.002f, 0.02f, 0.004f});
        EXPECT_GT(health.g, health.r + 0.2f) << size.x << "x" << size.y;
        EXPECT_GT(health.g, 0.6f) << size.x << "x" << size.y;
        // The panels read cleanly over the busy pond: their insides show their own dark colour.
        for (const char* name : {"Status", "DnaPanel"}) {
            const engine::ui::UiRect panel = world().Find(name)->GetComponent<engine::ui::RectTransform>()->CanvasRect();
            // The middle of its lower right corner's rounding, where nothing is drawn on it.
            const glm::vec2 at = (glm::vec2(panel.Max().x - 14.0f, panel.min.y + 14.0f) - screen.min) / screen.size;
            // The same flip as for the health bar, with a box of about 5 by 3 pixels at 1280x720,
            // small enough to stay within the empty corner.
            EXPECT_LT(BrightnessOf(shot, {at.x - 0.002f, 1.0f - at.y - 0.002f, 0.004f, 0.004f}), 0.2f)
                << name << " at " << size.x << "x" << size.y;
        }
    }
}

TEST_F(Pond, TheLongestAnnouncementFitsItsPanelInEveryLanguage) {
    BuildPondScene(world());
    Frames(2);
    auto& text = *world().Find("NewLevelText")->GetComponent<engine::ui::Text>();
    const float room = world().Find("NewLevel")->GetComponent<engine::ui::RectTransform>()->sizeDelta.x;  // hidden until needed
    for (const char* language : {"ru", "en", "de", "es", "fr", "pt", "uk", "zh", "ko"}) {
        // The source is replaced before the reset, so that the language chosen next comes from it.
        // The lambda copies the pointer to a literal, which stays valid after the loop has moved
        // on.
        MyFramework::XmlIO::SetLanguageSource([language] { return std::string(language); });
        MyFramework::XmlIO::ResetLanguage();
        std::vector<std::string> announcements{MyFramework::XmlIO::ReadString("texts", "Новый уровень", "text")};
        // The two digits stand for a number shown behind the achievement's text, so its width is
        // measured too.
        for (const char* achievement : {"Пловец", "Травоядное", "Плотоядное", "Мертвец"})
            announcements.push_back(Statistic::NewAchievement(achievement) + "10");
        for (const std::string& announcement : announcements) {
            text.SetText(announcement);
            // One spacing is kept free on each side of the text, so the usable width is the
            // panel's less two spacings.
            EXPECT_LE(text.PreferredWidth(), room - 2.0f * theme::kSpacing) << language << ": " << announcement;
        }
    }
    // The language source is shared by the whole program. Without this, later tests would run in
    // Korean, the last language of the loop. A failed EXPECT does not leave the test, so these
    // lines are still reached.
    MyFramework::XmlIO::SetLanguageSource(nullptr);
    MyFramework::XmlIO::ResetLanguage();
}

}  // namespace
}  // namespace vantrel::content

/*
 * Runs the welcome scene with a real renderer and a scratch save folder, once for a player without
 * a stored creature and once for a saved one. The fixture installs the creature look, the picture
 * hook, the preferences and the catalogue's store before a test builds the scene. The tests then
 * let frames pass and check both the objects and the average colours of offscreen shots. The shots
 * also feed the scene, because blinking depends on what the renderer has seen.
 */
#include "content/scenes/welcome_scene.h"

#include "content/creature/body_showcase_creatures.h"
#include "content/creature/body_skins.h"
#include "creature/materials/creature_animation_blinking.h"
#include "creature/scene/creature_assembly.h"
#include "creature/scene/creature_photo.h"
#include "creature/scene/part_catalogue_scene.h"
#include "engine/render/render_system.h"
#include "engine/render/screen_check.h"
#include "engine/ui/image.h"
#include "framework/text/shipped_tables.h"
#include "framework/text/xml_io.h"
#include "storage/prefs/player_prefs.h"
#include "storage/saves/creature_store.h"
#include "storage/scratch_store.h"
#include "support/runtime_fixture.h"

#include <algorithm>
#include <filesystem>

namespace vantrel::content {
namespace {

using testing_render::AverageOf;
using testing_render::BrightnessOf;

/// The welcome scene as the game starts it: with the player's files in a scratch folder.
class Welcome : public engine_test::RuntimeFixture {
protected:
    // The window comes before the renderer, which needs its GL context, and Configure() comes
    // before Load(), so that the preferences come from the scratch folder.
    Welcome() {
        testing_render::OffscreenWindow();
        renderer = std::make_unique<engine::Renderer>();
        InstallCreatureLook(true);
        // The hook keeps `this` and draws with the fixture's renderer, so it must not stay
        // installed longer than the fixture lives.
        InstallPictureShooter([this](int width, int height, bool) {
            return engine::RenderSystem::Screenshot(*renderer, width, height, float(runtime.Time().Time()));
        });
        folder = storage_test::ScratchFolder("welcome");
        MyFramework::XmlIO::SetTablesDirectory(ShippedTablesDirectory());
        MyFramework::MyPlayerPrefs::Configure(storage_test::FastSettings(folder));
        MyFramework::MyPlayerPrefs::Load();
        ChastiTelaScene::SetStore(&SavesManager::CatalogueStore());
    }
    // The hooks are taken out here, while the members they use still exist; the preferences are
    // closed before their folder is removed.
    ~Welcome() override {
        ChastiTelaScene::SetStore(nullptr);
        InstallPictureShooter(nullptr);
        MyFramework::MyPlayerPrefs::Close();
        std::filesystem::remove_all(folder);
    }

    platform::Image Shoot() { return engine::RenderSystem::Screenshot(*renderer, 1280, 720, float(runtime.Time().Time())); }

    /// Where an object of the pond shows in a 1280x720 shot (the camera sees 10 units tall).
    static testing_render::Region Around(glm::vec3 position, float half) {
        // The shot is 17.78 units wide, and v is flipped because y grows upwards in the world and
        // downwards in the picture. `half` is a share of the picture's height, scaled by 720/1280
        // across so that the region is square in pixels. An object at the origin with half 0.05
        // gives {0.472, 0.45, 0.056, 0.1}, which is 72 x 72 pixels.
        const float width = 10.0f * 1280.0f / 720.0f;
        const float u = 0.5f + position.x / width, v = 0.5f - position.y / 10.0f;
        return {u - half * 720.0f / 1280.0f, v - half, 2.0f * half * 720.0f / 1280.0f, 2.0f * half};
    }

    /// Stores a creature of `level` whose editor last saw `levelRedactor` as the current one.
    static void SaveCreature(Creature creature, std::int32_t level, std::int32_t levelRedactor) {
        // The creature is stored first, then its two levels; the last step loads it and saves it
        // again, so the final save happens with both levels in place.
        const std::int32_t planet = SavesManager::GetPlanet();
        SavesManager::SaveCreatue(creature, planet);
        SavesManager::SetLevel(level, planet);
        SavesManager::SetLevelRedactor(levelRedactor, planet);
        SavesManager::SaveCreatue(SavesManager::LoadCreature(planet, false), planet);
    }

    std::unique_ptr<engine::Renderer> renderer;
    std::filesystem::path folder;
};

TEST_F(Welcome, ANewPlayersStartingCreatureSwimsInThePond) {
    BuildWelcomeScene(world());
    Frames(40);
    EXPECT_FALSE(world().Find(ChastiTelaScene::kNewPartObjectName)) << "nothing new for a new creature";
    engine::Ref<engine::Object> creature = world().Find("Player creature");
    ASSERT_TRUE(creature);
    // No frame runs between this and the shot, so Around(before, ...) looks where the creature is
    // drawn. It is also the starting point of the movement check at the end.
    glm::vec3 before = creature->transform.Position();
    platform::Image shot = Shoot();
    testing_render::SaveScreenshot(shot, "welcome-1280x720");
    EXPECT_GT(BrightnessOf(shot, {0, 0, 1, 1}), 0.2f);
    // The round orange cell on the left shows in front of the teal water.
    glm::vec4 cell = AverageOf(shot, {0.30f, 0.40f, 0.04f, 0.08f});
    EXPECT_GT(cell.r, cell.b + 0.2f);
    // The creature stands out of the water where it swims, and it moves on and undulates.
    glm::vec4 water = AverageOf(shot, {0.0f, 0.0f, 1.0f, 0.06f});
    glm::vec4 body = AverageOf(shot, Around(before, 0.05f));
    // The differences in red and green are added up, so a body that departs from the water in
    // either channel counts.
    EXPECT_GT(std::fabs(body.r - water.r) + std::fabs(body.g - water.g), 0.1f);
    auto assembly = creature->GetComponent<CreateCreature>();
    ASSERT_TRUE(assembly && assembly->bodyAnimation);
    EXPECT_GT(assembly->bodyAnimation->Speed(), 0.0f);
    Frames(30);
    EXPECT_GT(glm::distance(creature->transform.Position(), before), 0.05f);
}

TEST_F(Welcome, TheSavedCreatureSwimsWithItsPartsAndNoNewPartsNotice) {
    Creature saved = DesignedCreature(0);
    std::size_t instances = 0;
    // A mirrored part is built twice, once on each side: three parts of which one is mirrored make
    // four instances.
    for (const ChastParameters& part : saved.chast) instances += part.hasMirror == ChastParameters::Mirror::Mirror ? 2 : 1;
    // Level 4 with an editor that last saw level 1 leaves levels unseen, so this scene has
    // something it could announce. It must neither show the notice nor move the mark from 1.
    SaveCreature(saved, 4, 1);
    BuildWelcomeScene(world());
    EXPECT_FALSE(world().Find(ChastiTelaScene::kNewPartObjectName)) << "new parts are announced in the editor only";
    Frames(40);
    engine::Ref<engine::Object> creature = world().Find("Player creature");
    ASSERT_TRUE(creature);
    EXPECT_EQ(creature->GetComponent<CreateCreature>()->allParts.size(), instances) << "the saved creature's parts";
    EXPECT_EQ(SavesManager::GetLevelRedactor(SavesManager::GetPlanet()), 1) << "nothing is marked as seen here";
    Frames(20);
    testing_render::SaveScreenshot(Shoot(), "welcome-saved-creature-1280x720");

    // Its eyes blink while it swims in view: within 16 s every lid has closed once.
    auto eyes = creature->GetComponentsInChildren<Blinking>();
    // Without eyes the final comparison would be 0 == 0 and pass, so the test stops here.
    ASSERT_FALSE(eyes.empty());
    std::vector<bool> closed(eyes.size(), false);
    // At 60 frames a second this is 960 frames, with a shot every 30 frames, twice a second.
    for (int frame = 0; frame < 16 * 60; ++frame) {
        if (frame % 30 == 0) Shoot();  // the renderer tells what the camera sees
        Frames(1);
        // Each eye is remembered on its own once its lid has turned by more than 45 degrees either
        // way, so the eyes need not be shut in the same frame.
        for (std::size_t i = 0; i < eyes.size(); ++i)
            if (eyes[i] && eyes[i]->up && std::fabs(eyes[i]->up->transform.LocalEulerAngles().x) > 45.0f) closed[i] = true;
    }
    EXPECT_EQ(std::count(closed.begin(), closed.end(), true), std::ptrdiff_t(eyes.size()));
}

}  // namespace
}  // namespace vantrel::content

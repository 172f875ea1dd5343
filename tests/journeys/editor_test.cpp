#include "content/scenes/editor_scene.h"

#include "editor/scene/part_registry.h"
#include "framework/scenes/scenes.h"
#include "journeys/player.h"
#include "storage/saves/creature_store.h"

namespace journeys {
namespace {

using MyFramework::Scene;

constexpr std::int32_t kPlanet = 14;

/// The editor opened on a level-2 creature of planet 14, as the universe's Go opens it.
class EditorJourney : public testing::Test {
protected:
    void SetUp() override {
        player.AddScene(int(Scene::Redactor), vantrel::content::BuildEditorScene);
        player.AddScene(int(Scene::SingleGame), [](engine::World& world) { world.CreateObject("Game"); });
        vantrel::SavesManager::SetTypeGame(vantrel::SavesManager::SingleGameSave);
        vantrel::SavesManager::SetPlanet0101(kPlanet);
        vantrel::SavesManager::SetLevel(2, kPlanet);
        vantrel::SavesManager::SaveNowCreature();
        player.Start(int(Scene::Redactor));
        player.DrawEveryFrame(true);
    }
    void TearDown() override { MyFramework::Scenes::Reset(); }

    Player player;
};

TEST_F(EditorJourney, TheEditorOpensOnThePlanetsCreatureWithItsLevelAndDna) {
    player.Seconds(1.0);
    player.Screenshot("journey-editor-open-1280x720");
    EXPECT_EQ(vantrel::editor::AllObjects::GetCountObjects(), 3) << "a planet's first creature: eye, tail and mouth";
    EXPECT_EQ(player.Text("DNK"), std::to_string(vantrel::SavesManager::startDnk));
    EXPECT_TRUE(player.VisiblePoint("SaveButton")) << "the Save button shows";
    EXPECT_TRUE(player.VisiblePoint("BackButton"));
}

}  // namespace
}  // namespace journeys

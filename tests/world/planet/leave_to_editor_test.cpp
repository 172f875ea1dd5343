/*
 * Checks the way from the planet to the editor with two small scenes registered on the runtime.
 * Pressing the button starts loading the editor scene and marks the planet as closing, but the
 * switch waits while the spawner's panel offers a bonus. Answering through the spawner lets the
 * editor in and clears the earned amount. Settings are kept in a scratch folder, and the static
 * state shared between scenes is put back after each test.
 */
#include "world/planet/leave_to_editor.h"

#include "creature/combat/specifications.h"
#include "engine/ui/text.h"
#include "framework/core/my_time.h"
#include "framework/scenes/scenes.h"
#include "storage/saves/creature_store.h"
#include "storage/scratch_store.h"
#include "support/runtime_fixture.h"
#include "world/spawn/respaun.h"

namespace vantrel {
namespace {

using MyFramework::Scene;
using MyFramework::Scenes;

/// A planet scene reduced to what leaving it touches: the player's creature, the spawner with
/// its bonus panel, the editor button; the editor an empty scene.
class LeavingForTheEditor : public engine_test::RuntimeFixture {
protected:
    // The tables directory and the settings are in place before the planet scene is loaded, so its
    // components start with them available.
    void SetUp() override {
        folder = storage_test::ScratchFolder("leave");
        MyFramework::XmlIO::SetTablesDirectory(ShippedTablesDirectory());
        MyFramework::MyPlayerPrefs::Configure(storage_test::FastSettings(folder));
        MyFramework::MyPlayerPrefs::Load();
        MyFramework::MyTime::time = 100.0f;
        runtime.RegisterScene(int(Scene::SingleGame), "SingleGame", [this](engine::World& world) { BuildPlanet(world); });
        runtime.RegisterScene(int(Scene::Redactor), "Redactor", [](engine::World& world) { world.CreateObject("Editor"); });
        runtime.LoadScene(int(Scene::SingleGame));
        Frames(1);
    }
    void TearDown() override {
        Scenes::Reset();
        // Static, so it would outlive the scene and give the next test an offer it hadn't earned.
        Respaun::dnk0 = 0;
        MyFramework::MyPlayerPrefs::Close();
        std::filesystem::remove_all(folder);
    }

    void BuildPlanet(engine::World& world) {
        engine::Object& monstr = world.CreateObject("Monstr");
        // Held inactive until dnk is set, so that the creature is switched on with 40 already in
        // place.
        monstr.SetActive(false);
        monstr.AddComponent<Specifications>().dnk = 40;
        monstr.SetActive(true);
        auto& spawner = world.CreateObject("Resp").AddComponent<Respaun>();
        engine::Object& panel = world.CreateObject("bunusButt");
        // Hidden at first, so finding it active later shows that leaving opened it.
        panel.SetActive(false);
        world.CreateObject("DnkBonus", &panel).AddComponent<engine::ui::Text>();
        spawner.bunusButt = panel.SelfRef();
        button = &world.CreateObject("EditorButton").AddComponent<LeaveToEditor>();
    }

    std::filesystem::path folder;
    LeaveToEditor* button = nullptr;
};

TEST_F(LeavingForTheEditor, TheButtonHoldsTheWorldOffersTheBonusAndTheEditorOpensOnceItIsAnswered) {
    Respaun::dnk0 = 20;  // 20 earned: 10 offered
    // A paused game, as behind a menu; the press has to bring the scale back to 1.
    runtime.Time().SetTimeScale(0.0);
    button->ToEditor();
    EXPECT_TRUE(Respaun::sceneOff) << "no death or level-up reloads the planet meanwhile";
    EXPECT_TRUE(Scenes::Loading());
    EXPECT_EQ(runtime.Time().TimeScale(), 1.0);
    button->ToEditor();  // a second press while leaving changes nothing

    Frames(2);  // the editor has loaded, held until the offer is answered
    engine::Ref<engine::Object> panel = world().Find("bunusButt");
    ASSERT_TRUE(panel);
    EXPECT_TRUE(panel->ActiveSelf());
    EXPECT_EQ(Scenes::SceneNow(), Scene::SingleGame);
    EXPECT_NE(panel->Find("DnkBonus")->GetComponent<engine::ui::Text>()->GetText().find("10"), std::string::npos);

    world().Find("Resp")->GetComponent<Respaun>()->Red();
    Frames(3);
    EXPECT_EQ(Scenes::SceneNow(), Scene::Redactor);
    EXPECT_TRUE(world().Find("Editor"));
    EXPECT_EQ(Respaun::dnk0, 0);
}

}  // namespace
}  // namespace vantrel

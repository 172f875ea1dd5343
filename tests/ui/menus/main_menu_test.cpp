// The menu's shown creature: it walks in to its standing place, out above the screen, and a
// creature replaced by another slot's choice goes 5 s later.
#include "ui/menus/main_menu.h"

#include "engine/render/camera.h"
#include "engine/scene/world.h"
#include "storage/saves/creature_store.h"
#include "storage/scratch_store.h"
#include "support/runtime_fixture.h"

namespace vantrel::menus {
namespace {

// Runs a real MainMenu on a camera object, with trb1, trb2 and tr3 placed at heights -14, 0 and 24
// along one vertical path. The menu keeps creatures in tempObj and their targets in vcell, paired
// by index, so tests add to both lists, step frames and then compare positions and list sizes.
// Preferences are opened on a scratch folder before the menu is added and closed before that
// folder is removed.
class ShownCreature : public engine_test::RuntimeFixture {
protected:
    ShownCreature() {
        folder = storage_test::ScratchFolder("menu");
        MyFramework::MyPlayerPrefs::Configure(storage_test::FastSettings(folder));
        MyFramework::MyPlayerPrefs::Load();
        engine::Object& camera = world().CreateObject("Main Camera");
        camera.AddComponent<engine::Camera>();
        menu = &camera.AddComponent<MainMenu>();
        menu->trb1 = Place("trb1", -14.0f);
        menu->trb2 = Place("trb2", 0.0f);
        menu->tr3 = Place("tr3", 24.0f);
        Frames(1);
    }
    engine::Ref<engine::Object> Place(const char* name, float height) {
        engine::Object& place = world().CreateObject(name);
        place.transform.SetPosition({-12.0f, height, MainMenu::kWalkDepth});
        return place.SelfRef();
    }
    /// A creature as the menu builds one, walking to the standing place.
    engine::Object& WalkIn(const char* name) {
        engine::Object& creature = world().CreateObject(name);
        creature.transform.SetPosition(MainMenu::kBuildPlace);
        menu->tto = creature.SelfRef();
        // The new creature takes the last index of tempObj, and its target is written at that same
        // index. vcell starts with 100 spares, so the first creature writes vcell[0] while the
        // list grows to 101; the appended entry only keeps the number of spares constant.
        menu->tempObj.push_back(creature.SelfRef());
        menu->vcell.emplace_back(0.0f);
        menu->vcell[menu->tempObj.size() - 1] = menu->trb2->transform.Position();
        return creature;
    }
    ~ShownCreature() override {
        MyFramework::MyPlayerPrefs::Close();
        std::filesystem::remove_all(folder);
    }
    /// The menu keeps to its own frame rate, so a second is that many frames of the clock.
    void Seconds(double seconds) { Frames(int(seconds * MainMenu::kFrameRate + 0.5)); }

    std::filesystem::path folder;
    MainMenu* menu = nullptr;
};

TEST_F(ShownCreature, WalksInStandsBesideTheRingsAndLeavesAboveTheScreen) {
    EXPECT_EQ(menu->vcell.size(), 100u) << "a hundred spare targets";
    engine::Object& creature = WalkIn("Monstr");
    const engine::Ref<engine::Object> shown = creature.SelfRef();
    Frames(1);
    // The creature spends one frame at the hold place and the next at trb1 before the climb
    // begins, so these two checks depend on single frames.
    EXPECT_EQ(creature.transform.Position(), MainMenu::kHoldPlace);
    Frames(1);
    EXPECT_EQ(creature.transform.Position(), menu->trb1->transform.Position());
    Seconds(3.0);
    // Exact equality needs the walk to end on its target, not merely close to it: 14 units up from
    // trb1, well within the 3 seconds.
    EXPECT_EQ(creature.transform.Position(), glm::vec3(-12.0f, 0.0f, MainMenu::kWalkDepth));
    EXPECT_EQ(creature.transform.LocalScale(), glm::vec3(2.0f));
    menu->BackGame();
    Seconds(4.0);
    EXPECT_FALSE(shown) << "it was destroyed above the screen";
    EXPECT_TRUE(menu->tempObj.empty());
    // The leaving creature takes its own target with it, 101 back to 100, so the remaining pairs
    // stay aligned.
    EXPECT_EQ(menu->vcell.size(), 100u);
}

TEST_F(ShownCreature, BackingOutWithNoCreatureShownChangesNothing) {
    const auto before = menu->vcell;
    menu->BackGame();
    Frames(2);
    // With tempObj empty no spare target may be redirected, so the whole list is compared, not
    // just its size.
    EXPECT_EQ(menu->vcell, before);
    EXPECT_TRUE(menu->tempObj.empty());
}

TEST_F(ShownCreature, ACreatureDestroyedElsewhereLeavesBothListsAndTheOthersKeepTheirTargets) {
    engine::Object& first = WalkIn("First");
    engine::Object& second = WalkIn("Second");
    // The two creatures get different targets so that a wrong removal shows: after index 0 goes,
    // the exit target must have moved from 1 to 0.
    menu->vcell[1] = menu->tr3->transform.Position();
    world().Destroy(first);
    Frames(3);
    ASSERT_EQ(menu->tempObj.size(), 1u);
    EXPECT_EQ(menu->tempObj[0].TryGet(), &second);
    // Two creatures made 102 targets and one removal leaves 101.
    EXPECT_EQ(menu->vcell.size(), 101u);
    EXPECT_EQ(menu->vcell[0], menu->tr3->transform.Position()) << "the second creature still heads for the exit";
}

TEST_F(ShownCreature, ASlotWithoutACreatureShowsNothingAndTheOldOneGoesFiveSecondsLater) {
    const engine::Ref<engine::Object> old = WalkIn("Monstr").SelfRef();
    Seconds(2.0);
    // A precondition: with a saved creature for this planet, RespObj could show a new one and tto
    // would not be empty.
    ASSERT_FALSE(SavesManager::HasCreature(SavesManager::GetPlanet()));
    menu->RespObj();
    EXPECT_FALSE(menu->tto);
    ASSERT_EQ(menu->toDelete.size(), 1u);
    // 4.8 s and then 0.4 s more put the two checks at 4.8 and 5.2, on either side of the 5 s
    // limit.
    Seconds(4.8);
    EXPECT_TRUE(old) << "it keeps standing a while";
    Seconds(0.4);
    EXPECT_FALSE(old);
    EXPECT_TRUE(menu->toDelete.empty());
}

}  // namespace
}  // namespace vantrel::menus

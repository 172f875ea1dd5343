/*
 * Loads the prototype scene through the runtime and checks its two halves, the sculpting stage and
 * the walking stage. The fixture sets the screen size and the tables folder, builds the scene and
 * lets two frames pass. Walk() then triggers the interface switch, and the tests look up the
 * result by object name. The walking test steers through the static fields of JoyLandGame and
 * reads the creature back from its transform, its feet and its animator.
 */
#include "content/scenes/prototype_scene.h"

#include "creature/materials/creature_animation_states.h"
#include "engine/physics3d/dynamics_world.h"
#include "framework/core/my_screen.h"
#include "framework/text/shipped_tables.h"
#include "framework/text/xml_io.h"
#include "support/runtime_fixture.h"
#include "world/prototype/land_stick.h"
#include "world/prototype/land_walker.h"
#include "world/prototype/leg_ik.h"
#include "world/prototype/sculpt_controls.h"

#include <glm/geometric.hpp>

namespace vantrel::content {
namespace {

class PrototypeScene : public engine_test::RuntimeFixture {
protected:
    void SetUp() override {
        MyFramework::MyScreen::width = 1280;
        MyFramework::MyScreen::height = 720;
        MyFramework::XmlIO::SetTablesDirectory(ShippedTablesDirectory());
        runtime.RegisterScene(kPrototypeScene, "Prototype", BuildPrototypeScene);
        runtime.LoadScene(kPrototypeScene);
        Frames(2);
    }
    void Walk() {
        world().Find("Interface")->GetComponent<ChangeInterfaceRedactor>()->Change();
        Frames(30);
    }
};

TEST_F(PrototypeScene, TheSculptingHalfOpensFirstAndTheSwitchSwapsTheHalves) {
    ASSERT_TRUE(world().Find("SculptStage"));
    EXPECT_TRUE(world().Find("SculptStage")->ActiveSelf());
    EXPECT_FALSE(world().Find("LandStage")->ActiveSelf());
    for (const char* name :
         {"Body", "Marker0", "Marker3", "LengthSlider", "ForceSlider", "RadiusSlider", "AngleSlider", "ModeDropdown"})
        EXPECT_TRUE(world().Find(name)) << name;
    Walk();
    EXPECT_FALSE(world().Find("SculptStage")->ActiveSelf());
    EXPECT_TRUE(world().Find("Monstr")->ActiveInHierarchy());
    EXPECT_TRUE(world().Find("New Terrain Mesh"));
    EXPECT_EQ(engine::Physics3DWorld::Of(world())->MemberCount(), 2u);  // the walker and the ground
}

TEST_F(PrototypeScene, HeldForwardTheStickWalksTheCreatureOnItsPlantedFeet) {
    Walk();
    engine::Object& walker = *world().Find("Monstr");
    const glm::vec3 start = walker.transform.Position();
    auto legs = walker.GetComponentsInChildren<IKFoot>();
    ASSERT_EQ(legs.size(), 4u);
    for (const auto& leg : legs) EXPECT_TRUE(leg->hit.has_value()) << "a leg finds the ground below it";
    // With sin at 1 and cos near 0 the stick points straight ahead, so the walk must go along +z
    // and drift by less than about 1 unit in x.
    JoyLandGame::down = true;
    JoyLandGame::sin = 1.0f;
    JoyLandGame::cos = 0.001f;
    JoyLandGame::r = static_cast<float>(JoyLandGame::r0);
    Frames(240);
    const glm::vec3 end = walker.transform.Position();
    EXPECT_EQ(legs[0]->GetObject().GetComponent<Animator>()->CurrentState(), "Move");
    EXPECT_GT(end.z - start.z, 4.0f) << "from " << start.z << " to " << end.z;
    EXPECT_NEAR(end.x, start.x, 1.0f);
    // Only the press is cleared; sin, cos and r keep their last values, so the release alone has
    // to stop the creature.
    JoyLandGame::down = false;
    Frames(60);
    EXPECT_EQ(legs[0]->GetObject().GetComponent<Animator>()->CurrentState(), "Stop");
    // Taken 60 frames after the release, so the slowing down does not count as movement in the
    // check below.
    const glm::vec3 rest = walker.transform.Position();
    Frames(60);
    EXPECT_LT(glm::distance(rest, walker.transform.Position()), 0.2f);  // standing still
}

}  // namespace
}  // namespace vantrel::content

#include "world/prototype/land_walker.h"

#include "engine/scene/object.h"
#include "support/runtime_fixture.h"
#include "world/prototype/land_camera.h"
#include "world/prototype/land_stick.h"

namespace prototype_test {
namespace {

using vantrel::SingleGameMoveLand;

class LandWalker : public engine_test::RuntimeFixture {};

TEST_F(LandWalker, ThePushKeepsTheLargerStepOnEachAxisAndMovesTheBodyTheOtherWay) {
    auto& body = world().CreateObject("Monstr");
    auto& walker = body.AddComponent<SingleGameMoveLand>();
    Frames(1);
    walker.SetShag({0.1f, 0.0f, -0.05f});
    walker.SetShag({-0.02f, 0.0f, 0.2f});
    EXPECT_EQ(walker.shag, glm::vec3(0.1f, 0.0f, 0.2f));
    walker.SetShag({-0.3f, 0.0f, 0.0f});
    EXPECT_EQ(walker.shag, glm::vec3(-0.3f, 0.0f, 0.2f));
    Frames(1);  // the smoothed push moves the body, then the push is spent
    EXPECT_EQ(walker.shag, glm::vec3(0.0f));
    EXPECT_GT(body.transform.Position().x, 0.0f);
    EXPECT_LT(body.transform.Position().z, 0.0f);
}

TEST_F(LandWalker, WhileTheStickIsHeldTheHeadingTurnsTowardTheCameraAtAMeasuredRate) {
    auto& body = world().CreateObject("Monstr");
    auto& heading = world().CreateObject("Heading", &body);
    auto& walker = body.AddComponent<SingleGameMoveLand>();
    walker.uglTrans = heading.SelfRef();
    body.transform.SetLocalEulerAngles({0, 30, 0});
    Frames(1);
    EXPECT_NEAR(body.transform.LocalEulerAngles().y, 0.0f, 1e-4f);  // the body's own yaw is cleared
    vantrel::CameraControlGameLand::localEulerAnglesY = {0, 90, 0};
    Frames(60);  // the stick is not held: no turn
    EXPECT_EQ(walker.mobUgl.y, 0.0f);
    vantrel::JoyLandGame::down = true;
    Frames(60);  // at most 40 degrees a second at animation speed 1 or less
    EXPECT_GT(walker.mobUgl.y, 5.0f);
    EXPECT_LE(walker.mobUgl.y, 40.0f + 1e-3f);
    EXPECT_NEAR(heading.transform.LocalEulerAngles().y, walker.mobUgl.y, 1e-3f);
}

}  // namespace
}  // namespace prototype_test

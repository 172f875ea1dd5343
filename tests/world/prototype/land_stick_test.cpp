/*
 * Drives the on-screen stick through one press, several drags and a release, and reads the result
 * from static fields of JoyLandGame: the direction as sin and cos, the deflection as r. The radius
 * r0 follows from the screen width, so the width is set before the first frame.
 */
#include "world/prototype/land_stick.h"

#include "framework/core/my_screen.h"
#include "support/runtime_fixture.h"

#include <glm/geometric.hpp>

namespace prototype_test {
namespace {

using vantrel::JoyLandGame;

class LandStick : public engine_test::RuntimeFixture {};

TEST_F(LandStick, TheStickPointsWherTheFingerWentAndNeverDeflectsPastItsRadius) {
    MyFramework::MyScreen::width = 1280;
    auto& stick = world().CreateObject("Joy").AddComponent<JoyLandGame>();
    Frames(1);
    EXPECT_EQ(JoyLandGame::r0, 64);  // 1280 x 40 / 800
    EXPECT_EQ(JoyLandGame::joy0.TryGet(), &stick);
    stick.TouchOn({100, 100, 0});
    EXPECT_TRUE(JoyLandGame::down);
    struct Case {
        glm::vec3 at;
        float sin, cos, r;
    };
    // Offsets count from the press point (100, 100): the fourth case is (300, 400), 500 long, so
    // sin is 400 / 500 = 0.8, cos is 0.6 and r is cut to 64.
    const Case cases[] = {
        {{100, 130, 0}, 1.0f, 0.001f, 30.0f},  // straight up (cos 0 is kept off zero)
        {{130, 100, 0}, 0.0f, 1.0f, 30.0f},    // right
        {{100, 100, 0}, 0.0f, 0.001f, 0.0f},   // on the press point
        {{400, 500, 0}, 0.8f, 0.6f, 64.0f},    // far: held at the radius
        {{40, 20, 0}, -0.8f, -0.6f, 64.0f},
    };
    // All cases share one press, so each Touch is measured from the same origin, not from the
    // point before it.
    for (const Case& c : cases) {
        stick.Touch(c.at);
        EXPECT_NEAR(JoyLandGame::sin, c.sin, 1e-5f) << c.at.x << "," << c.at.y;
        EXPECT_NEAR(JoyLandGame::cos, c.cos, 1e-5f) << c.at.x << "," << c.at.y;
        EXPECT_FLOAT_EQ(JoyLandGame::r, c.r);
    }
    stick.TouchOff();
    EXPECT_FALSE(JoyLandGame::down);
    EXPECT_EQ(JoyLandGame::r, 0.0f);
}

}  // namespace
}  // namespace prototype_test

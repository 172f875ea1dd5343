/*
 * Checks that a shooting star beyond the sky flies on while the camera controller's go is set, and
 * that in the first frame after go clears it restarts at one side of the sky, aimed across its
 * middle.
 */
#include "world/universe/shooting_star.h"

#include "framework/core/platform_random.h"
#include "framework/text/shipped_tables.h"
#include "framework/text/xml_io.h"
#include "support/runtime_fixture.h"
#include "world/universe/universe_flight.h"

#include <cmath>

using namespace vantrel;

namespace {

class ShootingStar : public engine_test::RuntimeFixture {
protected:
    ShootingStar() {
        MyFramework::XmlIO::SetTablesDirectory(ShippedTablesDirectory());
        auto& camera = world().CreateObject("Camera");
        controller = engine::Ref<ToPlanet>(camera.AddComponent<ToPlanet>());
        auto& object = world().CreateObject("ShootingStar");
        object.transform.SetLocalPosition({219.0f, 0.0f, 10.0f});
        star = engine::Ref<FollowStar>(object.AddComponent<FollowStar>());
        // The star reads go through this reference, so the test steers it from the controller
        // alone.
        star->pl = controller;
        star->smesh = {120.0f, 0.0f, 0.0f};
    }
    glm::vec3 At() { return star->GetObject().transform.LocalPosition(); }
    engine::Ref<ToPlanet> controller;
    engine::Ref<FollowStar> star;
};

}  // namespace

TEST_F(ShootingStar, ItKeepsFlyingWhileTheCameraTravelsAndStartsAgainInsideTheSkyAfterwards) {
    controller->go = true;
    Frames(30);
    EXPECT_GT(At().x, 220.0f) << "left the sky during the journey and keeps flying";
    controller->go = false;
    // A fixed seed makes the random restart repeatable.
    MyFramework::PlatformRandom::Seed(4);
    Frames(1);
    const glm::vec3 restart = At();
    // The extra 2 allows for the frame already flown: at speed 80, a sixtieth of a second moves
    // the star about 1.3.
    EXPECT_LE(std::abs(restart.x), 21.0f + 2.0f);
    EXPECT_GE(std::abs(restart.x), 15.0f);
    EXPECT_LE(std::abs(restart.y), 14.0f + 2.0f);
    EXPECT_EQ(restart.z, 10.0f);
    EXPECT_NEAR(glm::length(glm::vec2(star->smesh)), 80.0f, 1e-3f);
    // It flies back across the middle of the sky: towards the other side.
    EXPECT_LT(restart.x * star->smesh.x, 0.0f);
}

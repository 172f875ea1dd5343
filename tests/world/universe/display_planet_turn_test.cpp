/*
 * Feeds finger events to a TempPlanet and checks the angle it turns to. Each step handles the
 * input and then runs one frame, so an event shows its effect only after Step. The angle carries
 * over from one drag to the next, which is why both drags share one test.
 */
#include "world/universe/display_planet_turn.h"

#include "engine/runtime/runtime.h"
#include "engine/scene/object.h"
#include "engine/time/clock.h"
#include "framework/input/sdl_input_fixture.h"

#include <glm/gtc/epsilon.hpp>

namespace vantrel {
namespace {

class DisplayPlanetTurn : public MyFramework::testing_support::SdlInputTest {
protected:
    void SetUp() override {
        SdlInputTest::SetUp();
        engine::Object& planet = runtime.GetWorld().CreateObject("Turn");
        turn = &planet.AddComponent<TempPlanet>();
        // Half a degree per pixel: a drag of 60 pixels to the left turns the planet by 30 degrees.
        turn->sdVigK = 0.5f;
        runtime.RunFrame();
    }
    void Step() {
        Frame();
        runtime.RunFrame();
    }
    static void Drag(Uint32 type, float x) { Finger(type, 7, x, 300.0f); }

    engine::ManualClock clock;
    engine::Runtime runtime{clock};
    TempPlanet* turn = nullptr;
};

TEST_F(DisplayPlanetTurn, TheTurnFollowsTheDragFromWhereTheLastOneLeftIt) {
    // Left by 60 pixels: forward 30 degrees, held after the release.
    Drag(SDL_FINGERDOWN, 400.0f);
    Step();
    EXPECT_TRUE(turn->down);
    Drag(SDL_FINGERMOTION, 340.0f);
    Step();
    EXPECT_FLOAT_EQ(turn->ugl.z, 30.0f);
    Drag(SDL_FINGERUP, 340.0f);
    Step();
    EXPECT_FALSE(turn->down);
    EXPECT_EQ(turn->napr, 1.0f);
    Step();
    EXPECT_FLOAT_EQ(turn->ugl.z, 30.0f);
    EXPECT_TRUE(glm::all(glm::epsilonEqual(turn->GetObject().transform.LocalEulerAngles(), glm::vec3(0, 0, 30), 1e-3f)));

    // Then right by 100 pixels from there: 50 degrees back, to -20, and the way is back.
    Drag(SDL_FINGERDOWN, 200.0f);
    Step();
    Drag(SDL_FINGERMOTION, 300.0f);
    Step();
    Drag(SDL_FINGERUP, 300.0f);
    Step();
    // The second drag takes 100 x 0.5 = 50 from the 30 already there. The transform reports the
    // resulting -20 as 340.
    EXPECT_FLOAT_EQ(turn->ugl.z, -20.0f);
    EXPECT_EQ(turn->napr, -1.0f);
    EXPECT_TRUE(glm::all(glm::epsilonEqual(turn->GetObject().transform.LocalEulerAngles(), glm::vec3(0, 0, 340), 1e-3f)));
}

}  // namespace
}  // namespace vantrel

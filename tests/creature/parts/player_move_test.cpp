#include "creature/parts/player_move.h"

#include "creature/model/achievements.h"
#include "framework/input/joy.h"
#include "support/swimming_creature.h"

namespace vantrel {
namespace {

using MyFramework::Joy;

/// The creature's physics steps with the frame loop, so its locomotion's steps run.
class PlayerSwimming : public swimming_test::SwimmingCreature {
protected:
    PlayerSwimming() {
        runtime.SetPhysicsWorld(&physics);
        spec.isMonstr = true;
        spec.level = 50;
        Statistic::levelPl = 1;
        Statistic::plavec = 0;
    }
    ~PlayerSwimming() override {
        runtime.SetPhysicsWorld(nullptr);
        Joy::joyParam = MyFramework::JoyParameters::ResetValue();
    }
};

TEST_F(PlayerSwimming, TheStickSteersAndEverySwimmingStepCounts) {
    Move& move = AddMove<Move>();
    move.SetMassKoef(1.0f);
    move.koefSpeed = 1.0f;
    Joy::joyParam = swimming_test::Command(0.0f, 1.0f, 0.5f);
    Frames(13);  // two physics steps at 60 frames a second
    EXPECT_TRUE(move.move);
    EXPECT_FLOAT_EQ(move.speedKoef, 0.5f);
    EXPECT_GT(body.Velocity().y, 0.0f);
    // Each step counts its length times the strength, a fifth of it.
    EXPECT_NEAR(Statistic::plavec, 2.0f * 0.1f * 0.5f * 0.2f, 1e-5f);

    spec.hp = 0.0f;
    Frames(12);
    EXPECT_NEAR(Statistic::plavec, 2.0f * 0.1f * 0.5f * 0.2f, 1e-5f) << "a dead creature does not swim";
}

TEST_F(PlayerSwimming, ADemoCreatureOfTheMenuStandsStill) {
    spec.menu = true;
    Move& move = AddMove<Move>();
    Joy::joyParam = swimming_test::Command(0.0f, 1.0f, 1.0f);
    Frames(13);
    EXPECT_FALSE(move.Enabled());
    EXPECT_FALSE(move.move);
    EXPECT_EQ(Statistic::plavec, 0.0f);
}

}  // namespace
}  // namespace vantrel

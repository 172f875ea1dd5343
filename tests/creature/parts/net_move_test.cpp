/*
 * Puts a MoveNet on a creature flagged as a match creature and checks that it leaves the body at
 * rest while still working out its speed limits and counting strokes for the local player. The
 * stick command, the stroke counter and the stick callback are statics, so the fixture sets or
 * clears them around each test.
 */
#include "creature/parts/net_move.h"

#include "creature/model/achievements.h"
#include "framework/input/joy.h"
#include "support/swimming_creature.h"

namespace vantrel {
namespace {

using MyFramework::Joy;

class MatchSwimming : public swimming_test::SwimmingCreature {
protected:
    MatchSwimming() {
        runtime.SetPhysicsWorld(&physics);
        spec.multiplayer = true;
        spec.level = 50;
        Statistic::levelPl = 1;
        Statistic::plavec = 0;
    }
    ~MatchSwimming() override {
        runtime.SetPhysicsWorld(nullptr);
        Joy::joyParam = MyFramework::JoyParameters::ResetValue();
        // The callback captures a local of the test by reference, so it must not outlive that
        // test.
        MoveNet::giveStickCreature = nullptr;
    }
};

TEST_F(MatchSwimming, AMatchCreatureOnlyAnimatesAndTheLocalPlayerCountsItsStrokes) {
    spec.isLocalPlayer = true;
    body.SetVelocity({3.0f, 0.0f});
    engine::Ref<engine::Object> handed;
    MoveNet::giveStickCreature = [&](engine::Ref<engine::Object> creature) { handed = creature; };
    MoveNet& move = AddMove<MoveNet>();
    EXPECT_EQ(body.Velocity(), glm::vec2(0.0f)) << "enabling stops the body";
    Joy::joyParam = swimming_test::Command(1.0f, 0.0f, 1.0f);
    move.ApplyServerState(0, 32767);
    move.maxSpeedDob = 2.0f;
    move.koefSpeed = 1.0f;
    Frames(13);
    EXPECT_EQ(handed.TryGet(), &root) << "the match's stick follows the local player";
    // The base speed of 1 plus maxSpeedDob of 2 gives 3.
    EXPECT_FLOAT_EQ(move.totalSpeed, 3.0f) << "the limits follow the creature for its animations";
    EXPECT_EQ(body.Velocity(), glm::vec2(0.0f)) << "the server moves match creatures";
    EXPECT_GT(Statistic::plavec, 0.0f);

    const float counted = Statistic::plavec;
    // The stick stays pushed, so only this flag can stop the count.
    spec.isLocalPlayer = false;
    Frames(12);
    EXPECT_EQ(Statistic::plavec, counted) << "other players' creatures count nothing here";
}

TEST_F(MatchSwimming, BecomingTheLocalPlayerHeadsUp) {
    MoveNet& move = AddMove<MoveNet>();
    move.cosMob = 1.0f;
    move.sinMob = 0.0f;
    move.BecomeLocalPlayer();
    EXPECT_EQ(move.cosMob, 0.0f);
    EXPECT_EQ(move.sinMob, 1.0f);
}

}  // namespace
}  // namespace vantrel
